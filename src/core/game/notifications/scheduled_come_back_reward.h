// A come-back reward planned for a moment; it falls due when the player returns after it.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/date_time.h"
#include "src/economy/currencies/reward/reward.h"
#include "src/storage/storage_dictionary/istorable.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

class IBuildingPropertiesList;

class ScheduledComeBackReward : public IStorable {
 public:
  static constexpr std::string_view DateKey = "Date";
  static constexpr std::string_view RewardKey = "Reward";

  ScheduledComeBackReward(engine::DateTime date, isle::Reward reward);
  // A branch without a date never falls due.
  ScheduledComeBackReward(StorageDictionary storage, const IBuildingPropertiesList& buildings);

  engine::DateTime Date() const { return _date; }
  const isle::Reward& Reward() const { return _reward; }
  StorageDictionary Serialize() const override;
  std::string ToString() const;

 private:
  engine::DateTime _date;
  isle::Reward _reward;
  StorageDictionary _storage;
};

}  // namespace isle
