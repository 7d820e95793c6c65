// The game's numbers are signed 32-bit and wrap round as two's complement when
// they overflow, the way the game always computed them. Signed overflow is
// undefined in C++, so every rule does its arithmetic through these helpers,
// which compute in unsigned 32-bit and convert back (well defined since C++20).
#pragma once

#include <cstdint>
#include <limits>

namespace pelun3::wrap {

constexpr int32_t Add(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

constexpr int32_t Sub(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

constexpr int32_t Mul(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}

// Integer division truncating toward zero ("div"); the one overflowing case,
// the lowest number divided by -1, wraps to itself. Division by zero is a
// caller's bug and never happens in the game: every divisor is a constant.
constexpr int32_t Div(int32_t a, int32_t b) {
  if (b == -1) return Sub(0, a);
  return a / b;
}

// A formula of several steps is computed exactly in 64 bits and wrapped once,
// on assignment: sums, differences and products keep their low 32 bits
// whatever the order of wrapping, so the result is the one of wrapping every
// step. Only a division needs its operand wrapped first. The exact value must
// fit in 64 bits, as a few sums and products of game numbers always do.
constexpr int32_t Of(int64_t exact) {
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(exact)));
}

}  // namespace pelun3::wrap
