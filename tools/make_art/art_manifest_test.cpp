// The shipped pictures cover what the game looks up: every grid tile template the balance data
// names and its accessory variants, every surface kind, every road layer on every surface it can
// lie on, and every currency kind; and every manifest entry points into a picture that exists.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "src/buildings/accessories/building_accessories_properties.h"
#include "src/buildings/properties/building_properties_list.h"
#include "src/buildings/properties/road_properties.h"
#include "src/core/feature_flags/building_xp_sources_properties.h"
#include "src/core/feature_flags/multiplier_properties.h"
#include "src/economy/currencies/currency_type.h"
#include "src/grid/surface_type.h"
#include "src/storage/properties/parsing/properties_file_parser.h"
#include "src/storage/properties/property_dictionary/property_dictionary.h"

namespace isle {
namespace {

const std::filesystem::path kPictures = std::filesystem::path(ISLE_DATA_DIR) / "pictures";

nlohmann::json LoadManifest() {
  std::ifstream in(kPictures / "manifest.json");
  EXPECT_TRUE(in) << "data/pictures/manifest.json is missing; run make_art";
  return in ? nlohmann::json::parse(in) : nlohmann::json::object();
}

struct Balance {
  LoadedProperties loaded = PropertiesFileParser::LoadProperties("Properties/raxo.objects.properties", nullptr);
  MultiplierProperties multipliers{*loaded.root};
  BuildingXpSourcesProperties xpSources{*loaded.root};
  BuildingPropertiesList buildings{*loaded.root, xpSources, multipliers};
};

class ArtManifest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    manifest = new nlohmann::json(LoadManifest());
    balance = new Balance();
  }
  static void TearDownTestSuite() {
    delete manifest;
    delete balance;
  }
  static const nlohmann::json& Pictures() { return manifest->at("pictures"); }
  static void ExpectPicture(const std::string& key) { EXPECT_TRUE(Pictures().contains(key)) << "no picture " << key; }

  static nlohmann::json* manifest;
  static Balance* balance;
};

nlohmann::json* ArtManifest::manifest = nullptr;
Balance* ArtManifest::balance = nullptr;

std::vector<std::string> SurfaceNames(bool landOnly) {
  std::vector<std::string> names;
  for (SurfaceType s : SurfaceTypeExtensions::BaseSurfaceTypes) {
    if (!landOnly || SurfaceTypeExtensions::IsLand(s)) names.emplace_back(NameOf(s));
  }
  return names;
}

TEST_F(ArtManifest, EveryGridTileTemplateHasItsPictureAndAccessories) {
  const BuildingAccessoriesProperties accessories(*balance->loaded.root, balance->buildings.GetAllIBuildingProperties());
  int templates = 0;
  for (const GridTileProperties* tile : balance->buildings.AllGridTileProperties()) {
    // Roads are drawn from the road layer sheets.
    if (tile->BaseKey() == balance->buildings.RoadProperties().BaseKey()) continue;
    ExpectPicture("buildings/" + tile->PrefabName());
    ++templates;
    for (int i = 0; i < accessories.GetAccessoryGroupCount(tile->PrefabName()); ++i) {
      ExpectPicture("buildings/" + tile->PrefabName() + "_accessory_" + std::to_string(i));
    }
  }
  EXPECT_GT(templates, 0);
}

TEST_F(ArtManifest, EverySurfaceKindHasGroundSidewalksFencesAndBorders) {
  for (const std::string& s : SurfaceNames(false)) {
    for (int v = 0; v < 4; ++v) ExpectPicture("ground/" + s + "_" + std::to_string(v));
    for (int i = 0; i < 16; ++i) ExpectPicture("stoeps/" + s + "/" + std::to_string(i));
    for (const char* side : {"NE", "SE", "SW", "NW"}) {
      ExpectPicture("perimeter/" + s + "_" + side);
      ExpectPicture("ground/Water_shallows_" + std::string(side));
    }
    ExpectPicture("surface_icons/" + s);
  }
  for (const std::string& s : SurfaceNames(true)) {
    for (const char* side : {"NE", "SE", "SW", "NW"}) {
      ExpectPicture("ground/" + s + "_shore_" + side);
      ExpectPicture("ground/" + s + "_fringe_" + side);
    }
  }
}

