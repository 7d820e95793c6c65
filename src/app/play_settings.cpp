#include "app/play_settings.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <string>

#include "state/file_reading.h"
#include "state/file_writing.h"
#include "state/game_error.h"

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
    case Choice::kFlashing:
      return {"title/flashing", 0, 1};
  }
  return {"", 0, 0};
}

// Every choice the file keeps, in the order Read checks them. A new choice
// is a row here and a case of KeyOf and Set (the compiler asks for those).
constexpr Choice kEveryChoice[] = {Choice::kZoom, Choice::kFullscreen, Choice::kMuted,
                                   Choice::kVolume, Choice::kFlashing};

bool IsFlag(Choice choice) {
  return choice == Choice::kFullscreen || choice == Choice::kMuted || choice == Choice::kFlashing;
}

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
    case Choice::kFlashing:
      settings.flashing = value != 0;
      break;
  }
}

void Complain(std::FILE* complaints, const QString& path, const QString& why) {
  std::fprintf(complaints, "pelun3: settings file %s ignored: %s\n", qPrintable(path),
               qPrintable(why));
}

// Far beyond what the settings take; a longer file is no settings file.
constexpr std::size_t kMaxSettingsBytes = 64 * 1024;

std::filesystem::path FilePath(const QString& path) {
  return QFile::encodeName(path).toStdString();
}

// The file's bytes, or nothing for a file that is not there, or an error text.
struct Content {
  std::optional<std::string> bytes;
  QString error;
};

Content ReadContent(const std::filesystem::path& path) {
  const FileContent content = ReadRegularFile(path, kMaxSettingsBytes);
  if (content.bytes) return {content.bytes, {}};
  std::error_code ignored;
  if (content.error == ENOENT &&
      !std::filesystem::exists(std::filesystem::symlink_status(path, ignored))) {
    return {};
  }
  if (content.error == EFBIG) return {std::nullopt, QLatin1String("it is too long")};
  return {std::nullopt, QLatin1String("it cannot be read")};
}

// QSettings reads and writes only files; it is given a copy of the bytes in a
// folder of its own, so it never opens what stands at the settings' name.
class PrivateCopy {
 public:
  explicit PrivateCopy(const std::string& bytes)
      : path_(folder_.filePath(QStringLiteral("pelun3.conf"))) {
    QFile file(path_);
    ok_ = folder_.isValid() && file.open(QIODevice::WriteOnly) &&
          file.write(bytes.data(), static_cast<qint64>(bytes.size())) ==
              static_cast<qint64>(bytes.size());
  }
  bool ok() const { return ok_; }
  const QString& path() const { return path_; }
  std::optional<std::string> Bytes() const {
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll().toStdString();
  }

 private:
  QTemporaryDir folder_;
  QString path_;
  bool ok_ = false;
};

// Where a new file is written: the name itself when nothing or a regular file
// is there, the file at a link's end when that is a regular file; nothing
// otherwise.
std::optional<std::filesystem::path> WritableTarget(const std::filesystem::path& path) {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::file_status at_name = fs::symlink_status(path, error);
  if (!fs::exists(at_name)) return path;
  if (fs::is_regular_file(at_name)) return path;
  if (!fs::is_symlink(at_name)) return std::nullopt;
  const fs::path target = fs::canonical(path, error);
  if (error || !fs::is_regular_file(fs::symlink_status(target, error))) return std::nullopt;
  return target;
}

}  // namespace

SettingsFile::SettingsFile() {
  const std::filesystem::path folder = SettingsFolder(ProcessEnvironment());
  if (!folder.empty()) path_ = QFile::decodeName(QByteArray::fromStdString(folder / "pelun3.conf"));
}

SettingsFile::SettingsFile(QString path) : path_(std::move(path)) {}

PlaySettings SettingsFile::Read(std::FILE* complaints) const {
  const PlaySettings defaults;
  if (path_.isEmpty()) return defaults;
  const Content content = ReadContent(FilePath(path_));
  if (!content.error.isEmpty()) {
    Complain(complaints, path_, content.error);
    return defaults;
  }
  if (!content.bytes) return defaults;
  const PrivateCopy copy(*content.bytes);
  if (!copy.ok()) {
    Complain(complaints, path_, QLatin1String("it cannot be read"));
    return defaults;
  }
  const QSettings settings(copy.path(), QSettings::IniFormat);
  if (settings.status() != QSettings::NoError) {
    Complain(complaints, path_, QLatin1String("it is not a settings file"));
    return defaults;
  }
  PlaySettings kept;
  for (const Choice choice : kEveryChoice) {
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
  if (path_.isEmpty()) {
    if (!told_of_no_folder_) {
      std::fprintf(complaints,
                   "pelun3: neither XDG_CONFIG_HOME nor HOME names a folder; "
                   "settings are not kept\n");
    }
    told_of_no_folder_ = true;
    return;
  }
  const auto not_written = [&] {
    std::fprintf(complaints, "pelun3: settings file %s not written\n", qPrintable(path_));
  };
  const std::filesystem::path path = FilePath(path_);
  const std::optional<std::filesystem::path> target = WritableTarget(path);
  const Content content = ReadContent(path);
  if (!target || !content.error.isEmpty()) return not_written();
  std::optional<std::string> bytes;
  {
    const PrivateCopy copy(content.bytes.value_or(std::string()));
    if (!copy.ok()) return not_written();
    {
      QSettings settings(copy.path(), QSettings::IniFormat);
      const QString name = QLatin1String(KeyOf(choice).name);
      if (IsFlag(choice)) {
        settings.setValue(name, value != 0);
      } else {
        settings.setValue(name, value);
      }
      settings.sync();
      if (settings.status() != QSettings::NoError) return not_written();
    }
    bytes = copy.Bytes();
  }
  if (!bytes) return not_written();
  std::error_code ignored;
  std::filesystem::create_directories(target->parent_path(), ignored);
  try {
    WriteFileAtomically(*target, *bytes);
  } catch (const GameError&) {
    not_written();
  }
}

QString SettingsFile::RankingAddress() const {
  if (path_.isEmpty()) return {};
  // Read the way the choices are; Read has told of a file it passed over.
  const Content content = ReadContent(FilePath(path_));
  if (!content.bytes) return {};
  const PrivateCopy copy(*content.bytes);
  if (!copy.ok()) return {};
  const QSettings settings(copy.path(), QSettings::IniFormat);
  if (settings.status() != QSettings::NoError) return {};
  return settings.value(QStringLiteral("ranking")).toString().trimmed();
}

}  // namespace pelun3
