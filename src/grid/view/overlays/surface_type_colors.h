// The colour of each kind of ground in the building overlays, from data/ui/surface_type_colors.json.
#pragma once

#include <map>
#include <string_view>

#include "engine/render/color.h"
#include "src/grid/surface_type.h"

namespace isle {

class SurfaceTypeColors {
 public:
  static constexpr std::string_view AssetPath = "ui/surface_type_colors.json";

  SurfaceTypeColors() = default;
  explicit SurfaceTypeColors(std::map<SurfaceType, engine::Color> colors) : _lookup(std::move(colors)) {}

  // A missing or broken file is logged and gives an empty table; a broken entry is logged and skipped.
  static SurfaceTypeColors Load();
  static SurfaceTypeColors Parse(std::string_view text);

  // A kind without an entry is logged and shows magenta.
  engine::Color GetColor(SurfaceType surfaceType) const;

 private:
  std::map<SurfaceType, engine::Color> _lookup;
};

}  // namespace isle
