// The world map's layout file (data/ui/world_map.json): the markers' places and looks, the dotted
// paths and the camera's sea colour. A missing or malformed field keeps its default.
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/vector.h"
#include "engine/render/color.h"
#include "src/grid/island/island_id.h"

namespace isle {

struct WorldMapStyle {
  static constexpr std::string_view AssetPath = "ui/world_map.json";

  struct Map {
    engine::Color seaColor{0.31f, 0.70f, 0.88f, 1};
    float cameraDepth = 5;
    // Far from the islands' own scene, which the map's camera must not see.
    float originX = 40000;
    float boundsMargin = 120;
  } map;
  struct Marker {
    float iconSize = 300;
    int nameFontSize = 36;
    float nameOffset = -150;
    float lockSize = 96;
    engine::Vector2 lockOffset{100, 90};
    float levelSize = 110;
    int levelFontSize = 36;
    int percentageFontSize = 30;
    float percentageOffset = -196;
    // The running unlock's bar and time left, over the bottom of the island's picture.
    float progressOffset = -96;
    float progressScale = 1.6f;
  } marker;
  struct Path {
    engine::Color color{1, 1, 1, 0.8f};
    float thickness = 8;
    int dash = 22;
    int gap = 16;
    float scrollSpeed = 18;
    int resolution = 16;
  } path;
  // In the marker array's order.
  std::vector<std::pair<IslandId, engine::Vector2>> islands;

  static WorldMapStyle Load();
};

}  // namespace isle
