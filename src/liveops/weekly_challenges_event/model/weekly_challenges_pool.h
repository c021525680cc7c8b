// Which challenge a slot gets next: first those never handed out, then those in no slot, and only
// then any configured one again.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "src/liveops/weekly_challenges_event/model/weekly_challenge.h"
#include "src/storage/storage_dictionary/istorable.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

class QuestFactory;

class WeeklyChallengesPool : public IStorable {
 public:
  static constexpr const char* NewChallengesKey = "NewChallenges";
  static constexpr const char* ActiveChallengeIdentifiersKey = "ActiveChallengeIdentifiers";
  // Bounds the tries in one PopChallenge call, so challenges that cannot be created end in null
  // and not in an endless loop.
  static constexpr int MaxAttempts = 10;

  // Everything given outlives the pool.
  WeeklyChallengesPool(StorageDictionary storage, const QuestFactory& questFactory,
                       const WeeklyChallengesEventProperties& properties,
                       std::shared_ptr<const WeeklyChallengesLiveOpsEvent> liveOpsEvent);

  // Null when no challenge could be created. Otherwise the caller owns the result and its
  // identifier counts as active until PushChallenge is called with it.
  std::unique_ptr<WeeklyChallenge> PopChallenge();
  std::unique_ptr<WeeklyChallenge> CreateChallenge(StorageDictionary storage, const std::string& identifier) const;
  void PushChallenge(const std::string& identifier);
  // Depends on how many challenges are active at the moment of the call.
  double GetCooldownHours() const;

  const std::vector<std::string>& NewChallengeIdentifiers() const { return _newChallenges; }
  const std::vector<std::string>& ActiveChallengeIdentifiers() const { return _activeChallenges; }
  StorageDictionary Serialize() const override;

 private:
  bool IsValid(const std::string& identifier) const;

  // Mutable because Serialize, a const method, writes both lists into it.
  mutable StorageDictionary _storage;
  const QuestFactory& _questFactory;
  // Held by reference, unlike the live event below, which the pool shares and so keeps alive
  // itself.
  const WeeklyChallengesEventProperties& _properties;
  std::shared_ptr<const WeeklyChallengesLiveOpsEvent> _liveOpsEvent;
  std::vector<std::string> _validIdentifiers;
  std::vector<std::string> _newChallenges;
  // One entry for each challenge handed out, repeats included; its size therefore counts
  // challenges, not different identifiers.
  std::vector<std::string> _activeChallenges;
};

}  // namespace isle
