/*
 * Tests the catalogue from balance text to answers: the sections are written as strings, parsed,
 * built into a BuildingPropertiesList and compared mostly by base key, so both membership and
 * order are checked. The Catalogue struct bundles the objects a list depends on, and
 * SectionListRoot replaces the parsed root where a file could not express the case. Further tests
 * cover reading building references out of another file and the rewards of the expansion chest.
 * Error texts are compared word for word, so rewording a message in the code has to be followed
 * here.
 */
#include "src/buildings/properties/building_properties_list.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/testing/log_capture.h"
#include "src/buildings/properties/building_properties_list_extensions.h"
#include "src/buildings/properties/building_property_dictionary_extensions.h"
#include "src/buildings/properties/expansion_chest_properties.h"
#include "src/buildings/properties/road_properties.h"
#include "src/buildings/properties/scenery_properties.h"
#include "src/buildings/testing/building_sections.h"
#include "src/core/feature_flags/building_xp_sources_properties.h"
#include "src/core/feature_flags/multiplier_properties.h"
#include "src/storage/properties/parsing/properties_file_parser.h"
#include "src/storage/properties/property_dictionary/property_dictionary.h"

namespace isle {
namespace {

using engine::LogLevel;
using engine::testing::LogCapture;

// The sections every catalogue needs, then the test's own lines.
std::string WithFixedTiles(const std::string& lines) { return testing::FixedTileSections() + lines; }

// Writes one building section with a construction reward of 5 XP. The extra text is appended as it
// is, so its lines must carry the full key, such as house.rewardGoldKeys, and end with a line
// break.
std::string Building(const std::string& key, const std::string& type, const std::string& availability,
                     const std::string& extra = "") {
  std::vector<std::string> lines = {"constructionXP = 5"};
  // Leaving the key out, instead of writing an empty value, makes the definition fall back to
  // BuildingAvailability::Nowhere.
  if (!availability.empty()) lines.push_back("availability = " + availability);
  return testing::BuildingSection(key, type, lines) + extra;
}

// Keeps the list together with what it was built from. The members are built in the order
// declared: the experience sources and the list both read the parsed root, so it has to come
// first. They are destroyed in reverse, so the list goes before the xpSources its definitions
// point to. The multipliers are empty, which leaves amounts unscaled.
struct Catalogue {
  explicit Catalogue(const std::string& text)
      : root(PropertiesFileParser::ParsePropertyFileFormat(text, nullptr)),
        multipliers(MultiplierProperties::CreateEmpty()),
        xpSources(*root),
        list(*root, xpSources, multipliers) {}
  std::unique_ptr<PropertyDictionary> root;
  MultiplierProperties multipliers;
  BuildingXpSourcesProperties xpSources;
  BuildingPropertiesList list;
};

// Reduces definitions of one type to their base keys in the given order, so that a failed
// comparison prints names and not pointers.
template <class T>
std::vector<std::string> Keys(const std::vector<const T*>& items) {
  std::vector<std::string> keys;
  for (const T* item : items) keys.push_back(item->BaseKey());
  return keys;
}

// The text mixes the kinds: houseA opens it and houseB follows the tower. The expected lists show
// that kinds are grouped in the catalogue's own order while the file order survives inside a kind,
// hence houseA before houseB at the end although the shop comes later in the text.
TEST(BuildingPropertiesList, GridTileOrder) {
  const Catalogue catalogue(WithFixedTiles(
      Building("houseA", "residential", "Shop") + "portalA.type = portalBuilding\nportalA.blocksX = 1\n"
      "portalA.blocksY = 1\nportalA.surface = Beach\nportalA.fromIsland = IslandA\nportalA.toIsland = IslandB\n"
      "portalA.isMainBuilding = true\nportalA.stringReference = portal_a\n" +
      Building("shopA", "commercial", "Shop") + Building("fountain", "decoration", "Shop") +
      "oak.type = scenery\noak.blocksX = 1\noak.blocksY = 1\noak.surface = Grass\noak.weight = 2\n" +
      Building("tower", "landmark", "Shop") + Building("houseB", "residential", "Chest") +
      Building("clinic", "community", "Shop")));
  EXPECT_EQ(Keys(catalogue.list.AllGridTileProperties()),
            (std::vector<std::string>{"currenciesTraderBuilding", "buySign", "oak", "road", "portalA", "shopA", "clinic",
                                      "fountain", "tower", "houseA", "houseB", "expansionChest"}));
  EXPECT_EQ(Keys(catalogue.list.GetAllBuildingProperties()),
            (std::vector<std::string>{"shopA", "clinic", "fountain", "tower", "houseA", "houseB"}));
  // The special tiles are a subset in the same order; the sign, the road, scenery, buildings and
  // the chest are not among them.
  EXPECT_EQ(Keys(catalogue.list.AllSpecialGridTileProperties()),
            (std::vector<std::string>{"currenciesTraderBuilding", "portalA"}));
  EXPECT_EQ(catalogue.list.GetSpecialGridTileProperties("portalA")->BaseKey(), "portalA");
  // A key that exists as a grid tile is still unknown to the special lookup.
  EXPECT_EQ(catalogue.list.GetSpecialGridTileProperties("houseA"), nullptr);
  EXPECT_TRUE(catalogue.list.GetGridTileProperties("oak")->IgnoreBuildableArea());
  EXPECT_FALSE(catalogue.list.GetGridTileProperties("houseA")->IgnoreBuildableArea());
  EXPECT_EQ(catalogue.list.GetGridTileProperties("oak")->Type(), "scenery");
}

// A root whose sections are given as a list, so two of them can share a base key as no file can.
class SectionListRoot final : public IPropertyDictionary, public IPropertyDictionaryRoot {
 public:
  // Keeps the pointers without owning the sections, so these have to outlive the root.
  explicit SectionListRoot(std::vector<const IPropertyDictionary*> sections) : _sections(std::move(sections)) {}
  const std::string& BaseKey() const override { return _baseKey; }
  const std::optional<std::string>& Type() const override { return _type; }
  using IPropertyDictionary::GetNestedPropertyDictionary;
  // Gives the first section with the key, so for twins the later one cannot be reached this way. A
  // missing key throws with the same text that AMissingFixedSectionFails expects from a parsed
  // root.
  const IPropertyDictionary& GetNestedPropertyDictionary(std::string_view baseKey) const override {
    for (const IPropertyDictionary* section : _sections) {
      if (section->BaseKey() == baseKey) return *section;
    }
    throw PropertiesException("Nested property dictionary does not exist '" + std::string(baseKey) + "'");
  }
  const IPropertyDictionary& GetPropertyDictionary(std::string_view baseKey) const override {
    return GetNestedPropertyDictionary(baseKey);
  }
  // The root has sections but no properties of its own, so the queries say no and PropertyText
  // throws.
  bool HasProperty(std::string_view) const override { return false; }
  bool HasNestedProperties(std::string_view) const override { return false; }
  bool HasNestedPropertyDictionary(std::string_view) const override { return false; }
  std::string GetFullKey(std::string_view key) const override { return std::string(key); }

