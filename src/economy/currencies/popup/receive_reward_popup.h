// The dialog that shows a reward in one piece and grants it when it closes: a scrolling row of
// reward cards (currencies, road types, buildings grouped with their count), a body text and one
// collect button. However it closes (its button, the back key, every popup closed at once, or its
// scene going away while it shows), the reward is queued with the reward distributor exactly once.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "src/buildings/properties/building_enums.h"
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

  // The cards of a reward, in the order they show: currencies the wallet shows, roads, then the
  // buildings grouped, rarest, highest kind and widest first. Without a wallet every currency shows.
  static std::vector<RewardElement> BuildElements(const Reward& reward, BuildingObtainSource obtainSource,
                                                  GameContext context, BuildingGroupingType groupingType,
                                                  const Balance* balance);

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
  const Balance* CurrentBalance() const;

  Parts _parts;
  Model* _model = nullptr;
  RewardDistributor* _rewardDistributor = nullptr;
  const Balance* _balance = nullptr;
  std::optional<Reward> _reward;
  CurrenciesEarnedReason _currenciesEarnedReason = CurrenciesEarnedReason::Unknown;
  BuildingObtainSource _buildingObtainSource = BuildingObtainSource::Unknown;
  const engine::Transform* _earnSource = nullptr;
  ReceiveRewardPopupRequest::CollectCallback _onCollect;
};

}  // namespace isle
