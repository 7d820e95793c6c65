/*
 * Both directions go through UTF-8, which QString and the CP932 converters each understand.
 */
#include "window/qt_text.h"

#include "state/sjis.h"

namespace pelun3 {

QString ToQt(std::string_view sjis) { return QString::fromStdString(Cp932ToUtf8(sjis)); }

std::optional<std::string> FromQt(const QString& text) { return Utf8ToCp932(text.toStdString()); }

}  // namespace pelun3
