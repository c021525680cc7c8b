/*
 * Leads the player to buy a first expansion: it picks a block, shows the texts, offers gold to the
 * amount of that block's price and then follows the purchase popup until an expansion is unlocked.
 * The start checks choose the block and keep it in mutable fields, which the gift, the input
 * filter and the skip check then read. Tapped texts, popups opening or closing, and the island's
 * unlock event move the state on. The island subscription lasts from OnIslandOpened to
 * OnIslandClosed, while the gift flag is stored through Serialize and read back in the
 * constructor.
 */
#include "src/tutorials/model/features/expansion_tutorial.h"

#include <memory>

#include "src/buildings/expansion_chests/expansion_sign.h"
#include "src/core/game_stats/game_stats.h"
#include "src/core/wallet/balance.h"
#include "src/economy/currencies/popup/receive_reward_popup_request.h"
#include "src/grid/expansions/buy_expansion_popup_request.h"
#include "src/grid/expansions/expansion_block.h"
#include "src/grid/expansions/expansion_manager.h"

namespace isle {

// The gift flag is read under the key that Serialize writes, and a player without a stored value
// starts with false.
ExpansionTutorial::ExpansionTutorial(const TutorialManager::GetTutorialStorage& storage, TutorialManager& manager,
                                     const TutorialDependencies& dependencies)
    : Base(storage, TutorialType::Expansion, dependencies.TutorialManagerProperties->ExpansionTutorialProperties(),
           manager, dependencies),
      _hasProvidedCurrencies(storage(TutorialType::Expansion).Get<bool>(HasProvidedCurrenciesKey, false)) {}

bool ExpansionTutorial::HasPurchasedExpansion() const {
  isle::GameStats* stats = Dependencies().GameStats;
  return stats != nullptr && stats->NumberOfExpansionsPurchased().Value() > 0;
}

bool ExpansionTutorial::HasReachedBuildableTilesThreshold() const {
  const Island* island = CurrentIsland();
  if (island == nullptr) return false;
  const IExpansionManager& expansions = island->ExpansionManager();
  // Free land is unlocked minus used elements: 120 unlocked and 100 used leave 20, and the
  // threshold is met if the configured range contains 20.
  return Properties().BuildableTilesRange().ContainsValue(expansions.NumberOfUnlockedElements() -
                                                          expansions.NumberOfUsedElements());
}

bool ExpansionTutorial::CantAffordExpansion() const {
  const Balance* balance = Dependencies().Balance;
  // Lack of gold counts only after the gift. With a price of 50 and 30 left, the answer is true
  // once the flag is set but false before, when the gift is still to come. Without a chosen block
  // there is no price to compare, so the answer is false.
  return _expansionBlock != nullptr && _hasProvidedCurrencies && balance != nullptr &&
         !balance->CanAfford(_expansionBlock->GoldPrice());
}

bool ExpansionTutorial::FindExpansionBlock(Island* island) const {
  if (island == nullptr) return false;
  const auto* expansions = dynamic_cast<const ExpansionManagerBase*>(&island->ExpansionManager());
  if (expansions == nullptr) {
    _expansionBlock = nullptr;
    return false;
  }
  // A block chosen on another island is of no use here.
  if (_expansionBlock == nullptr || _blockIsland != island || !_expansionBlock->IsPlayerUnlockable()) {
    _expansionBlock = nullptr;
    _blockIsland = island;
    std::int32_t largest = 0;
    for (ExpansionBlockBase* candidate : expansions->AllExpansionBlocks()) {
      // The type is qualified because this class has a method of the same name, which hides it.
      auto* block = dynamic_cast<isle::ExpansionBlock*>(candidate);
      if (block == nullptr || !block->IsPlayerUnlockable()) continue;
      const std::int32_t land = block->GetBuildableLandCount();
      // The null test lets the first candidate in even with no buildable land. After that only a
      // strictly larger count wins: with 12, 30 and 30 the second block is chosen.
      if (_expansionBlock == nullptr || land > largest) {
        _expansionBlock = block;
        largest = land;
      }
    }
  }
  return _expansionBlock != nullptr;
}

bool ExpansionTutorial::HasMetHardStartRequirements() const {
  // This check also has an effect: it chooses the block that later steps use, and only once the
  // base requirements are met.
  return Base::HasMetHardStartRequirements() && FindExpansionBlock(CurrentIsland());
}

bool ExpansionTutorial::HasMetSoftStartRequirements() const {
  // A past purchase passes here whatever the free land; ShouldBeSkipped is true for that same
  // player.
  return Base::HasMetSoftStartRequirements() && (HasPurchasedExpansion() || HasReachedBuildableTilesThreshold());
}

bool ExpansionTutorial::ShouldBeSkipped() const { return HasPurchasedExpansion() || CantAffordExpansion(); }

bool ExpansionTutorial::CanInteractWithBuilding(IGridObject& gridObject) {
  return _expansionBlock != nullptr && _expansionBlock->BuySign() != nullptr &&
         static_cast<IGridObject*>(_expansionBlock->BuySign()) == &gridObject &&
         CurrentState() == TutorialState::OpenExpansion;
}

void ExpansionTutorial::Begin() {
  Base::Begin();
  // The base may leave the tutorial not running, in which case no text is set.
  if (IsRunning()) SetCurrentState(TutorialState::IntroText1);
}

void ExpansionTutorial::TextDismissed() {
  const TutorialState state = CurrentState();
  if (state == TutorialState::FinishText) {
    Finish();
    return;
  }
  // After a restart with the flag already stored, this is passed over and the step simply moves
  // on.
  if (state == TutorialState::IntroText4 && !_hasProvidedCurrencies && _expansionBlock != nullptr &&
      Dependencies().PopupManager != nullptr) {
    // Marked first, so that no answer to the popup can give it twice; paid when the player collects.
    _hasProvidedCurrencies = true;
    Dependencies().PopupManager->RequestPopup(
        std::make_shared<ReceiveRewardPopupRequest>(Reward(_expansionBlock->GoldPrice()), CurrenciesEarnedReason::TutorialGift,
                                                    BuildingObtainSource::Tutorial, GameContext::Default,
                                                    BuildingGroupingType::BaseKeyAndAccessory, std::nullopt, nullptr,
                                                    ReceiveRewardPopupRequest::CollectCallback()),
        true);
  }
  if (state <= TutorialState::IntroText4) {
    // Relies on consecutive values: IntroText4 is 4, so adding one gives OpenExpansion, 5. None
    // leads to IntroText1 in the same way.
    SetCurrentState(static_cast<TutorialState>(static_cast<std::int32_t>(state) + 1));
  } else {
    SetCurrentState(state);
  }
}

void ExpansionTutorial::OnIslandOpened(Island& island) {
  if (!FindExpansionBlock(&island)) {
    Stop();
    return;
  }
  _subscribedIsland = &island;
  // The handler captures this object, so the handle is kept for OnIslandClosed to remove. Zero
  // stands for no subscription.
  _unlockedHandle = island.ExpansionManager().ExpansionUnlockedEvent.Add(
      [this](IExpansionBlock& block, const Currency& spent) { OnExpansionUnlocked(block, spent); });
}

void ExpansionTutorial::OnIslandClosed(Island& island) {
  if (_subscribedIsland == &island && _unlockedHandle != 0) island.ExpansionManager().ExpansionUnlockedEvent.Remove(_unlockedHandle);
  _subscribedIsland = nullptr;
  _unlockedHandle = 0;
  // A null block is enough to make FindExpansionBlock search again, even when the same island
  // reopens.
  _expansionBlock = nullptr;
}

void ExpansionTutorial::OnPopupOpened(const PopupManager::RequestPtr& request) {
  Base::OnPopupOpened(request);
  if (dynamic_cast<const BuyExpansionPopupRequest*>(request.get()) != nullptr) SetCurrentState(TutorialState::BuyExpansion);
}

void ExpansionTutorial::OnPopupClosed(const PopupManager::RequestPtr& request, bool instant) {
  Base::OnPopupClosed(request, instant);
  // The state check keeps a finished purchase from being undone: if the unlock has already set
  // FinishText, closing the popup leaves it. If the popup closes first, the step goes back to
  // OpenExpansion and the unlock still moves it to FinishText.
  if (dynamic_cast<const BuyExpansionPopupRequest*>(request.get()) != nullptr && CurrentState() == TutorialState::BuyExpansion) {
    SetCurrentState(TutorialState::OpenExpansion);
  }
}

// Unlocking any block of the island ends the search for a purchase, not just the one the tutorial
// pointed at.
void ExpansionTutorial::OnExpansionUnlocked(IExpansionBlock& /*block*/, const Currency& /*spent*/) {
  SetCurrentState(TutorialState::FinishText);
}

void ExpansionTutorial::Serialize(StorageDictionary& storage) const {
  Base::Serialize(storage);
  storage.Set(HasProvidedCurrenciesKey, _hasProvidedCurrencies);
}

}  // namespace isle
