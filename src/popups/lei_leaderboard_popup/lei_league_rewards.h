// What the leaderboard event island's league headers and reward presentation show of a league's reward,
// as small cards; a building's card can open the building's information.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "src/economy/currencies/currency.h"
#include "src/citylife/roads/road_type.h"

namespace engine {
class Transform;
}

namespace isle {

class BuildingReward;
class PopupManager;
class Reward;
class RewardView;

// A reward card under the parent; a card given a click callback takes taps.
using LEIRewardTemplate = std::function<RewardView*(engine::Transform& parent, std::function<void()> onClick)>;

// One card: a building, a road or a currency.
struct LEIRewardCard {
  std::shared_ptr<const BuildingReward> building;
  std::optional<RoadType> road;
  std::optional<Currency> currency;
};

// A header's cards, at most `limit`: the rarest building (the first of equal rarity), the first road,
// then the currencies in their order.
std::vector<LEIRewardCard> LEIHeaderRewardCards(const Reward& reward, std::size_t limit = 3);

// Shows the card's reward on the view.
void ShowLEIRewardCard(RewardView& view, const LEIRewardCard& card);

// The building's information, asked for as a leaderboard event island's reward.
void RequestLEIBuildingInformation(PopupManager& popups, const std::shared_ptr<const BuildingReward>& reward);

}  // namespace isle
