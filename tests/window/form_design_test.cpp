// The window as designed: places, fonts, colours, captions, tooltips, states,
// stacking and the keyboard focus order, on the title screen.
#include <QApplication>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <optional>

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

TEST_F(FormDesign, EveryControlSitsAtItsDesignPlace) {
  const struct {
    const char* name;
    const char* parent;
    QRect place;
  } rows[] = {
      {"cg", "Form1", {0, 0, 273, 200}},
      {"moji_l", "Form1", {0, 204, 273, 101}},
      {"state_l", "Form1", {276, 0, 177, 201}},
      {"hp_l", "Form1", {368, 34, 85, 11}},
      {"mp_l", "Form1", {368, 50, 85, 11}},
      {"time_l", "Form1", {0, 172, 273, 17}},
      {"stage_l", "Form1", {0, 184, 273, 17}},
      {"score_l", "Form1", {0, 308, 273, 16}},
      {"score_ll", "Form1", {0, 324, 273, 9}},
      {"hi_l", "Form1", {0, 336, 453, 12}},
      {"bak", "Form1", {464, 68, 25, 25}},
      {"bouken_b", "Form1", {276, 204, 177, 33}},
      {"magic_b", "Form1", {276, 240, 177, 33}},
      {"shop_b", "Form1", {276, 276, 89, 29}},
      {"item_b", "Form1", {368, 276, 85, 29}},
      {"tokkun_b", "Form1", {276, 276, 177, 29}},
      {"re", "Form1", {276, 308, 177, 25}},
      {"BitBtn1", "Form1", {348, 392, 85, 29}},
      // FormCreate moves both panels over the picture area.
      {"entry_box", "Form1", {0, 0, 273, 201}},
      {"listbox", "Form1", {0, 0, 273, 201}},
      {"entry_l", "entry_box", {48, 92, 177, 27}},
      {"Label1", "entry_box", {4, 128, 265, 29}},
      {"Button3", "entry_box", {168, 144, 101, 25}},
      {"Button2", "entry_box", {168, 172, 101, 25}},
      {"Label13", "entry_box", {4, 176, 129, 29}},
      {"list", "listbox", {4, 12, 141, 185}},
      {"about_l", "listbox", {148, 16, 117, 145}},
      {"ok_b", "listbox", {152, 132, 117, 33}},
      {"Button1", "listbox", {152, 164, 117, 33}},
  };
  for (const auto& row : rows) {
    const QWidget* widget = Find(row.name);
    ASSERT_TRUE(widget) << row.name;
    EXPECT_EQ(widget->geometry(), row.place) << row.name;
    EXPECT_EQ(widget->parentWidget()->objectName().toStdString(), row.parent) << row.name;
  }
  // The two headings of the entry are as large as their texts.
  for (const char* name : {"Label10", "Label12"}) {
    const QLabel* label = Find<QLabel>(name);
    EXPECT_EQ(label->size(), label->sizeHint()) << name;
  }
  EXPECT_EQ(Find("Label10")->pos(), QPoint(20, 32));
  EXPECT_EQ(Find("Label12")->pos(), QPoint(20, 52));
  EXPECT_FALSE(form->rect().intersects(Find("BitBtn1")->geometry())) << "never seen";
}

TEST_F(FormDesign, FontsAreTheDesignFacesAtTheirCharacterHeights) {
  const char* g = "IPAPGothic";
  const char* m = "IPAPMincho";
  const char* f = "IPAGothic";
  const struct {
    const char* name;
    const char* family;
    int pixels;
    bool bold;
    bool italic;
  } rows[] = {
      {"Form1", g, 12, false, false},    {"moji_l", m, 16, false, false},
      {"state_l", f, 16, true, false},   {"time_l", g, 13, true, false},
      {"stage_l", g, 13, true, false},   {"score_l", g, 16, true, false},
      {"hi_l", g, 12, true, false},      {"bouken_b", g, 13, true, false},
      {"magic_b", g, 13, true, false},   {"shop_b", g, 13, true, false},
      {"item_b", g, 13, true, false},    {"tokkun_b", g, 13, true, false},
      {"re", g, 13, true, true},         {"BitBtn1", g, 12, false, false},
      {"entry_box", g, 13, true, true},  {"Label10", g, 19, true, true},
      {"Label12", g, 19, true, true},    {"entry_l", m, 21, true, true},
      {"Label1", g, 11, true, true},     {"Button3", g, 13, true, true},
      {"Button2", g, 13, true, true},    {"Label13", g, 11, true, true},
      {"listbox", g, 13, true, false},   {"list", g, 13, true, false},
      {"about_l", g, 13, true, false},   {"ok_b", g, 13, true, false},
      {"Button1", g, 13, true, false},
  };
  for (const auto& row : rows) {
    const QWidget* widget = row.name == std::string("Form1") ? form.get() : Find(row.name);
    ASSERT_TRUE(widget) << row.name;
    const QFontInfo font(widget->font());
    EXPECT_EQ(font.family().toStdString(), row.family) << row.name;
    EXPECT_EQ(widget->font().pixelSize(), row.pixels) << row.name;
    EXPECT_EQ(font.bold(), row.bold) << row.name;
    EXPECT_EQ(font.italic(), row.italic) << row.name;
  }
}

