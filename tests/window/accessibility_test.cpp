// What the window tells assistive technology, seen through Qt's own
// accessibility interfaces: the gauges as progress bars, a calm score strip,
// the list's lines chosen and described by the keys, covered buttons passed
// over by Tab, and the announcer.
#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <chrono>

#include <gtest/gtest.h>

#include "state/sjis.h"
#include "window/announcer.h"
#include "window/calm_name.h"
#include "window/game_label.h"
#include "window/gauge.h"
#include "window/list_box.h"
#include "window/qt_text.h"
#include "window_fixture.h"

namespace pelun3::testing {
namespace {

class Accessibility : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    OpenWindow();
    form->FinishDesign();
  }
};

TEST_F(Accessibility, TheGaugesAreProgressBarsWithTheirValues) {
  form->SetGauge(Control::hp_l, 12, 2);
  QAccessibleInterface* hp = QAccessible::queryAccessibleInterface(form->Controls().hp_l);
  ASSERT_NE(hp, nullptr);
  EXPECT_EQ(hp->role(), QAccessible::ProgressBar);
  EXPECT_EQ(hp->text(QAccessible::Name), QStringLiteral("HP"));
  EXPECT_EQ(hp->text(QAccessible::Value), QStringLiteral("HP 2/12"));
  QAccessibleValueInterface* value = hp->valueInterface();
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(value->currentValue().toInt(), 2);
  EXPECT_EQ(value->maximumValue().toInt(), 12);
  EXPECT_EQ(value->minimumValue().toInt(), 0);
  value->setCurrentValue(12);
  EXPECT_EQ(form->Controls().hp_l->Progress(), 2) << "the player cannot set a gauge";
  for (const auto& [gauge, name] : {std::pair{Control::mp_l, "MP"}, {Control::score_ll, "SCORE"}}) {
    QAccessibleInterface* other = QAccessible::queryAccessibleInterface(form->Controls().Of(gauge));
    EXPECT_EQ(other->role(), QAccessible::ProgressBar) << name;
    EXPECT_EQ(other->text(QAccessible::Name), QLatin1String(name));
  }
}

TEST_F(Accessibility, EveryControlSaysWhatItDoes) {
  const FormControls& c = form->Controls();
  EXPECT_EQ(c.BitBtn1->accessibleName(), Shown(Sjis("記録を消去")));
  EXPECT_TRUE(c.BitBtn1->accessibleDescription().contains(Shown(Sjis("ベストスコア"))));
  EXPECT_EQ(c.BitBtn1->text(), QStringLiteral("BitBtn1")) << "its caption stays the design's";
  EXPECT_EQ(c.entry_l->accessibleName(), Shown(Sjis("記録保持者の名前")));
  const QAccessibleInterface* announcer = QAccessible::queryAccessibleInterface(Find("announcer"));
  ASSERT_NE(announcer, nullptr);
  EXPECT_EQ(announcer->role(), QAccessible::Notification);
}

// A typed message changes the label's text at every step; its name is the
// whole message once it stands.
TEST_F(Accessibility, TheMessageLabelIsNamedForTheWholeMessageOnly) {
  form->SetTypingClock({[] { return std::chrono::steady_clock::now(); },
                        [](std::chrono::steady_clock::time_point) {}});
  form->ShowText(Sjis("宝箱を発見した!!\r空だった"));
  EXPECT_EQ(form->Controls().moji_l->accessibleName(), Shown(Sjis("宝箱を発見した!!\r空だった")));
}

TEST(CalmName, FollowsTheCaptionAtMostOnceASecondAndAtTheEndOfAPress) {
  QWidget label;
  std::chrono::steady_clock::time_point now{};
  CalmName name(label, [&] { return now; });
  name.Offer(QStringLiteral("POINT:120点"));
  EXPECT_EQ(label.accessibleName(), QStringLiteral("POINT:120点"));
  now += std::chrono::milliseconds(10);
  name.Offer(QStringLiteral("POINT:127点"));
  name.Offer(QStringLiteral("POINT:131点"));
  EXPECT_EQ(label.accessibleName(), QStringLiteral("POINT:120点")) << "a flood held back";
  now += std::chrono::seconds(1);
  name.Offer(QStringLiteral("POINT:135点"));
  EXPECT_EQ(label.accessibleName(), QStringLiteral("POINT:135点"));
  name.Offer(QStringLiteral("POINT:140点"));
  name.Settle();
  EXPECT_EQ(label.accessibleName(), QStringLiteral("POINT:140点")) << "a press's end tells it";
}

TEST_F(Accessibility, TheRepeatKeyTellsTheLastOutcomeAndTheStatus) {
  form->RepeatLastOutcome();
  EXPECT_TRUE(form->announcer().Last().startsWith(Shown(Sjis("死ぬまで後:"))))
      << form->announcer().Last().toStdString();
  EXPECT_EQ(form->announcer().LastUrgency(), Announcer::Urgency::kAssertive);
}

// The first Down onto a list without a selection lands on the first line
// and looks at it as a click does; each line tells its count.
TEST_F(Accessibility, DownChoosesTheListsLineAsAClickDoesAndEachLineTellsItsCount) {
  form->Controls().re->click();
  form->game().state.tmy.item_count[0] = 2;
  form->game().state.tmy.item_count[1] = 1;
  form->Controls().item_b->click();
  QListWidget* list = form->Controls().list;
  ASSERT_GE(list->count(), 2);
  list->setFocus();
  QTest::keyClick(list, Qt::Key_Down);
  EXPECT_EQ(form->ListSelection(), 0);
  EXPECT_EQ(form->Caption(Control::about_l), Sjis("持ち数：2コ"));
  QTest::keyClick(list, Qt::Key_Down);
  EXPECT_EQ(form->ListSelection(), 1);
  EXPECT_EQ(form->Caption(Control::about_l), Sjis("持ち数：1コ"));
  EXPECT_EQ(list->item(0)->data(Qt::AccessibleDescriptionRole).toString(),
            Shown(Sjis("持ち数：2コ")));
}

// While the training is offered it lies over SHOP and ITEM: Tab passes
// them over, and takes them again once it is gone.
TEST_F(Accessibility, ACoveredButtonIsPassedOverByTab) {
  form->Controls().re->click();
  form->SetVisible(Control::tokkun_b, true);
  EXPECT_EQ(form->Controls().shop_b->focusPolicy(), Qt::NoFocus);
  EXPECT_EQ(form->Controls().item_b->focusPolicy(), Qt::NoFocus);
  EXPECT_EQ(form->Controls().bouken_b->focusPolicy(), Qt::StrongFocus);
  form->SetVisible(Control::tokkun_b, false);
  EXPECT_EQ(form->Controls().shop_b->focusPolicy(), Qt::StrongFocus);
  EXPECT_EQ(form->Controls().item_b->focusPolicy(), Qt::StrongFocus);
}

}  // namespace
}  // namespace pelun3::testing
