// The shape every adventure event shares: a sound, a picture, and an outcome
// decided by the event's own draws and tests, which is presented in the fixed
// order (sound, picture, colour, message) before its changes are applied.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/game.h"

namespace pelun3 {

// What an event changes, as amounts added to the hero's numbers once its
// message has been shown. The closing refresh of the turn deals with whatever
// the amounts lead to (caps, level-up, death, the last battle).
struct Changes {
  int32_t exp = 0;
  int32_t gold = 0;
  int32_t hp = 0;
  int32_t mp = 0;
  int32_t max_hp = 0;
  int32_t max_mp = 0;
  int32_t days_left = 0;
  int32_t rare = 0;
  int32_t nakama = 0;
  int32_t map_no = 0;
  std::optional<int32_t> item = std::nullopt;  // the item number that gains item_amount
  int32_t item_amount = 0;
  int32_t fuwa_count = 0;
  int32_t enen_count = 0;
  bool start_enen_boost = false;  // sets the boost to its full 10 presses
};

struct Outcome {
  Rgb colour = colour::kWhite;
  std::string message;  // Shift_JIS
  Changes changes;
};

struct Event {
  const char* sound;  // nullptr for the one silent event
  const char* picture;
  // Makes the event's draws and tests, after its picture is shown.
  Outcome (*decide)(Game& game);
  // The colour of an event that shows it before its draws (the two
  // creatures); their outcome has the same colour.
  std::optional<Rgb> colour_before_draws = std::nullopt;
};

// Runs one event: PlayWave, LoadPicture, the colour that comes before the
// draws, the decision, else the decided colour when it is not the turn's
// white, ShowText, then the changes. A picture that cannot be loaded throws
// out of here before anything is decided, shown or changed.
void Present(Game& game, const Event& event);

void Apply(const Changes& changes, GameState& state);

// A red outcome that costs hp: the damage is the formula, at least 1, shown as
// a plain number between the two texts.
Outcome Damage(const std::string& text_before, int32_t formula, const std::string& text_after);

// Whether the picked line of item_names is also the item the hero gains, or
// only a name (a rare item, a companion) of which just the count is kept.
enum class Prize { kNameOnly, kTheItem };

// A white outcome that names a line of `table` chosen by the random line pick
// between two texts. Without any line to pick, the name is empty and only the
// changes that need no line take place: no item is gained.
Outcome NamedFind(Game& game, const TextTable& table, Prize prize, const std::string& text_before,
                  const std::string& text_after, Changes changes);

}  // namespace pelun3
