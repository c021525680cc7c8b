/*
 * Checks the choice of crane type case by case, in order of precedence.
 */
#include "src/buildings/cranes/crane_type.h"

#include <gtest/gtest.h>

#include "src/economy/currencies/currency.h"

namespace isle {
namespace {

TEST(CraneEnumExtensionTest, AProcessTakesAHiredThenATemporaryThenAPermanentCrane) {
  struct Case {
    std::int32_t craneCount;
    Currency hireCost;
    bool temporaryFree;
    CraneType expected;
  };
  // The first two cases keep a temporary crane free, to show that a count of 0 or a valid hire
  // cost still gives Hired.
  for (const Case& c : {Case{0, Currency::Invalid, true, CraneType::Hired},
                        Case{1, Currency(CurrencyType::Cash, 40), true, CraneType::Hired},
                        Case{1, Currency("", 40), true, CraneType::Temporary},
                        Case{2, Currency::Invalid, false, CraneType::Permanent}}) {
    // Names the crane count of the failing case in the message.
    SCOPED_TRACE(c.craneCount);
    EXPECT_EQ(CraneEnumExtension::DetermineCraneType(c.craneCount, c.hireCost, c.temporaryFree), c.expected);
  }
}

}  // namespace
}  // namespace isle
