// An event's own cranes: the wallet's amount of the event's crane currency, occupied by the event
// buildings' processes while they run. Nothing is saved: the occupied list is rebuilt as the
// buildings resume their processes. When too few cranes are free it offers an extra crane for the
// event's price, or tells the player they are all busy.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "src/buildings/cranes/i_crane_manager.h"
#include "src/foundations/utilities/game_context.h"
#include "src/services/localization/localization.h"

namespace isle {

class Balance;
class EventIslandCraneManagerProperties;
class PopupManager;

class EventIslandCraneManager final : public ICraneManager {
 public:
  // How the event names and shows its crane currency.
  struct CraneAssets {
    LocalizedString SingularName;
    LocalizedString PluralName;
    // A picture key.
    std::string Icon;
  };
  // Read when a popup needs them: the event's texts may arrive after the manager is made.
  using AssetsProvider = std::function<CraneAssets()>;
  // Shows the event's building warehouse, where a free crane is put to work.
  using ShowWarehouse = std::function<void()>;

  // Every reference outlives the manager; popups may be null (no crane is then ever hired).
  EventIslandCraneManager(Balance& wallet, PopupManager* popups, const EventIslandCraneManagerProperties& properties,
                          isle::GameContext gameContext, CurrencyType craneType, AssetsProvider assets,
                          ShowWarehouse showWarehouse = {});
  ~EventIslandCraneManager() override;
  EventIslandCraneManager(const EventIslandCraneManager&) = delete;
  EventIslandCraneManager& operator=(const EventIslandCraneManager&) = delete;

  CurrencyType PermanentCraneCurrencyType() const override { return _craneType; }
  std::int64_t TotalCraneCount() const override;
  // Never more than the cranes the wallet holds; temporary cranes take none.
  std::int64_t OccupiedCraneCount() const;
  std::int64_t AvailableCraneCount() const override { return TotalCraneCount() - OccupiedCraneCount(); }
  std::vector<std::shared_ptr<const CraneProcess>> OccupiedCranes() const override { return _occupiedCranes; }
  std::vector<CurrencyType> GetUnoccupiedCranes() const override;
  bool HasTemporaryCraneAvailable() const override { return false; }

  void CheckCraneAvailable(CraneAvailableAction craneAvailableAction, std::function<void()> cancelAction,
                           std::int32_t requiredCraneCount) override;
  std::shared_ptr<const CraneProcess> StartTracking(IBuilding& building,
                                                    std::shared_ptr<UpspeedableProcess> upspeedableProcess,
                                                    BuildingProcessType processType, CraneType craneType,
                                                    std::int32_t craneCount) override;
  void StopTracking(const CraneProcess& craneProcess) override;
  void ShowCranesOverview() override;
  void ShowStartUsingCrane() override;

  void Release();

 private:
  void FireBuildCountChanged(std::int64_t availableBefore);

  Balance& _wallet;
  PopupManager* _popups;
  const EventIslandCraneManagerProperties& _properties;
  isle::GameContext _gameContext;
  CurrencyType _craneType;
  AssetsProvider _assets;
  ShowWarehouse _showWarehouse;
  std::vector<std::shared_ptr<const CraneProcess>> _occupiedCranes;
  engine::EventHandle _earnedHandle = 0;
};

}  // namespace isle
