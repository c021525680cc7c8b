/*
 * Shows a reward as a row of cards and hands it to the reward distributor when the popup goes.
 * Opening copies what is needed from the request into members and builds the cards; collecting
 * then works from those members. The close button, a close from elsewhere and destruction while
 * open each lead to the same collecting step. That step empties the held reward first, so
 * whichever comes first pays and the rest do nothing.
 */
#include "src/economy/currencies/popup/receive_reward_popup.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/log.h"

#include "src/buildings/properties/i_building_properties.h"
#include "src/citylife/walkers/walker_properties.h"
#include "src/core/game/game.h"
#include "src/core/managers/fps_limiter.h"
#include "src/core/model/model.h"
#include "src/core/properties_root/properties.h"
#include "src/core/wallet/balance.h"
#include "src/economy/currencies/flying_currencies_data.h"
#include "src/economy/currencies/reward/building_reward.h"
#include "src/economy/currencies/reward/reward_distributor.h"
#include "src/economy/currencies/reward/reward_distributor_view.h"
#include "src/economy/currencies/reward/reward_extensions.h"
#include "src/gui/text/lumo_text.h"
#include "src/popups/popup_views/popup_view_model.h"
#include "src/services/localization/localization.h"

namespace isle {

void ReceiveRewardRecyclerScrollRect::InitializeElementView(RewardView& view, const RewardElement& element) {
  view.Show(element, false);
}

void ReceiveRewardRecyclerScrollRect::DeinitializeElementView(RewardView& view) { view.Deinitialize(); }

void ReceiveRewardPopup::Initialize(PopupManager& popupManager, Model* model, const PopupViewModel& popupViewModel) {
  Popup::Initialize(popupManager, model, popupViewModel);
  _model = model;
  _rewardDistributorView = popupViewModel.rewardDistributorView;
  _walkerLooks = RoadAgentAssetSettingsList::Load();
}

RewardDistributor* ReceiveRewardPopup::CurrentRewardDistributor() const {
  // One set from outside wins over the game's. Null means that neither exists, which Collect logs
  // as a lost reward.
  if (_rewardDistributor != nullptr) return _rewardDistributor;
  Game* game = _model != nullptr ? _model->GetGame() : nullptr;
  return game != nullptr ? &game->RewardDistributor() : nullptr;
}

ReceiveRewardPopup::CurrencyFilter ReceiveRewardPopup::CurrencyShownFilter() const {
  // The filter holds a plain pointer to the view or the balance, so it must not be kept longer
  // than they live. OnPopupOpen uses it at once and lets it go.
  if (const RewardDistributorView* view = _rewardDistributorView) {
    return [view](const Currency& currency) { return view->CanShowCurrency(currency); };
  }
  const Balance* balance = _balance;
  if (balance == nullptr) {
    Game* game = _model != nullptr ? _model->GetGame() : nullptr;
    if (game != nullptr) balance = &game->Balance();
  }
  // An empty filter, not one that refuses: with nothing to ask, every currency shows.
  if (balance == nullptr) return nullptr;
  return [balance](const Currency& currency) { return balance->IsCurrencyAvailable(currency.ToCurrencyType()); };
}

const WalkerPropertiesList* ReceiveRewardPopup::CurrentWalkers() const {
  Game* game = _model != nullptr ? _model->GetGame() : nullptr;
  return game != nullptr ? &game->Properties().WalkerPropertiesList() : nullptr;
}

std::vector<RewardElement> ReceiveRewardPopup::BuildElements(const Reward& reward, BuildingObtainSource obtainSource,
                                                             GameContext context, BuildingGroupingType groupingType,
                                                             const CurrencyFilter& canShowCurrency,
                                                             const WalkerPropertiesList* walkers,
                                                             const RoadAgentAssetSettingsList* walkerLooks) {
  std::vector<RewardElement> elements;
  const Currencies& currencies = reward.Currencies();
  for (std::size_t i = 0; i < currencies.KeyCount(); ++i) {
    const Currency currency = currencies.GetCurrencyAt(i);
    if (canShowCurrency && !canShowCurrency(currency)) continue;
    RewardElement element;
    element.kind = RewardElement::Kind::Currency;
    element.currency = currency;
    elements.push_back(element);
  }
  if (walkers != nullptr) {
    for (const WalkerProperties* walker : RewardExtensions::GetAssociatedWalkers(reward, *walkers)) {
      elements.push_back(RewardElement::Walker(*walker, walkerLooks));
    }
  }
  for (RoadType road : reward.Roads()) {
    RewardElement element;
    element.kind = RewardElement::Kind::Road;
    element.road = road;
    elements.push_back(element);
  }
  std::vector<RewardExtensions::Group> groups = RewardExtensions::GroupBuildings(reward, groupingType);
  // The first building stands for its whole group, so a group must not be empty. Comparing with >
  // puts larger values first: of two groups with equal rarity and sorting index, one 3 wide comes
  // before one 2 wide. When all three match, the stable sort keeps the order GroupBuildings gave.
  std::stable_sort(groups.begin(), groups.end(), [](const RewardExtensions::Group& a, const RewardExtensions::Group& b) {
    const IBuildingProperties& x = a.front()->BuildingProperties();
    const IBuildingProperties& y = b.front()->BuildingProperties();
    if (x.BuildingRarity() != y.BuildingRarity()) return x.BuildingRarity() > y.BuildingRarity();
    const auto xi = BuildingEnumExtensions::ToSortingIndex(x.BuildingType());
    const auto yi = BuildingEnumExtensions::ToSortingIndex(y.BuildingType());
    if (xi != yi) return xi > yi;
    return x.Size().u > y.Size().u;
  });
  for (const RewardExtensions::Group& group : groups) {
    RewardElement element;
    element.kind = RewardElement::Kind::Building;
    element.buildingReward = group.front();
    // A plain pointer, so the properties must outlive the card.
    element.building = &group.front()->BuildingProperties();
    element.obtainSource = obtainSource;
    element.context = context;
    // The size is capped before the cast, so a count too large for 32 bits can't turn negative.
    element.amount = static_cast<std::int32_t>(std::min<std::size_t>(group.size(), INT32_MAX));
    elements.push_back(element);
  }
  return elements;
}

void ReceiveRewardPopup::OnPopupOpen(const std::shared_ptr<PopupRequest>& request) {
  FPSLimiter::PushUnlimitedFPSRequest(FPSLimitRequestSource::ReceiveRewardPopup);
  auto typed = GetRequest<ReceiveRewardPopupRequest>();
  // These are copies, so that Collect can pay without the request, which the queue may have
  // dropped by then.
  _reward = typed->Reward();
  _currenciesEarnedReason = typed->CurrenciesEarnedReason();
  _buildingObtainSource = typed->BuildingObtainSource();
  _earnSource = typed->EarnSource();
  _onCollect = typed->OnCollect();
  if (_parts.bodyText != nullptr) {
    // A request without a text of its own gets the daily reward text.
    _parts.bodyText->SetLocalizedString(typed->BodyText().value_or(Localization::Key("daily_reward_received")));
  }
  // The parts may be null: a popup without a list still opens and pays.
  if (_parts.recyclerScrollRect != nullptr) {
    _parts.recyclerScrollRect->Initialize(
        BuildElements(*_reward, _buildingObtainSource, request->Context(), typed->BuildingGroupingType(),
                      CurrencyShownFilter(), CurrentWalkers(), &_walkerLooks));
  }
}

void ReceiveRewardPopup::Collect() {
  // Empty once a first run has taken the reward, which is what limits payment to once per opening.
  if (!_reward) return;
  Reward reward = std::move(*_reward);
  // Moving out of an optional leaves it holding a value, so it has to be reset for the check above
  // to stop a second run. This happens before any outside call, because the distributor or the
  // callback could close the popup and lead back here.
  _reward.reset();
  ReceiveRewardPopupRequest::CollectCallback onCollect = std::move(_onCollect);
  _onCollect = nullptr;
  if (RewardDistributor* distributor = CurrentRewardDistributor()) {
    distributor->AddPendingReward(reward, _buildingObtainSource, _currenciesEarnedReason, engine::Decimal::One,
                                  FlyingCurrenciesData(_earnSource, 1, engine::Decimal::One));
  } else {
    engine::Log::Error("ReceiveRewardPopup: there is no reward distributor; the reward is lost: " + reward.ToString());
  }
  // Runs after the reward is queued, and also when there was no distributor to queue it with.
  if (onCollect) onCollect(reward);
}

// Pays before the base class starts closing. If that leads on to OnPopupClose, its Collect finds
// nothing left.
void ReceiveRewardPopup::OnHandleCloseClicked() {
  Collect();
  Popup::OnHandleCloseClicked();
}

void ReceiveRewardPopup::OnPopupClose(bool instant) {
  // Closed by someone else (every popup closed at once, a scene change): closing is collecting.
  Collect();
  Popup::OnPopupClose(instant);
}

void ReceiveRewardPopup::OnPopupClosed() {
  FPSLimiter::PopUnlimitedFPSRequest(FPSLimitRequestSource::ReceiveRewardPopup);
  if (_parts.recyclerScrollRect != nullptr) _parts.recyclerScrollRect->Deinitialize();
  Popup::OnPopupClosed();
}

void ReceiveRewardPopup::OnDestroy() {
  // Gone with its scene while open: the queue forgets the request, so this is its last chance to pay.
  if (IsOpen()) Collect();
  // Covers a popup destroyed without reaching OnPopupClosed, whose request for an unlimited frame
  // rate would otherwise remain.
  FPSLimiter::PopUnlimitedFPSRequest(FPSLimitRequestSource::ReceiveRewardPopup);
  Popup::OnDestroy();
}

}  // namespace isle
