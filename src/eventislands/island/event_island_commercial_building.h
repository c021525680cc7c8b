// An event shop: it employs the island's people and makes the event's currency over game time,
// which the player collects by tapping.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/base/event.h"
#include "engine/core/routine.h"
#include "src/buildings/upspeedable_process/timing_process.h"
#include "src/economy/currencies/currencies.h"
#include "src/eventislands/island/event_island_currency_conversion_building.h"
#include "src/grid/island/i_city_stat_buildings.h"

namespace isle {

class EventIslandCommercialBuilding final : public EventIslandCurrencyConversionBuilding, public ICommercialBuilding {
 public:
  static constexpr std::string_view EmployeesKey = "employees";
  static constexpr std::string_view JobsKey = "maxEmployees";
  static constexpr std::string_view ProfitKey = "profit";
  static constexpr std::string_view ProfitProcessKey = "ProfitProcess";

  EventIslandCommercialBuilding(StorageDictionary storage,
                                const BuildingInstanceData<EventIslandCommercialBuildingProperties>& instanceData,
                                const EventIslandBuildingDependencies& dependencies);
  ~EventIslandCommercialBuilding() override;

  std::int32_t Employees() const override { return _currentEmployees; }
  std::int32_t Jobs() const override { return _currentJobs; }
  // The profit of one full period at full staffing.
  const Currencies& CurrentProfit() const { return _currentProfit; }
  const TimingProcess* ProfitTimingProcess() const override { return _profitProcess.get(); }
  bool CanConvertCurrencies() const override;
  // Nothing is converted into the currency the shop earns itself.
  bool IsCurrencyConversionAllowed(const CurrencyConversionProperties& conversion) const override;
  StorageDictionary Serialize() const override;

  // The new number of employees and the change.
  engine::Event<std::int32_t, std::int32_t> EmployeeCountChangedEvent;

 protected:
  void UpdateBuildingBehaviour() override;
  void UpdateStats() override;
  void OnFullProfitCollected() override;
  void OnCurrencyConversionChanged(bool isActive) override;
  void OnDestroyed() override;

 private:
  void SetEmployees(std::int32_t employees);
  void SetJobs(std::int32_t jobs);
  void UpdateProfitProcess();
  void UpdateEmployees();
  engine::Routine ProfitLoop();
  void StopRoutine(std::optional<engine::Routine>& routine);

  const EventIslandCommercialBuildingProperties* _commercialProperties;
  std::int32_t _currentEmployees;
  std::int32_t _currentJobs;
  Currencies _currentProfit;
  std::unique_ptr<TimingProcess> _profitProcess;
  std::optional<engine::Routine> _profitLoopRoutine;
  std::optional<engine::Routine> _employeesRoutine;
};

}  // namespace isle
