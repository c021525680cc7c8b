// What a building asks of the cranes before and while its processes run. Until the player's crane
// pool exists, UnlimitedCraneManager has a crane free for every process and charges nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "src/buildings/cranes/crane_process.h"

namespace isle {

class Currency;

class ICraneManager {
 public:
  // Receives the hire cost, or the invalid currency when no crane had to be hired.
  using CraneAvailableAction = std::function<void(const Currency& hireCost)>;

  virtual ~ICraneManager() = default;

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
};

class UnlimitedCraneManager final : public ICraneManager {
 public:
  void CheckCraneAvailable(CraneAvailableAction craneAvailableAction, std::function<void()> cancelAction,
                           std::int32_t requiredCraneCount) override;
  bool HasTemporaryCraneAvailable() const override { return false; }
  std::shared_ptr<const CraneProcess> StartTracking(IBuilding& building,
                                                    std::shared_ptr<UpspeedableProcess> upspeedableProcess,
                                                    BuildingProcessType processType, CraneType craneType,
                                                    std::int32_t craneCount) override;
  void StopTracking(const CraneProcess& /*craneProcess*/) override {}
};

}  // namespace isle
