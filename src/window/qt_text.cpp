#include "window/qt_text.h"

#include <QList>

#include "state/sjis.h"

namespace pelun3 {

QString ToQt(std::string_view sjis) { return QString::fromStdString(Cp932ToUtf8(sjis)); }

std::optional<std::string> FromQt(const QString& text) { return Utf8ToCp932(text.toStdString()); }

std::string PathForMessage(const std::filesystem::path& path) {
  const QString text = QString::fromStdString(path.string());
  if (auto whole = FromQt(text)) return *whole;
  std::string bytes;
  for (const uint code : text.toUcs4()) {
    const char32_t character = code;
    const auto one = FromQt(QString::fromUcs4(&character, 1));
    bytes += one ? *one : "?";
  }
  return bytes;
}

}  // namespace pelun3
