/*
 * Checks the variant counts read from the shipped balance data, then the errors raised for
 * malformed entries. Both tests take their building list from the shipped catalogue, since an
 * entry is only read when some building uses that template.
 */
#include "src/buildings/accessories/building_accessories_properties.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/testing/log_capture.h"
#include "src/buildings/properties/building_properties_list.h"
#include "src/core/feature_flags/building_xp_sources_properties.h"
#include "src/core/feature_flags/multiplier_properties.h"
#include "src/storage/properties/parsing/properties_exception.h"
#include "src/storage/properties/parsing/properties_file_parser.h"
#include "src/storage/properties/property_dictionary/property_dictionary.h"
#include "src/grid/testing/shipped_catalogue.h"

namespace isle {
namespace {

using ShippedCatalogue = testing::ShippedCatalogue;

TEST(BuildingAccessoriesPropertiesTest, ShippedTemplatesHaveTheirVariants) {
  // Created before the catalogue so that warnings logged while it loads are captured too.
  engine::testing::LogCapture log;
  const ShippedCatalogue shipped;
  const BuildingAccessoriesProperties accessories(*shipped.loaded.root, shipped.list.GetAllIBuildingProperties());
  EXPECT_EQ(accessories.GetAccessoryGroupCount("sprigCottage"), 3);
  EXPECT_EQ(accessories.GetAccessoryGroupCount("lanternPost"), 1);
  EXPECT_EQ(accessories.GetAccessoryGroupCount("oldLighthouse"), 0);
  // A name no building uses gives 0 like a template without variants, not an error.
  EXPECT_EQ(accessories.GetAccessoryGroupCount("noSuchTemplate"), 0);
  EXPECT_FALSE(log.Any(engine::LogLevel::Warning));
}

TEST(BuildingAccessoriesPropertiesTest, MalformedCountsNameTheirKey) {
  const ShippedCatalogue shipped;
  const std::vector<const IBuildingProperties*> buildings = shipped.list.GetAllIBuildingProperties();
  // The two lines fail at different points: -1 parses as a number and is rejected by the check for
  // negative counts, while "many" already fails when it is read as an integer.
  for (const std::string line : {"buildingAccessories.sprigCottage = -1", "buildingAccessories.sprigCottage = many"}) {
    const std::unique_ptr<PropertyDictionary> root = PropertiesFileParser::ParsePropertyFileFormat(line, nullptr);
    try {
      BuildingAccessoriesProperties accessories(*root, buildings);
      // Reached only when the constructor accepted the bad entry.
      ADD_FAILURE() << line;
    } catch (const PropertiesException& error) {
      EXPECT_NE(std::string(error.what()).find("buildingAccessories.sprigCottage"), std::string::npos) << error.what();
    }
  }
  const std::unique_ptr<PropertyDictionary> none = PropertiesFileParser::ParsePropertyFileFormat("", nullptr);
  EXPECT_EQ(BuildingAccessoriesProperties(*none, buildings).GetAccessoryGroupCount("sprigCottage"), 0);
}

}  // namespace
}  // namespace isle
