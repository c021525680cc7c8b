// The templates of the icons above world objects, by type, and their layout numbers from
// data/ui/grid_tile_icons.json (a missing or broken entry keeps its default and is reported).
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "src/gui/grid_tile_icons/grid_tile_icon_type.h"

namespace engine {
class Transform;
}

namespace isle {

class GridTileIcon;

struct GridTileIconStyle {
  static constexpr std::string_view AssetPath = "ui/grid_tile_icons.json";

  float iconSize = 64;
  float raise = 4;
  float showSeconds = 0.18f;
  float bannerWidth = 128;
  float bannerHeight = 64;
  float bannerOpeningSeconds = 0.5f;
  float progressWidth = 96;
  float progressHeight = 20;
  std::string progressBar = "Building_Blue";
  int timerFontSize = 24;
  int labelFontSize = 30;
  float profitIconSize = 40;
  float profitNotFullAlpha = 0.82f;
  std::string picturePrefix = "grid_tile_icons/";

  static GridTileIconStyle Load();
  static GridTileIconStyle Parse(std::string_view text);
};

class GridTileIconAssetCollection {
 public:
  using Template = std::function<GridTileIcon*(engine::Transform* parent)>;

  // Every type with its standard template.
  explicit GridTileIconAssetCollection(GridTileIconStyle style);
  // The templates refer to the collection's own style.
  GridTileIconAssetCollection(const GridTileIconAssetCollection&) = delete;
  GridTileIconAssetCollection& operator=(const GridTileIconAssetCollection&) = delete;

  void SetTemplate(GridTileIconType type, Template iconTemplate);
  // Null for a type without a template.
  GridTileIcon* Instantiate(GridTileIconType type, engine::Transform* parent) const;
  const GridTileIconStyle& Style() const { return _style; }

 private:
  GridTileIconStyle _style;
  std::array<Template, GridTileIconTypeCount> _templates;
};

}  // namespace isle
