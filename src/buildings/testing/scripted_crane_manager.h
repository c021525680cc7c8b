// A crane manager whose answer a test chooses: at once with a hire cost (the invalid currency when a
// crane is free), or held until the test hires or declines. It records what it was asked.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "src/buildings/cranes/i_crane_manager.h"
#include "src/economy/currencies/currency.h"

namespace isle::testing {

// CheckCraneAvailable either answers inside the call or parks the request in held, depending on
// whether answer is set. Tracking is separate: StartTracking and StopTracking work whatever the
// answer was.
class ScriptedCraneManager final : public ICraneManager {
 public:
  struct Request {
    CraneAvailableAction Available;
    std::function<void()> Cancel;
    std::int32_t RequiredCraneCount;
  };

  void CheckCraneAvailable(CraneAvailableAction craneAvailableAction, std::function<void()> cancelAction,
                           std::int32_t requiredCraneCount) override {
    // Noted before any callback runs, so the count is there even if the callback asks again.
    requiredCounts.push_back(requiredCraneCount);
    if (answer) {
      // Runs before this method returns, and cancelAction is dropped: with an answer set, a test
      // declines nothing.
      craneAvailableAction(*answer);
    } else {
      // The test calls Available or Cancel itself; the entry stays in held until the test removes
      // it.
      held.push_back({std::move(craneAvailableAction), std::move(cancelAction), requiredCraneCount});
    }
  }
  bool HasTemporaryCraneAvailable() const override { return temporaryCraneAvailable; }
  // One only while the answer is the invalid currency; a hire cost or a held request gives 0.
  std::int64_t AvailableCraneCount() const override { return answer && !answer->IsValid() ? 1 : 0; }
  std::int64_t TotalCraneCount() const override { return 1; }
  std::vector<std::shared_ptr<const CraneProcess>> OccupiedCranes() const override { return {}; }
  std::vector<CurrencyType> GetUnoccupiedCranes() const override { return {}; }
  void ShowCranesOverview() override {}
  void ShowStartUsingCrane() override {}
  std::shared_ptr<const CraneProcess> StartTracking(IBuilding& building,
                                                    std::shared_ptr<UpspeedableProcess> upspeedableProcess,
                                                    BuildingProcessType processType, CraneType craneType,
                                                    std::int32_t craneCount) override {
    auto process = std::make_shared<const CraneProcess>(
        CraneProcess{building, std::move(upspeedableProcess), processType, craneType, craneCount, CurrencyType::Crane});
    // A plain pointer that does not keep the process alive; the caller owns it through the
    // returned pointer and should stop tracking before letting it go.
    tracked.push_back(process.get());
    return process;
  }
  // Matches by address, so another process with equal contents stays tracked.
  void StopTracking(const CraneProcess& craneProcess) override { std::erase(tracked, &craneProcess); }

  // None holds every request in held.
  std::optional<Currency> answer = Currency::Invalid;
  bool temporaryCraneAvailable = false;
  std::vector<std::int32_t> requiredCounts;
  std::vector<Request> held;
  std::vector<const CraneProcess*> tracked;
};

}  // namespace isle::testing
