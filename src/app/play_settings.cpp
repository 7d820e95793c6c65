#include "app/play_settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <optional>

namespace pelun3 {

namespace {

struct Key {
  const char* name;
  int low;
  int high;
};

constexpr Key KeyOf(Choice choice) {
  switch (choice) {
    case Choice::kZoom:
      return {"window/zoom", 1, kMaxZoom};
    case Choice::kFullscreen:
      return {"window/fullscreen", 0, 1};
    case Choice::kMuted:
      return {"sound/muted", 0, 1};
    case Choice::kVolume:
      return {"sound/volume", 0, 100};
  }
  return {"", 0, 0};
}

bool IsFlag(Choice choice) { return choice == Choice::kFullscreen || choice == Choice::kMuted; }

// A kept value, nothing when the file has none, or an error text.
struct Value {
  std::optional<int> number;
  QString error;
};

Value ReadValue(const QSettings& settings, Choice choice) {
  const Key key = KeyOf(choice);
  const QString name = QLatin1String(key.name);
  if (!settings.contains(name)) return {};
  const QString text = settings.value(name).toString().trimmed();
  std::optional<int> number;
  if (IsFlag(choice)) {
    if (text == QLatin1String("true")) number = 1;
    if (text == QLatin1String("false")) number = 0;
  } else {
    bool ok = false;
    const int parsed = text.toInt(&ok);
    if (ok && parsed >= key.low && parsed <= key.high) number = parsed;
  }
  if (!number)
    return {std::nullopt, name + QLatin1String(" has no value it can take: '") + text + '\''};
  return {number, {}};
}

void Set(PlaySettings& settings, Choice choice, int value) {
  switch (choice) {
    case Choice::kZoom:
      settings.zoom = value;
      break;
    case Choice::kFullscreen:
      settings.fullscreen = value != 0;
      break;
    case Choice::kMuted:
      settings.muted = value != 0;
      break;
    case Choice::kVolume:
      settings.volume = value;
      break;
  }
}

void Complain(std::FILE* complaints, const QString& path, const QString& why) {
  std::fprintf(complaints, "pelun3: settings file %s ignored: %s\n", qPrintable(path),
               qPrintable(why));
}

}  // namespace

SettingsFile::SettingsFile()
    : SettingsFile(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                   QLatin1String("/pelun3/pelun3.conf")) {}

SettingsFile::SettingsFile(QString path) : path_(std::move(path)) {}

PlaySettings SettingsFile::Read(std::FILE* complaints) const {
  const PlaySettings defaults;
  const QFileInfo info(path_);
  if (!info.exists()) return defaults;
  QFile file(path_);
  if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
    Complain(complaints, path_, QLatin1String("it cannot be read"));
    return defaults;
  }
  file.close();
  const QSettings settings(path_, QSettings::IniFormat);
  if (settings.status() != QSettings::NoError) {
    Complain(complaints, path_, QLatin1String("it is not a settings file"));
    return defaults;
  }
  PlaySettings kept;
  for (const Choice choice :
       {Choice::kZoom, Choice::kFullscreen, Choice::kMuted, Choice::kVolume}) {
    const Value value = ReadValue(settings, choice);
    if (!value.error.isEmpty()) {
      Complain(complaints, path_, value.error);
      return defaults;
    }
    if (value.number) Set(kept, choice, *value.number);
  }
  return kept;
}

void SettingsFile::Remember(Choice choice, int value, std::FILE* complaints) const {
  QDir().mkpath(QFileInfo(path_).absolutePath());
  QSettings settings(path_, QSettings::IniFormat);
  const QString name = QLatin1String(KeyOf(choice).name);
  if (IsFlag(choice)) {
    settings.setValue(name, value != 0);
  } else {
    settings.setValue(name, value);
  }
  settings.sync();
  if (settings.status() != QSettings::NoError) {
    std::fprintf(complaints, "pelun3: settings file %s not written\n", qPrintable(path_));
  }
}

}  // namespace pelun3
