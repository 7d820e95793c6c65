// The wonder group: the castles of ザルバロス and of time, a companion, a
// fleeing enemy, a meeting, and the day on which nothing happens.
#include <array>

#include "adventure/event_groups.h"
#include "state/sjis.h"
#include "state/wrapping.h"

namespace pelun3 {

namespace {

// The gold grows by half, rounded up: gold + (gold + 1) div 2. The sum wraps
// before it is halved, as the game's numbers always did.
Outcome DreamCastle(Game& game) {
  return {colour::kYellow,
          Sjis("夢のザルバロス城を発見した！\rお金が1.5倍になった!!"),
          {.gold = wrap::Add(game.state.tmy.gold, 1) / 2, .days_left = -10}};
}

Outcome Nothing(Game&) { return {colour::kWhite, Sjis("なにもおきなかった。"), {.days_left = -1}}; }

Outcome FleeingEnemy(Game&) {
  return {colour::kWhite, Sjis("敵が現れた!!\r敵は逃げて行った!!\rお金を5円拾った"), {.gold = 5}};
}

// Only the count of companions is kept; the same name may join again.
Outcome Companion(Game& game) {
  return NamedFind(game, game.tables.nakama_names, Prize::kNameOnly, "", Sjis("が仲間になった!!"),
                   {.days_left = -10, .nakama = 1});
}

Outcome TimeCastle(Game&) {
  return {colour::kYellow,
          Sjis("幻の時間城を発見した!!\r時間が１０日さかのぼった!!"),
          {.days_left = 10}};
}

Outcome Meeting(Game&) {
  return {colour::kYellow,
          Sjis("なんと儚きザルバロスにであった！\rお金を100くれた!!"),
          {.gold = 100, .days_left = -5}};
}

constexpr Event kDreamCastle{"zaru.wav", "zaru.bmp", DreamCastle};
constexpr Event kNothing{nullptr, "black.bmp", Nothing};
constexpr Event kFleeingEnemy{"teki.wav", "teki.bmp", FleeingEnemy};

constexpr std::array<Event, 9> kWonderEvents{
    kDreamCastle,
    kDreamCastle,
    kNothing,
    kNothing,
    kFleeingEnemy,
    kFleeingEnemy,
    Event{"nakama.wav", "nakama.bmp", Companion},
    Event{"toki.wav", "toki.bmp", TimeCastle},
    Event{"zaru.wav", "zaru2.bmp", Meeting},
};

}  // namespace

std::span<const Event> WonderEvents() { return kWonderEvents; }

}  // namespace pelun3
