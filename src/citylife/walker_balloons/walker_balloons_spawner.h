// The balloons of one regular island: the factory that makes each kind with its saved cooldowns,
// the default spawner that picks a kind, and the routine that every so often hangs a balloon on
// a random walker once the player has finished the first tutorial and reached the unlock level.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/event.h"
#include "engine/core/routine.h"
#include "src/citylife/walker_balloons/walker_balloon.h"

namespace isle {

class ITutorialIntermediary;
class IWalkerCollection;
class XPLevelRequirement;

class WalkerBalloonFactory final : public IStorable {
 public:
  WalkerBalloonFactory(StorageDictionary storage, const WalkerBalloonDependencies& dependencies,
                       const std::vector<WalkerBalloonGroupProperties>& groupProperties,
                       const std::vector<std::shared_ptr<const WalkerBalloonProperties>>& balloonProperties);
  WalkerBalloonFactory(const WalkerBalloonFactory&) = delete;
  WalkerBalloonFactory& operator=(const WalkerBalloonFactory&) = delete;

  // A balloon only when its kind is available now.
  std::unique_ptr<WalkerBalloon> TryCreateBalloon(const std::shared_ptr<const WalkerBalloonProperties>& properties,
                                                  WalkerType walkerType);
  WalkerBalloonData* GetData(WalkerBalloonType type);
  WalkerBalloonGroupData* GetGroupData(WalkerBalloonType type);
  StorageDictionary Serialize() const override;

 private:
  StorageDictionary _storage;
  const WalkerBalloonDependencies& _dependencies;
  std::map<WalkerBalloonType, std::unique_ptr<WalkerBalloonGroupData>> _groupData;
  std::map<WalkerBalloonType, std::unique_ptr<WalkerBalloonData>> _data;
};

class IWalkerBalloonSpawner {
 public:
  virtual ~IWalkerBalloonSpawner() = default;
  virtual std::int32_t Priority() const = 0;
  virtual std::unique_ptr<WalkerBalloon> TryCreateRandomWalkerBalloon(std::size_t activeBalloons,
                                                                      WalkerType walkerType) = 0;
  virtual float GetNextSpawnDelay() = 0;
};

class DefaultWalkerBalloonSpawner final : public IWalkerBalloonSpawner {
 public:
  DefaultWalkerBalloonSpawner(WalkerBalloonFactory& factory, const WalkerBalloonSpawnerProperties& properties,
                              IRandomProvider* random);
  std::int32_t Priority() const override { return 0; }
  std::unique_ptr<WalkerBalloon> TryCreateRandomWalkerBalloon(std::size_t activeBalloons,
                                                              WalkerType walkerType) override;
  float GetNextSpawnDelay() override;

 private:
  WalkerBalloonFactory& _factory;
  std::vector<std::shared_ptr<const WalkerBalloonProperties>> _allBalloonProperties;
  float _minSpawnDelay;
  float _maxSpawnDelay;
  std::int32_t _maxBalloons;
  IRandomProvider& _random;
};

class WalkerBalloonsSpawner final : public IStorable {
 public:
  static constexpr double DefaultSpawnDelay = 10.0;
  static constexpr std::string_view WalkerBalloonFactoryKey = "WalkerBalloonFactory";

  // tutorialFinishedEvent may be null: the first tutorial's end is then noticed at the level's
  // unlock only. Everything given outlives the spawner.
  WalkerBalloonsSpawner(StorageDictionary storage, const WalkerBalloonSpawnerProperties& properties,
                        IWalkerCollection& walkerCollection, const ITutorialIntermediary& tutorialIntermediary,
                        engine::Event<>* tutorialFinishedEvent, WalkerBalloonDependencies dependencies);
  ~WalkerBalloonsSpawner() override;
  WalkerBalloonsSpawner(const WalkerBalloonsSpawner&) = delete;
  WalkerBalloonsSpawner& operator=(const WalkerBalloonsSpawner&) = delete;

  XPLevelRequirement& LevelRequirement() { return *_levelRequirement; }
  WalkerBalloonFactory& Factory() { return *_factory; }
  std::size_t ActiveBalloonCount() const { return _activeBalloons.size(); }
  bool IsSpawning() const { return !_spawnRoutine.IsEmpty(); }
  void RegisterWalkerBalloonSpawner(IWalkerBalloonSpawner& spawner);
  void UpdateSpawnRoutine();

  StorageDictionary Serialize() const override;

 private:
  engine::Routine SpawnRoutine();
  bool TrySpawnBalloon();
  void OnBalloonExpired(WalkerBalloon& balloon);
  void StopSpawnRoutine();

  StorageDictionary _storage;
  IWalkerCollection& _walkerCollection;
  const ITutorialIntermediary& _tutorialIntermediary;
  engine::Event<>* _tutorialFinishedEvent;
  engine::EventHandle _tutorialFinishedHandle = 0;
  WalkerBalloonDependencies _dependencies;
  std::unique_ptr<XPLevelRequirement> _levelRequirement;
  engine::EventHandle _unlockedHandle = 0;
  std::unique_ptr<WalkerBalloonFactory> _factory;
  std::unique_ptr<DefaultWalkerBalloonSpawner> _defaultSpawner;
  std::vector<IWalkerBalloonSpawner*> _spawners;
  // Owned here while they are alive; an expired one is freed at the end of the frame.
  std::unordered_map<WalkerBalloon*, std::pair<std::unique_ptr<WalkerBalloon>, engine::EventHandle>> _activeBalloons;
  engine::Routine _spawnRoutine;
};

}  // namespace isle
