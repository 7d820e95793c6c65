// Runs the start-up load over a data folder made from the input: the input is
// cut at a separator into my.dat, ex.dat and the five tables, in load order.
// A piece that is missing leaves its file out; a piece that is just "/" puts a
// folder in the file's place. The load may only fail with the game's own
// errors, must stop at the first broken file, and what it loads must come
// back unchanged through the saves' bytes.
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "fuzz_check.h"
#include "state/game_error.h"
#include "state/path_text.h"
#include "state/record_files.h"
#include "state/sjis.h"
#include "state/text_lines.h"

namespace {

namespace fs = std::filesystem;
using namespace pelun3;

constexpr std::string_view kSeparator = "\xFF\xFF\xFF\xFF";
constexpr std::array<const char*, 7> kFiles = {"my.dat",     "ex.dat",      "item.dat", "shop.dat",
                                               "nakama.dat", "reaitem.dat", "name.dat"};

// One folder for the process, removed at its normal end.
class DataFolder {
 public:
  DataFolder() {
    std::string pattern = (fs::temp_directory_path() / "pelun3-fuzz-XXXXXX").string();
    FUZZ_CHECK(::mkdtemp(pattern.data()) != nullptr);
    root_ = pattern;
    fs::create_directory(root_ / "dat");
  }
  ~DataFolder() {
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }
  const fs::path& Root() const { return root_; }

 private:
  fs::path root_;
};

std::vector<std::string> Pieces(std::string_view input) {
  std::vector<std::string> pieces;
  while (pieces.size() < kFiles.size()) {
    const size_t cut = input.find(kSeparator);
    pieces.emplace_back(input.substr(0, cut));
    if (cut == std::string_view::npos) break;
    input.remove_prefix(cut + kSeparator.size());
  }
  return pieces;
}

// Lays the pieces out as files; returns the index of the first file that
// cannot be read (kFiles.size() when all can).
size_t LayOut(const GamePaths& paths, const std::vector<std::string>& pieces) {
  size_t first_broken = kFiles.size();
  for (size_t i = 0; i < kFiles.size(); ++i) {
    const fs::path file = paths.Data(kFiles[i]);
    fs::remove_all(file);
    if (i >= pieces.size() || pieces[i] == "/") {
      if (i < pieces.size()) fs::create_directory(file);
      first_broken = std::min(first_broken, i);
    } else {
      std::ofstream(file, std::ios::binary) << pieces[i];
    }
  }
  return first_broken;
}

bool IsIoError(const std::string& text) {
  static const std::string head = Sjis("I/O ｴﾗｰ (");
  return text.starts_with(head) && text.ends_with(")");
}

std::array<const TextTable*, 5> InLoadOrder(const GameTables& tables) {
  return {&tables.item_names, &tables.shop_lines, &tables.nakama_names, &tables.rare_names,
          &tables.map_names};
}

void CheckTable(const TextTable& table, const std::string* piece) {
  if (piece == nullptr) {
    for (const std::string& line : table) FUZZ_CHECK(line.empty());
    return;
  }
  TextLineReader reader(*piece);
  for (const std::string& line : table) {
    // A long line is kept as the whole characters of its first bytes.
    const std::string read = reader.ReadLine();
    FUZZ_CHECK(line == read.substr(0, Cp932WholePrefix(read, kMaxTableLineBytes)));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const DataFolder folder;
  static const std::string bad_number = NotANumberError().Text();
  const GamePaths paths(folder.Root());
  const std::vector<std::string> pieces =
      Pieces(std::string_view(reinterpret_cast<const char*>(data), size));
  const size_t first_broken = LayOut(paths, pieces);

  GameState state;
  GameTables tables;
  LoadProgress progress;
  std::string error;
  std::string file_named;
  try {
    LoadData(paths, state, tables, progress);
  } catch (const GameError& e) {
    // The box's first line is the error's own text, its second the file.
    const std::string text = e.Text();
    const size_t line_end = text.find('\r');
    FUZZ_CHECK(line_end != std::string::npos);
    error = text.substr(0, line_end);
    file_named = text.substr(line_end + 1);
  }

  // A file that is there and readable fails only with a bad number, and only
  // the two record files hold numbers.
  size_t tables_read = 5;
  if (error.empty()) {
    FUZZ_CHECK(first_broken == kFiles.size());
  } else if (IsIoError(error)) {
    FUZZ_CHECK(first_broken < kFiles.size());
    FUZZ_CHECK(file_named == PathForMessage(paths.Data(kFiles[first_broken])));
    tables_read = first_broken < 2 ? 0 : first_broken - 2;
  } else {
    FUZZ_CHECK(error == bad_number);
    tables_read = 0;
  }
  // ex.dat counts as reached once my.dat was read whole, whether it then
  // opened or not: the close writes it from then on.
  if (error.empty() || IsIoError(error))
    FUZZ_CHECK(progress.achievements_reached == (first_broken >= 1));
  FUZZ_CHECK(state.tmy.days_left == 0);
  const auto loaded = InLoadOrder(tables);
  for (size_t t = 0; t < loaded.size(); ++t) {
    CheckTable(*loaded[t], t < tables_read ? &pieces[t + 2] : nullptr);
  }
  if (!error.empty()) return 0;

  // What was loaded, saved as the game saves it and loaded again, is the same.
  std::ofstream(paths.Data("my.dat"), std::ios::binary) << RecordFileBytes(state);
  std::ofstream(paths.Data("ex.dat"), std::ios::binary)
      << AchievementsFileBytes(state.tmy.achievements);
  GameState again;
  GameTables tables_again;
  LoadProgress progress_again;
  LoadData(paths, again, tables_again, progress_again);
  FUZZ_CHECK(RecordFileBytes(again) == RecordFileBytes(state));
  FUZZ_CHECK(AchievementsFileBytes(again.tmy.achievements) ==
             AchievementsFileBytes(state.tmy.achievements));
  return 0;
}
