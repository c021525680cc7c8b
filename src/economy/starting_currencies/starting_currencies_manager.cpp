/*
 * Pays out the starting amounts in the constructor, behind a saved flag, so a manager built from a
 * save with that flag set skips both the draws and the payment. The drawn groups are registered
 * with the A/B test manager and turned into amounts; the temporary cranes are not paid but kept as
 * a count. That count travels through Serialize from session to session until the reward popup's
 * collect callback sets it to zero. While it is positive, a construction with the tutorial
 * finished offers the gift.
 */
#include "src/economy/starting_currencies/starting_currencies_manager.h"

#include <memory>
#include <optional>
#include <utility>

#include "src/core/local_ab_test/local_ab_test_manager.h"
#include "src/core/wallet/balance.h"
#include "src/economy/currencies/popup/receive_reward_popup_request.h"
#include "src/economy/starting_currencies/starting_currencies_properties.h"
#include "src/foundations/acdt/anti_cheat_date_time.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/tutorials/i_tutorial_intermediary.h"

namespace isle {

// The flag and the count are read from _storage, not from the moved-from parameter; this works
// because _storage is declared first in the class and so is initialised first. Missing keys read
// as a new game: nothing collected, no gift.
StartingCurrenciesManager::StartingCurrenciesManager(StorageDictionary storage,
                                                     const StartingCurrenciesProperties& properties, Balance& balance,
                                                     PopupManager& popupManager, LocalAbTestManager& localAbTestManager,
                                                     const ITutorialIntermediary* tutorialIntermediary,
                                                     UtcNowSource utcNow, IRandomProvider* randomProvider)
    : _storage(std::move(storage)),
      _popupManager(popupManager),
      _hasCollectedAllCurrencies(_storage.Get<bool>(HasCollectedAllCurrenciesKey, false)),
      _pendingTemporaryCranesCount(_storage.Get<std::int64_t>(PendingTemporaryCranesCountKey, 0)) {
  if (!_hasCollectedAllCurrencies) {
    // One moment serves both draws, so the gold and crane tests are judged against the same time.
    const engine::DateTime now = utcNow ? utcNow() : AntiCheatDateTime::RunUtcNow();
    const LocalAbTestProperties& goldTest = properties.StartingGoldAbTestProperties();
    const LocalAbTestProperties& cranesTest = properties.StartingCranesAbTestProperties();
    const LocalAbTestProperties& temporaryCranesTest = properties.StartingTemporaryCranesAbTestProperties();

    // Gold is drawn before cranes; a scripted random provider depends on that order.
    const LocalAbTestProperties::Group goldGroup = goldTest.GetRandomGroup(now, randomProvider);
    localAbTestManager.RegisterAbTest(goldTest.TestId(), goldGroup.Index, goldGroup.IsControlGroup);
    const LocalAbTestProperties::Group cranesGroup = cranesTest.GetRandomGroup(now, randomProvider);
    localAbTestManager.RegisterAbTest(cranesTest.TestId(), cranesGroup.Index, cranesGroup.IsControlGroup);
    // Both crane tests fall into one group.
    _pendingTemporaryCranesCount = temporaryCranesTest.GetValue(cranesGroup.Index);
    // Registered under its own test id but with the crane group. No group is drawn from this test,
    // so its start and end dates play no part here.
    localAbTestManager.RegisterAbTest(temporaryCranesTest.TestId(), cranesGroup.Index, cranesGroup.IsControlGroup);

    balance.EarnCurrencies(Currencies{Currency::CashCurrency(properties.CashValue()),
                                      Currency::GoldCurrency(goldTest.GetValue(goldGroup.Index)),
                                      Currency(CurrencyType::Crane, cranesTest.GetValue(cranesGroup.Index))},
                           CurrenciesEarnedReason::StartingCurrencies, FlyingCurrenciesData::None());
    _hasCollectedAllCurrencies = true;
  }
  // Stands outside the first-grant block so that a gift loaded from a save is offered too. Without
  // a tutorial intermediary the gift stays pending.
  if (tutorialIntermediary != nullptr && tutorialIntermediary->InitialTutorialFinished() &&
      HasPendingTemporaryCraneGift()) {
    EarnTemporaryCraneGift();
  }
}

void StartingCurrenciesManager::EarnTemporaryCraneGift() {
  // Makes the call harmless when no gift is pending, so callers need not check first.
  if (_pendingTemporaryCranesCount < 1) return;
  // Requesting the popup leaves the count as it is; only collecting clears it. A gift that was
  // offered but not collected is therefore still in the next save and comes up again.
  _popupManager.RequestInActiveSequence(std::make_shared<ReceiveRewardPopupRequest>(
      Reward(Currency(CurrencyType::Crane72h, _pendingTemporaryCranesCount)), CurrenciesEarnedReason::StartingCurrencies,
      BuildingObtainSource::StartingCurrencies, GameContext::Default, BuildingGroupingType::BaseKeyAndAccessory,
      std::nullopt, nullptr, _lifetime.Bind([this](const Reward&) { _pendingTemporaryCranesCount = 0; })));
}

StartingCurrenciesManager::~StartingCurrenciesManager() = default;

// Starts from the dictionary that was loaded, so entries under other keys are carried along, and
// overwrites the two values this class owns.
StorageDictionary StartingCurrenciesManager::Serialize() const {
  StorageDictionary storage = _storage;
  storage.Set(HasCollectedAllCurrenciesKey, _hasCollectedAllCurrencies);
  storage.Set(PendingTemporaryCranesCountKey, _pendingTemporaryCranesCount);
  return storage;
}

}  // namespace isle
