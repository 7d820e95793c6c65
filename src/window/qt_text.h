// The one crossing between the game's Shift_JIS text and Qt's Unicode text.
// Everything the rules show passes through ToQt; the only text that comes back
// is what the player types into the name box, through FromQt.
#pragma once

#include <QString>
#include <optional>
#include <string>
#include <string_view>

namespace pelun3 {

// A CR becomes a line break and an incomplete character at the end of an
// intermediate typing step is dropped.
QString ToQt(std::string_view sjis);

// The CP932 bytes of typed text, or nothing when a character has no CP932 form.
std::optional<std::string> FromQt(const QString& text);

}  // namespace pelun3
