/*
 * Moves a slot between holding a challenge, waiting and standing empty, and keeps that state in a
 * storage dictionary. Construction restores what was saved and otherwise draws from the pool.
 * Collecting a reward runs Refresh, which pops a new challenge and hands it to SetChallenge; a
 * discard gives the identifier back to the pool and starts a routine whose end runs Refresh too.
 * The cooldown end must be set before StartCooldownRoutine, which does nothing without it.
 */
#include "src/liveops/weekly_challenges_event/model/weekly_challenge_slot.h"

#include <utility>

#include "engine/core/log.h"
#include "src/core/ads/base_ads_manager.h"
#include "src/foundations/acdt/anti_cheat_date_time.h"
#include "src/foundations/scheduling/routine_runner.h"
#include "src/foundations/timing/timing_waits.h"
#include "src/liveops/analytics/live_ops_analytics_events.h"
#include "src/liveops/weekly_challenges_event/model/weekly_challenges_pool.h"
#include "src/liveops/weekly_challenges_event/model/weelkly_challenges_event_progress_tracker.h"

namespace isle {

WeeklyChallengeSlot::WeeklyChallengeSlot(StorageDictionary storage, RoutineRunner& routineRunner,
                                         const AntiCheatDateTime& clock, BaseAdsManager* videoAdsManager,
                                         WeeklyChallengesPool& pool,
                                         const WeelklyChallengesEventProgressTracker& progressTracker,
                                         std::shared_ptr<const WeeklyChallengesLiveOpsEvent> liveOpsEvent,
                                         std::int64_t challengesTarget)
    : _storage(std::move(storage)),
      _routineRunner(routineRunner),
      _clock(clock),
      _videoAdsManager(videoAdsManager),
      _pool(pool),
      _progressTracker(progressTracker),
      _liveOpsEvent(std::move(liveOpsEvent)),
      _challengesEventTarget(challengesTarget) {
  if (_storage.Contains(CooldownEndDateTimeKey)) {
    _cooldownEndDateTime = _storage.GetDateTime(CooldownEndDateTimeKey, _clock.UtcNow());
  }
  if (_storage.Contains(CurrentChallengeIdentifierKey)) {
    const std::string identifier = _storage.Get<std::string>(CurrentChallengeIdentifierKey, "");
    std::unique_ptr<WeeklyChallenge> challenge;
    // A throw leaves challenge null, so a failed load and a null result share one path: the
    // identifier goes back to the pool.
    try {
      challenge = _pool.CreateChallenge(_storage.GetStorageDict(CurrentChallengeKey), identifier);
    } catch (const std::exception& error) {
      engine::Log::Warning(std::string("A stored weekly challenge did not load: ") + error.what());
    }
    if (challenge != nullptr) {
      SetChallenge(std::move(challenge));
    } else {
      _pool.PushChallenge(identifier);
    }
  }
  // A cooldown that ran out while the game was closed is over: with a stored end of 12:00 and a
  // load at 13:00, IsOnCooldown is false and Refresh draws at once.
  if (IsOnCooldown()) {
    StartCooldownRoutine();
  } else if (_currentChallenge == nullptr) {
    Refresh();
  }
}

WeeklyChallengeSlot::~WeeklyChallengeSlot() {
  StopCooldownRoutine();
  Release();
}

bool WeeklyChallengeSlot::IsOnCooldown() const {
  return _currentChallenge == nullptr && _cooldownEndDateTime.has_value() && _clock.UtcNow() < *_cooldownEndDateTime;
}

engine::DateTime WeeklyChallengeSlot::CooldownEndTime() const { return _cooldownEndDateTime.value_or(_clock.UtcNow()); }

void WeeklyChallengeSlot::SetChallenge(std::unique_ptr<WeeklyChallenge> challenge) {
  DiscardChallenge();
  _currentChallenge = std::move(challenge);
  if (_currentChallenge == nullptr) return;
  _stateHandle = _currentChallenge->StateChangedEvent.Add(
      [this](Quest& quest, QuestState previous, QuestState next) {
        if (next == QuestState::Achieved) {
          LiveOpsAnalyticsEvents::ChallengeAchieved(_liveOpsEvent->GetLiveOpsAnalyticsData(), quest.Identifier());
        }
        ChallengeStateChangedEvent.Fire(previous, next);
      });
  _collectedHandle = _currentChallenge->RewardCollectedEvent.Add([this] { Refresh(); });
  // When a challenge was replaced, DiscardChallenge above has just set a cooldown and started its
  // routine; both are undone because the slot is filled again.
  _cooldownEndDateTime.reset();
  StopCooldownRoutine();
}

void WeeklyChallengeSlot::Refresh() {
  if (_progressTracker.Progress() >= _challengesEventTarget) return;
  // The new challenge is popped before SetChallenge pushes the old identifier back, so that push
  // cannot affect this draw. With no result the slot keeps what it holds, even a collected
  // challenge.
  std::unique_ptr<WeeklyChallenge> challenge = _pool.PopChallenge();
  if (challenge == nullptr) return;
  SetChallenge(std::move(challenge));
  ChallengeChangedEvent.Fire();
}

void WeeklyChallengeSlot::DiscardChallenge() {
  if (_currentChallenge == nullptr) return;
  _cooldownEndDateTime = _clock.UtcNow().AddHours(_pool.GetCooldownHours());
  const std::string identifier = _currentChallenge->Identifier();
  _pool.PushChallenge(identifier);
  LiveOpsAnalyticsEvents::ChallengeDiscarded(_liveOpsEvent->GetLiveOpsAnalyticsData(), identifier);
  DropChallenge(true);
}

// Needs a current challenge. Both handlers go first, so nothing that Release triggers reaches this
// slot. The move leaves _currentChallenge null before the event fires, so listeners find the slot
// empty; on a replacement Refresh fires again once the new challenge is in.
void WeeklyChallengeSlot::DropChallenge(bool startCooldown) {
  _currentChallenge->StateChangedEvent.Remove(std::exchange(_stateHandle, 0));
  _currentChallenge->RewardCollectedEvent.Remove(std::exchange(_collectedHandle, 0));
  _currentChallenge->Release();
  _droppedChallenges.push_back(std::move(_currentChallenge));
  ChallengeChangedEvent.Fire();
  if (startCooldown) StartCooldownRoutine();
}

void WeeklyChallengeSlot::StopCooldownRoutine() {
  // A routine is not stopped from inside its own step; it ends by itself.
  if (!_cooldownRoutine.IsEmpty() && !_inCooldownRoutine) _routineRunner.StopRoutine(_cooldownRoutine);
  if (!_inCooldownRoutine) _cooldownRoutine = engine::Routine();
}

void WeeklyChallengeSlot::StartCooldownRoutine() {
  StopCooldownRoutine();
  if (!_cooldownEndDateTime || _inCooldownRoutine) return;
  _cooldownRoutine = CooldownRoutine();
  _routineRunner.StartRoutine(_cooldownRoutine);
}

engine::Routine WeeklyChallengeSlot::CooldownRoutine() {
  co_yield WaitUntilUTCDateTime(_clock, *_cooldownEndDateTime);
  // The flag spans EndCooldown because that path calls StopCooldownRoutine, directly and again
  // through SetChallenge, while this routine is still running.
  _inCooldownRoutine = true;
  _cooldownRoutine = engine::Routine();
  EndCooldown();
  _inCooldownRoutine = false;
}

void WeeklyChallengeSlot::EndCooldown() {
  if (_currentChallenge != nullptr) return;
  StopCooldownRoutine();
  _cooldownEndDateTime.reset();
  Refresh();
}

bool WeeklyChallengeSlot::SpeedupCooldown() {
  if (_currentChallenge != nullptr || !IsOnCooldown()) {
    engine::Log::Error("Cannot speedup weekly challenge slot cooldown");
    return false;
  }
  if (_videoAdsManager == nullptr) return false;
  // The returned value is that of ShowAd and does not mean the cooldown is over; the callback ends
  // it. If the wait ran out during the video and a challenge is already in, EndCooldown changes
  // nothing.
  return _videoAdsManager->ShowAd(_lifetime.Bind([this](bool watched) {
                                    if (watched) EndCooldown();
                                  }),
                                  VideoSource::WeeklyChallengeSpeedupCooldown);
}

// A paid skip collects the challenge, which can run Refresh within this call, so a pointer taken
// earlier from CurrentChallenge may no longer be the current one.
void WeeklyChallengeSlot::TrySkipChallenge(Balance& balance) {
  if (_currentChallenge != nullptr) _currentChallenge->SkipChallenge(balance);
}

void WeeklyChallengeSlot::Release() {
  _lifetime.Cancel();
  if (_currentChallenge != nullptr) _currentChallenge->Release();
}

// The challenge keys are removed for an empty slot; otherwise the next load would bring back a
// discarded challenge.
StorageDictionary WeeklyChallengeSlot::Serialize() const {
  if (_currentChallenge != nullptr) {
    _storage.Set(CurrentChallengeIdentifierKey, _currentChallenge->Identifier());
    _storage.Set(CurrentChallengeKey, _currentChallenge->Serialize());
  } else {
    _storage.Remove(CurrentChallengeIdentifierKey);
    _storage.Remove(CurrentChallengeKey);
  }
  _storage.SetOrRemove(CooldownEndDateTimeKey, _cooldownEndDateTime);
  return _storage;
}

}  // namespace isle
