// The game's side of the internet ranking against a ranking server running
// in the test, on the loopback address: the question after a saved record,
// the send in the background, and what the player is told.
#include "app/ranking_offer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include "app/play_settings.h"
#include "running_server.h"
#include "state/sjis.h"
#include "support/temp_game_folder.h"
#include "window_fixture.h"

namespace pelun3 {
namespace {

using ranking::testing::RecordRun;
using ranking::testing::RunningServer;

TEST(RankingAddress, OnlyHttpsOrThisComputer) {
  struct Row {
    const char* address;
    bool usable;
  };
  const Row rows[] = {
      {"https://ranking.example.org", true},
      {"https://ranking.example.org:8443/pelun3/", true},
      {"http://localhost:8080", true},
      {"http://127.0.0.1:8080/", true},
      {"http://[::1]:8080", true},
      {"http://ranking.example.org", false},
      {"http://127.0.0.2", false},
      {"ftp://ranking.example.org", false},
      {"ranking.example.org", false},
      {"https://user:secret@ranking.example.org", false},
      {"https://ranking.example.org/?board=week", false},
      {"", false},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(RankingAddressProblem(QUrl(QString::fromUtf8(row.address))).isEmpty(), row.usable)
        << row.address;
  }
}

TEST(RankingAddress, TheCommandLineWinsAndAnUnusableOneIsToldAndDropped) {
  std::FILE* complaints = std::tmpfile();
  EXPECT_EQ(ChosenRankingAddress(std::string("https://a.example"), "https://b.example", complaints),
            QUrl("https://a.example"));
  EXPECT_EQ(ChosenRankingAddress(std::nullopt, "https://b.example", complaints),
            QUrl("https://b.example"));
  EXPECT_TRUE(ChosenRankingAddress(std::nullopt, "", complaints).isEmpty());
  EXPECT_EQ(std::ftell(complaints), 0);
  EXPECT_TRUE(ChosenRankingAddress(std::string("http://b.example"), "", complaints).isEmpty());
  EXPECT_GT(std::ftell(complaints), 0);
  std::fclose(complaints);
}

TEST(RankingSetting, TheSettingsFileKeepsAnAddressBesideTheChoices) {
  testing::TempFolder folder;
  const auto file = folder.Root() / "pelun3.conf";
  const SettingsFile settings(QString::fromStdString(file.string()));
  EXPECT_TRUE(settings.RankingAddress().isEmpty());  // no file
  testing::TempFolder::Write(file, "ranking = https://r.example/pelun3\n[window]\nzoom=2\n");
  EXPECT_EQ(settings.RankingAddress(), QStringLiteral("https://r.example/pelun3"));
  EXPECT_EQ(settings.Read().zoom, 2);
  testing::TempFolder::Write(file, "[window]\nzoom=2\n");
  EXPECT_TRUE(settings.RankingAddress().isEmpty());
  std::filesystem::remove(file);
  std::filesystem::create_directory(file);  // a folder in the file's place
  EXPECT_TRUE(settings.RankingAddress().isEmpty());
}

TEST(RankingAddress, RunsGoUnderTheAddressPath) {
  EXPECT_EQ(RankingRunsUrl(QUrl("https://h.example/pelun3/")),
            QUrl("https://h.example/pelun3/api/runs"));
  EXPECT_EQ(RankingRunsUrl(QUrl("http://127.0.0.1:8080")), QUrl("http://127.0.0.1:8080/api/runs"));
}

TEST(RankingAnswer, TellsTheRankOrTheReason) {
  EXPECT_EQ(RankingAnswerText(201, R"({"id":4,"rank":3,"score":10,"name":"x"})", ""),
            Sjis("ランキングに登録しました！") + "\r" + Sjis("順位: 3位"));
  EXPECT_EQ(RankingAnswerText(200, R"({"id":4,"rank":12,"score":10,"name":"x"})", ""),
            Sjis("この記録は登録済みです。") + "\r" + Sjis("順位: 12位"));
  const std::string refused = RankingAnswerText(422, R"({"error":"the score is edited"})", "");
  EXPECT_NE(refused.find("the score is edited"), std::string::npos);
  EXPECT_NE(refused.find(Sjis("記録はこのパソコンに保存されています。")), std::string::npos);
  const std::string unreachable = RankingAnswerText(0, "", "Connection refused");
  EXPECT_NE(unreachable.find("Connection refused"), std::string::npos);
  EXPECT_NE(RankingAnswerText(502, "<html>", "").find("502"), std::string::npos);
}

// Answers every box as it opens: the question with Yes or No, a message
// with its OK; remembers the texts.
class Answerer : public QObject {
 public:
  explicit Answerer(bool yes) : yes_(yes) {
    connect(&poll_, &QTimer::timeout, this, [this] { AnswerOpenBox(); });
    poll_.start(5);
  }
  std::vector<QString> texts;

