// One overview picture of every picture the generator makes, each labelled
// with its file name, for reviewing the art at a glance.
#pragma once

#include "pictures/canvas.h"

namespace pelun3::pictures {

Canvas ContactSheet();

}  // namespace pelun3::pictures
