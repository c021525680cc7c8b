// What every view on an island grid may need: the game-wide record, and the record of the island
// view it stands in. Kept to what the views use so far.
#pragma once

namespace engine {
class Transform;
}

namespace isle {

class Balance;
class GridObjectView;
class IGridObject;
class InputFilters;
class IsometricGridView;
class OverlayManager;
class OverworldManager;
class RoutineRunner;
class StoepDecorationsGridView;
class StoepsGridView;
class Timing;
class XPLevel;

// Makes the view of a grid object from its template (the template named by its properties'
// PrefabName), under the parent; null when there is no template.
class IGridTileViewTemplates {
 public:
  virtual ~IGridTileViewTemplates() = default;
  virtual GridObjectView* Instantiate(IGridObject& gridObject, engine::Transform* parent) const = 0;
};

struct GridTileViewDependencies {
  const IGridTileViewTemplates* Templates = nullptr;
  // Asked first, for the views that stand under the roads parent; null for none.
  const IGridTileViewTemplates* RoadTemplates = nullptr;
  isle::Timing* Timing = nullptr;
  isle::RoutineRunner* RoutineRunner = nullptr;
  isle::InputFilters* InputFilters = nullptr;
  // The wallet and the experience level, for the buildings' upgrade signs; null for none.
  isle::Balance* Balance = nullptr;
  isle::XPLevel* XPLevel = nullptr;
  // Where the portals find the islands they lead to; null for none.
  isle::OverworldManager* OverworldManager = nullptr;
};

struct GridTileViewIslandViewDependencies {
  isle::IsometricGridView* IsometricGridView = nullptr;
  isle::StoepsGridView* StoepsGridView = nullptr;
  isle::StoepDecorationsGridView* StoepDecorationsGridView = nullptr;
  // Where the icons and plings above the island's objects live.
  isle::OverlayManager* OverlayManager = nullptr;
};

}  // namespace isle
