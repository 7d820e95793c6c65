// The window as designed, held by its relations: what lies over what, that
// nothing is clipped, that every control is named, resolves its face and
// opens as the core's title-screen table says, the stacking and the keyboard
// focus order.
#include <QApplication>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "core/opening_window.h"
#include "pacing/caught_up_timer.h"
#include "state/sjis.h"
#include "window/gauge.h"
#include "window/list_box.h"
#include "window_fixture.h"

namespace pelun3::testing {
namespace {

class FormDesign : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    OpenWindow();
    ASSERT_TRUE(form);
    // The name entry's headings and name box too, made as soon as the first
    // frame is out.
    form->FinishDesign();
  }
};

TEST_F(FormDesign, WindowHasAFixedClientAreaCentredOnTheScreenAndItsCaption) {
  EXPECT_EQ(form->size(), QSize(454, 348));
  EXPECT_EQ(form->minimumSize(), form->maximumSize());
  EXPECT_FALSE(form->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  const QPoint offset = form->frameGeometry().center() - form->screen()->geometry().center();
  EXPECT_LE(offset.manhattanLength(), 2)
      << form->frameGeometry().x() << "," << form->frameGeometry().y() << " "
      << form->frameGeometry().width() << "x" << form->frameGeometry().height() << " on "
      << form->screen()->geometry().width() << "x" << form->screen()->geometry().height();
  const QString caption = QString::fromUtf8("ペルンペルンポルカモルカ３ !!　ver1.0 ");
  EXPECT_TRUE(form->windowTitle().startsWith(caption)) << form->windowTitle().toStdString();
  EXPECT_GT(form->windowTitle().size(), caption.size()) << "a credit mark follows";
  EXPECT_TRUE(catcher->boxes.empty());
}

// Every control of the design, the panels' own ones included.
std::vector<QWidget*> DesignControls(const QWidget& form) {
  std::vector<QWidget*> controls;
  for (QWidget* control : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    controls.push_back(control);
    if (qobject_cast<QGroupBox*>(control)) {
      for (QWidget* inner : control->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        controls.push_back(inner);
      }
    }
  }
  return controls;
}

std::string NameOf(const QWidget* widget) { return widget->objectName().toStdString(); }

TEST_F(FormDesign, EveryControlIsNamedAndLiesWhereTheOthersExpectIt) {
  for (const QWidget* control : DesignControls(*form)) {
    ASSERT_FALSE(control->objectName().isEmpty()) << control->metaObject()->className();
    const QWidget* parent = control->parentWidget();
    const bool unseen = NameOf(control) == "BitBtn1" || NameOf(control) == "bak";
    if (unseen) {
      EXPECT_FALSE(parent->rect().intersects(control->geometry())) << NameOf(control);
      continue;
    }
    // The design lets Label13 run a few pixels past its panel's foot; its text
    // has to end above it.
    QRect shown = control->geometry();
    if (const auto* label = qobject_cast<const QLabel*>(control); label && label->wordWrap()) {
      shown.setHeight(std::min(shown.height(), label->heightForWidth(label->width())));
    }
    EXPECT_TRUE(parent->rect().contains(shown)) << NameOf(control) << " is clipped";
  }
  const auto place = [this](const char* name) { return Find(name)->geometry(); };
  // FormCreate moved both panels over the picture area, which they cover.
  for (const char* panel : {"entry_box", "listbox"}) {
    EXPECT_EQ(place(panel).topLeft(), place("cg").topLeft()) << panel;
    EXPECT_GE(place(panel).width(), place("cg").width()) << panel;
  }
  // The training, when offered, lies over the shop and the items.
  EXPECT_TRUE(place("tokkun_b").contains(place("shop_b")));
  EXPECT_TRUE(place("tokkun_b").contains(place("item_b")));
  // The small gauges sit on the status panel, the days and the map on the
  // picture.
  for (const char* gauge : {"hp_l", "mp_l"}) {
    EXPECT_TRUE(place("state_l").contains(place(gauge))) << gauge;
  }
  for (const char* label : {"time_l", "stage_l"}) {
    EXPECT_TRUE(place("cg").contains(place(label).topLeft())) << label;
    EXPECT_EQ(place(label).width(), place("cg").width()) << label << " is right-aligned on it";
  }
  const char* buttons[] = {"bouken_b", "magic_b", "shop_b", "item_b", "re"};
  for (const char* a : buttons) {
    for (const char* b : buttons) {
      if (a != b) {
        EXPECT_FALSE(place(a).intersects(place(b))) << a << " and " << b;
      }
    }
  }
  // The two headings of the entry are as large as their texts.
  for (const char* name : {"Label10", "Label12"}) {
    const QLabel* label = Find<QLabel>(name);
    EXPECT_EQ(label->size(), label->sizeHint()) << name;
  }
}

// The MS faces of the design are substituted by the IPA ones; a face that
// did not resolve would show the desktop's generic font.
TEST_F(FormDesign, EveryFontResolvesToAnIpaFace) {
  for (const QWidget* control : DesignControls(*form)) {
    const QString family = QFontInfo(control->font()).family();
    EXPECT_TRUE(family.startsWith(QStringLiteral("IPA")))
        << NameOf(control) << ": " << family.toStdString();
  }
}

TEST_F(FormDesign, OpaqueLabelsKeepTheirTextApartFromTheirBackground) {
  for (const QLabel* label : form->findChildren<QLabel*>()) {
    if (!label->autoFillBackground()) continue;
    EXPECT_NE(label->palette().color(QPalette::WindowText),
              label->palette().color(QPalette::Window))
        << NameOf(label);
  }
}

TEST_F(FormDesign, LabelsAreDrawnAsPlainTextFromTheTopLeftOrRight) {
  for (const QLabel* label : form->findChildren<QLabel*>()) {
    EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString();
  }
  for (const char* name : {"moji_l", "state_l", "Label1", "Label13", "about_l"}) {
    EXPECT_TRUE(Find<QLabel>(name)->wordWrap()) << name;
  }
  for (const char* name : {"time_l", "stage_l"}) {
    EXPECT_EQ(Find<QLabel>(name)->alignment(), Qt::AlignRight | Qt::AlignTop) << name;
  }
  EXPECT_EQ(Find<QLabel>("moji_l")->alignment(), Qt::AlignLeft | Qt::AlignTop);
}

// The window opens from the core's title-screen table: what the rules read
// back and what the player sees both show it.
TEST_F(FormDesign, TheWindowOpensAsTheTitleScreenTableSays) {
  const OpeningWindow& opening = TitleScreenWindow();
  for (const auto& [control, caption] : opening.captions) {
    EXPECT_EQ(form->Caption(control), caption) << NameOf(form->Controls().Of(control));
    const QWidget* widget = form->Controls().Of(control);
    QString shown;
    if (const auto* label = qobject_cast<const QLabel*>(widget)) shown = label->text();
    if (const auto* button = qobject_cast<const QPushButton*>(widget)) shown = button->text();
    if (const auto* panel = qobject_cast<const QGroupBox*>(widget)) shown = panel->title();
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) shown = edit->text();
    EXPECT_EQ(shown, Shown(caption)) << NameOf(widget);
  }
  for (Control control : opening.disabled) {
    EXPECT_FALSE(form->Controls().Of(control)->isEnabled()) << NameOf(form->Controls().Of(control));
  }
  for (Control control : opening.hidden) {
    EXPECT_TRUE(form->Controls().Of(control)->isHidden()) << NameOf(form->Controls().Of(control));
  }
  for (Timer timer : {Timer::Timer1, Timer::Timer2, Timer::Timer3}) {
    const bool on = std::find(opening.timers_on.begin(), opening.timers_on.end(), timer) !=
                    opening.timers_on.end();
    EXPECT_EQ(form->TimerOn(timer), on) << static_cast<int>(timer);
  }
  for (const OpeningGauge& row : opening.gauges) {
    const auto* gauge = dynamic_cast<const Gauge*>(form->Controls().Of(row.gauge));
    ASSERT_TRUE(gauge);
    EXPECT_EQ(gauge->Max(), row.max);
    EXPECT_EQ(gauge->Progress(), row.progress);
    EXPECT_EQ(gauge->BarColour(), QColor(row.bar.r, row.bar.g, row.bar.b));
    EXPECT_EQ(gauge->BackgroundColour(),
              QColor(row.background.r, row.background.g, row.background.b));
  }
  for (const char* name : {"Label10", "Label12", "Label1", "Label13"}) {
    EXPECT_FALSE(Find<QLabel>(name)->text().isEmpty()) << name;
  }
  EXPECT_TRUE(Find("bak")->isHidden());
  const QTimer* plain = form->findChild<QTimer*>(QStringLiteral("Timer1"));
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->interval(), 3000);
  EXPECT_EQ(plain->timerType(), Qt::PreciseTimer);
  // The refresh's and the title's ticks are run in batches, each on its own
  // count.
  const struct {
    const char* name;
    std::chrono::milliseconds interval;
  } caught_up[] = {{"Timer2", std::chrono::milliseconds(10)},
                   {"Timer3", std::chrono::milliseconds(5)}};
  for (const auto& row : caught_up) {
    const auto* timer = form->findChild<CaughtUpTimer*>(QLatin1String(row.name));
    ASSERT_TRUE(timer) << row.name;
    EXPECT_EQ(timer->interval(), row.interval) << row.name;
  }
}

