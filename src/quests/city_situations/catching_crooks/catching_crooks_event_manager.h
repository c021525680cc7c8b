// Keeps the catching-crooks situation: a town qualifies with enough pedestrian paths and buildings;
// a building anywhere, the current island's roads or a change of island may let a chase start.
#pragma once

#include "engine/base/lifetime.h"
#include "src/quests/city_situations/base_city_situation_event_manager.h"

namespace isle {

class BaseIsland;
class CatchingCrooksProperties;
class DialogManager;
class PopupManager;
class Timing;
class WalkerPropertiesList;

class CatchingCrooksEventManager final : public BaseCitySituationEventManager {
 public:
  CatchingCrooksEventManager(StorageDictionary storage, const CatchingCrooksProperties& properties,
                             GameState& gameState, XPLevel& xpLevel, PopupManager& popupManager,
                             IslandsManager& islandsManager, RoutineRunner* routineRunner,
                             DialogManager& dialogManager, const Timing& timing,
                             const WalkerPropertiesList& walkerPropertiesList,
                             const BuildingPropertiesList& buildingPropertiesList,
                             NotificationsManager* localNotificationManager);
  ~CatchingCrooksEventManager() override;

  bool CanStartOnIsland(const Island* island) const override;
  void StartEvent() override;

 protected:
  std::optional<NotificationData> GetNotificationData() const override;
  void EarnPendingReward(const Reward& reward) override;

 private:
  void OnIslandChanged(BaseIsland* island);

  const CatchingCrooksProperties& _crooksProperties;
  const Timing& _timing;
  DialogManager& _dialogManager;
  PopupManager& _popupManager;
  const WalkerPropertiesList& _walkerPropertiesList;
  BaseIsland* _currentIsland = nullptr;
  engine::EventHandle _roadsChangedHandle = 0;
  engine::EventHandle _islandChangedHandle = 0;
  engine::EventHandle _buildingAddedHandle = 0;
  // Reward popups answered after the manager is gone find this expired.
  engine::Lifetime _lifetime;
};

}  // namespace isle
