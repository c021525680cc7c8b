// The layers of one road tile, one per sort order and held in that order: a river under a road or a
// path makes a water crossing, a path with a road a land crossing.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "src/citylife/roads/road_layer.h"

namespace isle {

class IRoadLayers {
 public:
  virtual ~IRoadLayers() = default;
  virtual std::span<const RoadLayer> Layers() const = 0;
  virtual RoadCrossingType CrossingType() const = 0;
  // The first layer of that type, or null.
  virtual const RoadLayer* TryGetLayer(RoadType roadType) const = 0;
  // The first layer that joins that type, or null.
  virtual const RoadLayer* TryGetConnectingLayer(RoadType roadType) const = 0;
};

class RoadLayers final : public IRoadLayers, public IStorable {
 public:
  static constexpr std::string_view RoadLayersKey = "RoadLayers";

  RoadLayers() = default;
  // Layers whose type has no description are dropped.
  explicit RoadLayers(StorageDictionary storage);

  std::span<const RoadLayer> Layers() const override { return _roadLayers; }
  std::span<RoadLayer> Layers() { return _roadLayers; }
  bool IsEmpty() const { return _roadLayers.empty(); }
  RoadCrossingType CrossingType() const override;
  const RoadLayer* TryGetLayer(RoadType roadType) const override;
  const RoadLayer* TryGetConnectingLayer(RoadType roadType) const override;
  RoadLayer* TryGetLayer(RoadType roadType);

  // False, and no change, when a layer of that sort order is there.
  bool TryAddLayer(const BaseRoadTypeData& roadTypeData, Direction moveDirection);
  bool TryRemoveLayer(RoadType roadType);
  bool TryRemoveLayer(RoadSortOrder roadSortOrder);
  void Clear() { _roadLayers.clear(); }
  // Copies of the source's layers, in its order.
  void Copy(const IRoadLayers& source);
  bool Equals(const IRoadLayers& other) const;

  StorageDictionary Serialize() const override;

 private:
  StorageDictionary _storage;
  std::vector<RoadLayer> _roadLayers;  // ascending by sort order
};

}  // namespace isle
