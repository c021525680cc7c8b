// A shop: it employs the town's people and makes profit over game time that the player collects.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/base/event.h"
#include "engine/core/routine.h"
#include "src/grid/island/i_city_stat_buildings.h"
#include "src/buildings/currency_buildings/currency_conversion_building.h"
#include "src/buildings/kinds/level_table.h"
#include "src/buildings/properties/commercial_building_properties.h"
#include "src/buildings/upspeedable_process/timing_process.h"
#include "src/economy/currencies/currencies.h"

namespace isle {

// Hiring steps and UpdateStats keep the staff between zero and the job count. The routines belong
// to the object and run through the RoutineRunner, so they must end before it does.
class CommercialBuilding final : public CurrencyConversionBuilding, public ICommercialBuilding {
 public:
  // These texts name entries in saved games, so changing one loses the value in existing saves.
  // The job count is stored as "maxEmployees".
  static constexpr std::string_view EmployeesKey = "employees";
  static constexpr std::string_view JobsKey = "maxEmployees";
  static constexpr std::string_view ProfitKey = "profit";
  static constexpr std::string_view ProfitProcessKey = "ProfitProcess";

  CommercialBuilding(StorageDictionary storage, const BuildingInstanceData<CommercialBuildingProperties>& instanceData,
                     const BuildingDependencies& dependencies);
  ~CommercialBuilding() override;

  const CommercialBuildingProperties& CommercialProperties() const { return *_commercialProperties; }
  std::int32_t Employees() const override { return _currentEmployees; }
  // Takes the number as given, without clamping it to the jobs; the caller keeps the range.
  void SetEmployees(std::int32_t employees);
  std::int32_t Jobs() const override { return _currentJobs; }
  // The profit of one full period at full staffing.
  const Currencies& CurrentProfit() const { return _currentProfit; }
  // Null when no period exists, such as while a finished profit waits to be collected.
  const TimingProcess* ProfitTimingProcess() const override { return _profitProcess.get(); }

  bool CanConvertCurrencies() const override;
  // Nothing is converted into the currency the shop earns itself.
  bool IsCurrencyConversionAllowed(const CurrencyConversionProperties& conversion) const override;

  StorageDictionary Serialize() const override;
  VisitingStorageDictionary CreateVisitingStorage() const override;

  // The new number of employees and the change.
  engine::Event<std::int32_t, std::int32_t> EmployeeCountChangedEvent;

 protected:
  void UpdateBuildingBehaviour() override;
  void UpdateStats() override;
  void OnFullProfitCollected() override;
  void OnCurrencyConversionChanged(bool isActive) override;
  void OnDestroyed() override;
  void OnIslandChanged(const std::optional<Registration>& previousIslandRegistration,
                       const std::optional<Registration>& newIslandRegistration) override;

 private:
  // Leaves the staff alone even if it now exceeds the jobs; UpdateStats lowers it afterwards.
  void SetJobs(std::int32_t jobs);
  void UpdateProfitProcess();
  void UpdateEmployees();
  engine::Routine ProfitLoop();
  void StopRoutine(std::optional<engine::Routine>& routine);

  // Not owned: the properties must outlive the building.
  const CommercialBuildingProperties* _commercialProperties;
  std::int32_t _currentEmployees;
  std::int32_t _currentJobs;
  // Empty means not running, for this routine and the next.
  std::optional<engine::Routine> _profitLoopRoutine;
  std::optional<engine::Routine> _employeesBehaviourRoutine;
  std::unique_ptr<TimingProcess> _profitProcess;
  // Saved with the shop, but worked out anew by each UpdateStats.
  Currencies _currentProfit;
  LevelTable _levelTable;
};

}  // namespace isle
