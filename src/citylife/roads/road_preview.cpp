/*
 * Edits the layers of one previewed tile and tells listeners through events. UpdateLayer decides
 * whether a request turns, removes or adds a layer; for a new one-way layer it asks
 * GetMoveDirection, which reads the flow of the neighbouring previews through the shared grid.
 * IsDirty then compares the outcome with the placed road, which this code reads but does not
 * change.
 */
#include "src/citylife/roads/road_preview.h"

#include <stdexcept>

#include "engine/base/format.h"
#include "engine/core/log.h"
#include "src/backend/visiting/visiting_storage_dictionary.h"
#include "src/citylife/roads/road.h"
#include "src/citylife/roads/roads_grid.h"
#include "src/foundations/geometry/direction_extensions.h"
#include "src/foundations/utilities/enum_extensions.h"

namespace isle {

RoadPreview::RoadPreview(const GridTileInstanceData<isle::RoadProperties>& instanceData, Road* existingRoad,
                         RoadsGrid& previewRoadsGrid)
    : RoadBase(StorageDictionary(), instanceData), _previewRoadsGrid(&previewRoadsGrid), _existingRoad(existingRoad) {}

// Layers are compared position by position, which is enough because both lists are held ascending
// by sort order. The size check comes first so that the index is in range for both.
bool RoadPreview::IsDirty() const {
  if (_existingRoad == nullptr) return true;
  const IRoadLayers& own = RoadLayers();
  const IRoadLayers& existing = _existingRoad->RoadLayers();
  if (own.Layers().size() != existing.Layers().size()) return true;
  for (std::size_t i = 0; i < own.Layers().size(); ++i) {
    if (!own.Layers()[i].Equals(existing.Layers()[i])) return true;
  }
  return false;
}

void RoadPreview::UpdateLayer(RoadType roadType, SurfaceType surfaceType, bool canRotate, bool canRemove) {
  const std::optional<BaseRoadTypeData> data = RoadEnumExtensions::TryGetBaseRoadTypeData(roadType);
  if (!data) {
    engine::Log::Error(engine::Format("Unable to place roads of type {0}", isle::ToString(roadType)));
    return;
  }
  const bool isWater = surfaceType == SurfaceType::Water;
  // On water a road becomes a river; the layer added below is still of the requested type, which
  // water refuses, so a road drawn over water only turns or takes away the river there.
  RoadType layerType = roadType;
  if (isWater && roadType == RoadType::Road) layerType = RoadType::River;
  if (isWater && roadType == RoadType::OneWayRoad) layerType = RoadType::OneWayRiver;

  isle::RoadLayers& layers = MutableRoadLayers();
  // Turning is tried before removal: with both flags set a one-way layer turns and stays, while a
  // two-way layer goes on to the removal below.
  if (RoadLayer* layer = layers.TryGetLayer(layerType)) {
    if (canRotate && layer->RoadTypeData().IsOneWay) {
      layer->SetMoveDirection(DirectionExtensions::Next(layer->MoveDirection()));
      DirectionChangedEvent.Fire(*this);
      UpdateRoadTile();
      return;
    }
    if (!canRemove) return;
    layers.TryRemoveLayer(layerType);
  } else {
    if (!isWater) {
      // The layer of the same sort order goes first, because TryAddLayer refuses an occupied one;
      // this is how a one-way road replaces a road. Two other layers fill the tile: with a river
      // and a path there, a road is refused without an event.
      layers.TryRemoveLayer(data->SortOrder);
      if (layers.Layers().size() >= 2) return;
    } else {
      // Water keeps a single layer, so a new one displaces whatever was there. The surface check
      // has to precede the clearing, or a refused type would empty the tile.
      if (!EnumExtensions::Contains(data->SurfaceType, SurfaceType::Water)) return;
      layers.Clear();
    }
    const Direction moveDirection = data->IsOneWay ? GetMoveDirection() : Direction::NE_SE_SW_NW;
    if (!layers.TryAddLayer(*data, moveDirection)) return;
  }
  RoadLayersChangedEvent.Fire();
  UpdateRoadTile();
}

void RoadPreview::SetDirection(RoadType roadType, Direction direction) {
  if (direction == Direction::None) return;
  RoadLayer* layer = MutableRoadLayers().TryGetLayer(roadType);
  if (layer == nullptr || !layer->RoadTypeData().IsOneWay) return;
  layer->SetMoveDirection(direction);
  DirectionChangedEvent.Fire(*this);
}

void RoadPreview::RemoveRoadLayers() {
  MutableRoadLayers().Clear();
  RoadLayersChangedEvent.Fire();
}

// The result points into the layer list of the preview or of the placed road, so it is good only
// until that list changes.
const RoadLayer* RoadPreview::GetOneWayRoadLayer() const {
  std::span<const RoadLayer> layers = RoadLayers().Layers();
  if (layers.empty() && _existingRoad != nullptr) layers = _existingRoad->RoadLayers().Layers();
  for (const RoadLayer& layer : layers) {
    if (layer.RoadTypeData().IsOneWay) return &layer;
  }
  return nullptr;
}

// A new one-way layer continues the flow of a one-way neighbour; failing that it turns towards a
// neighbour at a corner, then towards any neighbour, then flows NE.
Direction RoadPreview::GetMoveDirection() const {
  Direction exitDirection = Direction::NE;
  ConnectionScore score = ConnectionScore::None;
  const GridIndex index = Area().Index();
  for (Direction direction : DirectionExtensions::OrdinalDirections) {
    // The cast gives null both for an empty neighbour tile and for a road that is not a preview;
    // neither influences the flow.
    const auto* neighbour = dynamic_cast<const RoadPreview*>(_previewRoadsGrid->GetNeighbourRoad(index, direction));
    if (neighbour == nullptr) continue;
    if (const RoadLayer* oneWay = neighbour->GetOneWayRoadLayer()) {
      const Direction flow = oneWay->MoveDirection();
      // With a neighbour to the NE flowing NE, the new layer flows NE into it. If that neighbour
      // flows SW, it runs into this tile and the new layer carries on SW. Either case returns at
      // once, whatever corner was found earlier.
      if (flow == direction) return direction;
      if (flow == DirectionExtensions::Opposite(direction)) return flow;
      // The strict comparison keeps the first corner found, and a corner overrides an earlier
      // two-way neighbour but not the reverse.
      if (DirectionExtensions::IsNextOrPrevious(flow, direction) && score < ConnectionScore::OneWayCorner) {
        score = ConnectionScore::OneWayCorner;
        exitDirection = direction;
      }
    } else if (score < ConnectionScore::TwoWay) {
      score = ConnectionScore::TwoWay;
      exitDirection = direction;
    }
  }
  return exitDirection;
}

StorageDictionary RoadPreview::Serialize() const { throw std::logic_error("A RoadPreview should not be serialized!"); }

VisitingStorageDictionary RoadPreview::CreateVisitingStorage() const {
  throw std::logic_error("A RoadPreview should not be serialized!");
}

}  // namespace isle
