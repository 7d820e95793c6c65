// Watching a replay in the window: a run recorded in one window is played in
// a second, watching window, which ends where the run ended (the same
// captions, the same record shown) while the first still holds the records
// folder, and the watch touches none of the player's files.
#include "window/replay_watch.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "replay/replay_check.h"
#include "replay/replay_file.h"
#include "window_fixture.h"

namespace pelun3::testing {
namespace {

namespace fs = std::filesystem;

class Watching : public WindowTest {
 protected:
  // A whole run in a window on its own random source, the record entered.
  void RecordARun() {
    OpenRecordingWindow();
    Find<QPushButton>("re")->click();
    for (int press = 0; press < 1000 && form->game().state.phase == RunPhase::kRunInProgress;
         ++press) {
      Find<QPushButton>("bouken_b")->click();
      QTest::qWait(1);
    }
    ASSERT_EQ(form->game().state.phase, RunPhase::kRecordEntryOpen);
    Find<QLineEdit>("entry_l")->setText(QStringLiteral("Watch"));
    Find<QPushButton>("Button2")->click();
    ASSERT_EQ(form->game().state.phase, RunPhase::kRunOver);
  }
};

TEST_F(Watching, TheWatchEndsWhereTheRunEndedAndKeepsNothing) {
  RecordARun();
  const std::string bytes = ReadBytes(folder.Data("last.replay"));
  const replay::ReplayTables tables = replay::TablesFromFolder(folder.Path() / "dat");
  ASSERT_TRUE(replay::CheckReplay(bytes, tables).valid);
  const replay::Replay kept = replay::DecodeReplay(bytes);
  const std::string record = ReadBytes(folder.Data("my.dat"));
  const std::string achievements = ReadBytes(folder.Data("ex.dat"));
  fs::remove(folder.Data("last.replay"));

  // The first window still plays on the folder and holds its lock.
  WindowOptions options;
  options.watching = true;
  TForm1 watching(GamePaths(folder.Path()), TestMixer(), options);
  EXPECT_FALSE(watching.game().session.another_copy_running);
  auto* watch = new ReplayWatch(watching, kept, tables.tables);
  watching.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&watching, ScaledWait(5000)));
  // Faster than it was played: sixteen times.
  for (int step = 0; step < 4; ++step) QTest::keyClick(&watching, Qt::Key_Right);
  EXPECT_EQ(watch->Speed(), 16);
  watch->Start();
  ASSERT_TRUE(QTest::qWaitFor([&] { return watch->Ended(); }, ScaledWait(120000)));

  for (const char* label : {"score_l", "hi_l", "state_l", "stage_l", "time_l"}) {
    EXPECT_EQ(watching.findChild<QLabel*>(QLatin1String(label))->text(),
              Find<QLabel>(label)->text())
        << label;
  }
  EXPECT_FALSE(watching.findChild<QPushButton*>(QStringLiteral("bouken_b"))->isEnabled());
  EXPECT_EQ(ReadBytes(folder.Data("my.dat")), record);
  EXPECT_EQ(ReadBytes(folder.Data("ex.dat")), achievements);
  EXPECT_FALSE(fs::exists(folder.Data("last.replay"))) << "a watched run is no run of the player";
  // Its buttons run nothing: a press on the restart button starts no run.
  watching.findChild<QPushButton*>(QStringLiteral("re"))->click();
  EXPECT_EQ(watching.game().state.phase, RunPhase::kTitle);
}

TEST_F(Watching, SpacePausesAndGoesOn) {
  RecordARun();
  const std::string bytes = ReadBytes(folder.Data("last.replay"));
  const replay::ReplayTables tables = replay::TablesFromFolder(folder.Path() / "dat");
  const replay::Replay kept = replay::DecodeReplay(bytes);
  WindowOptions options;
  options.watching = true;
  TForm1 watching(GamePaths(folder.Path()), TestMixer(), options);
  auto* watch = new ReplayWatch(watching, kept, tables.tables);
  watching.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&watching, ScaledWait(5000)));
  QTest::keyClick(&watching, Qt::Key_Space);
  EXPECT_TRUE(watch->Paused());
  watch->Start();
  QTest::qWait(100);
  EXPECT_FALSE(watch->Ended());
  const QString shown = watching.findChild<QLabel*>(QStringLiteral("state_l"))->text();
  QTest::qWait(100);
  EXPECT_EQ(watching.findChild<QLabel*>(QStringLiteral("state_l"))->text(), shown)
      << "nothing moves while paused";
  QTest::keyClick(&watching, Qt::Key_Space);
  EXPECT_FALSE(watch->Paused());
}

}  // namespace
}  // namespace pelun3::testing