 protected:
  const std::string& PropertyText(std::string_view key) const override {
    throw PropertiesException("Property does not exist '" + std::string(key) + "'");
  }
  const std::string* FindPropertyOverride(std::string_view) const override { return nullptr; }
  // Together with NestedAt this exposes the sections by position, which reaches both of two
  // sections that share a key.
  std::size_t NestedCount() const override { return _sections.size(); }
  const IPropertyDictionary& NestedAt(std::size_t index) const override { return *_sections[index]; }
  const IPropertyDictionary& AsPropertyDictionary() const override { return *this; }

 private:
  std::string _baseKey = "Root";
  std::optional<std::string> _type;
  std::vector<const IPropertyDictionary*> _sections;
};

// The house stands before the scenery in the section list, yet the grid lookup has to answer with
// the scenery: what counts is the order in which the catalogue adds its tiles, not the order of
// the sections.
TEST(BuildingPropertiesList, EqualBaseKeysAnswerByList) {
  auto file = PropertiesFileParser::ParsePropertyFileFormat(WithFixedTiles(""), nullptr);
  PropertyDictionary house("twin", "twin");
  PropertyDictionary scenery("twin", "twin");
  // Both sections get the same basic keys. The house needs the rarity and the scenery the weight;
  // a key that a definition does not read has no effect.
  for (const auto& [key, value] : std::vector<std::pair<std::string, std::string>>{
           {"blocksX", "1"}, {"blocksY", "1"}, {"surface", "Grass"}, {"rarity", "Common"}, {"weight", "1"}}) {
    house.AddProperty(key, value);
    scenery.AddProperty(key, value);
  }
  // Only the house needs these. Apart from people, they are the remaining keys that the
  // BuildingProperties constructor reads without a fallback, so a new required key there has to be
  // added here too.
  for (const auto& [key, value] : std::vector<std::pair<std::string, std::string>>{
           {"constructionDurationSeconds", "1"}, {"constructionCranes", "0"}, {"demolishDurationSeconds", "1"},
           {"demolishCranes", "0"}, {"stringReference", "twin"}, {"upgradeCranes", "0"}, {"tags", "[]"},
           {"hasStoep", "false"}, {"people", "[1]"}}) {
    house.AddProperty(key, value);
  }
  house.AddProperty("type", "residential");
  scenery.AddProperty("type", "scenery");
  std::vector<const IPropertyDictionary*> sections = {&house, &scenery};
  // The fixed tiles are borrowed from the parsed file, which therefore has to live as long as the
  // root built below.
  for (const char* fixed : {"currenciesTraderBuilding", "buySign", "road", "expansionChest"}) {
    sections.push_back(&file->GetPropertyDictionary(fixed));
  }
  const SectionListRoot root(sections);
  const MultiplierProperties multipliers = MultiplierProperties::CreateEmpty();
  const BuildingXpSourcesProperties xpSources(*file);
  const BuildingPropertiesList list(root, xpSources, multipliers);
  // Scenery comes first among the grid tiles; the building lookup knows only buildings.
  EXPECT_EQ(list.GetGridTileProperties("twin")->Type(), "scenery");
  EXPECT_EQ(list.GetBuildingProperties("twin")->Type(), "residential");
}

// The six buildings differ in kind and availability so that each filter has something to drop.
// Expected lists follow the catalogue order, commercial, decoration, landmark, then residential,
// and not the order of the text.
TEST(BuildingPropertiesList, Filters) {
  const Catalogue catalogue(WithFixedTiles(
      Building("both", "residential", "Shop, Chest") + Building("chestOnly", "residential", "Chest") +
      Building("nowhere", "residential", "") + Building("shop", "commercial", "Shop") +
      Building("tower", "landmark", "Shop") + Building("bench", "decoration", "Shop, KeyDeal")));
  struct FilterCase {
    BuildingAvailability availability;
    BuildingType type;
    std::vector<std::string> expected;
  };
  // Shop also finds "both" and "bench", which are offered elsewhere as well. Nowhere finds only
  // the building without an availability, not every building. AllRegularBuildings leaves out the
  // landmark, and None contains no kind, so nothing is left. The value 3 finds only the building
  // listed for Shop and Chest, as a request for several places needs all of them.
  const std::vector<FilterCase> cases = {
      {BuildingAvailability::Shop, BuildingType::AllBuildings, {"shop", "bench", "tower", "both"}},
      {BuildingAvailability::Chest, BuildingType::AllBuildings, {"both", "chestOnly"}},
      {BuildingAvailability::Nowhere, BuildingType::All, {"nowhere"}},
      {BuildingAvailability::All, BuildingType::Landmark, {"tower"}},
      {BuildingAvailability::All, BuildingType::AllRegularBuildings, {"shop", "bench", "both", "chestOnly", "nowhere"}},
      {BuildingAvailability::All, BuildingType::All, {"shop", "bench", "tower", "both", "chestOnly", "nowhere"}},
      {BuildingAvailability::All, BuildingType::None, {}},
      {static_cast<BuildingAvailability>(3), BuildingType::All, {"both"}},
  };
  for (const FilterCase& c : cases) {
    // Packs both enum values into one number, so a failure shows which case it belongs to.
    SCOPED_TRACE(static_cast<int>(c.availability) * 100 + static_cast<int>(c.type));
    EXPECT_EQ(Keys(catalogue.list.GetBuildings(c.availability, c.type)), c.expected);
  }
  // The same predicate is used with and without a place: asking for Chest drops "nowhere", while
  // the overload that takes only a predicate keeps it, since it does not look at availability.
  const auto residential = [](const BuildingProperties& b) { return b.BuildingType() == BuildingType::Residential; };
  EXPECT_EQ(Keys(catalogue.list.GetBuildings(BuildingAvailability::Chest, BuildingType::All, residential)),
            (std::vector<std::string>{"both", "chestOnly"}));
  EXPECT_EQ(Keys(catalogue.list.GetAllBuildingProperties(residential)),
            (std::vector<std::string>{"both", "chestOnly", "nowhere"}));
}

TEST(BuildingPropertiesList, KeyListsSkipUnknownKeysWithAnError) {
  const Catalogue catalogue(WithFixedTiles(Building("house1", "residential", "Shop") +
                                           Building("house2", "residential", "Shop")));
  // Has to exist before the call, or the error would be logged unseen.
  LogCapture log;
  // The vector type is written out to select the overload that takes keys. The unknown key in the
  // middle also shows that the walk goes on after an error.
  EXPECT_EQ(Keys(catalogue.list.GetAllBuildingProperties(std::vector<std::string>{"house1", "nope", "house2"})),
            (std::vector<std::string>{"house1", "house2"}));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Invalid key for BuildingProperties: 'nope'"));
  // The single lookup reports an unknown key by its null result alone.
  EXPECT_EQ(catalogue.list.GetBuildingProperties("nope"), nullptr);
  EXPECT_EQ(catalogue.list.GetIBuildingProperties("house2")->BaseKey(), "house2");
}

// Two kinds share Grass and one kind, dune, has two surfaces at once. It is found only under the
// exact combination: asking for Sand alone or for the wider AnyTypeOfLand gives no group.
TEST(BuildingPropertiesList, SceneryIsGroupedByItsExactSurface) {
  std::string scenery;
  for (const auto& [key, surface] : std::vector<std::pair<std::string, std::string>>{
           {"oak", "Grass"}, {"palm", "Beach"}, {"birch", "Grass"}, {"dune", "Beach, Sand"}}) {
    scenery += key + ".type = scenery\n" + key + ".blocksX = 1\n" + key + ".blocksY = 1\n" + key +
               ".surface = " + surface + "\n" + key + ".weight = 1.5\n";
  }
  const Catalogue catalogue(WithFixedTiles(scenery));
  EXPECT_EQ(Keys(catalogue.list.SceneryPropertiesList()), (std::vector<std::string>{"oak", "palm", "birch", "dune"}));
  // An assertion and not an expectation, so that a null result ends the test before the next line
  // dereferences it.
  ASSERT_NE(catalogue.list.TryGetSceneryProperties(SurfaceType::Grass), nullptr);
  EXPECT_EQ(catalogue.list.TryGetSceneryProperties(SurfaceType::Grass)->Count(), 2);
  EXPECT_EQ(catalogue.list.TryGetSceneryProperties(static_cast<SurfaceType>(10))->Count(), 1);
  EXPECT_EQ(catalogue.list.TryGetSceneryProperties(SurfaceType::AnyTypeOfLand), nullptr);
  EXPECT_EQ(catalogue.list.TryGetSceneryProperties(SurfaceType::Sand), nullptr);
}

// Drops one fixed section at a time from an otherwise complete text, so the message must name
// exactly that section.
TEST(BuildingPropertiesList, AMissingFixedSectionFails) {
  for (const std::string section : {"currenciesTraderBuilding", "buySign", "road", "expansionChest"}) {
    SCOPED_TRACE(section);
    std::string text = WithFixedTiles("");
    std::string kept;
    // Goes through the text line by line, each line keeping its line break. This relies on the
    // text ending with one: otherwise find would give npos, and end + 1 would wrap to 0 and
    // restart the walk.
    for (std::size_t start = 0; start < text.size();) {
      const std::size_t end = text.find('\n', start);
      const std::string line = text.substr(start, end - start + 1);
      // The dot belongs to the prefix, so for "road" only keys of that section go, not keys of a
      // section whose name merely begins the same way.
      if (!line.starts_with(section + ".")) kept += line;
      start = end + 1;
    }
    try {
      Catalogue catalogue(kept);
      // Reached only if the constructor did not throw. It leaves the test at once, so the
      // remaining sections are not tried.
      FAIL();
    } catch (const PropertiesException& e) {
      EXPECT_EQ(e.what(), "Nested property dictionary does not exist '" + section + "'");
    }
  }
}

// Residential multipliers touch the house and not the commercial shop. Timed rewards of 1 and 3
// times 1.5 are 1.5 and 4.5 and round up to 2 and 5. The instant reward of 2 times 0.2 is 0.4 and
// rounds up to 1, so a small multiplier does not wipe out a reward. The shop keeps 1 and 3.
TEST(BuildingPropertiesList, UpgradeRewardsTakeTheKindsMultipliers) {
  auto root = PropertiesFileParser::ParsePropertyFileFormat(
      WithFixedTiles(Building("house", "residential", "Shop",
                              "house.rewardSilverKeys = [1,3]\nhouse.rewardGoldKeys = [2]\n") +
                     Building("shop", "commercial", "Shop", "shop.rewardSilverKeys = [1,3]\n") +
                     "multipliers.Residential_TimedUpgradeReward = 1.5\n"
                     "multipliers.Residential_InstantUpgradeReward = 0.2\n"),
      nullptr);
  const MultiplierProperties multipliers(*root);
  const BuildingXpSourcesProperties xpSources(*root);
  const BuildingPropertiesList list(*root, xpSources, multipliers);
  const BuildingProperties& house = *list.GetBuildingProperties("house");
  EXPECT_EQ(house.TimedUpgradeRewards(), (std::vector<Currency>{Currency("SilverKey", 2), Currency("SilverKey", 5)}));
  EXPECT_EQ(house.InstantUpgradeRewards(), (std::vector<Currency>{Currency("GoldKey", 1)}));
  EXPECT_EQ(list.GetBuildingProperties("shop")->TimedUpgradeRewards(),
            (std::vector<Currency>{Currency("SilverKey", 1), Currency("SilverKey", 3)}));
  // The construction reward has no multiplier and stays at the 5 from the section.
  EXPECT_EQ(house.ConstructionReward(), Currency("XP", 5));
  // The reward is the same in both calls; only the way of obtaining decides whether the experience
  // is given.
  EXPECT_TRUE(house.CanReceiveConstructionReward(BuildingObtainSource::ShopCash));
  EXPECT_FALSE(house.CanReceiveConstructionReward(BuildingObtainSource::CheatMenu));
}

// The offers are parsed from a text of their own and meet the catalogue only through base keys, as
// any balance section that names buildings would.
TEST(BuildingPropertyDictionaryExtensions, BuildingReferences) {
  const Catalogue catalogue(WithFixedTiles(Building("house", "residential", "Shop") +
                                           Building("shop", "commercial", "Shop")));
  // In "amounts" house appears twice and shop has a count of 0, which adds no entry. In "odd" the
  // last building lacks its count. In "tooMany" the count is one above the allowed 1000.
  auto offers = PropertiesFileParser::ParsePropertyFileFormat(
      "offer.building = house\noffer.missing = castle\noffer.list = [house,shop]\noffer.badList = [house,castle]\n"
      "offer.amounts = house,3,shop,0,house,2\noffer.odd = house,1,shop\noffer.unknown = castle,1\n"
      "offer.tooMany = house,1001\n",
      nullptr);
  const IPropertyDictionary& offer = offers->GetPropertyDictionary("offer");
  using X = BuildingPropertyDictionaryExtensions;
  const BuildingPropertiesList& list = catalogue.list;
  EXPECT_EQ(X::GetBuildingProperties(offer, list, "building").BaseKey(), "house");
  // The optional readers turn an absent key into null or an empty list instead of an exception.
  EXPECT_EQ(X::GetOptionalBuildingProperties(offer, list, "none"), nullptr);
  EXPECT_EQ(Keys(X::GetBuildingPropertiesList(offer, list, "list")), (std::vector<std::string>{"house", "shop"}));
  EXPECT_TRUE(X::GetOptionalBuildingPropertiesList(offer, list, "none").empty());
  // A count given twice is the later count, as in any currency set.
  EXPECT_EQ(Keys(X::GetBuildingPropertiesAmountList(offer, list, "amounts")),
            (std::vector<std::string>{"house", "house"}));
  // The variant that returns interfaces expands the counts in the same way, so it also gives two
  // entries.
  EXPECT_EQ(X::GetIBuildingPropertiesAmountList(offer, list, "amounts").size(), 2u);

  // The read functions capture the offer and the list by reference and are called only inside this
  // test, while both are alive.
  struct FailureCase {
    std::function<void()> read;
    std::string message;
  };
  LogCapture log;
  // A list with an unknown building is reported with its whole text, so the message also shows
  // house, which does exist. The two amount readers differ for an unknown building only in the
  // type they name.
  const std::vector<FailureCase> failures = {
      {[&] { X::GetBuildingProperties(offer, list, "missing"); },
       "Building base key for property key 'offer.missing' does not exist: 'castle'."},
      {[&] { X::GetBuildingPropertiesList(offer, list, "badList"); },
       "Building base key list for property key 'offer.badList' contains invalid building keys: house,castle"},
      {[&] { X::GetBuildingPropertiesAmountList(offer, list, "odd"); }, "Failed to parse property key 'offer.odd'"},
      {[&] { X::GetBuildingPropertiesAmountList(offer, list, "unknown"); },
       "Couldn't find BuildingProperties for Building base key 'castle'"},
      {[&] { X::GetIBuildingPropertiesAmountList(offer, list, "unknown"); },
       "Couldn't find IBuildingProperties for Building base key 'castle'"},
      {[&] { X::GetBuildingPropertiesAmountList(offer, list, "tooMany"); },
       "Building amount for property key 'offer.tooMany' is too large: 'house' 1001 times, at most 1000 are allowed."},
  };
  for (const FailureCase& c : failures) {
    SCOPED_TRACE(c.message);
    try {
      c.read();
      FAIL();
    } catch (const PropertiesException& e) {
      EXPECT_EQ(e.what(), c.message);
    }
  }
  // what() gives only the outermost message, as the loop above checked, while Describe joins it
  // with its causes, outermost first. There is no FAIL here because that loop has already shown
  // that this read throws.
  try {
    X::GetBuildingPropertiesAmountList(offer, list, "odd");
  } catch (const PropertiesException& e) {
    EXPECT_EQ(PropertiesException::Describe(e),
              "Failed to parse property key 'offer.odd' ---> Failed to parse 'house,1,shop' to type 'Currencies' ---> "
              "Input string 'house,1,shop' does not contain an even amount of entries.");
  }
}

TEST(BuildingPropertiesList, TheExpansionChestNamesCatalogueBuildings) {
  std::string text = WithFixedTiles(Building("bench", "decoration", "Shop"));
  // The 38 is the length of the text searched for, so both have to change together. If the fixed
  // sections no longer contained that line, find would give npos and replace would throw, ending
  // the test with an error instead of testing the wrong text.
  text.replace(text.find("expansionChest.buildingRewards = empty"), 38, "expansionChest.buildingRewards = bench,3");
  const Catalogue catalogue(text);
  // Asks for one type and gets a chest of another, which shows that the argument does not select
  // the chest.
  const ExpansionChestProperties& chest = catalogue.list.GetExpansionChestProperties(ExpansionChestType::EndReward);
  EXPECT_EQ(chest.ExpansionChestType(), ExpansionChestType::Type1);
  // A count of 3 becomes three entries of the same building. That bench is found at all depends on
  // the catalogue building the chest after its buildings.
  EXPECT_EQ(Keys(chest.BuildingRewards()), (std::vector<std::string>{"bench", "bench", "bench"}));
  // Asserted first, because the lines below index the element.
  ASSERT_EQ(chest.CurrencyRewards().size(), 1u);
  EXPECT_EQ(chest.CurrencyRewards()[0].first, CurrencyType::Cash);
  EXPECT_EQ(chest.CurrencyRewards()[0].second, Range<std::int32_t>(10, 10));
}

}  // namespace
}  // namespace isle
