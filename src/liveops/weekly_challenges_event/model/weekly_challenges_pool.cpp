/*
 * Hands out challenges at random and sets how long a discarded one keeps its slot waiting. Two
 * lists of identifiers hold the state: the new ones and the active ones; a configured identifier
 * in neither is free. PopChallenge moves an identifier to the active list and PushChallenge takes
 * it off again, so callers must pair the two. The number of active entries also picks the
 * cooldown, which makes the order of those calls matter.
 */
#include "src/liveops/weekly_challenges_event/model/weekly_challenges_pool.h"

#include <algorithm>
#include <utility>

#include "src/foundations/korv_linq/i_read_only_list_extensions.h"

namespace isle {

namespace {

bool Contains(const std::vector<std::string>& list, const std::string& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// Removes the first match only and ignores a missing value. The active list can hold an identifier
// twice, and returning one of them must leave the other in place.
void RemoveOne(std::vector<std::string>& list, const std::string& value) {
  auto found = std::find(list.begin(), list.end(), value);
  if (found != list.end()) list.erase(found);
}

}  // namespace

WeeklyChallengesPool::WeeklyChallengesPool(StorageDictionary storage, const QuestFactory& questFactory,
                                           const WeeklyChallengesEventProperties& properties,
                                           std::shared_ptr<const WeeklyChallengesLiveOpsEvent> liveOpsEvent)
    : _storage(std::move(storage)),
      _questFactory(questFactory),
      _properties(properties),
      _liveOpsEvent(std::move(liveOpsEvent)) {
  for (const auto& challenge : properties.ChallengeProperties) _validIdentifiers.push_back(challenge->Identifier());
  // A missing key means a fresh event, where all are new. A stored empty list means they have all
  // been handed out, so emptiness alone must not bring them back.
  _newChallenges = _storage.Contains(NewChallengesKey) ? _storage.GetList<std::string>(NewChallengesKey)
                                                       : _validIdentifiers;
  _activeChallenges = _storage.GetList<std::string>(ActiveChallengeIdentifiersKey);
  // Identifiers no longer configured are dropped from both lists; a leftover active one would
  // distort the cooldown.
  std::erase_if(_newChallenges, [this](const std::string& id) { return !IsValid(id); });
  std::erase_if(_activeChallenges, [this](const std::string& id) { return !IsValid(id); });
  // Whatever is in neither list becomes new at each load. With A to E configured, A to C active
  // and nothing new, D and E are new again.
  for (const std::string& id : _validIdentifiers) {
    if (!Contains(_newChallenges, id) && !Contains(_activeChallenges, id)) _newChallenges.push_back(id);
  }
}

bool WeeklyChallengesPool::IsValid(const std::string& identifier) const { return Contains(_validIdentifiers, identifier); }

// Leaves both lists alone, so it also suits a challenge rebuilt from its own storage. An unknown
// identifier gives null, as does a challenge that cannot be created.
std::unique_ptr<WeeklyChallenge> WeeklyChallengesPool::CreateChallenge(StorageDictionary storage,
                                                                       const std::string& identifier) const {
  for (const auto& challenge : _properties.ChallengeProperties) {
    if (challenge->Identifier() == identifier) {
      return TryCreateWeeklyChallenge(_questFactory, std::move(storage), challenge, _liveOpsEvent);
    }
  }
  return nullptr;
}

// The free list is taken once, before new ones are drawn, so a new one that fails here is not
// tried again as free in this call. When both lists run out, the pick is from all configured
// challenges and may repeat one another slot holds.
std::unique_ptr<WeeklyChallenge> WeeklyChallengesPool::PopChallenge() {
  std::vector<std::string> free;
  for (const std::string& id : _validIdentifiers) {
    if (!Contains(_newChallenges, id) && !Contains(_activeChallenges, id)) free.push_back(id);
  }
  for (int attempt = 0; attempt < MaxAttempts; ++attempt) {
    std::string identifier;
    if (!_newChallenges.empty()) {
      identifier = IReadOnlyListExtensions::PickRandom(_newChallenges);
      // Removed before creation is tried, so one that fails is not drawn from the new list again.
      RemoveOne(_newChallenges, identifier);
    } else if (free.empty()) {
      identifier = IReadOnlyListExtensions::PickRandom(_validIdentifiers);
    } else {
      identifier = IReadOnlyListExtensions::PickRandom(free);
      RemoveOne(free, identifier);
    }
    // An empty identifier names no challenge, so the call ends at once instead of using up its
    // attempts.
    if (identifier.empty()) return nullptr;
    std::unique_ptr<WeeklyChallenge> challenge = CreateChallenge(StorageDictionary(), identifier);
    if (challenge != nullptr) {
      // Recorded only on success, so failed attempts do not change the cooldown.
      _activeChallenges.push_back(identifier);
      return challenge;
    }
  }
  return nullptr;
}

// The identifier does not return to the new list; it is free, and waits behind the new ones.
void WeeklyChallengesPool::PushChallenge(const std::string& identifier) { RemoveOne(_activeChallenges, identifier); }

// Fewer active challenges mean a longer wait. For [2,6,12], three active give index 0 and 2 hours,
// two give 6, one gives 12. Ask before PushChallenge: asking after it, the first discard would
// already get 6.
double WeeklyChallengesPool::GetCooldownHours() const {
  const auto& hours = _properties.CooldownDurationsHours;
  if (hours.empty()) return 0;
  const auto count = static_cast<std::int64_t>(hours.size());
  const auto active = static_cast<std::int64_t>(_activeChallenges.size());
  // More active challenges than entries would give a negative index, held at 0; none active would
  // give one past the end, held at the last entry.
  const std::int64_t index = std::max<std::int64_t>(0, std::min(count - 1, count - active));
  return hours[static_cast<std::size_t>(index)];
}

StorageDictionary WeeklyChallengesPool::Serialize() const {
  _storage.Set(NewChallengesKey, _newChallenges);
  _storage.Set(ActiveChallengeIdentifiersKey, _activeChallenges);
  return _storage;
}

}  // namespace isle
