// JSON strings for any text the game hands out as JSON (the checker's
// verdict, the ranking's API): quoted and escaped.
#pragma once

#include <string>
#include <string_view>

namespace pelun3 {

// `utf8` as a JSON string, quotes included. Control characters and the
// characters that close a script or a comment in HTML (<, >, &) are escaped,
// so the text is safe wherever a client puts it.
std::string JsonString(std::string_view utf8);

}  // namespace pelun3
