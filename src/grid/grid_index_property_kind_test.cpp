/*
 * Runs grid index texts through the properties parser, which reaches GridIndex::Parse by way of
 * the PropertyKind specialisation.
 */
#include "src/grid/grid_index_property_kind.h"

#include <gtest/gtest.h>

#include "src/storage/properties/testing/parse_cases.h"

namespace isle {
namespace {

using testing::ExpectParseCases;

TEST(GridIndexPropertyKind, IndicesWithOrWithoutBrackets) {
  // The texts paired with {} are those GridIndex::Parse throws for: too few or too many commas, or
  // a piece that isn't an integer.
  ExpectParseCases<GridIndex>({{"3,4", GridIndex(3, 4)},
                               {"(3,4)", GridIndex(3, 4)},
                               {"[ -1 , +2 ]", GridIndex(-1, 2)},
                               {"{(5,6)}", GridIndex(5, 6)},
                               {"(1,2]", GridIndex(1, 2)},
                               {"3", {}},
                               {"3,4,5", {}},
                               {"a,b", {}},
                               {"1.0,2", {}},
                               {"()", {}}});
  ParseAttempt<GridIndex> attempt = PropertiesParser::TryParse<GridIndex>("(3)");
  // The message quotes the text with its brackets, and the type name matches PlainName.
  EXPECT_EQ(attempt.error, "Failed to parse '(3)' to type 'GridIndex'");
}

}  // namespace
}  // namespace isle
