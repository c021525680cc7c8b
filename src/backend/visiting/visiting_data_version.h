// The data version of island-visiting data: what this game sends with its own, and whether data
// another game sent can be read here.
#pragma once

#include <cstdint>

namespace isle {

struct VisitingDataVersion {
  static std::int32_t Current();
  // Data from a newer game may hold what no migration here can read, so it is not loaded.
  static bool CanLoad(std::int32_t dataVersion) { return dataVersion <= Current(); }
};

}  // namespace isle
