// The dispatch from an event group and its inner roll to the event.
#include "adventure/events.h"

#include <stdexcept>

#include "adventure/event_groups.h"

namespace pelun3 {

namespace {

std::span<const Event> EventsOf(EventGroup group) {
  switch (group) {
    case EventGroup::kFight:
      return FightEvents();
    case EventGroup::kHardTrap:
      return HardTrapEvents();
    case EventGroup::kTrap:
      return TrapEvents();
    case EventGroup::kBlessing:
      return BlessingEvents();
    case EventGroup::kWonder:
      return WonderEvents();
  }
  // Reached only by a value cast from outside the enumerators; each named group returns above.
  throw std::logic_error("unknown event group");
}

}  // namespace

EventGroup GroupOfCategoryRoll(int32_t category_roll) {
  // Each test relies on the ones before it having failed: a 7 passes by the first two and is
  // caught by <= 8. Rolls below 0 would count as fights and rolls above 10 as wonders.
  if (category_roll <= 5) return EventGroup::kFight;
  if (category_roll == 6) return EventGroup::kHardTrap;
  if (category_roll <= 8) return EventGroup::kTrap;
  if (category_roll == 9) return EventGroup::kBlessing;
  return EventGroup::kWonder;
}

int32_t InnerRollRange(EventGroup group) { return static_cast<int32_t>(EventsOf(group).size()); }

void RunEvent(Game& game, EventGroup group, int32_t inner_roll) {
  const std::span<const Event> events = EventsOf(group);
  // Indexing a span is unchecked, so the range is tested first. For the 19 fight events the valid
  // rolls are 0 to 18.
  if (inner_roll < 0 || inner_roll >= static_cast<int32_t>(events.size())) {
    throw std::out_of_range("inner roll outside its group");
  }
  Present(game, events[static_cast<size_t>(inner_roll)]);
}

void RunTreasureChest(Game& game) { Present(game, TreasureChestEvent()); }

}  // namespace pelun3