TEST_F(FormDesign, TextAndBackgroundColoursAreTheDesignColours) {
  const QColor lime(0, 255, 0);
  const QColor fuchsia(255, 0, 255);
  const struct {
    const char* name;
    QColor text;
    std::optional<QColor> background;  // none: the label is transparent
  } rows[] = {
      {"moji_l", Qt::white, Qt::black},
      {"state_l", lime, QColor(0, 0, 160)},
      {"time_l", fuchsia, std::nullopt},
      {"stage_l", fuchsia, std::nullopt},
      {"score_l", Qt::blue, QColor(180, 180, 218)},
      {"hi_l", QColor(0, 0, 128), QColor(128, 128, 192)},
      {"entry_box", Qt::yellow, Qt::black},
      {"Label10", Qt::red, Qt::black},
      {"Label12", Qt::red, Qt::black},
      {"Label1", lime, std::nullopt},
      {"Label13", fuchsia, std::nullopt},
      {"listbox", QColor(255, 0, 128), Qt::black},
  };
  for (const auto& row : rows) {
    const QWidget* widget = Find(row.name);
    EXPECT_EQ(widget->palette().color(QPalette::WindowText), row.text) << row.name;
    EXPECT_EQ(widget->autoFillBackground(), row.background.has_value()) << row.name;
    if (row.background) {
      EXPECT_EQ(widget->palette().color(QPalette::Window), *row.background) << row.name;
    }
  }
  const QWidget* list = Find("list");
  EXPECT_EQ(list->palette().color(QPalette::Base), QColor(0, 0, 160));
  EXPECT_EQ(list->palette().color(QPalette::Text), QColor(255, 128, 192));
  EXPECT_EQ(Find<QLineEdit>("entry_l")->palette().color(QPalette::Text), Qt::black);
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

TEST_F(FormDesign, ControlsOpenWithTheirDesignCaptions) {
  const struct {
    Control control;
    const char* caption;
  } rows[] = {
      {Control::score_l, "It's too Far,Don't remenber yours...."},
      {Control::hi_l,
       "whrer is here ? Why am I here ? GO! GO! still destroy my body !!!!!!!!!!!!!!!"},
      {Control::bouken_b, "冒険！！！"},
      {Control::magic_b, "魔法で回復！！！"},
      {Control::shop_b, "SHOP"},
      {Control::item_b, "ITEM"},
      {Control::tokkun_b, "修行(-20G)"},
      {Control::re, "ＲｅＳＴＡＲＴ !!!"},
      {Control::BitBtn1, "BitBtn1"},
      {Control::entry_box, "NEW RECORD !!!!!"},
      {Control::entry_l, "????"},
      {Control::Button3, "ＴＩＰＳ"},
      {Control::Button2, "OK !!!"},
      {Control::listbox, "SHOP"},
      {Control::about_l, "解説"},
      {Control::ok_b, "買う"},
      {Control::Button1, "cancel"},
      {Control::time_l, ""},
      {Control::stage_l, ""},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(form->Caption(row.control), Sjis(row.caption)) << row.caption;
  }
  EXPECT_EQ(Find<QPushButton>("re")->text(), QString::fromUtf8("ＲｅＳＴＡＲＴ !!!"));
  EXPECT_EQ(Find<QGroupBox>("entry_box")->title(), QStringLiteral("NEW RECORD !!!!!"));
  EXPECT_EQ(Find<QLineEdit>("entry_l")->text(), QStringLiteral("????"));
  EXPECT_EQ(Find<QLabel>("Label10")->text(), QString::fromUtf8("新記録達成！！！"));
  EXPECT_EQ(Find<QLabel>("Label12")->text(), QString::fromUtf8("ENTRY YOUR NAME！！"));
  EXPECT_EQ(Find<QLabel>("Label13")->text(),
            QString::fromUtf8("インターネットランキングにチャレンジしよう!!"));
  EXPECT_FALSE(Find<QLabel>("Label1")->text().isEmpty());

  std::string message = Sjis("ﾌｶｸ、ﾌｶｸ、ｺﾉﾎｺﾗﾉ、日ﾉ光果ﾃﾙﾊﾞｼｮﾍ");
  for (int i = 0; i < 75; ++i) message += Sjis("　");
  message += "    " + Sjis("ペルンペルンポルカモルカ３") + "         ";
  EXPECT_EQ(form->Caption(Control::moji_l).substr(0, message.size()), message);
  EXPECT_TRUE(Find<QLabel>("moji_l")->text().startsWith(Shown(message)));
  const std::string status =
      Sjis("Braver Pelun-Pelun    －ﾄﾞｺﾏﾃﾞﾂﾂﾞｸﾉﾀﾞﾛｳ ? －2000/04           －created           －");
  EXPECT_EQ(form->Caption(Control::state_l).substr(0, status.size()), status);
  EXPECT_TRUE(Find<QLabel>("state_l")->text().endsWith(QStringLiteral(
      "        ............     ...............              ......             .......     "
      "       ........ Explorer !!!!!!!!!! Yet,body not broken")));
}

TEST_F(FormDesign, FourCommandButtonsCarryTooltipsAndIcons) {
  const struct {
    const char* name;
    const char* tooltip;
  } rows[] = {
      {"bouken_b", "このボタン１つで世界の謎を全て解き明かせ!!"},
      {"magic_b", "MPを２消費してHPを１回復する。"},
      {"shop_b", "買い物をするとお金は0になる。高い所持金の状態で買うほど、いい品物が入手可能だ。"},
      {"tokkun_b", "修行は1回２０Ｇ必要。１回行えばこのボタンは消える。"},
  };
  for (const auto& row : rows) {
    const QPushButton* button = Find<QPushButton>(row.name);
    EXPECT_EQ(button->toolTip(), QString::fromUtf8(row.tooltip)) << row.name;
    EXPECT_FALSE(button->icon().isNull()) << row.name;
    EXPECT_EQ(button->iconSize(), QSize(24, 24)) << row.name;
  }
  for (const char* name : {"item_b", "re", "BitBtn1"}) {
    EXPECT_TRUE(Find<QPushButton>(name)->icon().isNull()) << name;
    EXPECT_TRUE(Find(name)->toolTip().isEmpty()) << name;
  }
}

TEST_F(FormDesign, TitleScreenLeavesOnlyTheRestartButtonUsable) {
  const struct {
    Control control;
    bool enabled;
    bool visible;
  } rows[] = {
      {Control::bouken_b, false, true}, {Control::magic_b, false, true},
      {Control::shop_b, false, true},   {Control::item_b, false, true},
      {Control::tokkun_b, false, false}, {Control::re, true, true},
      {Control::BitBtn1, true, true},   {Control::entry_box, true, false},
      {Control::listbox, true, false},  {Control::time_l, true, false},
      {Control::stage_l, true, false},  {Control::cg, true, true},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(form->Enabled(row.control), row.enabled) << static_cast<int>(row.control);
    EXPECT_EQ(form->Visible(row.control), row.visible) << static_cast<int>(row.control);
  }
  EXPECT_TRUE(Find("bak")->isHidden());
  EXPECT_TRUE(form->TimerOn(Timer::Timer3));
  EXPECT_FALSE(form->TimerOn(Timer::Timer2));
  EXPECT_FALSE(form->TimerOn(Timer::Timer1));
  const struct {
    const char* name;
    int interval;
  } timers[] = {{"Timer1", 3000}, {"Timer2", 10}, {"Timer3", 5}};
  for (const auto& row : timers) {
    const QTimer* timer = form->findChild<QTimer*>(QLatin1String(row.name));
    ASSERT_TRUE(timer) << row.name;
    EXPECT_EQ(timer->interval(), row.interval) << row.name;
    EXPECT_EQ(timer->timerType(), Qt::PreciseTimer) << row.name;
  }
}

TEST_F(FormDesign, GaugesOpenAtThirtyInTheirColours) {
  const struct {
    const char* name;
    int32_t max;
    QColor bar;
    QColor background;
  } rows[] = {
      {"hp_l", 100, QColor(255, 0, 128), QColor(128, 128, 255)},
      {"mp_l", 100, QColor(128, 0, 255), QColor(128, 128, 255)},
      {"score_ll", 9999, Qt::blue, QColor(0, 164, 242)},
  };
  for (const auto& row : rows) {
    const Gauge* gauge = Find<Gauge>(row.name);
    ASSERT_TRUE(gauge) << row.name;
    EXPECT_EQ(gauge->Max(), row.max) << row.name;
    EXPECT_EQ(gauge->Progress(), 30) << row.name;
    EXPECT_EQ(gauge->BarColour(), row.bar) << row.name;
    EXPECT_EQ(gauge->BackgroundColour(), row.background) << row.name;
  }
}

TEST_F(FormDesign, LabelsPicturesAndGaugesLieBelowButtonsAndPanelsInDesignOrder) {
  const char* bottom_to_top[] = {"moji_l", "state_l",  "cg",       "stage_l", "score_l",
                                 "hi_l",   "score_ll", "time_l",   "hp_l",    "mp_l",
                                 "bouken_b", "re",     "magic_b",  "entry_box", "shop_b",
                                 "BitBtn1", "listbox", "item_b",   "tokkun_b"};
  const QObjectList& stack = form->children();
  qsizetype below = -1;
  for (const char* name : bottom_to_top) {
    const qsizetype at = stack.indexOf(Find(name));
    EXPECT_GT(at, below) << name;
    below = at;
  }
}

TEST_F(FormDesign, FocusGoesRoundTheControlsInDesignOrder) {
  const std::vector<std::string> order{"bouken_b", "re",     "magic_b", "entry_l", "Button2",
                                       "Button3",  "tokkun_b", "shop_b", "BitBtn1", "list",
                                       "ok_b",     "Button1", "item_b"};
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
