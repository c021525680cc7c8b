// The city's statistics as the heads-up display's bars read them.
#pragma once

#include <cstdint>

#include "engine/base/event.h"
#include "engine/base/lifetime.h"

namespace isle {

class ICityStats {
 public:
  virtual ~ICityStats() = default;

  virtual std::int32_t Happiness() const = 0;
  virtual std::int32_t Population() const = 0;
  virtual std::int32_t Housing() const = 0;
  virtual std::int32_t Employees() const = 0;
  virtual std::int32_t Jobs() const = 0;

  // After every change of a statistic.
  engine::Event<> StatsChangedEvent;

  // For views that may outlive the statistics (an event's island goes with its event): false once
  // they are gone.
  engine::LifeGuard Guard() const { return _lifetime.guard(); }

 private:
  engine::Lifetime _lifetime;
};

}  // namespace isle
