// The fence pictures of one surface kind, one per tile side, and the collection of them by surface.
// The pictures are "perimeter/<Surface>_<Side>"; a surface without its own fence borrows the grass one.
#pragma once

#include <map>
#include <string>

#include "engine/render/sprite.h"
#include "src/foundations/geometry/direction.h"
#include "src/grid/surface_type.h"

namespace isle {

class ExpansionPerimeterSettings {
 public:
  ExpansionPerimeterSettings() = default;
  ExpansionPerimeterSettings(engine::Sprite northEast, engine::Sprite northWest, engine::Sprite southEast,
                             engine::Sprite southWest)
      : _northEast(std::move(northEast)),
        _northWest(std::move(northWest)),
        _southEast(std::move(southEast)),
        _southWest(std::move(southWest)) {}

  // The picture of one ordinal side; none for any other value.
  const engine::Sprite* GetAsset(Direction direction) const;

 private:
  engine::Sprite _northEast;
  engine::Sprite _northWest;
  engine::Sprite _southEast;
  engine::Sprite _southWest;
};

class ExpansionPerimeterAssetCollection {
 public:
  // The fences of every single surface kind from the shipped pictures.
  static ExpansionPerimeterAssetCollection Load();
  static std::string PictureKey(SurfaceType surfaceType, Direction direction);

  void Add(SurfaceType surfaceType, ExpansionPerimeterSettings settings) { _settings[surfaceType] = std::move(settings); }
  // Null only when the collection holds no grass fence either.
  const ExpansionPerimeterSettings* Get(SurfaceType surfaceType) const;

 private:
  std::map<SurfaceType, ExpansionPerimeterSettings> _settings;
};

}  // namespace isle
