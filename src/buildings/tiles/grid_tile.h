// The base of everything saved on an island's grid: buildings, roads, scenery, the expansion signs
// and chests, the trader's building and portals. It owns the identity, the area and the mirrored
// flag, joins and leaves the island's grid, raises the moved and flipped events that views follow,
// and writes its two keys into its own save branch, where derived classes add theirs. TIsland is
// the kind of island the tile may stand on.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "src/grid/i_grid_tile_properties.h"
#include "src/buildings/tiles/grid_tile_instance_data.h"
#include "src/grid/i_island_grid_object.h"
#include "src/buildings/tiles/island_registration.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

namespace grid_tile_detail {
// A new identity: a random GUID in its 36-character form.
std::string NewUniqueIdentifier();
void LogWrongIslandKind(std::string_view tile, const std::type_info& islandKind, IslandId islandId);
}  // namespace grid_tile_detail

template <class TIsland>
class GridTile : public IIslandGridObject {
  static_assert(std::is_base_of_v<IBaseIsland, TIsland>, "a tile stands on an island");

 public:
  static constexpr std::string_view UniqueIdentifierKey = "UniqueIdentifier";
  static constexpr std::string_view MirroredKey = "Mirrored";

  using Registration = isle::IslandRegistration<TIsland>;

  GridTile(const GridTile&) = delete;
  GridTile& operator=(const GridTile&) = delete;

  isle::GameContext GameContext() const final { return _gameContext; }
  const IGridTileProperties& Properties() const final { return *_properties; }
  GridArea Area() const final { return _area; }
  bool IsFlipped() const final { return _isFlipped; }
  const std::string& UniqueIdentifier() const final { return _uniqueIdentifier; }
  isle::BuildingViewFlags BuildingViewFlags() const override = 0;
  // None while the tile stands on no island.
  isle::IslandId IslandId() const { return _islandRegistration ? _islandRegistration->IslandId() : IslandId::None; }

  IBaseIsland* CurrentIsland() const final {
    return _islandRegistration ? static_cast<IBaseIsland*>(&_islandRegistration->Island()) : nullptr;
  }
  void AddToIsland(IBaseIsland* island) final {
    TIsland* typed = island == nullptr ? nullptr : dynamic_cast<TIsland*>(island);
    if (island != nullptr && typed == nullptr) {
      grid_tile_detail::LogWrongIslandKind(ToString(), typeid(TIsland), island->IslandId());
      return;
    }
    std::optional<Registration> previous = std::move(_islandRegistration);
    _islandRegistration = Registration::FromIsland(typed);
    OnIslandChanged(previous, _islandRegistration);
    if (previous && previous->Island().IsometricGrid().ContainsGridObject(*this)) {
      previous->WritableIsometricGrid().RemoveGridObject(*this);
    }
    if (!_islandRegistration) {
      Destroy();
    } else if (CanAddToGrid()) {
      _islandRegistration->WritableIsometricGrid().AddGridObject(*this);
    }
  }

  // The grid that holds the tile is asked first and throws for a target it refuses; the tile and
  // everything it derives from its place (OnMoved) then stay as they were. The grid moves its cells
  // on the moved event; should a handler refuse the move after all, the tile is moved back the same way.
  void MoveTo(const GridIndex& gridIndex) final {
    const GridArea from = _area;
    const GridArea to(gridIndex, from.Size());
    if (_islandRegistration) _islandRegistration->Island().IsometricGrid().CheckMove(*this, to);
    _area = to;
    OnMoved(from, to);
    try {
      MovedEvent.Fire(*this, from, to);
    } catch (...) {
      _area = from;
      OnMoved(to, from);
      throw;
    }
  }

  void Flip(bool flipped) final {
    if (flipped == _isFlipped) return;
    _isFlipped = flipped;
    FlippedEvent.Fire(*this);
  }

  bool IsDestroyed() const final { return _destroyed; }

  // The registration stays, so the tile still knows the island it stood on.
  void Destroy() final {
    _destroyed = true;
    OnDestroyed();
    if (_islandRegistration && _islandRegistration->Island().IsometricGrid().ContainsGridObject(*this)) {
      _islandRegistration->WritableIsometricGrid().RemoveGridObject(*this);
    }
  }

  StorageDictionary Serialize() const override {
    StorageDictionary storage = _storage;
    storage.Set(MirroredKey, _isFlipped);
    storage.Set(UniqueIdentifierKey, _uniqueIdentifier);
    return storage;
  }

  std::string ToString() const override { return _properties->BaseKey(); }

 protected:
  // The storage is the tile's own branch for its whole life.
  GridTile(StorageDictionary storage, const GridTileInstanceData<IGridTileProperties>& instanceData)
      : _storage(std::move(storage)),
        _properties(&instanceData.Properties()),
        _uniqueIdentifier(_storage.Get<std::string>(UniqueIdentifierKey, std::string())),
        _area(instanceData.GridIndex(), _properties->Size()),
        _gameContext(instanceData.GameContext()) {
    if (!_storage.Contains(UniqueIdentifierKey)) _uniqueIdentifier = grid_tile_detail::NewUniqueIdentifier();
    Flip(_storage.Get<bool>(MirroredKey, false));
  }

  // False for a tile that stands on its island without occupying grid cells.
  virtual bool CanAddToGrid() const { return true; }
  virtual void OnIslandChanged(const std::optional<Registration>& /*previousIslandRegistration*/,
                               const std::optional<Registration>& /*newIslandRegistration*/) {}
  virtual void OnMoved(const GridArea& /*fromArea*/, const GridArea& /*toArea*/) {}
  virtual void OnDestroyed() {}

  const std::optional<Registration>& CurrentIslandRegistration() const { return _islandRegistration; }
  bool IsActive() const { return _islandRegistration && _islandRegistration->Island().IsActive(); }
  const StorageDictionary& Storage() const { return _storage; }

 private:
  StorageDictionary _storage;
  std::optional<Registration> _islandRegistration;
  bool _isFlipped = false;
  bool _destroyed = false;
  const IGridTileProperties* _properties;
  std::string _uniqueIdentifier;
  GridArea _area;
  isle::GameContext _gameContext;
};

}  // namespace isle
