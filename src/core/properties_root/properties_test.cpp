/*
 * Checks how the balance file becomes Properties: the shipped file builds, a missing section
 * either fails by name or falls back, and one build is shared within a run. TrimmedBalance copies
 * the file from the current resource root into a temp folder and then makes that folder the root,
 * so a test creates it before it builds Properties and keeps it alive while they are read. The
 * root is shared state, which the destructor resets for the next test.
 */
#include "src/core/properties_root/properties.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/loop.h"
#include "engine/core/resources.h"
#include "engine/core/testing/temp_folder.h"
#include "src/buildings/properties/building_properties_list.h"
#include "src/core/feature_flags/feature_flag_properties.h"
#include "src/liveops/events/iap_sale_events.h"
#include "src/storage/properties/overrides/property_override_providers.h"
#include "src/storage/properties/parsing/properties_exception.h"
#include "src/storage/properties/testing/fixed_override_provider.h"

namespace isle {
namespace {

// The shipped balance file without the lines of some sections, as the resources of one test.
class TrimmedBalance {
 public:
  // The section is the text before the first dot, so "featureFlags.welcomeSceneEnabled = true"
  // belongs to "featureFlags". Names must match whole and in case: removing "featureFlags" keeps
  // the lines of "buildingFeatureFlags". A line without a dot is compared as a whole.
  explicit TrimmedBalance(const std::set<std::string>& removedSections) {
    std::ifstream in(engine::Resources::root() / Properties::BalanceFile);
    std::filesystem::create_directories(_folder / "Properties");
    std::ofstream out(_folder / Properties::BalanceFile);
    std::string line;
    while (std::getline(in, line)) {
      const std::string section = line.substr(0, line.find('.'));
      if (!removedSections.contains(section)) out << line << '\n';
    }
    // The root may change only after the source was opened through the old one; set earlier, the
    // copy would look for its source in its own new folder.
    engine::Resources::SetRoot(_folder.path());
  }
  // The constructor reads through the current root, so without this reset the next TrimmedBalance
  // would start from an already trimmed file.
  ~TrimmedBalance() { engine::Resources::SetRoot({}); }

  // Writes the file again with one line changed, as an update or a download would.
  void Replace(const std::string& line, const std::string& with) const {
    const std::filesystem::path file = _folder / Properties::BalanceFile;
    std::stringstream text;
    text << std::ifstream(file).rdbuf();
    std::string changed = text.str();
    const std::size_t at = changed.find(line);
    // When the line is not found this returns from Replace alone: the calling test is marked
    // failed but goes on with the file unchanged.
    ASSERT_NE(at, std::string::npos) << line;
    changed.replace(at, line.size(), with);
    std::ofstream(file, std::ios::trunc) << changed;
  }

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
  // Removing two sections shows which is needed first. Without "featureFlags" and "multipliers"
  // the error names "multipliers", so that one comes earlier; without "featureFlags" and
  // "speedupGoldCost" it names "featureFlags", so the cost comes later.
  const std::vector<Case> cases = {
      {{"featureFlags"}, "featureFlags"},
      {{"featureFlags", "speedupGoldCost"}, "featureFlags"},
      {{"featureFlags", "multipliers"}, "multipliers"},
      {{"featureFlags", "buildingXpSources"}, "buildingXpSources"},
      {{"featureFlags", "expansionCost"}, "expansionCost"},
      {{"featureFlags", "admobVideos"}, "admobVideos"},
      {{"featureFlags", "craneOfferManager"}, "craneOfferManager"},
      {{"featureFlags", "buildingFeatureFlags"}, "featureFlags"},
      {{"featureFlags", "interstitialAds"}, "featureFlags"},
      {{"interstitialAds", "videoAds1"}, "interstitialAds"},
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
      // The quotes make the test match the whole key, so a longer key that merely starts with the
      // name does not pass.
      EXPECT_NE(std::string(error.what()).find("'" + c.named + "'"), std::string::npos)
          << c.named << ": " << error.what();
    }
  }
}

TEST(PropertiesTest, TheGamesOfARunShareTheBalanceUntilItsFileOrOverridesChange) {
  const TrimmedBalance balance({});
  const std::string enabled = "featureFlags.welcomeSceneEnabled = true";
  const std::string disabled = "featureFlags.welcomeSceneEnabled = false";
  {
    engine::Loop loop;
    const std::shared_ptr<const Properties> first = Properties::Shared(nullptr);
    EXPECT_EQ(Properties::Shared(nullptr), first);
    EXPECT_TRUE(first->FeatureFlagProperties().WelcomeSceneEnabled().Value);

    balance.Replace(enabled, disabled);
    const std::shared_ptr<const Properties> rewritten = Properties::Shared(nullptr);
    // The test still holds the first balance, so the new one cannot sit at the same address and
    // differing pointers do mean a new build.
    EXPECT_NE(rewritten, first);
    EXPECT_FALSE(rewritten->FeatureFlagProperties().WelcomeSceneEnabled().Value);

    // The file says false by now, so a true read below can only come from this provider.
    testing::FixedOverrideProvider server("WebService", {{"featureFlags.welcomeSceneEnabled", "true"}});
    const PropertyOverrideProviders providers({&server});
    const std::shared_ptr<const Properties> overridden = Properties::Shared(&providers);
    EXPECT_NE(overridden, rewritten);
    EXPECT_TRUE(overridden->FeatureFlagProperties().WelcomeSceneEnabled().Value);
    EXPECT_EQ(Properties::Shared(&providers), overridden);
    // The same providers giving another value are other overrides.
    testing::FixedOverrideProvider changed("WebService", {{"featureFlags.welcomeSceneEnabled", "false"}});
    // File and provider both say false here; a true would mean that the balance built for the
    // earlier override was handed out again.
    const PropertyOverrideProviders changedProviders({&changed});
    EXPECT_FALSE(Properties::Shared(&changedProviders)->FeatureFlagProperties().WelcomeSceneEnabled().Value);
  }
  // Outside a run nothing is kept: every call reads the file as it is.
  EXPECT_NE(Properties::Shared(nullptr), Properties::Shared(nullptr));
  balance.Replace(disabled, enabled);
  EXPECT_TRUE(Properties::Shared(nullptr)->FeatureFlagProperties().WelcomeSceneEnabled().Value);
}

}  // namespace
}  // namespace isle
