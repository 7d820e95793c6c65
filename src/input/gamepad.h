// The game controllers, through SDL2's game controller API (its database
// knows the common pads, so A is A on every one of them). The pads' buttons
// come out as the few actions the window knows; which device pressed is
// never told further.
//
// Nothing wakes the game while no pad is there: SDL finds a new device when
// its events are pumped, and they are pumped when something appears in
// /dev/input (inotify, no timer), plus a few times in the seconds after, while
// the system gives the new device its permissions. Only while a pad is open
// are its events polled, at 60 a second.
#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>
#include <functional>
#include <map>

struct _SDL_GameController;

namespace pelun3 {

enum class PadAction { kPress, kBack, kStart, kUp, kDown, kLeft, kRight };

class Gamepad final : public QObject {
 public:
  struct Listener {
    std::function<void(PadAction)> action;
    // Whether at least one pad is open, told whenever that changes.
    std::function<void(bool)> attached;
  };

  // Starts SDL's game controller support; without it (no SDL events) the
  // game simply has no pad.
  explicit Gamepad(Listener listener);
  ~Gamepad() override;
  Gamepad(const Gamepad&) = delete;
  Gamepad& operator=(const Gamepad&) = delete;

  // Takes every event SDL has for the pads now: pads come and go, buttons
  // and the stick act. A test calls it after attaching a virtual pad.
  void Poll();
  int OpenPads() const { return static_cast<int>(pads_.size()); }
  bool PollingFast() const { return fast_poll_.isActive(); }

 private:
  void Open(int device_index);
  void Close(int instance_id);
  void Stick(int instance_id, bool vertical, int value);
  void LookForArrivals();

  Listener listener_;
  bool started_ = false;
  std::map<int, _SDL_GameController*> pads_;
  // Where the left stick of each pad points: -1, 0 or +1 on each axis, so a
  // push moves the focus once however long it is held.
  std::map<int, std::pair<int, int>> stick_;
  QTimer fast_poll_;
  QTimer arrival_poll_;
  int arrival_polls_left_ = 0;
  QFileSystemWatcher devices_;
};

}  // namespace pelun3
