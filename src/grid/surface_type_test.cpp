/*
 * Runs the two land checks over a table of single kinds, mixed sets and the special values.
 */
#include "src/grid/surface_type.h"

#include <gtest/gtest.h>

namespace isle {
namespace {

TEST(SurfaceTypeTest, LandIsAnyKindButWaterAndASetContainsLandWhenOneKindIsLand) {
  struct Case {
    SurfaceType surface;
    bool isLand;
    bool containsLand;
  };
  // Grass | Water is 5, and 5 & 123 is 1: not 5, so not land, but not 0, so it contains land.
  const Case cases[] = {
      {SurfaceType::Grass | SurfaceType::Beach, true, true},
      {SurfaceType::Grass | SurfaceType::Water, false, true},
      {SurfaceType::Snow, true, true},
      {SurfaceType::AnyTypeOfLand, true, true},
      {SurfaceType::Water, false, false},
      {SurfaceType::None, false, false},
      {SurfaceType::All, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.surface));
    EXPECT_EQ(SurfaceTypeExtensions::IsLand(c.surface), c.isLand);
    EXPECT_EQ(SurfaceTypeExtensions::ContainsLand(c.surface), c.containsLand);
  }
}

}  // namespace
}  // namespace isle
