// A pad plays the game as the keyboard does, tried on SDL's virtual joystick
// made a game controller by a mapping of its own: A presses the focused
// button, the d-pad and the stick move the focus through the buttons a player
// sees and never onto the unseen reset button, B answers No to the new-game
// question, Start starts a new game, and a pad can come and go at any time.
#include "input/gamepad.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <string>

#include <SDL.h>

#include "state/sjis.h"
#include "window/list_box.h"
#include "window_fixture.h"

namespace pelun3::testing {
namespace {

// A pad plugged in: a virtual joystick with the controller's fifteen buttons
// and six axes, mapped one to one.
class VirtualPad {
 public:
  VirtualPad() {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "pelun3 test pad";
    index_ = SDL_JoystickAttachVirtualEx(&desc);
    EXPECT_GE(index_, 0) << SDL_GetError();
    char guid[33] = {};
    SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(index_), guid, sizeof guid);
    std::string mapping = std::string(guid) + ",pelun3 test pad,";
    for (int button = 0; button < SDL_CONTROLLER_BUTTON_MAX; ++button) {
      mapping += std::string(SDL_GameControllerGetStringForButton(
                     static_cast<SDL_GameControllerButton>(button))) +
                 ":b" + std::to_string(button) + ",";
    }
    for (int axis = 0; axis < SDL_CONTROLLER_AXIS_MAX; ++axis) {
      mapping += std::string(SDL_GameControllerGetStringForAxis(
                     static_cast<SDL_GameControllerAxis>(axis))) +
                 ":a" + std::to_string(axis) + ",";
    }
    EXPECT_GE(SDL_GameControllerAddMapping(mapping.c_str()), 0) << SDL_GetError();
    joystick_ = SDL_JoystickOpen(index_);
    EXPECT_NE(joystick_, nullptr) << SDL_GetError();
  }
  ~VirtualPad() { Unplug(); }

  void Unplug() {
    if (!joystick_) return;
    SDL_JoystickClose(joystick_);
    joystick_ = nullptr;
    SDL_JoystickDetachVirtual(index_);
  }
  void SetButton(SDL_GameControllerButton button, bool down) {
    SDL_JoystickSetVirtualButton(joystick_, button, down ? 1 : 0);
  }
  void SetAxis(SDL_GameControllerAxis axis, int value) {
    SDL_JoystickSetVirtualAxis(joystick_, axis, static_cast<Sint16>(value));
  }

 private:
  int index_ = -1;
  SDL_Joystick* joystick_ = nullptr;
};

class GamepadTest : public WindowTest {
 protected:
  void SetUp() override {
    // The boxes stay open for the pad to answer.
    OpenWindow();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    gamepad = std::make_unique<Gamepad>(
        Gamepad::Listener{[this](PadAction action) { form->OnPad(action); },
                          [this](bool attached) { form->SetPadAttached(attached); }});
    pad = std::make_unique<VirtualPad>();
    gamepad->Poll();
    ASSERT_EQ(gamepad->OpenPads(), 1);
  }
  void TearDown() override {
    pad.reset();
    gamepad.reset();
    WindowTest::TearDown();
  }

  // A button pressed and let go, and what it does done.
  void Press(SDL_GameControllerButton button) {
    pad->SetButton(button, true);
    gamepad->Poll();
    pad->SetButton(button, false);
    gamepad->Poll();
    QApplication::processEvents();
  }
  std::string Focused() const {
    return form->focusWidget() ? form->focusWidget()->objectName().toStdString() : "";
  }
  // The focus after each of `count` presses of `button`.
  std::vector<std::string> Walk(SDL_GameControllerButton button, int count) {
    std::vector<std::string> seen;
    for (int i = 0; i < count; ++i) {
      Press(button);
      seen.push_back(Focused());
    }
    return seen;
  }

