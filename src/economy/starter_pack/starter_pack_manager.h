// Chooses, starts, expires and stops the starter packs: at most one runs at a time, each definition
// is offered once per player, from the collected level it names. Buying the running pack's product
// ends it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/lifetime.h"
#include "engine/core/routine.h"
#include "src/economy/starter_pack/starter_pack.h"
#include "src/economy/starter_pack/starter_pack_properties.h"
#include "src/storage/storage_dictionary/istorable.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

class AntiCheatDateTime;
class IAPStore;
class PopupManager;
class RoutineRunner;
class XPLevel;
struct Purchase;

class StarterPackManager final : public IStorable {
 public:
  static constexpr std::string_view UsedStarterPackIdsKey = "UserStarterPackIds";
  static constexpr std::string_view ActiveStarterPackKey = "ActiveStarterPack";

  // Everything given outlives the manager.
  StarterPackManager(StorageDictionary storage, XPLevel& xpLevel, RoutineRunner& routineRunner,
                     PopupManager& popupManager, IAPStore& iapStore, std::vector<StarterPackProperties> properties,
                     const AntiCheatDateTime& clock);
  ~StarterPackManager() override;
  StarterPackManager(const StarterPackManager&) = delete;
  StarterPackManager& operator=(const StarterPackManager&) = delete;

  const std::shared_ptr<StarterPack>& ActiveStarterPack() const { return _activeStarterPack; }
  const std::vector<std::string>& UsedStarterPackIds() const { return _usedStarterPackIds; }
  void Release();
  StorageDictionary Serialize() const override;
  // Ends when the manager is destroyed, so a view that outlives the game lets go of it.
  engine::LifeGuard Guard() const { return _lifetime.guard(); }

  engine::Event<const std::shared_ptr<StarterPack>&> ActiveStarterPackChangedEvent;

 private:
  void Evaluate();
  void Start(std::shared_ptr<StarterPack> pack);
  void Stop();
  void RestartExpireWatch();
  engine::Routine ExpireRoutine();
  void OnPurchaseConsumed(const Purchase& purchase);

  StorageDictionary _storage;
  XPLevel& _xpLevel;
  RoutineRunner& _routineRunner;
  PopupManager& _popupManager;
  IAPStore& _iapStore;
  const AntiCheatDateTime& _clock;
  std::vector<StarterPackProperties> _allStarterPackProperties;
  std::vector<std::string> _usedStarterPackIds;
  engine::Routine _expireRoutine;
  std::shared_ptr<StarterPack> _activeStarterPack;
  engine::EventHandle _levelUpHandle = 0;
  engine::EventHandle _consumedHandle = 0;
  bool _released = false;
  engine::Lifetime _lifetime;
};

}  // namespace isle
