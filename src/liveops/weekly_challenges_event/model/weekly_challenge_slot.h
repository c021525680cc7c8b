// One of the event's three places for a challenge. It holds a challenge, or waits out a cooldown
// after a discard (a rewarded video ends it at once), or stays empty once the target is reached.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/base/date_time.h"
#include "engine/base/event.h"
#include "engine/base/lifetime.h"
#include "engine/core/routine.h"
#include "src/liveops/weekly_challenges_event/model/weekly_challenge.h"
#include "src/storage/storage_dictionary/istorable.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

class AntiCheatDateTime;
class BaseAdsManager;
class RoutineRunner;
class WeeklyChallengesPool;
class WeelklyChallengesEventProgressTracker;

class WeeklyChallengeSlot : public IStorable {
 public:
  static constexpr const char* CurrentChallengeIdentifierKey = "CurrentChallengeIdentifier";
  static constexpr const char* CurrentChallengeKey = "CurrentChallenge";
  static constexpr const char* CooldownEndDateTimeKey = "CooldownEndDateTime";

  // Everything given outlives the slot; the video manager may be null (no speed-up then).
  WeeklyChallengeSlot(StorageDictionary storage, RoutineRunner& routineRunner, const AntiCheatDateTime& clock,
                      BaseAdsManager* videoAdsManager, WeeklyChallengesPool& pool,
                      const WeelklyChallengesEventProgressTracker& progressTracker,
                      std::shared_ptr<const WeeklyChallengesLiveOpsEvent> liveOpsEvent, std::int64_t challengesTarget);
  ~WeeklyChallengeSlot() override;
  WeeklyChallengeSlot(const WeeklyChallengeSlot&) = delete;
  WeeklyChallengeSlot& operator=(const WeeklyChallengeSlot&) = delete;

  WeeklyChallenge* CurrentChallenge() const { return _currentChallenge.get(); }
  bool IsOnCooldown() const;
  engine::DateTime CooldownEndTime() const;

  void TrySkipChallenge(Balance& balance);
  void DiscardChallenge();
  // False, logged, while the slot holds a challenge or waits for nothing.
  bool SpeedupCooldown();
  void Release();
  StorageDictionary Serialize() const override;

  engine::Event<> ChallengeChangedEvent;
  engine::Event<QuestState, QuestState> ChallengeStateChangedEvent;

 private:
  void SetChallenge(std::unique_ptr<WeeklyChallenge> challenge);
  void Refresh();
  void EndCooldown();
  void StartCooldownRoutine();
  void StopCooldownRoutine();
  engine::Routine CooldownRoutine();
  void DropChallenge(bool startCooldown);

  mutable StorageDictionary _storage;
  RoutineRunner& _routineRunner;
  const AntiCheatDateTime& _clock;
  BaseAdsManager* _videoAdsManager;
  WeeklyChallengesPool& _pool;
  const WeelklyChallengesEventProgressTracker& _progressTracker;
  std::shared_ptr<const WeeklyChallengesLiveOpsEvent> _liveOpsEvent;
  std::int64_t _challengesEventTarget;
  std::optional<engine::DateTime> _cooldownEndDateTime;
  engine::Routine _cooldownRoutine;
  bool _inCooldownRoutine = false;
  std::unique_ptr<WeeklyChallenge> _currentChallenge;
  engine::EventHandle _stateHandle = 0;
  engine::EventHandle _collectedHandle = 0;
  // Replaced challenges are freed with the slot: they are let go from inside their own events.
  std::vector<std::unique_ptr<WeeklyChallenge>> _droppedChallenges;
  engine::Lifetime _lifetime;
};

}  // namespace isle
