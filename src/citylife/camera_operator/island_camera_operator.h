// The model's handle on an island's camera: game logic asks it to scroll to an object or an
// expansion without knowing any view, and it keeps the grid point last looked at from one run to
// the next. The island's camera view performs the scrolls; with no view listening they are dropped.
#pragma once

#include <optional>
#include <string_view>

#include "engine/base/event.h"
#include "src/grid/grid_point.h"
#include "src/storage/storage_dictionary/istorable.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

class IGridObject;
class IReadOnlyExpansionBlock;

class IslandCameraOperator : public IStorable {
 public:
  static constexpr float DefaultAnimationDuration = 0.6f;
  static constexpr std::string_view PositionKey = "Position";

  // storage: the island's "CameraOperator" branch.
  explicit IslandCameraOperator(StorageDictionary storage);

  const std::optional<GridPoint>& Position() const { return _position; }
  // Called by the island's camera every frame once the player has the camera.
  void SetPosition(GridPoint position) { _position = position; }

  // To the centre of the object's area.
  void ScrollTo(const IGridObject& target, float duration);
  void ScrollTo(GridPoint target, float duration);
  void ScrollToExpansion(IReadOnlyExpansionBlock& expansionBlock, float duration);
  void ScrollToClosestExpansion(float duration);

  void FireScrollToEvent(GridPoint target, float duration);
  void FireScrollToExpansionEvent(IReadOnlyExpansionBlock& expansionBlock, float duration);
  void FireScrollToClosestExpansionEvent(float duration);

  StorageDictionary Serialize() const override;

  engine::Event<GridPoint, float> ScrollToEvent;
  engine::Event<IReadOnlyExpansionBlock&, float> ScrollToExpansionEvent;
  engine::Event<float> ScrollToClosestExpansionEvent;

 private:
  StorageDictionary _storage;
  std::optional<GridPoint> _position;
};

}  // namespace isle
