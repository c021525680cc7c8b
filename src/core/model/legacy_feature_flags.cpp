/*
 * Compares a town's first version with a rule's minimum as (major, minor, revision) tuples, so
 * 1.10.0 passes a 1.3.0 minimum and 1.2.9 does not.
 */
#include "src/core/model/legacy_feature_flags.h"

#include <tuple>

namespace isle {

namespace {
bool AtLeast(const LumoGameVersion& version, const LumoGameVersion& minimum) {
  return std::tuple(version.Major(), version.Minor(), version.Revision()) >=
         std::tuple(minimum.Major(), minimum.Minor(), minimum.Revision());
}
}  // namespace

LegacyFeatureFlags::LegacyFeatureFlags(const LumoGameVersion& firstVersion)
    : _waterBuildingsRequireRoads(AtLeast(firstVersion, WaterBuildingsRequireRoadsVersion)) {}

}  // namespace isle
