// Grid objects and tile definitions for the grid's tests: an object stands where it is told and
// raises its moved event like a grid tile does.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "src/backend/visiting/visiting_storage_dictionary.h"
#include "src/grid/i_grid_tile_properties.h"
#include "src/grid/i_grid_object.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle::testing {

class FakeTileProperties : public IGridTileProperties {
 public:
  // The default surface takes in every kind but water, so an object meant for water tiles has to
  // pass its surface explicitly.
  FakeTileProperties(std::string baseKey, GridSize size, isle::SurfaceType surface = isle::SurfaceType::AnyTypeOfLand,
                     bool ignoreBuildableArea = false)
      : _baseKey(std::move(baseKey)),
        _prefabName(_baseKey + "Prefab"),
        _size(size),
        _surface(surface),
        _ignoreBuildableArea(ignoreBuildableArea) {}

  const std::string& BaseKey() const override { return _baseKey; }
  const std::string& PrefabName() const override { return _prefabName; }
  // The type needs its isle:: prefix inside this class, where the plain name SurfaceType means
  // this method.
  isle::SurfaceType SurfaceType() const override { return _surface; }
  GridSize Size() const override { return _size; }
  bool IgnoreBuildableArea() const override { return _ignoreBuildableArea; }
  bool CanMirror() const override { return true; }

 private:
  // Must stay declared above _prefabName: members are initialised in declaration order, and the
  // prefab name is built from this one. The key "House" gives "HousePrefab".
  std::string _baseKey;
  std::string _prefabName;
  GridSize _size;
  isle::SurfaceType _surface;
  bool _ignoreBuildableArea;
};

class FakeGridObject : public IGridObject, public IStorable {
 public:
  // Keeps a reference to the properties, which must therefore outlive the object; several objects
  // can share one definition.
  FakeGridObject(const IGridTileProperties& properties, GridIndex anchor, std::string uniqueIdentifier,
                 GridObjectKind kind = GridObjectKind::Other)
      : _properties(properties), _anchor(anchor), _uniqueIdentifier(std::move(uniqueIdentifier)), _kind(kind) {}

  isle::GameContext GameContext() const override { return isle::GameContext::Default; }
  const IGridTileProperties& Properties() const override { return _properties; }
  GridArea Area() const override { return {_anchor, _properties.Size()}; }
  bool IsFlipped() const override { return _flipped; }
  const std::string& UniqueIdentifier() const override { return _uniqueIdentifier; }
  GridObjectKind Kind() const override { return _kind; }

  void MoveTo(const GridIndex& gridIndex) override {
    // Taken before the anchor changes, as Area would otherwise give the new place for both
    // arguments of the event.
    const GridArea from = Area();
    _anchor = gridIndex;
    MovedEvent.Fire(*this, from, Area());
  }
  void Destroy() override {}
  void Flip(bool flipped) override {
    // Raised after the flag is set, so listeners read the new value, and also when the flag did
    // not change.
    _flipped = flipped;
    FlippedEvent.Fire(*this);
  }
  std::string ToString() const override { return "Fake " + _uniqueIdentifier; }

  // Changes the area without telling anyone, as a broken object might.
  void SetAnchorSilently(GridIndex anchor) { _anchor = anchor; }

  // Writes the identifier alone. Anchor, kind and flip are left out, so the result is not enough
  // to rebuild the object.
  StorageDictionary Serialize() const override {
    StorageDictionary storage;
    storage.Set("UniqueIdentifier", _uniqueIdentifier);
    return storage;
  }

 private:
  const IGridTileProperties& _properties;
  // The one part of the area that changes; the size comes from the properties at each call.
  GridIndex _anchor;
  std::string _uniqueIdentifier;
  GridObjectKind _kind;
  bool _flipped = false;
};

// A building-like object that also has a visiting form.
class FakeVisitingGridObject : public FakeGridObject, public IVisitingConvertable {
 public:
  using FakeGridObject::FakeGridObject;
  // The fixed level of 3 is missing from what Serialize writes, so a test can tell the visiting
  // form from the ordinary one for the same identifier.
  VisitingStorageDictionary CreateVisitingStorage() const override {
    VisitingStorageDictionary storage;
    storage.Set("UniqueIdentifier", UniqueIdentifier());
    storage.Set("level", 3);
    return storage;
  }
};

}  // namespace isle::testing
