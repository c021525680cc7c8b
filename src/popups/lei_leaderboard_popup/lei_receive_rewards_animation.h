// The final presentation of the leaderboard event island's board, shown on Continue after the event:
// the player's final rank, score and league with the league's reward as cards, and the league just
// above as the one that was missed. It stays until the popup closes; Collect pays the reward.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "src/popups/lei_leaderboard_popup/lei_leaderboard_elements.h"
#include "src/popups/lei_leaderboard_popup/lei_league_rewards.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Transform;
}  // namespace engine

namespace isle {

class BuildingReward;
class LeaderboardEventIslandEvent;
class LEILeaderboardAssetCollection;
class LEILeagueHeaderView;
class LumoText;
class PopupManager;
class RewardView;

class LEIReceiveRewardsAnimation : public engine::Component {
 public:
  using RewardTemplate = LEIRewardTemplate;
  struct Parts {
    engine::RectTransform* panel = nullptr;  // what grows in as the presentation shows
    engine::Image* headerTop = nullptr;
    engine::Image* headerBottom = nullptr;
    engine::Image* scoreIcon = nullptr;
    LumoText* scoreAmountText = nullptr;
    LumoText* leagueNameText = nullptr;
    engine::Image* trophy = nullptr;
    engine::GameObject* trophyRays = nullptr;
    LumoText* rankText = nullptr;
    // The cards stand in one row across the parent's centre, this far apart.
    engine::RectTransform* rewardParent = nullptr;
    RewardTemplate rewardTemplate;
    float rewardSpacing = 130;
    // The league just above, with its caption; hidden for the first league.
    engine::GameObject* missedLeagueRoot = nullptr;
    LEILeagueHeaderView* missedLeagueHeader = nullptr;
  };
  void SetParts(Parts parts, std::shared_ptr<const LEILeaderboardAssetCollection> assets, float showSeconds);
  const Parts& GetParts() const { return _parts; }

  // Hides the presentation. The event and popup manager outlive it, or Deinitialize runs first;
  // without a popup manager the building cards show no information.
  void Initialize(PopupManager* popupManager, LeaderboardEventIslandEvent& event);
  // Shows the final rank and reward while the event is expired and its reward not yet collected.
  bool TryShowAnimation(const LEILeaderboardData& data);
  bool IsAnimating() const { return _showing && _showTime < _showSeconds; }
  bool IsShowing() const;
  void Deinitialize();

  const std::vector<RewardView*>& RewardViews() const { return _rewardViews; }

 protected:
  void Update() override;

 private:
  void ClearRewards();
  void LayOutRewards();
  void AddReward(const std::function<void(RewardView&)>& show, std::function<void()> onClick = {});
  void SetGrowth(float t);

  Parts _parts;
  std::shared_ptr<const LEILeaderboardAssetCollection> _assets;
  float _showSeconds = 0.35f;
  float _showTime = 0;
  bool _showing = false;
  LeaderboardEventIslandEvent* _event = nullptr;
  PopupManager* _popupManager = nullptr;
  std::vector<RewardView*> _rewardViews;
};

}  // namespace isle
