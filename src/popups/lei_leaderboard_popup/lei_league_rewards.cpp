/*
 * Picks the few cards that stand for a league's reward, fills a view from one card and opens a
 * building's information. LEIHeaderRewardCards turns a Reward into LEIRewardCard values with one
 * member set in each, and ShowLEIRewardCard reads them back by testing which member that is. A
 * building stays a shared pointer throughout, so a card or an information request can hold on to
 * it.
 */
#include "src/popups/lei_leaderboard_popup/lei_league_rewards.h"

#include "src/buildings/properties/building_properties.h"
#include "src/economy/currencies/popup/reward_view.h"
#include "src/economy/currencies/reward/building_reward.h"
#include "src/economy/currencies/reward/reward.h"
#include "src/popups/building_popup/building_popup_request.h"
#include "src/popups/popup_manager/popup_manager.h"

namespace isle {

std::vector<LEIRewardCard> LEIHeaderRewardCards(const Reward& reward, std::size_t limit) {
  std::vector<LEIRewardCard> cards;
  std::shared_ptr<const BuildingReward> rarest;
  for (const auto& building : reward.Buildings()) {
    if (building == nullptr) continue;
    // The comparison is strict, so a later building of equal rarity doesn't replace the one
    // already found.
    if (rarest == nullptr ||
        building->BuildingProperties().BuildingRarity() > rarest->BuildingProperties().BuildingRarity()) {
      rarest = building;
    }
  }
  // Each push checks the limit first, so a limit of 0 gives no cards. With the limit 3, two
  // buildings, a road and three currencies give one building, the road and the first currency.
  if (rarest != nullptr && cards.size() < limit) cards.push_back({.building = rarest, .road = {}, .currency = {}});
  if (!reward.Roads().empty() && cards.size() < limit) {
    cards.push_back({.building = nullptr, .road = reward.Roads().front(), .currency = {}});
  }
  const Currencies& currencies = reward.Currencies();
  for (std::size_t i = 0; i < currencies.KeyCount() && cards.size() < limit; ++i) {
    cards.push_back({.building = nullptr, .road = {}, .currency = currencies.GetCurrencyAt(i)});
  }
  return cards;
}

void ShowLEIRewardCard(RewardView& view, const LEIRewardCard& card) {
  if (card.building != nullptr) {
    // The tests for road and currency ask whether the optional holds something, not what its value
    // is. A card with nothing set leaves the view as it was.
    view.Initialize(*card.building, 1);
  } else if (card.road) {
    view.Initialize(*card.road);
  } else if (card.currency) {
    view.Initialize(*card.currency);
  }
}

void RequestLEIBuildingInformation(PopupManager& popups, const std::shared_ptr<const BuildingReward>& reward) {
  if (reward == nullptr) return;
  // The pointer form of dynamic_cast gives null for another implementation of the interface, and
  // the request is then dropped without a popup.
  const auto* properties = dynamic_cast<const BuildingProperties*>(&reward->BuildingProperties());
  if (properties == nullptr) return;
  // The image data lives in the reward, which the request keeps alive.
  std::shared_ptr<const IBuildingImageData> image(reward, &reward->BuildingImageData());
  popups.RequestInActiveSequence(std::make_shared<InfoBuildingPopupRequest>(
      *properties, std::move(image), BuildingObtainSource::LeaderboardEventIslandEvent,
      GameContext::LeaderboardEventIslandEvent));
}

}  // namespace isle
