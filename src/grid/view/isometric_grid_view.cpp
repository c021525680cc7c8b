/*
 * Keeps one registered view per grid object, converts between grid and world coordinates, and
 * passes pointer input on to the view under it. Grid events drive the views: an added object is
 * instantiated from a template, initialized, registered and announced, and a removed one is
 * unregistered before its view is told to go. Input takes the opposite path, from a raycast's
 * world position to a grid point, to the object there and to its view, which must be active,
 * handle that kind of input and pass the input filters. The tiles-hidden mode is not held by a
 * view but by the running loop.
 */
#include "src/grid/view/isometric_grid_view.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/loop.h"
#include "engine/core/transform.h"
#include "engine/ui/events/pointer_event_data.h"
#include "src/core/input_filters/input_filters.h"
#include "src/grid/i_grid_object.h"
#include "src/grid/island/base_island.h"
#include "src/grid/island/grid_object_collection.h"
#include "src/grid/isometric_grid.h"
#include "src/grid/view/grid_object_view.h"
#include "src/grid/view/island_view_offset.h"

namespace isle {

namespace {

// The tiles-hidden mode lives as long as the run, shared by the grid views of every island.
struct TilesHiddenState {
  bool hidden = false;
  engine::Event<bool> changed;
};

// Needs a current loop, as the state belongs to its run; a new run starts with tiles shown and no
// listeners.
TilesHiddenState& TilesHiddenRunState() { return engine::Loop::Current()->RunState<TilesHiddenState>(); }

constexpr float W = IsometricGridView::ElementSize.x;
constexpr float H = IsometricGridView::ElementSize.y;

}  // namespace

// The dependencies have to be stored before the loop over existing objects, because
// OnGridObjectAdded reads the templates from them.
void IsometricGridView::Initialize(BaseIsland& baseIsland, InputFilters& inputFilters, IslandInput& islandInput,
                                   const GridTileViewDependencies& gridTileViewDependencies,
                                   const GridTileViewIslandViewDependencies& gridTileViewIslandViewDependencies) {
  _baseIsland = &baseIsland;
  _inputFilters = &inputFilters;
  _islandInput = &islandInput;
  _gridTileViewDependencies = gridTileViewDependencies;
  _gridTileViewIslandViewDependencies = gridTileViewIslandViewDependencies;
  _isometricGrid = &baseIsland.IsometricGrid();
  if (_sceneObjects.islandViewOffset != nullptr) {
    const FloatPair offset = baseIsland.IslandSetup().Offset;
    _sceneObjects.islandViewOffset->Initialize({offset.x, offset.y});
  }
  // Objects already on the island get their views here, as the added event reports later arrivals.
  for (IGridObject* gridObject : baseIsland.GridObjectCollection().GridObjects()) OnGridObjectAdded(*gridObject);
  _addedHandle = _isometricGrid->GridObjectAddedEvent.Add([this](IGridObject& added) { OnGridObjectAdded(added); });
  _removedHandle = _isometricGrid->GridObjectRemovedEvent.Add([this](IGridObject& removed) { RemoveGridObject(removed); });
  islandInput.RegisterPointerHandler(*this);
}

// Reaches into the island's grid through a plain pointer, so the island has to outlive this view
// unless Initialize never ran. The input is checked through get() instead and may be gone already.
void IsometricGridView::OnDestroy() {
  if (_isometricGrid != nullptr) {
    _isometricGrid->GridObjectAddedEvent.Remove(_addedHandle);
    _isometricGrid->GridObjectRemovedEvent.Remove(_removedHandle);
    _isometricGrid = nullptr;
  }
  if (IslandInput* input = _islandInput.get()) input->UnregisterPointerHandler(*this);
  _islandInput = nullptr;
}

// Point (0, 0) lands at (0, -H), the lowest corner of tile (0, 0), while the local origin is that
// tile's top corner. One step along u moves half a tile right and half a tile down; one step along
// v moves left and down.
engine::Vector3 IsometricGridView::GridPointToLocalPosition(const GridPoint& point) {
  return {(point.U - point.V) * W / 2, -(point.U + point.V) * H / 2 - H, 0};
}

// Adds the position alone, so the result holds for a grid that is neither rotated nor scaled.
engine::Vector3 IsometricGridView::GridPointToWorldPosition(const GridPoint& point) const {
  return transform()->position() + GridPointToLocalPosition(point);
}

GridPoint IsometricGridView::LocalPositionToGridPoint(engine::Vector3 position) {
  return {position.x / W - position.y / H, -position.x / W - position.y / H};
}

// Relies on a tile twice as wide as it is high, because x * 0.5 / H equals x / W just in that
// case. The floor matters beyond the upper edges: a value of -0.25 becomes index -1, where a plain
// cast would give 0 and pick a tile of the grid.
GridIndex IsometricGridView::LocalPositionToGridIndex(engine::Vector3 position) {
  return {static_cast<std::int32_t>(std::floor((position.x * 0.5f - position.y) / H)),
          static_cast<std::int32_t>(std::floor((-position.y - position.x * 0.5f) / H))};
}

GridPoint IsometricGridView::WorldPositionToGridPoint(const engine::Vector3& position) const {
  return LocalPositionToGridPoint(position - transform()->position());
}

GridIndex IsometricGridView::WorldPositionToGridIndex(engine::Vector3 position) const {
  return LocalPositionToGridIndex(position - transform()->position());
}

// Road templates get the first try and the general ones follow when they return null. An object
// without a template in either stays without a view, and RemoveGridObject will then log it when it
// leaves.
void IsometricGridView::OnGridObjectAdded(IGridObject& gridObject) {
  GridObjectView* view = nullptr;
  if (const IGridTileViewTemplates* roadTemplates = _gridTileViewDependencies.RoadTemplates) {
    view = roadTemplates->Instantiate(gridObject,
                                      _sceneObjects.roadsParent != nullptr ? _sceneObjects.roadsParent : transform());
  }
  const IGridTileViewTemplates* templates = _gridTileViewDependencies.Templates;
  if (view == nullptr && templates != nullptr) {
    engine::Transform* parent = gridObject.Kind() == GridObjectKind::Scenery ? _sceneObjects.sceneryParent
                                                                            : _sceneObjects.buildingsParent;
    // Without a parent in the scene data the view hangs directly under the grid.
    if (parent == nullptr) parent = transform();
    view = templates->Instantiate(gridObject, parent);
  }
  if (view == nullptr) return;
  // Initializing comes before registering, so listeners of the added event receive a view that is
  // already placed and linked to its object.
  view->Initialize(gridObject, *this, _gridTileViewDependencies, _gridTileViewIslandViewDependencies);
  AddGridObject(gridObject, *view);
}

// The first view registered for an object stays; a second one is logged and not announced.
void IsometricGridView::AddGridObject(IGridObject& gridObject, GridObjectView& view) {
  if (_gridObjectViews.contains(&gridObject)) {
    engine::Log::ErrorFormat("GridObject {0} was already added!", gridObject.ToString());
    return;
  }
  _gridObjectViews.emplace(&gridObject, &view);
  GridObjectViewAddedEvent.Fire(view);
}

void IsometricGridView::RemoveGridObject(IGridObject& gridObject) {
  const auto found = _gridObjectViews.find(&gridObject);
  if (found == _gridObjectViews.end()) {
    engine::Log::ErrorFormat("GridObject {0} has no View!", gridObject.ToString());
    return;
  }
  // Saved before the erase, which invalidates the iterator. The entry goes before the event fires,
  // so a listener that looks the object up finds no view, and the view itself answers the event by
  // destroying its game object.
  GridObjectView* view = found->second;
  _gridObjectViews.erase(found);
  GridObjectViewRemovedEvent.Fire(*view);
}

GridObjectView* IsometricGridView::GetGridObjectView(const IGridObject* gridObject) const {
  if (gridObject == nullptr) return nullptr;
  const auto found = _gridObjectViews.find(gridObject);
  return found != _gridObjectViews.end() ? found->second : nullptr;
}

// Gives null until Initialize has set the grid, and again after OnDestroy.
IGridObject* IsometricGridView::FindGridObject(const GridPoint& gridPoint) const {
  return _isometricGrid != nullptr ? _isometricGrid->GetGridObject(gridPoint) : nullptr;
}

GridObjectView* IsometricGridView::FindGridObjectViewFromWorldSpace(engine::Vector3 position) const {
  return GetGridObjectView(FindGridObject(WorldPositionToGridPoint(position)));
}

// Deactivates the view but keeps it registered, so it can be shown again. While hidden it gets no
// pointer input, since TryGetGridViewFromInput skips inactive views. The event's flag is true for
// hidden.
void IsometricGridView::HideGridObject(IGridObject& gridObject) {
  GridObjectView* view = GetGridObjectView(&gridObject);
  if (view == nullptr) {
    engine::Log::ErrorFormat("GridObject {0} has no View!", gridObject.ToString());
    return;
  }
  view->gameObject()->SetActive(false);
  GridObjectToggledEvent.Fire(gridObject, true);
}

// Unlike hiding, showing an object that has no view passes silently.
void IsometricGridView::ShowGridObject(IGridObject& gridObject) {
  GridObjectView* view = GetGridObjectView(&gridObject);
  if (view == nullptr) return;
  view->gameObject()->SetActive(true);
  GridObjectToggledEvent.Fire(gridObject, false);
}

bool IsometricGridView::TilesHidden() { return TilesHiddenRunState().hidden; }

void IsometricGridView::SetTilesHidden(bool hidden) {
  TilesHiddenState& state = TilesHiddenRunState();
  if (state.hidden == hidden) return;
  // Stored before the event fires, so a listener that calls TilesHidden() reads the new value;
  // setting the same value again fires nothing.
  state.hidden = hidden;
  state.changed.Fire(hidden);
}

engine::Event<bool>& IsometricGridView::TilesHiddenChangedEvent() { return TilesHiddenRunState().changed; }

// Permission has to be given expressly: with no filters object, or no filter that answers, the
// result is false.
bool IsometricGridView::AllowWhileBlocked() const {
  if (_inputFilters == nullptr) return false;
  const InputFilters::Answer answer = _inputFilters->AskInteractionAllowed<IBuildingInputFilter>(
      [](IBuildingInputFilter& filter) { return filter.CanInteractWithGrid(); });
  return answer.HasFilter && answer.IsAllowed;
}

// Finds the view by the raycast's world position on the grid, not by what the ray struck. THandler
// selects the kind of input, and a view takes part by implementing that interface. The filters are
// asked last because they need the grid object; a missing filters object lets the input through
// here, the reverse of AllowWhileBlocked.
template <class THandler>
THandler* IsometricGridView::TryGetGridViewFromInput(const engine::RaycastResult& raycast) const {
  if (!raycast.isValid()) return nullptr;
  GridObjectView* view = FindGridObjectViewFromWorldSpace(raycast.worldPosition);
  if (view == nullptr || !view->isActiveAndEnabled()) return nullptr;
  auto* handler = dynamic_cast<THandler*>(view);
  if (handler == nullptr) return nullptr;
  IGridObject* gridObject = view->GridObject();
  // A view that has let go of its object can still be registered, and then there is nothing to ask
  // the filters about.
  if (gridObject == nullptr) return nullptr;
  if (_inputFilters != nullptr &&
      !_inputFilters->IsInteractionAllowed<IBuildingInputFilter>(
          [gridObject](IBuildingInputFilter& filter) { return filter.CanInteractWithBuilding(*gridObject); })) {
    return nullptr;
  }
  return handler;
}

// True means that a view took the press; false covers empty ground, hidden views, views without
// this handler and filtered objects alike.
bool IsometricGridView::HandlePointerDown(engine::PointerEventData& eventData) {
  auto* handler = TryGetGridViewFromInput<IGridObjectPointerDownHandler>(eventData.pointerCurrentRaycast);
  if (handler == nullptr) return false;
  handler->OnGridObjectPointerDown(eventData);
  return true;
}

// Uses the raycast of the moment, so the release goes to the object now under the pointer, which
// need not be the one that was pressed.
bool IsometricGridView::HandlePointerUp(engine::PointerEventData& eventData) {
  auto* handler = TryGetGridViewFromInput<IGridObjectPointerUpHandler>(eventData.pointerCurrentRaycast);
  if (handler == nullptr) return false;
  handler->OnGridObjectPointerUp(eventData);
  return true;
}

bool IsometricGridView::HandlePointerClick(engine::PointerEventData& eventData) {
  auto* handler = TryGetGridViewFromInput<IGridObjectPointerClickHandler>(eventData.pointerCurrentRaycast);
  if (handler == nullptr) return false;
  handler->OnGridObjectPointerClick(eventData);
  return true;
}

// The handler is not remembered between calls but looked up anew from the press position, so
// hiding or filtering that object in the middle of a drag stops the calls.
bool IsometricGridView::HandleDrag(engine::PointerEventData& eventData) {
  // A drag stays with the object under the press.
  auto* handler = TryGetGridViewFromInput<IGridObjectDragHandler>(eventData.pointerPressRaycast);
  if (handler == nullptr) return false;
  handler->OnGridObjectDrag(eventData);
  return true;
}

}  // namespace isle
