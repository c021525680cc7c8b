/*
 * Draws, saves and hands over one reward per chest, with a few flags guarding each step. The
 * reward is drawn the first time it is needed and kept in _pendingReward, which Serialize writes
 * out, so a chest loaded again pays what was already drawn. A press only reaches Open, which fires
 * OpenedEvent; the view answers by calling EarnRewardWithPopup when its opening is far enough
 * along. Both ways of paying, that one and CollectReward, end in CompleteCollection, which takes
 * the chest away and fires CollectedEvent.
 */
#include "src/buildings/expansion_chests/expansion_chest.h"

#include <utility>

#include "engine/core/log.h"
#include "src/buildings/expansion_chests/expansion_chest_preview_popup_request.h"
#include "src/core/wallet/balance.h"
#include "src/economy/currencies/flying_currencies_data.h"
#include "src/economy/currencies/popup/receive_reward_popup_request.h"
#include "src/economy/currencies/reward/reward.h"
#include "src/services/localization/localization.h"
#include "src/grid/expansions/expansion_block.h"
#include "src/grid/expansions/expansion_manager.h"
#include "src/grid/isometric_grid.h"
#include "src/popups/generic_popup/generic_popup_request.h"
#include "src/popups/popup_manager/popup_manager.h"

namespace isle {

ExpansionChest::ExpansionChest(StorageDictionary storage,
                               const GridTileInstanceData<isle::ExpansionChestProperties>& instanceData,
                               const IExpansionChestDependencies& dependencies)
    : GridTile(std::move(storage), instanceData),
      _popupManager(dependencies.PopupManager()),
      _balance(dependencies.Balance()),
      _expansionChestProperties(&instanceData.Properties()),
      _hasBeenShown(Storage().Get<bool>(HasBeenShownKey, false)) {
  // The parameter has been moved into the base by now, so saved values are read through Storage().
  // Without a building list _pendingReward stays null, and GetReward draws afresh on first use.
  if (std::optional<StorageDictionary> saved = Storage().TryGetStorageDict(PendingRewardKey)) {
    if (const IBuildingPropertiesList* buildings = dependencies.BuildingPropertiesList()) {
      _pendingReward = std::make_unique<Reward>(*saved, *buildings);
    } else {
      engine::Log::ErrorFormat("{0}: the saved reward cannot be read without the building list; a new one is drawn.",
                               ToString());
    }
  }
}

ExpansionChest::~ExpansionChest() = default;

void ExpansionChest::OnIslandChanged(const std::optional<Registration>& previousIslandRegistration,
                                     const std::optional<Registration>& newIslandRegistration) {
  GridTile::OnIslandChanged(previousIslandRegistration, newIslandRegistration);
  // Cleared before the early return, so a chest taken off its island, or put on one whose manager
  // is not an ExpansionManagerBase, keeps no pointer to the former island's block.
  _expansionBlock = nullptr;
  if (!newIslandRegistration) return;
  if (auto* manager = dynamic_cast<ExpansionManagerBase*>(&newIslandRegistration->Island().ExpansionManager())) {
    _expansionBlock = manager->GetBlockAt(Area().Index());
  }
}

bool ExpansionChest::IsOnItsGrid() const {
  const auto& registration = CurrentIslandRegistration();
  return registration && registration->Island().IsometricGrid().ContainsGridObject(*this);
}

void ExpansionChest::OnPressed() {
  if (IsOnItsGrid()) {
    // A chest without a block counts as unlocked and can be opened by a press.
    const bool unlocked = _expansionBlock == nullptr || _expansionBlock->Unlocked();
    if (!unlocked) {
      if (_expansionChestProperties->CanPreviewContent()) {
        PreviewRewardWithPopup();
      } else {
        ShowExpansionLockedMessage();
      }
    } else if (!_isOpen) {
      Open();
    }
  }
  // The base handles the press in every case, even when the chest is not on its grid.
  GridTile::OnPressed();
}

void ExpansionChest::Open() {
  if (_isOpen) return;
  // Set before the event fires, so a handler that calls Open again returns at once. The flag is
  // not saved: a chest loaded again starts closed.
  _isOpen = true;
  OpenedEvent.Fire();
}

void ExpansionChest::PreviewRewardWithPopup() {
  if (_isCollecting || _popupManager == nullptr) return;
  _popupManager->RequestSinglePopup(
      std::make_shared<ExpansionChestPreviewPopupRequest>(*_expansionChestProperties, GameContext()));
}

void ExpansionChest::ShowExpansionLockedMessage() {
  if (_expansionBlock == nullptr || !_expansionBlock->IsPlayerUnlockable() || _popupManager == nullptr) return;
  // The button captures the block and not the chest, so pressing it does not depend on the chest
  // still being there.
  ExpansionBlockBase* block = _expansionBlock;
  auto request = std::make_shared<GenericPopupRequest>("expansion_chest_locked", GameContext());
  // Blocks live as long as their island, which outlives its popups.
  request->SetTexts(Localization::Key("locked"), Localization::Key("expansion_chest_locked"), std::nullopt,
                    TextStyleType::Default_Black)
      .SetLeftButton(Localization::Key("buy"), [block] { block->OnPressed(); }, ButtonStyleType::RectangleLarge_Green)
      .SetRightCancelButton({}, ButtonStyleType::RectangleLarge_Red);
  _popupManager->RequestSinglePopup(request);
}

const Reward& ExpansionChest::GetReward() {
  // Drawing once and keeping the result makes every later call, and every save in between, see the
  // same reward until CompleteCollection clears it.
  if (_pendingReward == nullptr) _pendingReward = std::make_unique<Reward>(_expansionChestProperties->GenerateRandomReward());
  return *_pendingReward;
}

void ExpansionChest::EarnRewardWithPopup() {
  if (_isCollecting) return;
  _isCollecting = true;
  // A copy, because CompleteCollection resets _pendingReward, to which GetReward returns a
  // reference.
  const Reward reward = GetReward();
  const CurrenciesEarnedReason reason = CurrenciesEarnedReason::ExpansionChest;
  if (reward.ContainsOnlyCurrencies()) {
    if (_balance != nullptr) {
      _balance->EarnCurrencies(reward.Currencies(), reason, FlyingCurrenciesData(nullptr, 1, engine::Decimal::One));
    } else {
      engine::Log::ErrorFormat("{0}: no wallet to pay the reward {1} into.", ToString(), reward.ToString());
    }
    CompleteCollection();
    return;
  }
  if (_popupManager == nullptr) {
    engine::Log::ErrorFormat("{0}: no popups to hand the reward {1} over; it stays in the chest.", ToString(),
                             reward.ToString());
    // Clearing the flag lets a later call try again, with the same reward still in _pendingReward.
    _isCollecting = false;
    return;
  }
  // _isCollecting stays true while the dialog is up, so a second call cannot request another one.
  // Until the collect action runs, the chest keeps its place and goes on saving the reward.
  _popupManager->RequestSinglePopup(std::make_shared<ReceiveRewardPopupRequest>(
      reward, reason, BuildingObtainSource::ExpansionChest, GameContext(), BuildingGroupingType::BaseKeyAndAccessory,
      std::nullopt, nullptr, _lifetime.Bind([this](const Reward&) { CompleteCollection(); })));
}

Reward ExpansionChest::CollectReward() {
  Reward reward = GetReward();
  _isCollecting = true;
  // The flag set above makes a later EarnRewardWithPopup or preview do nothing; the local copy
  // outlives the reset of _pendingReward in here.
  CompleteCollection();
  return reward;
}

void ExpansionChest::CompleteCollection() {
  // Copied out before the reset so that the event can still carry it. The event fires last, when
  // the chest holds no reward and Destroy has been called.
  const Reward reward = _pendingReward != nullptr ? *_pendingReward : Reward();
  _pendingReward.reset();
  Destroy();
  CollectedEvent.Fire(reward, engine::Decimal::One, _expansionChestProperties->ExpansionChestType());
}

StorageDictionary ExpansionChest::Serialize() const {
  StorageDictionary storage = GridTile::Serialize();
  storage.Set(HasBeenShownKey, _hasBeenShown);
  if (_pendingReward != nullptr) {
    storage.Set(PendingRewardKey, _pendingReward->Serialize());
  } else {
    // The base storage may still hold the reward the chest was loaded with; removing the key keeps
    // a spent reward from coming back on the next load.
    storage.Remove(PendingRewardKey);
  }
  return storage;
}

}  // namespace isle
