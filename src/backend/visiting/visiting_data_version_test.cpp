/*
 * Pins the visiting version at 0 and checks the gate around it: 0 and -1 load, 1 does not. Raising
 * the migrator's version means updating these numbers.
 */
#include "src/backend/visiting/visiting_data_version.h"

#include <gtest/gtest.h>

#include "src/storage/migration/migrator.h"

namespace isle {
namespace {

TEST(VisitingDataVersionTest, DataOfANewerGameIsNotLoaded) {
  EXPECT_EQ(VisitingDataVersion::Current(), Migrator::GetCurrentVisitingMigratorVersion());
  EXPECT_EQ(VisitingDataVersion::Current(), 0);
  EXPECT_TRUE(VisitingDataVersion::CanLoad(0));
  EXPECT_TRUE(VisitingDataVersion::CanLoad(-1));
  EXPECT_FALSE(VisitingDataVersion::CanLoad(1));
}

}  // namespace
}  // namespace isle
