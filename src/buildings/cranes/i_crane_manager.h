// What a building asks of the cranes before and while its processes run, and what views read of
// them. UnlimitedCraneManager, for services wired without the game's crane pool, has a crane free
// for every process and charges nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/event.h"
#include "src/buildings/cranes/crane_process.h"
#include "src/economy/currencies/currency_type.h"

namespace isle {

class Currency;

class ICraneManager {
 public:
  // Receives the hire cost, or the invalid currency when no crane had to be hired.
  using CraneAvailableAction = std::function<void(const Currency& hireCost)>;

  virtual ~ICraneManager() = default;

  virtual CurrencyType PermanentCraneCurrencyType() const { return CurrencyType::Crane; }
  virtual std::int64_t AvailableCraneCount() const = 0;
  virtual std::int64_t TotalCraneCount() const = 0;
  // The tracked building processes, in order of start.
  virtual std::vector<std::shared_ptr<const CraneProcess>> OccupiedCranes() const = 0;
  // One entry per idle crane: temporary ones (Crane12h) first, then permanent ones.
  virtual std::vector<CurrencyType> GetUnoccupiedCranes() const = 0;
  virtual void ShowCranesOverview() = 0;
  virtual void ShowStartUsingCrane() = 0;

  // Answers at once when enough cranes are free; otherwise asks the player to hire or buy one and
  // answers later, or calls cancelAction (which may be empty) when the player declines.
  virtual void CheckCraneAvailable(CraneAvailableAction craneAvailableAction, std::function<void()> cancelAction,
                                   std::int32_t requiredCraneCount) = 0;
  virtual bool HasTemporaryCraneAvailable() const = 0;
  virtual std::shared_ptr<const CraneProcess> StartTracking(IBuilding& building,
                                                            std::shared_ptr<UpspeedableProcess> upspeedableProcess,
                                                            BuildingProcessType processType, CraneType craneType,
                                                            std::int32_t craneCount) = 0;
  // A process that is not tracked is ignored.
  virtual void StopTracking(const CraneProcess& craneProcess) = 0;

  // The change of the available count that tracking caused.
  engine::Event<std::int32_t> BuildCountChangedEvent;
  // Cranes added (positive) or expired (negative), with the crane currency concerned.
  engine::Event<std::int32_t, CurrencyType> CraneCountChangedEvent;
};

class UnlimitedCraneManager final : public ICraneManager {
 public:
  void CheckCraneAvailable(CraneAvailableAction craneAvailableAction, std::function<void()> cancelAction,
                           std::int32_t requiredCraneCount) override;
  bool HasTemporaryCraneAvailable() const override { return false; }
  std::int64_t AvailableCraneCount() const override { return 1; }
  std::int64_t TotalCraneCount() const override { return 1; }
  std::vector<std::shared_ptr<const CraneProcess>> OccupiedCranes() const override { return {}; }
  std::vector<CurrencyType> GetUnoccupiedCranes() const override { return {CurrencyType::Crane}; }
  void ShowCranesOverview() override {}
  void ShowStartUsingCrane() override {}
  std::shared_ptr<const CraneProcess> StartTracking(IBuilding& building,
                                                    std::shared_ptr<UpspeedableProcess> upspeedableProcess,
                                                    BuildingProcessType processType, CraneType craneType,
                                                    std::int32_t craneCount) override;
  void StopTracking(const CraneProcess& /*craneProcess*/) override {}
};

}  // namespace isle
