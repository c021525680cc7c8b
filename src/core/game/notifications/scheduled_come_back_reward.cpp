/*
 * Pairs a date with a reward and converts the pair to and from a storage dictionary, carrying the
 * dictionary's other entries through.
 */
#include "src/core/game/notifications/scheduled_come_back_reward.h"

#include <utility>

#include "engine/base/format.h"

namespace isle {

ScheduledComeBackReward::ScheduledComeBackReward(engine::DateTime date, isle::Reward reward)
    : _date(date), _reward(std::move(reward)) {}

// The members initialise in declaration order, so the date and reward are read before storage is
// moved into _storage; declaring _storage first would leave them reading a moved-from dictionary.
ScheduledComeBackReward::ScheduledComeBackReward(StorageDictionary storage, const IBuildingPropertiesList& buildings)
    : _date(storage.GetDateTime(DateKey, engine::DateTime::MaxValue)),
      _reward(GetReward(storage, RewardKey, buildings)),
      _storage(std::move(storage)) {}

StorageDictionary ScheduledComeBackReward::Serialize() const {
  StorageDictionary storage = _storage;
  storage.SetDateTime(DateKey, _date);
  storage.Set(RewardKey, static_cast<const IStorable*>(&_reward));
  return storage;
}

std::string ScheduledComeBackReward::ToString() const {
  return engine::Format("Date: {0}, Reward: {1}", _date.ToIso8601(), _reward.ToString());
}

}  // namespace isle
