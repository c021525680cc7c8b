/*
 * Connects a placed road to its RoadRenderer. Initialize stores the road, draws it once and
 * subscribes to its tile-changed event, and each event runs UpdateSprites again. The subscription
 * ends when the view is removed from the grid or destroyed, whichever comes first.
 */
#include "src/citylife/roads/views/road_view.h"

#include "engine/core/game_object.h"
#include "engine/core/layer_mask.h"
#include "src/citylife/roads/road.h"
#include "src/citylife/roads/views/road_renderer.h"
#include "src/grid/island/view/island_input.h"
#include "src/grid/isometric_grid.h"
#include "src/grid/view/isometric_grid_view.h"

namespace isle {

SurfaceType SurfaceAt(const IsometricGridView& isometricGridView, const RoadBase& road) {
  const IsometricGrid* grid = isometricGridView.IsometricGrid();
  return grid != nullptr ? grid->GetSurfaceType(road.Area().Index()) : SurfaceType::None;
}

RoadView* RoadView::Build(engine::Transform* parent) {
  engine::GameObject* root = engine::GameObject::Create("Road", parent);
  auto* view = root->AddComponent<RoadView>();
  engine::GameObject* renderers = engine::GameObject::Create("Renderers", root->transform());
  auto* group = renderers->AddComponent<isle::RoadRenderer>();
  group->SetRoadLayerRendererParent(renderers->transform());
  // Set before any layer renderer exists; the group remembers it and applies it to each layer
  // built by a later UpdateSprites.
  group->SetSortingLayer(SortingLayer);
  const int gridObjectsLayer = engine::LayerMask::NameToLayer(IslandInput::GridObjectsLayerName);
  // A negative number means the engine knows no layer of that name, and the group then keeps its
  // default.
  if (gridObjectsLayer >= 0) group->SetLayer(gridObjectsLayer);
  view->SetRendererGroup(group);
  return view;
}

isle::RoadRenderer* RoadView::RoadRenderer() const { return dynamic_cast<isle::RoadRenderer*>(RendererGroup()); }

// The general entry point used for any grid object. A road goes to the overload below; anything
// else gets the base set-up only, without drawing or subscription.
void RoadView::Initialize(IGridObject& gridObject, IsometricGridView& isometricGridView,
                          const GridTileViewDependencies& /*dependencies*/,
                          const GridTileViewIslandViewDependencies& /*islandViewDependencies*/) {
  if (auto* road = dynamic_cast<Road*>(&gridObject)) {
    Initialize(*road, isometricGridView);
  } else {
    GridObjectView::Initialize(gridObject, isometricGridView);
  }
}

// The order matters: UpdateSprites returns early unless both the road and the grid view are known.
// The handler captures this, so the handle must be given back through Unsubscribe before the view
// goes.
void RoadView::Initialize(Road& road, IsometricGridView& isometricGridView) {
  _road = &road;
  GridObjectView::Initialize(road, isometricGridView);
  UpdateSprites();
  _roadTileChangedHandle = road.RoadTileChangedEvent.Add([this] { UpdateSprites(); });
}

void RoadView::UpdateSprites() {
  IsometricGridView* gridView = GetIsometricGridView();
  isle::RoadRenderer* renderer = RoadRenderer();
  if (_road == nullptr || gridView == nullptr || renderer == nullptr) return;
  // The surface is looked up on every redraw instead of being stored, so the pictures match what
  // the grid reports at that moment.
  renderer->UpdateSprites(*_road, SurfaceAt(*gridView, *_road));
  UpdatePositionAndSorting(_road->Area());
}

void RoadView::OnDestroy() {
  Unsubscribe();
  GridObjectView::OnDestroy();
}

void RoadView::OnGridObjectViewRemoved() {
  Unsubscribe();
  GridObjectView::OnGridObjectViewRemoved();
}

// Runs on removal and again on destruction. Clearing the road makes the second call do nothing and
// also turns any later UpdateSprites into a no-op, so the road is not touched once the view has
// let go of it.
void RoadView::Unsubscribe() {
  if (_road != nullptr) _road->RoadTileChangedEvent.Remove(_roadTileChangedHandle);
  _road = nullptr;
}

// Null tells the caller that this object is not a placed road. A returned view is only built: it
// has no road and draws nothing until Initialize is called.
GridObjectView* RoadViewTemplates::Instantiate(IGridObject& gridObject, engine::Transform* parent) const {
  if (dynamic_cast<const Road*>(&gridObject) == nullptr) return nullptr;
  return RoadView::Build(parent);
}

}  // namespace isle
