// KeyDealsManager: a small selection of buildings sold for keys, picked at random among those the
// player could build soon, priced with a random factor, and renewed when its time passes or when the
// player pays for an early renewal. The selection and its renewal time survive restarts.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/base/event.h"
#include "engine/base/lifetime.h"
#include "engine/core/routine.h"
#include "src/economy/key_deals/key_deal.h"
#include "src/storage/storage_dictionary/istorable.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

class AntiCheatDateTime;
class Balance;
class BuildingPropertiesList;
class GameStats;
class IRandomProvider;
class KeyDealsProperties;
class PopupManager;
class RoutineRunner;
class UnlockableFeatureXPLevelRequirement;
class XPLevel;
class XPLevelUnlockableFeatureManager;

class KeyDealsManager final : public IStorable {
 public:
  static constexpr std::string_view RefreshTimeKey = "RefreshTime";
  static constexpr std::string_view KeyDealsKey = "KeyDeals";

  // Whether the ground the building stands on lies on an unlocked island.
  using SurfaceUnlocked = std::function<bool(const BuildingProperties&)>;
  // A variant of the building's picture that no placed copy uses yet.
  using UnusedAccessoryIndex = std::function<std::int32_t(const BuildingProperties&)>;

  // Everything here outlives the manager.
  struct Dependencies {
    const isle::BuildingPropertiesList& BuildingPropertiesList;
    isle::Balance& Balance;
    isle::XPLevel& XPLevel;
    isle::XPLevelUnlockableFeatureManager& UnlockableFeatureManager;
    isle::GameStats& GameStats;
    isle::PopupManager& PopupManager;
    isle::RoutineRunner& RoutineRunner;
    const AntiCheatDateTime& Clock;
    SurfaceUnlocked IsSurfaceUnlocked;
    UnusedAccessoryIndex RandomUnusedAccessoryIndex;
  };

  // random null: the engine's shared generator.
  KeyDealsManager(StorageDictionary storage, const KeyDealsProperties& properties, Dependencies dependencies,
                  IRandomProvider* random = nullptr);
  ~KeyDealsManager() override;
  KeyDealsManager(const KeyDealsManager&) = delete;
  KeyDealsManager& operator=(const KeyDealsManager&) = delete;

  const std::vector<std::shared_ptr<KeyDeal>>& KeyDeals() const { return _keyDeals; }
  const Currency& RefreshCost() const;
  const engine::DateTime& RefreshTime() const { return _refreshTime; }
  void SetRefreshTime(const engine::DateTime& time) { _refreshTime = time; }
  // Some deal of the selection was not seen yet.
  bool RequiresAttention() const;
  isle::UnlockableFeatureXPLevelRequirement& UnlockableFeatureLevelRequirement() const { return *_requirement; }

  // Renews the selection now; nothing while locked.
  void RefreshKeyDeals();
  // Pays the renewal cost, then renews; nothing while locked, and nothing when the wallet refuses.
  void BuyKeyDealsRefresh();
  void ShowKeysDeals();
  // The key-deal building popup for a deal not bought yet.
  void ShowKeyDeal(const std::shared_ptr<KeyDeal>& deal);

  void Release();
  StorageDictionary Serialize() const override;
  // Ends when the manager is released or destroyed, so a view that outlives it lets go.
  engine::LifeGuard Guard() const { return _lifetime.guard(); }

  engine::Event<> KeyDealsChangedEvent;
  engine::Event<> AttentionRequiredChangedEvent;

 private:
  void PickKeyDeals();
  void Bind(const std::shared_ptr<KeyDeal>& deal);
  void UnbindAll();
  void StartRefreshRoutine();
  void StopRefreshRoutine();
  engine::Routine RefreshRoutine();

  StorageDictionary _storage;
  const KeyDealsProperties& _properties;
  Dependencies _dependencies;
  IRandomProvider* _random;
  std::unique_ptr<isle::UnlockableFeatureXPLevelRequirement> _requirement;
  std::vector<std::shared_ptr<KeyDeal>> _keyDeals;
  std::vector<engine::EventHandle> _viewedHandles;
  std::optional<engine::Routine> _refreshRoutine;
  engine::DateTime _refreshTime;
  engine::EventHandle _unlockedHandle = 0;
  bool _released = false;
  // Lets a paid renewal answered after the manager is gone find it gone.
  engine::Lifetime _lifetime;
};

}  // namespace isle
