// The dialog that shows a reward in one piece and grants it when it closes: a scrolling row of
// reward cards (currencies, road types, buildings grouped with their count), a body text and one
// collect button. However it closes (its button, the back key, every popup closed at once, or its
// scene going away while it shows), the reward is queued with the reward distributor exactly once.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "src/buildings/properties/building_enums.h"
#include "src/citylife/road_agents/road_agent_asset_settings.h"
#include "src/economy/currencies/currencies_earned_reason.h"
#include "src/economy/currencies/popup/receive_reward_popup_request.h"
#include "src/economy/currencies/popup/reward_view.h"
#include "src/economy/currencies/reward/reward.h"
#include "src/gui/recycler/recycler_scroll_rect.h"
#include "src/popups/popup_views/popup.h"

namespace isle {

class Balance;
class LumoText;
class PopupWindow;
class RewardDistributor;
class RewardDistributorView;
class WalkerPropertiesList;

class ReceiveRewardRecyclerScrollRect : public RecyclerScrollRect<RewardElement, RewardView> {
 protected:
  void InitializeElementView(RewardView& view, const RewardElement& element) override;
  void DeinitializeElementView(RewardView& view) override;
};

class ReceiveRewardPopup : public Popup {
 public:
  // Scene data, set by the template's builder.
  struct Parts {
    PopupWindow* window = nullptr;
    LumoText* bodyText = nullptr;
    ReceiveRewardRecyclerScrollRect* recyclerScrollRect = nullptr;
  };
  void SetParts(const Parts& parts) { _parts = parts; }

  void Initialize(PopupManager& popupManager, Model* model, const PopupViewModel& popupViewModel) override;
  // Where a scene runs without a model: the queue and the wallet that decides which currencies show.
  void SetRewardDistributor(RewardDistributor* rewardDistributor, const Balance* balance) {
    _rewardDistributor = rewardDistributor;
    _balance = balance;
  }

  std::string AnalyticsScreenName() const override { return "receive_currencies"; }
  ReceiveRewardRecyclerScrollRect* RecyclerScrollRect() const { return _parts.recyclerScrollRect; }

  using CurrencyFilter = std::function<bool(const Currency&)>;
  // The cards of a reward, in the order they show: the currencies that may show, the walkers the
  // buildings bring, roads, then the buildings grouped, rarest, highest kind and widest first. Without
  // a filter every currency shows; without a walker list no walker does.
  static std::vector<RewardElement> BuildElements(const Reward& reward, BuildingObtainSource obtainSource,
                                                  GameContext context, BuildingGroupingType groupingType,
                                                  const CurrencyFilter& canShowCurrency,
                                                  const WalkerPropertiesList* walkers = nullptr,
                                                  const RoadAgentAssetSettingsList* walkerLooks = nullptr);

 protected:
  void OnPopupOpen(const std::shared_ptr<PopupRequest>& request) override;
  void OnPopupClose(bool instant) override;
  void OnPopupClosed() override;
  void OnDestroy() override;
  void OnHandleCloseClicked() override;

 private:
  // Queues the held reward and runs the collect action, once per opening.
  void Collect();
  RewardDistributor* CurrentRewardDistributor() const;
  // The distributor view's rule; where the scene has none, the wallet's.
  CurrencyFilter CurrencyShownFilter() const;
  const WalkerPropertiesList* CurrentWalkers() const;

  Parts _parts;
  Model* _model = nullptr;
  RewardDistributor* _rewardDistributor = nullptr;
  const Balance* _balance = nullptr;
  const RewardDistributorView* _rewardDistributorView = nullptr;
  RoadAgentAssetSettingsList _walkerLooks;
  std::optional<Reward> _reward;
  CurrenciesEarnedReason _currenciesEarnedReason = CurrenciesEarnedReason::Unknown;
  BuildingObtainSource _buildingObtainSource = BuildingObtainSource::Unknown;
  const engine::Transform* _earnSource = nullptr;
  ReceiveRewardPopupRequest::CollectCallback _onCollect;
};

}  // namespace isle