// On the title screen only re and the unseen BitBtn1 can take the focus.
TEST_F(FormDesign, OnTheTitleScreenOnlyTheRestartAndTheUnseenResetTakeTheFocus) {
  std::vector<std::string> reachable;
  for (const QWidget* control : DesignControls(*form)) {
    if (control->isVisibleTo(form.get()) && control->isEnabled() &&
        (control->focusPolicy() & Qt::TabFocus)) {
      reachable.push_back(NameOf(control));
    }
  }
  EXPECT_EQ(reachable, (std::vector<std::string>{"re", "BitBtn1"}));
}

TEST_F(FormDesign, FourCommandButtonsCarryTooltipsAndIcons) {
  for (const char* name : {"bouken_b", "magic_b", "shop_b", "tokkun_b"}) {
    const QPushButton* button = Find<QPushButton>(name);
    EXPECT_FALSE(button->toolTip().isEmpty()) << name;
    EXPECT_FALSE(button->icon().isNull()) << name;
    EXPECT_EQ(button->iconSize(), QSize(24, 24)) << name;
  }
  for (const char* name : {"item_b", "re", "BitBtn1"}) {
    EXPECT_TRUE(Find<QPushButton>(name)->icon().isNull()) << name;
    EXPECT_TRUE(Find(name)->toolTip().isEmpty()) << name;
  }
}