  std::unique_ptr<Gamepad> gamepad;
  std::unique_ptr<VirtualPad> pad;
};

using Names = std::vector<std::string>;

// On the title only ＲｅＳＴＡＲＴ is in sight; Tab reaches the reset button
// below the edge, the pad never does. A presses ＲｅＳＴＡＲＴ.
TEST_F(GamepadTest, ADPadKeepsToTheButtonsInSightAndAPressesTheFocusedOne) {
  ASSERT_EQ(Focused(), "re");
  EXPECT_EQ(Walk(SDL_CONTROLLER_BUTTON_DPAD_DOWN, 2), (Names{"re", "re"}));
  EXPECT_EQ(Walk(SDL_CONTROLLER_BUTTON_DPAD_LEFT, 1), (Names{"re"}));
  Press(SDL_CONTROLLER_BUTTON_A);
  ASSERT_TRUE(form->Visible(Control::bouken_b)) << "A started the first game";

  form->Controls().bouken_b->setFocus();
  EXPECT_EQ(Walk(SDL_CONTROLLER_BUTTON_DPAD_DOWN, 5),
            (Names{"re", "magic_b", "shop_b", "item_b", "bouken_b"}));
  EXPECT_EQ(Walk(SDL_CONTROLLER_BUTTON_DPAD_UP, 2), (Names{"item_b", "shop_b"}));
  EXPECT_EQ(Walk(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 1), (Names{"item_b"}));
  // The stick moves once for each push past half way.
  pad->SetAxis(SDL_CONTROLLER_AXIS_LEFTY, 30000);
  gamepad->Poll();
  pad->SetAxis(SDL_CONTROLLER_AXIS_LEFTY, 32767);
  gamepad->Poll();
  EXPECT_EQ(Focused(), "bouken_b");
  pad->SetAxis(SDL_CONTROLLER_AXIS_LEFTY, 0);
  gamepad->Poll();
  pad->SetAxis(SDL_CONTROLLER_AXIS_LEFTX, -30000);
  gamepad->Poll();
  EXPECT_EQ(Focused(), "item_b");

  // A on the focused ITEM opens the item panel, as Space would.
  Press(SDL_CONTROLLER_BUTTON_A);
  EXPECT_TRUE(form->Visible(Control::listbox));
}

// The frame shows where the focus is while a pad is attached, and goes with it.
TEST_F(GamepadTest, TheFocusIsFramedWhileAPadIsAttached) {
  const QWidget* frame = form->findChild<QWidget*>(QStringLiteral("focus_frame"));
  ASSERT_NE(frame, nullptr);
  EXPECT_TRUE(frame->isVisible());
  EXPECT_TRUE(frame->geometry().contains(form->Controls().re->geometry()));
  EXPECT_TRUE(gamepad->PollingFast());

  pad->Unplug();
  gamepad->Poll();
  EXPECT_EQ(gamepad->OpenPads(), 0);
  EXPECT_FALSE(frame->isVisible());
  EXPECT_FALSE(gamepad->PollingFast()) << "no fast poll without a pad";

  // Plugged in again, it works at once.
  pad = std::make_unique<VirtualPad>();
  gamepad->Poll();
  ASSERT_EQ(gamepad->OpenPads(), 1);
  Press(SDL_CONTROLLER_BUTTON_START);
  EXPECT_TRUE(form->Visible(Control::bouken_b));
}

// Start on the title starts the first game; during a run it asks first, and
// B answers No: the run goes on where it was.
TEST_F(GamepadTest, StartStartsANewGameAndBAnswersNoToTheQuestion) {
  Press(SDL_CONTROLLER_BUTTON_START);
  ASSERT_TRUE(form->Visible(Control::bouken_b)) << "Start started the first game";
  form->Controls().bouken_b->click();
  const std::string days = form->Caption(Control::time_l);
  const std::string score = form->Caption(Control::score_l);
  for (const Timer timer : {Timer::Timer1, Timer::Timer2, Timer::Timer3})
    form->SetTimer(timer, false);

  QString asked;
  QTimer answer;
  answer.setInterval(20);
  QObject::connect(&answer, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !asked.isEmpty()) return;
    asked = box->text();
    // A press moves the focus in the box first: B answers No wherever it is.
    Press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    Press(SDL_CONTROLLER_BUTTON_B);
  });
  answer.start();
  Press(SDL_CONTROLLER_BUTTON_START);
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return !asked.isEmpty() && !QApplication::activeModalWidget(); }, ScaledWait(5000)));
  EXPECT_TRUE(asked.startsWith(Shown(Sjis("もう一度スタートしなおしますか？"))))
      << asked.toStdString();
  EXPECT_EQ(form->Caption(Control::time_l), days) << "the run went on";
  EXPECT_EQ(form->Caption(Control::score_l), score);
}

// B closes a message box; in the list panel up and down pick the lines.
TEST_F(GamepadTest, BClosesAMessageAndUpAndDownPickTheListsLines) {
  bool closed = false;
  QTimer::singleShot(50, [&] {
    Press(SDL_CONTROLLER_BUTTON_B);
    QApplication::processEvents();
  });
  QTimer::singleShot(0, [&] {
    form->ShowMessage(Sjis("テスト"));
    closed = true;
  });
  ASSERT_TRUE(QTest::qWaitFor([&] { return closed; }, ScaledWait(5000)));

  Press(SDL_CONTROLLER_BUTTON_START);
  form->Controls().shop_b->click();
  ASSERT_TRUE(form->Visible(Control::listbox));
  ASSERT_GE(form->ListCount(), 3);
  form->Controls().list->setFocus();
  form->SetListSelection(0);
  Press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  Press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  EXPECT_EQ(form->ListSelection(), 2);
  const std::string about = form->Caption(Control::about_l);
  Press(SDL_CONTROLLER_BUTTON_DPAD_UP);
  EXPECT_EQ(form->ListSelection(), 1);
  EXPECT_NE(form->Caption(Control::about_l), about) << "the panel tells of the line picked";
  EXPECT_EQ(Focused(), "list");
}

}  // namespace
}  // namespace pelun3::testing
