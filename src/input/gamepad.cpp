/*
 * Pumps SDL's event queue and turns what it finds into listener calls. The directory watcher, the
 * arrival timer and the fast timer all end in Poll, which opens and closes pads and then starts or
 * stops the fast timer to match. Open pads and their stick state are kept under the same SDL
 * instance id, added and erased together. If SDL fails to start, no timer or watcher is set up and
 * Poll does nothing.
 */
#include "input/gamepad.h"

#include <QDir>
#include <cstdio>

#include <SDL.h>

namespace pelun3 {

namespace {

constexpr int kPadPollMs = 16;
// After a device node appears: polls 250 ms apart for 3 s.
constexpr int kArrivalPollMs = 250;
constexpr int kArrivalPolls = 12;
// The stick counts as pushed past half way, and as back only near the middle.
constexpr int kStickPushed = 16384;
// The gap between the two limits stops a trembling stick from acting again: after a push to 17000,
// a dip to 12000 changes nothing, and only a value within 8191 of the middle lets the next push
// count.
constexpr int kStickBack = 8192;

std::optional<PadAction> ActionOf(Uint8 button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
      return PadAction::kPress;
    case SDL_CONTROLLER_BUTTON_B:
      return PadAction::kBack;
    case SDL_CONTROLLER_BUTTON_START:
      return PadAction::kStart;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return PadAction::kUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return PadAction::kDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return PadAction::kLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return PadAction::kRight;
    default:
      return std::nullopt;
  }
}

}  // namespace

Gamepad::Gamepad(Listener listener) : listener_(std::move(listener)) {
  // Must come before SDL starts, or SDL would catch SIGINT and SIGTERM and queue them as quit
  // events, which Poll drops.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    std::fprintf(stderr, "pelun3: no gamepad support: %s\n", SDL_GetError());
    return;
  }
  started_ = true;
  fast_poll_.setInterval(kPadPollMs);
  connect(&fast_poll_, &QTimer::timeout, this, &Gamepad::Poll);
  arrival_poll_.setInterval(kArrivalPollMs);
  connect(&arrival_poll_, &QTimer::timeout, this, [this] {
    Poll();
    if (--arrival_polls_left_ <= 0) arrival_poll_.stop();
  });
  if (QDir(QStringLiteral("/dev/input")).exists()) {
    devices_.addPath(QStringLiteral("/dev/input"));
    connect(&devices_, &QFileSystemWatcher::directoryChanged, this, &Gamepad::LookForArrivals);
  }
  // The pads already plugged in are there from the start.
  Poll();
}

Gamepad::~Gamepad() {
  if (!started_) return;
  for (const auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// A further change in the directory sets the count back to twelve, so the polls go on for 3 s
// after the last change.
void Gamepad::LookForArrivals() {
  Poll();
  arrival_polls_left_ = kArrivalPolls;
  arrival_poll_.start();
}

void Gamepad::Poll() {
  if (!started_) return;
  const bool attached_before = !pads_.empty();
  SDL_Event event;
  while (SDL_PollEvent(&event) == 1) {
    switch (event.type) {
      case SDL_CONTROLLERDEVICEADDED:
        // `which` is a device index here but an instance id in the removal event, hence the
        // different parameters of Open and Close.
        Open(event.cdevice.which);
        break;
      case SDL_CONTROLLERDEVICEREMOVED:
        Close(event.cdevice.which);
        break;
      case SDL_CONTROLLERBUTTONDOWN:
        if (const auto action = ActionOf(event.cbutton.button)) listener_.action(*action);
        break;
      case SDL_CONTROLLERAXISMOTION:
        if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX)
          Stick(event.caxis.which, false, event.caxis.value);
        if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
          Stick(event.caxis.which, true, event.caxis.value);
        break;
      default:
        break;
    }
  }
  // Compared once per batch of events: one pad swapped for another within a batch tells the
  // listener nothing.
  const bool attached = !pads_.empty();
  if (attached && !fast_poll_.isActive()) fast_poll_.start();
  if (!attached) fast_poll_.stop();
  if (attached != attached_before && listener_.attached) listener_.attached(attached);
}

void Gamepad::Open(int device_index) {
  SDL_GameController* pad = SDL_GameControllerOpen(device_index);
  if (!pad) return;
  const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
  // SDL hands out an already open pad again and counts the opening, so the extra one is given back
  // here.
  if (pads_.contains(id)) {
    SDL_GameControllerClose(pad);
    return;
  }
  pads_[id] = pad;
  stick_[id] = {0, 0};
}

void Gamepad::Close(int instance_id) {
  const auto pad = pads_.find(instance_id);
  if (pad == pads_.end()) return;
  SDL_GameControllerClose(pad->second);
  pads_.erase(pad);
  stick_.erase(instance_id);
}

// A push of the stick acts like the d-pad, once, when it passes half way.
void Gamepad::Stick(int instance_id, bool vertical, int value) {
  const auto found = stick_.find(instance_id);
  if (found == stick_.end()) return;
  int& held = vertical ? found->second.second : found->second.first;
  if (held != 0) {
    if (value > -kStickBack && value < kStickBack) held = 0;
    return;
  }
  if (value >= kStickPushed) {
    held = 1;
  } else if (value <= -kStickPushed) {
    held = -1;
  } else {
    return;
  }
  if (vertical) {
    // SDL's vertical axis grows downwards, so a positive push is down.
    listener_.action(held > 0 ? PadAction::kDown : PadAction::kUp);
  } else {
    listener_.action(held > 0 ? PadAction::kRight : PadAction::kLeft);
  }
}

}  // namespace pelun3