TEST_F(FormDesign, LabelsPicturesAndGaugesLieBelowButtonsAndPanelsInDesignOrder) {
  const char* bottom_to_top[] = {"moji_l",   "state_l",  "cg",      "stage_l",   "score_l",
                                 "hi_l",     "score_ll", "time_l",  "hp_l",      "mp_l",
                                 "bouken_b", "re",       "magic_b", "entry_box", "shop_b",
                                 "BitBtn1",  "listbox",  "item_b",  "tokkun_b"};
  const QObjectList& stack = form->children();
  qsizetype below = -1;
  for (const char* name : bottom_to_top) {
    const qsizetype at = stack.indexOf(Find(name));
    EXPECT_GT(at, below) << name;
    below = at;
  }
}

TEST_F(FormDesign, FocusGoesRoundTheControlsInDesignOrder) {
  const std::vector<std::string> order{"bouken_b", "re",       "magic_b", "entry_l", "Button2",
                                       "Button3",  "tokkun_b", "shop_b",  "BitBtn1", "list",
                                       "ok_b",     "Button1",  "item_b"};
  std::vector<std::string> chain;
  QWidget* w = Find("bouken_b");
  do {
    if (w->focusPolicy() & Qt::TabFocus) chain.push_back(w->objectName().toStdString());
    w = w->nextInFocusChain();
  } while (w != Find("bouken_b") && chain.size() <= order.size());
  EXPECT_EQ(chain, order);
}

// On the title screen only re and the unseen BitBtn1 can take the focus:
// one Tab from re reaches BitBtn1, and Space presses it, resetting the record.
TEST_F(FormDesign, TabFromRestartReachesTheUnseenResetButtonAndSpacePressesIt) {
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  ASSERT_EQ(QApplication::focusWidget(), Find("re"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), Find("BitBtn1"));

  WriteBytes(folder.Data("my.dat"), "stale");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  const std::string record = ReadBytes(folder.Data("my.dat"));
  EXPECT_EQ(record.substr(0, Sjis("？？？？\r\n").size()), Sjis("？？？？\r\n"));
  EXPECT_EQ(form->game().state.tmy.hi_score, 0);
  EXPECT_TRUE(catcher->boxes.empty());
}

// The IPA faces carry more leading than the game's own, so the wrapped labels
// keep the pitch of one character height: the status panel's twelve lines and
// the longest message, the last battle won, must stand whole in their labels.
TEST_F(FormDesign, TheLongestStatusAndMessageFitTheirLabels) {
  const struct {
    Control control;
    const char* name;
    const char* text;
  } rows[] = {
      {Control::state_l, "state_l",
       "ﾕｱ･ｽﾃｰﾀｽ\rLV:999 exp:29/30\rHP:-99999/99999\rMP:9999/9999\rSTR:999\rINT:999\rVIT:999"
       "\rADX:999\r\rGOLD:99999999G\rITEM:9999 レアITEM:999\r仲間:9999人"},
      {Control::moji_l, "moji_l",
       "時は来た・・・・\r歳後のボス・イレイサーとの戦い!!\rあなたは勝利した!!\r"
       "レベルが急上昇した!!\rあなたは寿命で死んだ"},
  };
  for (const auto& row : rows) {
    form->SetCaption(row.control, Sjis(row.text));
    auto* label = Find<QLabel>(row.name);
    ASSERT_TRUE(label);
    EXPECT_LE(label->heightForWidth(label->width()), label->height()) << row.name;
  }
}

}  // namespace
}  // namespace pelun3::testing
