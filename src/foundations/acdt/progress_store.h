// What the trusted clock keeps of its last confirmation between runs.
#pragma once

#include <cstdint>

#include "engine/base/date_time.h"

namespace isle {

struct ConfirmedTimestamp {
  engine::DateTime dateTime = engine::DateTime::MinValue;
  engine::DateTime systemDateTime = engine::DateTime::MinValue;
  std::int64_t deviceUptime = 0;  // seconds
  float playTime = 0;             // seconds
};

class IProgressStore {
 public:
  virtual ~IProgressStore() = default;
  // The defaults when nothing usable is stored.
  virtual ConfirmedTimestamp Load() = 0;
  virtual void Save(const ConfirmedTimestamp& confirmed) = 0;
};

}  // namespace isle
