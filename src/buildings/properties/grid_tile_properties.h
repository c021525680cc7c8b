// The part of every tile definition read from its balance section: key, picture, footprint and
// the surfaces it may stand on.
#pragma once

#include <string>
#include <string_view>

#include "src/grid/i_grid_tile_properties.h"

namespace isle {

class IPropertyDictionary;

class GridTileProperties : public virtual IGridTileProperties {
 public:
  const std::string& BaseKey() const override { return _baseKey; }
  // The type text of the balance section; empty for a section without one.
  const std::string& Type() const { return _type; }
  const std::string& PrefabName() const override { return _prefabName; }
  isle::SurfaceType SurfaceType() const override { return _surfaceType; }
  GridSize Size() const override { return _size; }
  bool IgnoreBuildableArea() const override { return _ignoreBuildableArea; }
  bool CanMirror() const override { return _canMirror; }

 protected:
  GridTileProperties(const IPropertyDictionary& dictionary, bool ignoreBuildableArea);

 private:
  std::string _baseKey;
  std::string _type;
  std::string _prefabName;
  GridSize _size;
  bool _canMirror;
  isle::SurfaceType _surfaceType;
  bool _ignoreBuildableArea;
};

}  // namespace isle
