/*
 * Reads the layout JSON into a style that already holds its defaults, so a missing or unreadable
 * file yields a warning and a usable style. Fields are read section by section, then the island
 * positions, and a default row is laid out if no position was accepted.
 */
#include "src/backend/world_map/world_map_style.h"

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "src/foundations/utilities/enum_by_name.h"
#include "src/gui/layout/style_reader.h"

namespace isle {

namespace {

using nlohmann::json;

// Returns a reference, so the empty object is static; a local one would dangle. A missing section
// reads as empty, but one of another type is passed on as it is, hence the is_object test on the
// islands.
const json& Section(const json& root, const char* name) {
  static const json empty = json::object();
  return root.contains(name) ? root[name] : empty;
}

std::string Prefix(const char* section) { return "[WorldMapStyle] " + std::string(section) + "."; }

}  // namespace

WorldMapStyle WorldMapStyle::Load() {
  WorldMapStyle style;
  const std::optional<std::string> text = engine::Resources::LoadText(AssetPath);
  // Parsing with exceptions off gives a discarded value for malformed text, and a file that did
  // not load gives null. Neither is an object, so one test covers both.
  const json root = text ? json::parse(*text, nullptr, false) : json();
  if (!root.is_object()) {
    engine::Log::Warning("[WorldMapStyle] " + std::string(AssetPath) + " is missing or not a JSON object; the defaults are used.");
  } else {
    StyleReader m(Section(root, "map"), Prefix("map"));
    m.Colour("seaColor", style.map.seaColor);
    m.Number("cameraDepth", style.map.cameraDepth, -100, 100);
    m.Number("originX", style.map.originX, -100000, 100000);
    m.Number("boundsMargin", style.map.boundsMargin, 0, 5000);
    StyleReader k(Section(root, "marker"), Prefix("marker"));
    k.Number("iconSize", style.marker.iconSize, 10, 2000);
    k.Integer("nameFontSize", style.marker.nameFontSize, 8, 60);
    k.Number("nameOffset", style.marker.nameOffset, -2000, 2000);
    k.Number("lockSize", style.marker.lockSize, 0, 1000);
    k.Pair("lockOffset", style.marker.lockOffset);
    k.Number("levelSize", style.marker.levelSize, 0, 1000);
    k.Integer("levelFontSize", style.marker.levelFontSize, 8, 60);
    k.Integer("percentageFontSize", style.marker.percentageFontSize, 8, 60);
    k.Number("percentageOffset", style.marker.percentageOffset, -2000, 2000);
    k.Number("progressOffset", style.marker.progressOffset, -2000, 2000);
    k.Number("progressScale", style.marker.progressScale, 0.1, 10);
    StyleReader p(Section(root, "path"), Prefix("path"));
    p.Colour("color", style.path.color);
    p.Number("thickness", style.path.thickness, 0, 200);
    p.Integer("dash", style.path.dash, 0, 1000);
    p.Integer("gap", style.path.gap, 0, 1000);
    p.Number("scrollSpeed", style.path.scrollSpeed, 0, 1000);
    p.Integer("resolution", style.path.resolution, 1, 100);
    const json& islands = Section(root, "islands");
    if (islands.is_object()) {
      for (const auto& [name, value] : islands.items()) {
        const std::optional<IslandId> id = EnumByName<IslandId>(name);
        const bool pair = value.is_array() && value.size() == 2 && value[0].is_number() && value[1].is_number();
        // The id is tested before it is dereferenced, and the pair check makes sure both
        // get<float> calls below meet numbers. A bad entry drops only itself.
        if (!id || !IslandEnumExtensions::IsRegularIsland(*id) || !pair) {
          engine::Log::Warning("[WorldMapStyle] islands." + name + " is not a regular island with a position; it is left out.");
          continue;
        }
        style.islands.emplace_back(*id, engine::Vector2{value[0].get<float>(), value[1].get<float>()});
      }
    }
  }
  // Runs after both branches, so it also covers a file whose entries were all rejected. The
  // islands stand at x = 0, 450, 900 and so on, leaving 150 between default markers of 300.
  if (style.islands.empty()) {
    float x = 0;
    for (IslandId id : IslandEnumExtensions::AllRegularIslandIds) {
      style.islands.emplace_back(id, engine::Vector2{x, 0});
      x += 450;
    }
  }
  return style;
}

}  // namespace isle
