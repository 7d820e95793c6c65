// Every button of the real window, each pressed once in a state where the
// player can press it, through the window as the X server delivers a press,
// with what its own handler shows: a button bound to another handler, or to
// none, shows something else or nothing.
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "e2e_fixture.h"

namespace pelun3::testing {
namespace {

using Buttons = EndToEnd;

struct ButtonRow {
  const char* button;
  // Brings the game to a state where the button is there to be pressed.
  std::function<void()> before;
  // What the button's handler shows once it is pressed.
  std::function<void()> shows;
};

TEST_F(Buttons, EachButtonRunsItsOwnHandler) {
  WriteBestScore(1234);
  OpenWindow();
  GameState& state = form->game().state;
  Tmy& hero = state.tmy;
  const auto message = [this] { return LabelText("moji_l"); };
  const auto nothing = [] {};

  const ButtonRow rows[] = {
      {"BitBtn1", nothing,
       [&] {
         // The record reset: the best score goes back to 0 in my.dat.
         const QStringList record = FileLines(folder.Data("my.dat"));
         ASSERT_GE(record.size(), 18);
         EXPECT_EQ(record[17], QStringLiteral("0"));
         EXPECT_TRUE(form->TimerOn(Timer::Timer3)) << "still the title screen";
       }},
      {"re", nothing,
       [&] {
         EXPECT_EQ(message(), QString::fromUtf8("どうしますか？"));
         EXPECT_EQ(ShownPicture(), "start.bmp");
         EXPECT_EQ(hero.days_left, 365);
         EXPECT_TRUE(form->TimerOn(Timer::Timer2));
       }},
      {"bouken_b",
       [&] {
         // A two-day fight won for gold, after which the training is offered.
         random.Script(5, {1});
         random.Script(11, {0});
         random.Script(19, {0});
         random.Script(50, {0});
       },
       [&] {
         EXPECT_EQ(ShownPicture(), "teki.bmp");
         EXPECT_EQ(hero.days_left, 363);
         EXPECT_TRUE(Find("tokkun_b")->isVisible()) << "the training is offered";
       }},
      {"magic_b", nothing,
       [&] {
         EXPECT_EQ(message(), QString::fromUtf8("HPが2回復した!!"));
         EXPECT_EQ(hero.mp, 8);
         EXPECT_EQ(hero.days_left, 361);
       }},
      {"tokkun_b",
       [&] {
         hero.gold = 100;
         random.Script(14, {2});
       },
       [&] {
         EXPECT_EQ(ShownPicture(), "tokkun.bmp");
         EXPECT_EQ(message(), QString::fromUtf8("１週間、特訓した!!\n攻撃力が1増えた!!"));
         EXPECT_EQ(hero.gold, 80);
         EXPECT_EQ(hero.days_left, 354);
         EXPECT_FALSE(Find("tokkun_b")->isVisible()) << "a training is taken once";
       }},
      {"shop_b", nothing,
       [&] {
         EXPECT_TRUE(Find("listbox")->isVisible());
         EXPECT_EQ(form->Caption(Control::listbox), "SHOP");
         EXPECT_EQ(ShownPicture(), "store.bmp");
         EXPECT_EQ(hero.days_left, 349);
       }},
      {"ok_b", [&] { ClickListLine(0); },
       [&] {
         EXPECT_EQ(message(), QString::fromUtf8("【やくそう】を買った!!"));
         EXPECT_EQ(hero.gold, 65);
       }},
      {"Button1", nothing,
       [&] {
         EXPECT_FALSE(Find("listbox")->isVisible());
         EXPECT_TRUE(Find("bouken_b")->isEnabled());
       }},
      {"item_b", nothing,
       [&] {
         EXPECT_TRUE(Find("listbox")->isVisible());
         EXPECT_EQ(form->Caption(Control::listbox), "ITEM");
         EXPECT_EQ(Find<QPushButton>("ok_b")->text(), QString::fromUtf8("使う"));
         EXPECT_EQ(form->ListCount(), 1) << "the herb just bought";
       }},
      {"Button3",
       [&] {
         // The panel closed, and the run ended above the best score, so that
         // the record entry stands open; the last battle, and no revival.
         Click("Button1");
         random.Script(6, {1});
         hero.hi_score = -1;
         hero.days_left = 0;
         ASSERT_TRUE(WaitForTheEndOfTheRun());
         ASSERT_TRUE(Find("entry_box")->isVisible());
       },
       [&] {
         // The tips, in a box of their own; the entry stays open.
         ASSERT_EQ(answerer->boxes.size(), 1u);
         EXPECT_TRUE(answerer->boxes.back().text.startsWith(QString::fromUtf8("●得点計算")))
             << answerer->boxes.back().text.toStdString();
         EXPECT_TRUE(Find("entry_box")->isVisible());
       }},
      {"Button2", [&] { TypeName(QString::fromUtf8("ペルン")); },
       [&] {
         EXPECT_FALSE(Find("entry_box")->isVisible());
         EXPECT_TRUE(Find("re")->isEnabled());
         const QStringList record = FileLines(folder.Data("my.dat"));
         ASSERT_GE(record.size(), 18);
         EXPECT_EQ(record[0], QString::fromUtf8("ペルン"));
         EXPECT_EQ(record[17], QString::number(state.score));
       }},
  };

  for (const ButtonRow& row : rows) {
    SCOPED_TRACE(row.button);
    row.before();
    if (HasFatalFailure()) return;
    auto* button = Find<QPushButton>(row.button);
    ASSERT_TRUE(button->isEnabled());
    if (std::string(row.button) == "BitBtn1") {
      // Below the window's edge: the player reaches it with Tab from re.
      ASSERT_EQ(form->focusWidget(), Find("re"));
      QTest::keyClick(form->windowHandle(), Qt::Key_Tab);
      ASSERT_EQ(form->focusWidget(), button);
      QTest::keyClick(form->windowHandle(), Qt::Key_Space);
    } else {
      ASSERT_TRUE(button->isVisible());
      Click(button);
    }
    row.shows();
    if (HasFatalFailure()) return;
  }
  // Every button of the window has its row.
  const QList<QPushButton*> buttons = form->findChildren<QPushButton*>();
  EXPECT_EQ(static_cast<size_t>(buttons.size()), std::size(rows));
  for (const QPushButton* button : buttons) {
    EXPECT_TRUE(
        std::any_of(std::begin(rows), std::end(rows),
                    [&](const ButtonRow& row) { return button->objectName() == row.button; }))
        << button->objectName().toStdString() << " has no row";
  }
}

}  // namespace
}  // namespace pelun3::testing
