/*
 * Checks the amount text of a currency card, translated to a plain string, for a range whose ends
 * are equal and one whose ends differ.
 */
#include "src/popups/expansion_chest_preview_popup/expansion_chest_preview_popup.h"

#include <gtest/gtest.h>

#include "src/services/localization/localization.h"

namespace isle {
namespace {

TEST(ExpansionChestPreviewTest, AFixedAmountReadsAsACountAndARangeAsBothEnds) {
  EXPECT_EQ(Localization::Translate(ExpansionChestPreviewRecyclerScrollRect::RangeText({5, 5})), "x5");
  EXPECT_EQ(Localization::Translate(ExpansionChestPreviewRecyclerScrollRect::RangeText({5, 10})), "5 - 10");
}

}  // namespace
}  // namespace isle
