// The few pieces of JSON the API writes: strings escaped for any text.
#pragma once

#include <string>
#include <string_view>

namespace pelun3::ranking {

// `utf8` as a JSON string, quotes included. Control characters and the
// characters that close a script or a comment in HTML (<, >, &) are escaped,
// so the text is safe wherever a client puts it.
std::string JsonString(std::string_view utf8);

// {"error": TEXT}
std::string JsonError(std::string_view text);

}  // namespace pelun3::ranking
