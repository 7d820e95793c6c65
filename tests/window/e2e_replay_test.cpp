// A run recorded in the real window on a real X server, with a question
// answered both ways while the refresh goes on ticking behind it, the shop
// and a list line, and a record entered by name: the replay the game kept is
// played again by the checker, in this process and as `pelun3 --verify`
// without a display, and writes the same my.dat and 結果.txt.
#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "e2e_fixture.h"
#include "replay/replay_check.h"
#include "replay/replay_file.h"

namespace pelun3::testing {
namespace {

namespace fs = std::filesystem;

class Replays : public EndToEnd {
 protected:
  // A question that stands a while, with the refresh ticking behind it, and
  // is then answered on its own button.
  void ClickRestartAnswering(bool yes) {
    answerer.reset();
    QElapsedTimer open;
    QTimer late;
    QObject::connect(&late, &QTimer::timeout, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr || !box->windowHandle() || !box->windowHandle()->isExposed()) return;
      if (!open.isValid()) open.start();
      if (open.elapsed() < 60) return;
      late.stop();
      QAbstractButton* answer = nullptr;
      for (QAbstractButton* button : box->buttons()) {
        if (box->buttonRole(button) == (yes ? QMessageBox::YesRole : QMessageBox::NoRole)) {
          answer = button;
        }
      }
      ASSERT_NE(answer, nullptr);
      QTest::mouseClick(box->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                        answer->mapTo(box, answer->rect().center()));
    });
    late.start(5);
    Click("re");
    answerer = std::make_unique<BoxAnswerer>();
    // The window takes clicks again once the box has gone from the server.
    QTest::qWait(ScaledWait(50));
  }

  void AdventureUntilTheRunEnds() {
    for (int press = 0; press < 1000 && form->game().state.phase == RunPhase::kRunInProgress;
         ++press) {
      Click("bouken_b");
      QTest::qWait(1);
    }
  }
};

TEST_F(Replays, TheKeptRunIsVerifiedToTheSameRecordAndResultsSheet) {
  WriteBestScore(-1);
  OpenRecordingWindow();
  Click("re");
  for (int press = 0; press < 3; ++press) Click("bouken_b");
  ClickRestartAnswering(false);
  // Yes starts the run the replay keeps, from the middle of this one.
  Click("bouken_b");
  ClickRestartAnswering(true);
  // A click that comes while the question's box is still going from the
  // server may be lost: the shop is pressed until it stands open.
  for (int attempt = 0; attempt < 3 && !Find("listbox")->isVisible(); ++attempt) {
    Click("shop_b");
    QTest::qWait(ScaledWait(20));
  }
  ASSERT_TRUE(Find("listbox")->isVisible());
  ClickListLine(0);
  Click("ok_b");
  Click("Button1");
  AdventureUntilTheRunEnds();
  ASSERT_EQ(form->game().state.phase, RunPhase::kRecordEntryOpen);
  TypeName(QString::fromUtf8("ペルン"));
  Click("Button2");
  ASSERT_EQ(form->game().state.phase, RunPhase::kRunOver);

  const fs::path last = folder.Data("last.replay");
  ASSERT_TRUE(fs::is_regular_file(last));
  const std::string bytes = ReadBytes(last);
  EXPECT_EQ(ReadBytes(folder.Data("best.replay")), bytes) << "the run set the record";
  EXPECT_LT(bytes.size(), 64u * 1024);
  const replay::Replay kept = replay::DecodeReplay(bytes);
  EXPECT_EQ(kept.start.state.phase, RunPhase::kRunInProgress) << "it started from a restart";
  // Its first entries: the restart, the ticks behind its question, Yes.
  ASSERT_GE(kept.log.size(), 3u);
  EXPECT_EQ(kept.log[1].kind, replay::LogEntry::Kind::kHandler);
  EXPECT_EQ(kept.log[1].handler, 13) << "Timer2Timer";
  EXPECT_EQ(kept.log[2].kind, replay::LogEntry::Kind::kYesNo);

  const replay::CheckResult result =
      replay::CheckReplay(bytes, replay::TablesFromFolder(folder.Path() / "dat"));
  ASSERT_TRUE(result.valid) << result.reason;
  EXPECT_TRUE(result.record);
  EXPECT_EQ(result.record_file, ReadBytes(folder.Data("my.dat")));
  EXPECT_EQ(result.results_sheet, ReadBytes(folder.Path() / "結果.txt"));

  // The program itself, with no display at all, against the game's tables.
  QProcess verify;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.remove(QStringLiteral("DISPLAY"));
  environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
  verify.setProcessEnvironment(environment);
  verify.start(QString::fromStdString((fs::path(PELUN3_GAME_DIR) / "pelun3").string()),
               {QStringLiteral("--verify"), QString::fromStdString(last.string())});
  ASSERT_TRUE(verify.waitForFinished(ScaledWait(10000)));
  const QString json = QString::fromUtf8(verify.readAllStandardOutput());
  EXPECT_EQ(verify.exitCode(), 0) << json.toStdString();
  EXPECT_TRUE(json.startsWith(QStringLiteral("{\"valid\": true, \"score\": ") +
                              QString::number(form->game().state.score)))
      << json.toStdString();
  EXPECT_TRUE(json.contains(QString::fromUtf8("\"name\": \"ペルン\""))) << json.toStdString();
}

// The door the internet ranking's offer waits at: it opens once the record
// entry's OK has saved the record, not for an OK the entry refused, and by
// then best.replay holds the run as a ranking would check it.
TEST_F(Replays, TheRecordSavedDoorOpensOnceTheRunIsKept) {
  WriteBestScore(-1);
  std::vector<std::string> kept_at_the_door;
  OpenRecordingWindow([&] { kept_at_the_door.push_back(ReadBytes(folder.Data("best.replay"))); });
  Click("re");
  AdventureUntilTheRunEnds();
  ASSERT_EQ(form->game().state.phase, RunPhase::kRecordEntryOpen);
  TypeName(QString());
  QTest::keyClick(Find("entry_l"), Qt::Key_Backspace);  // the name box emptied
  Click("Button2");  // "名前を入力してね": the entry stays open
  EXPECT_EQ(form->game().state.phase, RunPhase::kRecordEntryOpen);
  EXPECT_TRUE(kept_at_the_door.empty());
  TypeName(QString::fromUtf8("ペルン"));
  Click("Button2");
  ASSERT_EQ(kept_at_the_door.size(), 1u);
  const replay::CheckResult result =
      replay::CheckReplay(kept_at_the_door[0], replay::TablesFromFolder(folder.Path() / "dat"));
  EXPECT_TRUE(result.valid) << result.reason;
  EXPECT_TRUE(result.record);
}

}  // namespace
}  // namespace pelun3::testing
