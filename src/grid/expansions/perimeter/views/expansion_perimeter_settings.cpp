/*
 * Picks the fence picture for a surface and a side. Loading builds one picture key per base
 * surface and side and stores the four sprites under the surface, where later lookups find them.
 */
#include "src/grid/expansions/perimeter/views/expansion_perimeter_settings.h"

#include "engine/render/sprite_library.h"

namespace isle {

const engine::Sprite* ExpansionPerimeterSettings::GetAsset(Direction direction) const {
  switch (direction) {
    case Direction::NE: return &_northEast;
    case Direction::SE: return &_southEast;
    case Direction::SW: return &_southWest;
    case Direction::NW: return &_northWest;
    // Combined sides end here too, so callers must ask for one side at a time.
    default: return nullptr;
  }
}

std::string ExpansionPerimeterAssetCollection::PictureKey(SurfaceType surfaceType, Direction direction) {
  return "perimeter/" + std::string(NameOf(surfaceType)) + "_" + ToString(direction);
}

ExpansionPerimeterAssetCollection ExpansionPerimeterAssetCollection::Load() {
  ExpansionPerimeterAssetCollection collection;
  for (SurfaceType surface : SurfaceTypeExtensions::BaseSurfaceTypes) {
    auto load = [surface](Direction side) { return engine::SpriteLibrary::Load(PictureKey(surface, side)); };
    // All four arguments have the same type, so only their order, NE, NW, SE, SW, ties a picture
    // to its side.
    collection.Add(surface, ExpansionPerimeterSettings(load(Direction::NE), load(Direction::NW), load(Direction::SE),
                                                       load(Direction::SW)));
  }
  return collection;
}

const ExpansionPerimeterSettings* ExpansionPerimeterAssetCollection::Get(SurfaceType surfaceType) const {
  auto found = _settings.find(surfaceType);
  if (found == _settings.end()) found = _settings.find(SurfaceType::Grass);
  return found != _settings.end() ? &found->second : nullptr;
}

}  // namespace isle
