// Rewards from the three text forms the game receives: the game server's gift strings, the balance
// data and the data of a push message. The server and push forms never fail (what cannot be read is
// logged and skipped); the balance form refuses bad text.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "src/economy/currencies/reward/reward.h"

namespace isle {

class BuildingPropertiesList;
class IStoreProductRewards;

class RewardParser {
 public:
  // "XP150,G20,Bsome_house,RRiver": comma-separated parts, each a prefix and its argument. store may
  // be null: then no store product is found.
  static Reward ParseFromServer(std::string_view giftString, const BuildingPropertiesList& buildings,
                                const IStoreProductRewards* store);
  // "[Cash,500,Road,1,some_house,2]": pairs of a currency, road or building and an amount. Throws
  // std::invalid_argument naming the first problem.
  static Reward ParseFromBalance(std::string_view text, const BuildingPropertiesList& buildings);
  // The entries in order; keys are matched without regard to case, unknown keys are ignored.
  static Reward ParseFromFirebaseMessage(std::span<const std::pair<std::string, std::string>> data,
                                         const BuildingPropertiesList& buildings);

  // A balance entry may name this many copies of one building at most.
  static constexpr std::int64_t MaxBuildingsPerEntry = 1000;
};

}  // namespace isle
