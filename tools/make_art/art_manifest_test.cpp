// The shipped pictures cover what the game looks up: every grid tile template the balance data
// names and its accessory variants, every surface kind, every road layer on every surface it can
// lie on, every road type and currency kind, the icons of the interface, and every picture, style
// and text the asset collections name; and every manifest entry points into a picture that exists.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "src/buildings/accessories/building_accessories_properties.h"
#include "src/buildings/properties/building_enums.h"
#include "src/buildings/properties/building_properties_list.h"
#include "src/buildings/properties/road_properties.h"
#include "src/citylife/roads/road_enum_extensions.h"
#include "src/citylife/roads/road_type.h"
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
  static_assert(static_cast<std::size_t>(RoadLayerType::WoodBridge) + 1 == std::extent_v<decltype(layers)>,
                "a road layer is missing here");
  for (const Layer& layer : layers) {
    for (SurfaceType s : SurfaceTypeExtensions::BaseSurfaceTypes) {
      const bool land = SurfaceTypeExtensions::IsLand(s);
      if (!(land ? layer.land : layer.water)) continue;
      for (int i = 0; i < 16; ++i) ExpectPicture("roads/" + std::string(layer.name) + "/" + std::string(NameOf(s)) + "/" + std::to_string(i));
    }
  }
  // Every road type has its icon for menus and rewards.
  for (RoadType type : RoadEnumExtensions::BaseRoadTypes()) ExpectPicture("road_icons/" + std::string(NameOf(type)));
}

TEST_F(ArtManifest, EveryCurrencyKindHasItsIconsAndFlipBook) {
  for (const auto& entry : EnumNames<CurrencyType>::kValues) {
    const std::string name(entry.name);
    ExpectPicture("currencies/" + name + "_default");
    ExpectPicture("currencies/" + name + "_special");
    for (int i = 0; i < 8; ++i) ExpectPicture("currencies/" + name + "_frames_" + std::to_string(i));
  }
}

// What the interface shows besides the balance data's objects: the crane, experience, lock, timer and
// warning icons, a button of every colour and size, windows, frames, badges and progress bars.
TEST_F(ArtManifest, TheInterfaceHasItsIconsButtonsFramesAndBars) {
  for (const char* icon : {"crane", "experience", "lock", "timer", "warning", "check", "close", "info", "plus"}) {
    ExpectPicture("icons/" + std::string(icon));
  }
  for (const char* size : {"RectangleLarge_", "RectangleSmall_"}) {
    for (const char* colour : {"Green", "Red", "Blue", "Gold", "Gray", "Orange", "Purple", "Sky", "BlueGray", "White"}) {
      ExpectPicture("ui/buttons/" + std::string(size) + colour);
    }
  }
  // The statistics buildings show, and a frame for every surface a building can stand on.
  for (const auto& property : EnumNames<BuildingProperty>::kValues) ExpectPicture("properties/" + std::string(property.name));
  for (const std::string& s : SurfaceNames(false)) ExpectPicture("ui/frames/Surface_" + s);
  for (const char* key : {"ui/windows/Square_White", "ui/frames/Currency_Generic", "ui/badges/new", "ui/panels/cream",
                          "ui/progress_bars/Default_Green_background", "ui/progress_bars/Default_Green_fill",
                          "ui/modal_background", "ui/tooltip", "ui/balloon", "ui/balloon_tail", "grid_tile_icons/BuildingLevelBalloon"}) {
    ExpectPicture(key);
  }
}

std::set<std::string> TranslationKeys(const std::filesystem::path& file) {
  std::set<std::string> keys;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    const std::size_t equals = line.find(" = ");
    if (equals != std::string::npos && !line.starts_with('#')) keys.insert(line.substr(0, equals));
  }
  return keys;
}

