// The headless soak: the core plays a long game of runs through the recording
// fake window with a real random source, pressing whatever a player could,
// and every rule of the run is checked after every refresh.
#include <cstdlib>
#include <functional>
#include <iostream>

#include <gtest/gtest.h>

#include "core/game.h"
#include "core/random_source.h"
#include "soak_player.h"
#include "state/record_files.h"
#include "state/sjis.h"
#include "support/fake_screen.h"
#include "support/temp_game_folder.h"

namespace pelun3 {
namespace {

std::string TableFile(int lines, const std::function<std::string(int)>& line) {
  std::string bytes;
  for (int i = 0; i < lines; ++i) bytes += line(i) + "\r\n";
  return bytes;
}

std::string ItemName(int item) {
  // A few numbers have no name, as in a real table with gaps.
  return item % 16 == 15 ? std::string() : Sjis("道具") + std::to_string(item);
}

// A data folder as the game ships one: a clean record, no achievements, and
// tables with gaps, short tables and a shop in step with the items table.
void WriteDataFolder(const testing::TempGameFolder& folder) {
  GameState clean;
  clean.tmy.name = Sjis("？？？？");
  folder.Write(folder.Data("my.dat"), RecordFileBytes(clean));
  folder.Write(folder.Data("ex.dat"), AchievementsFileBytes(Achievements{}));
  folder.Write(folder.Data("item.dat"), TableFile(256, ItemName));
  folder.Write(folder.Data("shop.dat"), TableFile(12, [](int k) { return ItemName(100 + k); }));
  folder.Write(folder.Data("nakama.dat"), TableFile(20, [](int i) {
                 return i % 7 == 3 ? std::string() : Sjis("仲間") + std::to_string(i);
               }));
  folder.Write(folder.Data("reaitem.dat"),
               TableFile(40, [](int i) { return Sjis("宝") + std::to_string(i); }));
  folder.Write(folder.Data("name.dat"),
               TableFile(12, [](int i) { return Sjis("地図") + std::to_string(i); }));
}

// A soak plays a new game each time from the time of day; PELUN3_SOAK_SEED
// replays the one a failure printed, press for press.
uint32_t SoakSeed() {
  const char* given = std::getenv("PELUN3_SOAK_SEED");
  if (given == nullptr || *given == '\0') return SystemRandom::TimeOfDaySeed();
  return static_cast<uint32_t>(std::stoul(given));
}

// Plays `presses` presses on a fresh game folder and reports what was played.
void Soak(int64_t presses, bool lose_pictures) {
  testing::TempGameFolder folder;
  WriteDataFolder(folder);
  const uint32_t game_seed = SoakSeed();
  const uint32_t player_seed = game_seed ^ 0x9E3779B9u;
  // Printed first, so that even a crash leaves the seed to replay it with.
  std::cout << "soak: game seed " << game_seed << " (replay with PELUN3_SOAK_SEED=" << game_seed
            << ")" << std::endl;
  SCOPED_TRACE("game seed " + std::to_string(game_seed) +
               ", replay with PELUN3_SOAK_SEED=" + std::to_string(game_seed));
  SystemRandom random(game_seed);
  testing::FakeScreen screen;
  Game game(screen, random, GamePaths(folder.Root()));
  LoadData(game.paths, game.state, game.tables, game.load);

  testing::SoakPlayer player(game, screen, player_seed);
  if (lose_pictures) player.LosePicturesNowAndThen();
  while (player.presses() < presses) player.Press();

  std::cout << "soak: " << player.presses() << " presses and commands, " << player.refreshes()
            << " refreshes checked, game seed " << game_seed << "\n";
  for (const auto& [what, count] : player.counts())
    std::cout << "  " << what << ": " << count << "\n";
  std::string failures;
  for (const std::string& failure : player.failures()) failures += "\n  " + failure;
  EXPECT_EQ(0, player.checks_failed()) << "refreshes after which a rule was broken:" << failures;
}

TEST(Soak, EveryRuleHoldsAfterEveryRefreshThroughManyRuns) { Soak(PELUN3_SOAK_PRESSES, false); }

// Refreshes finish their steps before they raise a picture error, and a
// handler stopped by one leaves nothing the next refresh cannot mend.
TEST(Soak, EveryRuleHoldsWhilePicturesGoMissingAndComeBack) {
  Soak(PELUN3_SOAK_MISSING_PICTURE_PRESSES, true);
}

}  // namespace
}  // namespace pelun3
