// The names the rules and the window share: the controls of the window's
// design, its three timers and the colours the rules give the message label.
#pragma once

#include <cstdint>

namespace pelun3 {

enum class Control {
  cg,
  moji_l,
  state_l,
  stage_l,
  time_l,
  score_l,
  hi_l,
  hp_l,
  mp_l,
  score_ll,
  bouken_b,
  magic_b,
  tokkun_b,
  shop_b,
  item_b,
  re,
  BitBtn1,
  entry_box,
  entry_l,
  Button2,
  Button3,
  listbox,
  list,
  about_l,
  ok_b,
  Button1,
};

enum class Timer { Timer1, Timer2, Timer3 };

struct Rgb {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

namespace colour {
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kAqua{0, 255, 255};
constexpr Rgb kYellow{255, 255, 0};
constexpr Rgb kBlue{0, 0, 255};
constexpr Rgb kSkyBlue{0, 164, 242};
constexpr Rgb kLightRed{255, 128, 128};
}  // namespace colour

}  // namespace pelun3
