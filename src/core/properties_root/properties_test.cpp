#include "src/core/properties_root/properties.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/resources.h"
#include "engine/core/testing/temp_folder.h"
#include "src/buildings/properties/building_properties_list.h"
#include "src/core/feature_flags/feature_flag_properties.h"
#include "src/liveops/events/iap_sale_events.h"
#include "src/storage/properties/parsing/properties_exception.h"

namespace isle {
namespace {

// The shipped balance file without the lines of some sections, as the resources of one test.
class TrimmedBalance {
 public:
  explicit TrimmedBalance(const std::set<std::string>& removedSections) {
    std::ifstream in(engine::Resources::root() / Properties::BalanceFile);
    std::filesystem::create_directories(_folder / "Properties");
    std::ofstream out(_folder / Properties::BalanceFile);
    std::string line;
    while (std::getline(in, line)) {
      const std::string section = line.substr(0, line.find('.'));
      if (!removedSections.contains(section)) out << line << '\n';
    }
    engine::Resources::SetRoot(_folder.path());
  }
  ~TrimmedBalance() { engine::Resources::SetRoot({}); }

 private:
  engine::testing::TempFolder _folder;
};

TEST(PropertiesTest, ShippedBalanceBuildsFromResources) {
  const Properties properties(nullptr);
  EXPECT_EQ(properties.PropertiesSource(), "Resources");
  EXPECT_TRUE(properties.FeatureFlagProperties().WelcomeSceneEnabled().Value);
  EXPECT_EQ(properties.MultiCurrencyIAPSaleEventTriggerProperties().SaleSource(), SaleSource::Any);
}

TEST(PropertiesTest, WithoutTheStoreSalesSectionBothServersMayRunSales) {
  const TrimmedBalance balance({"multiCurrencyIAPSales"});
  const Properties properties(nullptr);
  EXPECT_TRUE(properties.MultiCurrencyIAPSaleEventTriggerProperties().Allows(SaleSource::TavikServer));
  EXPECT_TRUE(properties.MultiCurrencyIAPSaleEventTriggerProperties().Allows(SaleSource::LiveOps));
}

// Which section a build stops at tells the build order: the earliest missing one is named.
TEST(PropertiesTest, AMissingSectionFailsWithItsFullKeyAtItsPlaceInTheOrder) {
  struct Case {
    std::set<std::string> removed;
    std::string named;
  };
  const std::vector<Case> cases = {
      {{"featureFlags"}, "featureFlags"},
      {{"featureFlags", "speedupGoldCost"}, "featureFlags"},
      {{"featureFlags", "multipliers"}, "multipliers"},
      {{"featureFlags", "buildingXpSources"}, "buildingXpSources"},
      {{"speedupGoldCost"}, "speedupGoldCost"},
      {{"roads", "startingCurrencies"}, "startingCurrencies"},
      {{"roads", "speedupGoldCost"}, "speedupGoldCost"},
      {{"roads"}, "roads"},
  };
  for (const Case& c : cases) {
    const TrimmedBalance balance(c.removed);
    try {
      const Properties properties(nullptr);
      ADD_FAILURE() << "built without " << c.named;
    } catch (const PropertiesException& error) {
      EXPECT_NE(std::string(error.what()).find("'" + c.named + "'"), std::string::npos)
          << c.named << ": " << error.what();
    }
  }
}

}  // namespace
}  // namespace isle
