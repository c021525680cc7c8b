/*
 * Keeps the layers of one tile sorted by sort order, River before Path before Road. Adding refuses
 * a layer whose place is taken, and other methods rely on the sorting. Layers added or copied in
 * start without joins, so the owner has to update connections afterwards. Pointers from the
 * lookups go stale once layers are added, removed or copied over.
 */
#include "src/citylife/roads/road_layers.h"

#include <algorithm>
#include <utility>

namespace isle {

namespace {

void SortBySortOrder(std::vector<RoadLayer>& layers) {
  std::stable_sort(layers.begin(), layers.end(), [](const RoadLayer& a, const RoadLayer& b) {
    return a.RoadTypeData().SortOrder < b.RoadTypeData().SortOrder;
  });
}

}  // namespace

RoadLayers::RoadLayers(StorageDictionary storage) : _storage(std::move(storage)) {
  // Entries that cannot be read are skipped, and so are missing from the list that Serialize
  // writes.
  for (const StorageDictionary& entry : _storage.GetList<StorageDictionary>(RoadLayersKey)) {
    if (std::optional<RoadLayer> layer = RoadLayer::TryDeserialize(entry)) _roadLayers.push_back(std::move(*layer));
  }
  SortBySortOrder(_roadLayers);
}

RoadCrossingType RoadLayers::CrossingType() const {
  if (_roadLayers.size() < 2) return RoadCrossingType::None;
  // Sorting puts a River in front, so River with Road gives Water, and Path with Road gives Land.
  return _roadLayers.front().RoadType() == RoadType::River ? RoadCrossingType::Water : RoadCrossingType::Land;
}

const RoadLayer* RoadLayers::TryGetLayer(RoadType roadType) const {
  for (const RoadLayer& layer : _roadLayers) {
    if (layer.RoadType() == roadType) return &layer;
  }
  return nullptr;
}

RoadLayer* RoadLayers::TryGetLayer(RoadType roadType) {
  return const_cast<RoadLayer*>(static_cast<const RoadLayers&>(*this).TryGetLayer(roadType));
}

// Matches by what a layer joins, not by its own type: asking for Road also finds a OneWayRoad,
// which TryGetLayer would miss.
const RoadLayer* RoadLayers::TryGetConnectingLayer(RoadType roadType) const {
  for (const RoadLayer& layer : _roadLayers) {
    if (layer.RoadTypeData().ConnectingRoadType == roadType) return &layer;
  }
  return nullptr;
}

bool RoadLayers::TryAddLayer(const BaseRoadTypeData& roadTypeData, Direction moveDirection) {
  for (const RoadLayer& layer : _roadLayers) {
    // The sort order is compared instead of the type, so a Road is refused where a OneWayRoad
    // lies.
    if (layer.RoadTypeData().SortOrder == roadTypeData.SortOrder) return false;
  }
  _roadLayers.emplace_back(roadTypeData, moveDirection);
  SortBySortOrder(_roadLayers);
  return true;
}

bool RoadLayers::TryRemoveLayer(RoadType roadType) {
  return std::erase_if(_roadLayers, [roadType](const RoadLayer& layer) { return layer.RoadType() == roadType; }) > 0;
}

// Takes out either variant in that place, whereas the overload by type leaves a OneWayRoad when
// asked for Road.
bool RoadLayers::TryRemoveLayer(RoadSortOrder roadSortOrder) {
  return std::erase_if(_roadLayers, [roadSortOrder](const RoadLayer& layer) {
           return layer.RoadTypeData().SortOrder == roadSortOrder;
         }) > 0;
}

void RoadLayers::Copy(const IRoadLayers& source) {
  // Copied first: the source may be this set itself.
  std::vector<RoadLayer> copies;
  for (const RoadLayer& layer : source.Layers()) copies.push_back(layer.Copy());
  // Only the layers are replaced; this set keeps its own stored record.
  _roadLayers = std::move(copies);
}

bool RoadLayers::Equals(const IRoadLayers& other) const {
  const std::span<const RoadLayer> theirs = other.Layers();
  if (theirs.size() != _roadLayers.size()) return false;
  // Comparing by position is enough because sets are kept in sort order; the size check above
  // keeps the index in range.
  for (std::size_t i = 0; i < theirs.size(); ++i) {
    if (!_roadLayers[i].Equals(theirs[i])) return false;
  }
  return true;
}

StorageDictionary RoadLayers::Serialize() const {
  StorageDictionary storage = _storage;
  std::vector<StorageDictionary> layers;
  layers.reserve(_roadLayers.size());
  for (const RoadLayer& layer : _roadLayers) layers.push_back(layer.Serialize());
  storage.Set(RoadLayersKey, layers);
  return storage;
}

}  // namespace isle