// The road layer pictures and the surfaces each can lie on: a road or a one-way road on land, a
// path or a river anywhere, a one-way river on water; crossings and concrete bridges carry roads,
// wooden bridges paths.
TEST_F(ArtManifest, EveryRoadLayerHasSixteenShapesOnEverySurfaceItCanLieOn) {
  struct Layer {
    const char* name;
    bool land, water;
  };
  const Layer layers[] = {{"Road", true, false},     {"OneWayRoad", true, false},     {"Path", true, true},
                          {"River", true, true},     {"OneWayRiver", false, true},    {"Crossing", true, false},
                          {"ConcreteBridge", true, false}, {"WoodBridge", true, true}};
  for (const Layer& layer : layers) {
    for (SurfaceType s : SurfaceTypeExtensions::BaseSurfaceTypes) {
      const bool land = SurfaceTypeExtensions::IsLand(s);
      if (!(land ? layer.land : layer.water)) continue;
      for (int i = 0; i < 16; ++i) ExpectPicture("roads/" + std::string(layer.name) + "/" + std::string(NameOf(s)) + "/" + std::to_string(i));
    }
  }
  for (const char* type : {"Road", "Path", "River", "OneWayRoad", "OneWayRiver"}) ExpectPicture("road_icons/" + std::string(type));
}

TEST_F(ArtManifest, EveryCurrencyKindHasItsIconsAndFlipBook) {
  for (const auto& entry : EnumNames<CurrencyType>::kValues) {
    const std::string name(entry.name);
    ExpectPicture("currencies/" + name + "_default");
    ExpectPicture("currencies/" + name + "_special");
    for (int i = 0; i < 8; ++i) ExpectPicture("currencies/" + name + "_frames_" + std::to_string(i));
  }
}

// Width and height from a PNG's header.
bool PngSize(const std::filesystem::path& path, std::uint32_t& w, std::uint32_t& h) {
  std::ifstream in(path, std::ios::binary);
  std::array<unsigned char, 24> head{};
  if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return false;
  if (head[0] != 0x89 || head[1] != 'P' || head[2] != 'N' || head[3] != 'G') return false;
  w = (head[16] << 24) | (head[17] << 16) | (head[18] << 8) | head[19];
  h = (head[20] << 24) | (head[21] << 16) | (head[22] << 8) | head[23];
  return true;
}

TEST_F(ArtManifest, EveryEntryLiesInsideAPictureThatExists) {
  ASSERT_FALSE(Pictures().empty());
  for (const auto& [key, e] : Pictures().items()) {
    std::uint32_t w = 0, h = 0;
    const std::filesystem::path file = kPictures / e.at("file").get<std::string>();
    ASSERT_TRUE(PngSize(file, w, h)) << key << ": cannot read " << file;
    const auto rect = e.at("rect").get<std::array<int, 4>>();
    EXPECT_TRUE(rect[0] >= 0 && rect[1] >= 0 && rect[2] > 0 && rect[3] > 0 && rect[0] + rect[2] <= static_cast<int>(w) &&
                rect[1] + rect[3] <= static_cast<int>(h))
        << key;
    const auto pivot = e.at("pivot").get<std::array<double, 2>>();
    EXPECT_TRUE(pivot[0] >= 0 && pivot[0] <= 1 && pivot[1] >= 0 && pivot[1] <= 1) << key;
    if (e.contains("border")) {
      const auto b = e.at("border").get<std::array<int, 4>>();
      EXPECT_TRUE(b[0] + b[2] <= rect[2] && b[1] + b[3] <= rect[3]) << key << ": border wider than the picture";
    }
  }
}

}  // namespace
}  // namespace isle
