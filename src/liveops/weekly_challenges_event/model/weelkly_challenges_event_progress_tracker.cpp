/*
 * Listens to the wallet and passes on each earning that contains the event's points. The points
 * stay in the wallet, and only the number of completed challenges is kept and stored here.
 */
#include "src/liveops/weekly_challenges_event/model/weelkly_challenges_event_progress_tracker.h"

#include <utility>

namespace isle {

WeelklyChallengesEventProgressTracker::WeelklyChallengesEventProgressTracker(StorageDictionary storage,
                                                                             Balance& balance)
    : _storage(std::move(storage)),
      _balance(balance),
      _challengesCompleted(_storage.Get<std::int32_t>(ChallengesCompletedKey, 0)) {
  _earnedHandle = _balance.CurrenciesEarnedEvent.Add([this](const Currencies& earned, CurrenciesEarnedReason reason) {
    if (!earned.Contains(CurrencyType::WeeklyChallengeEventScore)) return;
    // Points from another source still announce a change below but do not count as a completed
    // challenge. The count rises first, so listeners see the new number.
    if (earned.GetValue(CurrencyType::WeeklyChallengeEventScore) > 0 &&
        reason == CurrenciesEarnedReason::WeeklyChallengesEventChallenge) {
      ++_challengesCompleted;
    }
    ProgressChangedEvent.Fire();
  });
}

WeelklyChallengesEventProgressTracker::~WeelklyChallengesEventProgressTracker() { Release(); }

// The handle is zeroed as it is removed, so the destructor may follow an explicit Release without
// removing it twice.
void WeelklyChallengesEventProgressTracker::Release() { _balance.CurrenciesEarnedEvent.Remove(std::exchange(_earnedHandle, 0)); }

StorageDictionary WeelklyChallengesEventProgressTracker::Serialize() const {
  _storage.Set(ChallengesCompletedKey, _challengesCompleted);
  return _storage;
}

}  // namespace isle