 private:
  void AnswerOpenBox() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || box->buttons().isEmpty()) return;
    QAbstractButton* press = box->buttons().front();
    for (QAbstractButton* button : box->buttons()) {
      if (box->buttonRole(button) == (yes_ ? QMessageBox::YesRole : QMessageBox::NoRole)) {
        press = button;
      }
    }
    texts.push_back(box->text());
    press->click();
  }
  bool yes_;
  QTimer poll_;
};

class RankingOfferTest : public ::testing::Test {
 protected:
  RankingOfferTest() { testing::TempFolder::Write(Replay(), "run-a"); }
  std::filesystem::path Replay() const { return folder_.Root() / "best.replay"; }
  QUrl Address() const { return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(server_.port())); }

  RunningServer server_;
  testing::TempFolder folder_;
  QWidget window_;
};

TEST_F(RankingOfferTest, YesSendsTheRunAndTellsItsRank) {
  server_.table().Add("run-a", RecordRun("run-a", Sjis("ペルン"), 500));
  Answerer catcher(true);
  RankingOffer offer(Address(), Replay(), &window_);
  QSignalSpy told(&offer, &RankingOffer::told);
  offer.Offer();
  ASSERT_TRUE(told.wait(testing::ScaledWait(20000)));
  EXPECT_EQ(told.at(0).at(0).toByteArray().toStdString(),
            Sjis("ランキングに登録しました！") + "\r" + Sjis("順位: 1位"));
  EXPECT_EQ(server_.storage().Count(0), 1);
  ASSERT_EQ(catcher.texts.size(), 2u);  // the question, then the answer
  EXPECT_TRUE(catcher.texts[0].contains(QStringLiteral("127.0.0.1")));
}

TEST_F(RankingOfferTest, NoSendsNothing) {
  server_.table().Add("run-a", RecordRun("run-a", Sjis("ペルン"), 500));
  Answerer catcher(false);
  RankingOffer offer(Address(), Replay(), &window_);
  QSignalSpy told(&offer, &RankingOffer::told);
  offer.Offer();
  EXPECT_EQ(catcher.texts.size(), 1u);
  EXPECT_EQ(told.count(), 0);
  EXPECT_EQ(server_.storage().Count(0), 0);
}

TEST_F(RankingOfferTest, ARefusedRunTellsTheServersReason) {
  Answerer catcher(true);
  RankingOffer offer(Address(), Replay(), &window_);
  QSignalSpy told(&offer, &RankingOffer::told);
  offer.Offer();
  ASSERT_TRUE(told.wait(testing::ScaledWait(20000)));
  EXPECT_NE(told.at(0).at(0).toByteArray().toStdString().find("checksum"), std::string::npos);
}

// A server that takes the connection and never answers: the game gives up
// after its time-out, and the window's event loop runs all the while.
TEST_F(RankingOfferTest, ASilentServerIsGivenUpOnWithoutFreezingTheWindow) {
  QTcpServer silent;
  ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
  Answerer catcher(true);
  RankingOffer offer(QUrl(QStringLiteral("http://127.0.0.1:%1").arg(silent.serverPort())), Replay(),
                     &window_, std::chrono::milliseconds(300));
  QSignalSpy told(&offer, &RankingOffer::told);
  int ticks = 0;
  QTimer ticker;
  QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
  ticker.start(10);
  offer.Offer();
  ASSERT_TRUE(told.wait(testing::ScaledWait(20000)));
  EXPECT_NE(told.at(0).at(0).toByteArray().toStdString().find(Sjis("送れませんでした")),
            std::string::npos);
  EXPECT_GT(ticks, 0);
}

TEST_F(RankingOfferTest, AMissingReplayIsToldAndNothingIsSent) {
  std::filesystem::remove(Replay());
  Answerer catcher(true);
  RankingOffer offer(Address(), Replay(), &window_);
  QSignalSpy told(&offer, &RankingOffer::told);
  offer.Offer();
  ASSERT_TRUE(told.count() == 1 || told.wait(testing::ScaledWait(20000)));
  EXPECT_NE(told.at(0).at(0).toByteArray().toStdString().find(Sjis("送れませんでした")),
            std::string::npos);
  EXPECT_EQ(server_.storage().Count(0), 0);
}

}  // namespace
}  // namespace pelun3
