/*
 * Decides when a walker gets a balloon, which kind it is and how long the balloon object lives. A
 * routine waits, picks a walker without a balloon and asks the registered spawners in order of
 * priority; the default one shuffles the kinds and lets the factory try them until one is
 * available. The spawner's map owns the new balloon and the walker merely refers to it, until the
 * balloon's expiry takes it out of the map. The factory keeps the state per kind and per group
 * that outlasts single balloons, and saving runs from the spawner through the factory to that
 * state.
 */
#include "src/citylife/walker_balloons/walker_balloons_spawner.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/core/deferred_destruction.h"
#include "engine/core/log.h"
#include "src/citylife/walkers/walker_spawner_manager.h"
#include "src/economy/xp_levels/xp_level.h"
#include "src/foundations/korv_linq/engine_random_provider.h"
#include "src/foundations/scheduling/routine_runner.h"
#include "src/foundations/timing/timing.h"
#include "src/foundations/timing/timing_waits.h"
#include "src/tutorials/i_tutorial_intermediary.h"

namespace isle {

WalkerBalloonFactory::WalkerBalloonFactory(
    StorageDictionary storage, const WalkerBalloonDependencies& dependencies,
    const std::vector<WalkerBalloonGroupProperties>& groupProperties,
    const std::vector<std::shared_ptr<const WalkerBalloonProperties>>& balloonProperties)
    : _storage(std::move(storage)), _dependencies(dependencies) {
  // Groups come first because the kinds below look theirs up. If a group type is listed twice, the
  // later entry replaces the earlier one.
  for (const WalkerBalloonGroupProperties& group : groupProperties) {
    _groupData[group.GroupType()] = std::make_unique<WalkerBalloonGroupData>(group);
  }
  for (const auto& properties : balloonProperties) {
    const auto group = _groupData.find(properties->GroupType());
    if (group == _groupData.end() || dependencies.GameState == nullptr) {
      engine::Log::Error(engine::Format("Could not find walker balloon group type `{0}` for balloon `{1}`",
                                        NameOf(properties->GroupType()), NameOf(properties->BalloonType())));
      // The kind is left without data, so a later TryCreateBalloon for it logs an error and
      // returns null. The other kinds are unaffected.
      continue;
    }
    // Keyed by kind, so cooldowns belong to the kind and not to a single balloon. The saved part
    // is read under the same name that Serialize writes.
    _data[properties->BalloonType()] = std::make_unique<WalkerBalloonData>(
        _storage.GetStorageDict(NameOf(properties->BalloonType())), *group->second, *dependencies.GameState,
        properties);
  }
}

WalkerBalloonData* WalkerBalloonFactory::GetData(WalkerBalloonType type) {
  const auto found = _data.find(type);
  return found == _data.end() ? nullptr : found->second.get();
}

WalkerBalloonGroupData* WalkerBalloonFactory::GetGroupData(WalkerBalloonType type) {
  const auto found = _groupData.find(type);
  return found == _groupData.end() ? nullptr : found->second.get();
}

std::unique_ptr<WalkerBalloon> WalkerBalloonFactory::TryCreateBalloon(
    const std::shared_ptr<const WalkerBalloonProperties>& properties, WalkerType walkerType) {
  WalkerBalloonData* data = GetData(properties->BalloonType());
  if (data == nullptr) {
    engine::Log::Error(
        engine::Format("Could not find `{0}` for `{1}`", "WalkerBalloonData", NameOf(properties->BalloonType())));
    return nullptr;
  }
  std::unique_ptr<WalkerBalloon> balloon;
  switch (properties->BalloonType()) {
    case WalkerBalloonType::Cash:
      balloon = std::make_unique<CashWalkerBalloon>(*data, properties, walkerType, _dependencies);
      break;
    case WalkerBalloonType::XP:
      balloon = std::make_unique<XPWalkerBalloon>(*data, properties, walkerType, _dependencies);
      break;
    case WalkerBalloonType::SilverKey:
      balloon = std::make_unique<SilverKeyWalkerBalloon>(*data, properties, walkerType, _dependencies);
      break;
    case WalkerBalloonType::Community:
    case WalkerBalloonType::Residential:
    case WalkerBalloonType::Unemployed:
      balloon = std::make_unique<CityAdvisorWalkerBalloon>(*data, properties, walkerType, _dependencies);
      break;
    case WalkerBalloonType::Upgrade:
      balloon = std::make_unique<UpgradeWalkerBalloon>(*data, properties, walkerType, _dependencies);
      break;
    case WalkerBalloonType::Advisor:
      balloon = std::make_unique<AdvisorWalkerBalloon>(*data, properties, walkerType, _dependencies);
      break;
    default:
      engine::Log::Error(engine::Format("Unknown balloonType: {0}", NameOf(properties->BalloonType())));
      return nullptr;
  }
  // An unavailable balloon is an ordinary outcome and is not logged. It is destroyed here without
  // having been shown, so it takes no place in its group.
  if (!balloon->IsAvailable()) return nullptr;
  return balloon;
}

StorageDictionary WalkerBalloonFactory::Serialize() const {
  // Starts from the loaded storage and overwrites just the kinds that have data. What was saved
  // for a kind now absent from the balance data is therefore kept.
  StorageDictionary storage = _storage;
  for (const auto& [type, data] : _data) storage.Set(NameOf(type), data->Serialize());
  return storage;
}

// Copies the list of kinds, because each pick shuffles it in place; the properties themselves stay
// shared.
DefaultWalkerBalloonSpawner::DefaultWalkerBalloonSpawner(WalkerBalloonFactory& factory,
                                                         const WalkerBalloonSpawnerProperties& properties,
                                                         IRandomProvider* random)
    : _factory(factory),
      _allBalloonProperties(properties.AllWalkerBalloonProperties()),
      _minSpawnDelay(properties.MinSpawnDelay()),
      _maxSpawnDelay(properties.MaxSpawnDelay()),
      _maxBalloons(properties.MaxBalloons()),
      _random(korv_detail::ProviderOrDefault(random)) {}

std::unique_ptr<WalkerBalloon> DefaultWalkerBalloonSpawner::TryCreateRandomWalkerBalloon(std::size_t activeBalloons,
                                                                                         WalkerType walkerType) {
  // The sign is tested before the cast, since a negative limit would turn into a huge unsigned
  // one. With a limit of 3, a count of 2 still allows a balloon and a count of 3 does not.
  if (_maxBalloons <= 0 || activeBalloons >= static_cast<std::size_t>(_maxBalloons)) return nullptr;
  // A Fisher-Yates shuffle. The upper bound of the draw is exclusive, so j may equal i - 1 and
  // leave the element in place: three kinds take a draw from 0 to 2, then one from 0 to 1.
  for (std::size_t i = _allBalloonProperties.size(); i > 1; --i) {
    const auto j = static_cast<std::size_t>(_random.Range(0, static_cast<std::int32_t>(i)));
    std::swap(_allBalloonProperties[i - 1], _allBalloonProperties[j]);
  }
  // The first enabled kind that is available wins, so a blocked kind passes its turn to the next
  // in the shuffled order.
  for (const auto& properties : _allBalloonProperties) {
    if (!properties->Enabled()) continue;
    if (std::unique_ptr<WalkerBalloon> balloon = _factory.TryCreateBalloon(properties, walkerType)) return balloon;
  }
  return nullptr;
}

float DefaultWalkerBalloonSpawner::GetNextSpawnDelay() { return _random.Range(_minSpawnDelay, _maxSpawnDelay); }

// The level requirement is built from the _dependencies member, as the parameter has been moved
// from by then. The member must stay declared before _levelRequirement, and XPLevel must not be
// null.
WalkerBalloonsSpawner::WalkerBalloonsSpawner(StorageDictionary storage,
                                             const WalkerBalloonSpawnerProperties& properties,
                                             IWalkerCollection& walkerCollection,
                                             const ITutorialIntermediary& tutorialIntermediary,
                                             engine::Event<>* tutorialFinishedEvent,
                                             WalkerBalloonDependencies dependencies)
    : _storage(std::move(storage)),
      _walkerCollection(walkerCollection),
      _tutorialIntermediary(tutorialIntermediary),
      _tutorialFinishedEvent(tutorialFinishedEvent),
      _dependencies(std::move(dependencies)),
      _levelRequirement(std::make_unique<XPLevelRequirement>(*_dependencies.XPLevel, properties.UnlockLevel())) {
  // The factory keeps a reference to the dependencies, so it is given the member, which lives as
  // long as the factory does.
  _factory = std::make_unique<WalkerBalloonFactory>(_storage.GetStorageDict(WalkerBalloonFactoryKey), _dependencies,
                                                    properties.AllWalkerBalloonGroupProperties(),
                                                    properties.AllWalkerBalloonProperties());
  _defaultSpawner = std::make_unique<DefaultWalkerBalloonSpawner>(*_factory, properties, _dependencies.Random);
  RegisterWalkerBalloonSpawner(*_defaultSpawner);
  if (_tutorialFinishedEvent != nullptr) {
    _tutorialFinishedHandle = _tutorialFinishedEvent->Add([this] {
      UpdateSpawnRoutine();
      if (_tutorialIntermediary.InitialTutorialFinished() && _tutorialFinishedEvent != nullptr) {
        // Once the tutorial is finished the handler has no more work. Clearing the pointer tells
        // the destructor that nothing is left to remove.
        _tutorialFinishedEvent->Remove(_tutorialFinishedHandle);
        _tutorialFinishedEvent = nullptr;
      }
    });
  }
  _unlockedHandle = _levelRequirement->UnlockedEvent.Add([this] { UpdateSpawnRoutine(); });
  // Covers a player who already meets both conditions and for whom neither event need come again.
  UpdateSpawnRoutine();
}

WalkerBalloonsSpawner::~WalkerBalloonsSpawner() {
  // First, because the routine works on this object's members.
  StopSpawnRoutine();
  if (_tutorialFinishedEvent != nullptr) _tutorialFinishedEvent->Remove(_tutorialFinishedHandle);
  _levelRequirement->UnlockedEvent.Remove(_unlockedHandle);
  // The walkers outlive the spawner: they let go of their balloons before the balloons go.
  auto active = std::move(_activeBalloons);
  // A moved-from map is valid but not guaranteed to be empty.
  _activeBalloons.clear();
  // All handlers go before any balloon expires, so no expiry calls back into OnBalloonExpired. The
  // balloons are freed when the local map ends, while the factory's data still exists.
  for (auto& [balloon, held] : active) balloon->ExpiredEvent.Remove(held.second);
  for (auto& [balloon, held] : active) balloon->Expire();
}

void WalkerBalloonsSpawner::RegisterWalkerBalloonSpawner(IWalkerBalloonSpawner& spawner) {
  _spawners.push_back(&spawner);
  // Highest priority first, and the stable sort keeps registration order among equals. The default
  // spawner has priority 0 and registers first, so another with 0 is asked after it and one with 1
  // before it. The pointers are not owned.
  std::stable_sort(_spawners.begin(), _spawners.end(),
                   [](const IWalkerBalloonSpawner* a, const IWalkerBalloonSpawner* b) { return a->Priority() > b->Priority(); });
}

void WalkerBalloonsSpawner::UpdateSpawnRoutine() {
  if (_tutorialIntermediary.InitialTutorialFinished() && _levelRequirement->IsUnlocked()) {
    // A running routine is left alone, so repeated calls neither start a second one nor restart
    // the wait.
    if (!_spawnRoutine.IsEmpty() || _dependencies.RoutineRunner == nullptr || _dependencies.Timing == nullptr) return;
    _spawnRoutine = SpawnRoutine();
    _dependencies.RoutineRunner->StartRoutine(_spawnRoutine);
  } else {
    StopSpawnRoutine();
  }
}

void WalkerBalloonsSpawner::StopSpawnRoutine() {
  if (_spawnRoutine.IsEmpty()) return;
  if (_dependencies.RoutineRunner != nullptr) _dependencies.RoutineRunner->StopRoutine(_spawnRoutine);
  // An empty routine is what IsSpawning and UpdateSpawnRoutine take for stopped; without this
  // reset spawning could not start again.
  _spawnRoutine = engine::Routine();
}

engine::Routine WalkerBalloonsSpawner::SpawnRoutine() {
  double delay = DefaultSpawnDelay;
  for (;;) {
    // The wait comes before the first try, so no balloon appears in the first 10 seconds.
    co_yield WaitForUnscaledTimeSeconds(_dependencies.Timing->TrustedClock(), delay);
    // Reset on each round, so a long delay does not carry over to a failed try. With spawn delays
    // of 40, a success at 10 seconds puts the next try at 50, a failure at 20.
    delay = DefaultSpawnDelay;
    if (TrySpawnBalloon()) delay = _defaultSpawner->GetNextSpawnDelay();
  }
}

bool WalkerBalloonsSpawner::TrySpawnBalloon() {
  std::vector<Walker*> walkers =
      _walkerCollection.FindWalkers([](const Walker& walker) { return walker.WalkerBalloon() == nullptr; });
  // Also keeps the draw below from indexing an empty list.
  if (walkers.empty()) return false;
  IRandomProvider& random = korv_detail::ProviderOrDefault(_dependencies.Random);
  // The walker is chosen before the kind because the spawners are told its type. If they all
  // decline, no other walker is tried until the next round.
  Walker& walker = *walkers[static_cast<std::size_t>(random.Range(0, static_cast<std::int32_t>(walkers.size())))];
  for (IWalkerBalloonSpawner* spawner : _spawners) {
    std::unique_ptr<WalkerBalloon> balloon = spawner->TryCreateRandomWalkerBalloon(_activeBalloons.size(), walker.WalkerType());
    if (balloon == nullptr) continue;
    WalkerBalloon* raw = balloon.get();
    const engine::EventHandle handle = raw->ExpiredEvent.Add([this](WalkerBalloon& expired) { OnBalloonExpired(expired); });
    // Stored before the walker gets it, so that an expiry during SetWalkerBalloon would already
    // find the balloon in the map. The raw pointer stays valid because only its ownership moves.
    _activeBalloons.emplace(raw, std::make_pair(std::move(balloon), handle));
    walker.SetWalkerBalloon(*raw);
    return true;
  }
  return false;
}

void WalkerBalloonsSpawner::OnBalloonExpired(WalkerBalloon& balloon) {
  const auto found = _activeBalloons.find(&balloon);
  if (found == _activeBalloons.end()) return;
  // Ownership is taken out before the erase, which would otherwise free the balloon in the middle
  // of its own event. The handle is also read from the entry while it still exists.
  std::unique_ptr<WalkerBalloon> held = std::move(found->second.first);
  balloon.ExpiredEvent.Remove(found->second.second);
  _activeBalloons.erase(found);
  // It is inside its own ExpiredEvent.
  engine::DestroyAtEndOfFrame(std::move(held));
}

StorageDictionary WalkerBalloonsSpawner::Serialize() const {
  StorageDictionary storage = _storage;
  // Only the factory's state is written. Active balloons and the remaining wait are not saved, so
  // a loaded island begins with no balloons and a fresh wait.
  storage.Set(WalkerBalloonFactoryKey, _factory->Serialize());
  return storage;
}

}  // namespace isle