// Every currency's look in the collection: its pictures, its frame and button styles, and its names
// and pack titles in every language offered.
TEST_F(ArtManifest, EveryCurrencyLookInTheCollectionResolves) {
  std::ifstream in(std::filesystem::path(ISLE_DATA_DIR) / "asset_collections" / "currency_sprites.json");
  ASSERT_TRUE(in);
  const nlohmann::json collection = nlohmann::json::parse(in);
  std::map<std::string, nlohmann::json> looks;
  for (const nlohmann::json& entry : collection.at("entries")) looks[entry.at("key").get<std::string>()] = entry.at("value");
  std::vector<std::string> textKeys;
  for (const auto& type : EnumNames<CurrencyType>::kValues) {
    if (type.value == CurrencyType::Unknown) continue;
    const auto found = looks.find(std::string(type.name));
    if (found == looks.end()) {
      ADD_FAILURE() << "no look for " << type.name;
      continue;
    }
    const nlohmann::json& look = found->second;
    ExpectPicture(look.at("defaultSprite").get<std::string>());
    ExpectPicture(look.at("specialSprite").get<std::string>());
    EXPECT_EQ(look.at("animatedSprites").size(), 8u) << type.name;
    for (const nlohmann::json& frame : look.at("animatedSprites")) ExpectPicture(frame.get<std::string>());
    ExpectPicture("ui/frames/" + look.at("frameStyle").get<std::string>());
    ExpectPicture("ui/buttons/" + look.at("largeButton").at("style").get<std::string>());
    ExpectPicture("ui/buttons/" + look.at("smallButton").at("style").get<std::string>());
    textKeys.push_back(look.at("singular").get<std::string>());
    textKeys.push_back(look.at("plural").get<std::string>());
    for (const nlohmann::json& pack : look.value("packs", nlohmann::json::array())) {
      ExpectPicture(pack.at("sprite").get<std::string>());
      textKeys.push_back(pack.at("title").get<std::string>());
    }
  }
  EXPECT_FALSE(looks.at("Cash").value("packs", nlohmann::json::array()).empty());
  EXPECT_FALSE(looks.at("Gold").value("packs", nlohmann::json::array()).empty());
  int languages = 0;
  for (const auto& file : std::filesystem::directory_iterator(std::filesystem::path(ISLE_DATA_DIR) / "Localization")) {
    if (file.path().extension() != ".txt") continue;
    ++languages;
    const std::set<std::string> keys = TranslationKeys(file.path());
    for (const std::string& key : textKeys) EXPECT_TRUE(keys.contains(key)) << file.path().filename() << " lacks " << key;
  }
  EXPECT_EQ(languages, 25);
}

// Any text in a collection, particle, clip or style file that looks like a picture key (it starts with
// the name of a picture group) must be one.
TEST_F(ArtManifest, EveryPictureTheCollectionsNameExists) {
  std::set<std::string> groups;
  for (const auto& [key, e] : Pictures().items()) groups.insert(key.substr(0, key.find('/') + 1));
  int named = 0;
  std::function<void(const nlohmann::json&, const std::string&)> walk = [&](const nlohmann::json& value,
                                                                            const std::string& where) {
    if (value.is_string()) {
      const std::string& text = value.get_ref<const std::string&>();
      const std::size_t slash = text.find('/');
      if (slash == std::string::npos || !groups.contains(text.substr(0, slash + 1))) return;
      ++named;
      // A family of pictures may be named by the keys' common start ("ui/cinematic/plane_event" for its corners,
      // "roads/Road/Grass" for the sixteen shapes of a road layer).
      const bool family = std::any_of(Pictures().items().begin(), Pictures().items().end(), [&](const auto& item) {
        return item.key().starts_with(text + "_") || item.key().starts_with(text + "/");
      });
      EXPECT_TRUE(Pictures().contains(text) || family) << where << " names the missing picture " << text;
    } else if (value.is_structured()) {
      for (const auto& item : value) walk(item, where);
    }
  };
  for (const char* folder : {"asset_collections", "particles", "animations/clips", "ui"}) {
    for (const auto& file : std::filesystem::directory_iterator(std::filesystem::path(ISLE_DATA_DIR) / folder)) {
      if (file.path().extension() != ".json") continue;
      std::ifstream in(file.path());
      walk(nlohmann::json::parse(in), file.path().filename().string());
    }
  }
  EXPECT_GT(named, 200);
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
