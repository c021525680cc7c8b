/*
 * Shows sidewalk tiles and their decorations as game objects that follow the events of their
 * grids. Each grid view subscribes first and then creates views for what is already there. Two
 * kinds of hiding stay apart: requests to hide an area, collected in the shared base, switch whole
 * objects on and off, while the global tiles-hidden state switches only the sprite renderers.
 * Handlers capture raw pointers, so each OnDestroy takes its handlers off again.
 */
#include "src/builder/stoeps/stoep_grid_views.h"

#include <algorithm>
#include <string>

#include "engine/base/format.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "src/grid/i_grid_object.h"
#include "src/grid/isometric_grid.h"
#include "src/grid/view/isometric_grid_view.h"
#include "src/storage/properties/parsing/enum_names.h"

namespace isle {

namespace {

// The handler keeps the raw object pointer, so the returned handle has to be removed when the
// object is destroyed.
engine::EventHandle FollowTilesHidden(engine::GameObject* object) {
  object->SetActive(object->activeSelf());
  return IsometricGridView::TilesHiddenChangedEvent().Add([object](bool hidden) {
    // Uses the renderer's own switch, not the object's active flag. That flag belongs to the hide
    // requests, and sharing it would let one kind of hiding undo the other.
    if (auto* renderer = object->GetComponent<engine::SpriteRenderer>()) renderer->SetEnabled(!hidden);
  });
}

void StopFollowingTilesHidden(engine::EventHandle handle) {
  // With no current loop, as may be the case at shutdown, the event is not touched at all.
  if (engine::Loop::Current() != nullptr) IsometricGridView::TilesHiddenChangedEvent().Remove(handle);
}

}  // namespace

StoepTileSettings StoepTileSettings::Load(SurfaceType surfaceType) {
  // AnyTypeOfLand has no sprites of its own here and borrows those of Grass.
  const std::string surface(NameOf(surfaceType == SurfaceType::AnyTypeOfLand ? SurfaceType::Grass : surfaceType));
  std::vector<engine::Sprite> sprites;
  // Sixteen sprites, numbered 0 to 15, cover every combination of the four joins.
  for (int i = 0; i < 16; ++i) sprites.push_back(engine::SpriteLibrary::Load("stoeps/" + surface + "/" + std::to_string(i)));
  return StoepTileSettings(std::move(sprites));
}

// Reads the joins as four binary digits in the order NW, SW, SE, NE. A tile joined at NW and SE
// gives 8 + 2 = 10, one with no joins 0 and one with all four 15. The sprite numbering relies on
// these weights.
std::int32_t StoepTileSettings::SpriteIndex(const StoepTile& tile) {
  return 8 * tile.NW + 4 * tile.SW + 2 * tile.SE + 1 * tile.NE;
}

engine::Sprite StoepTileSettings::GetSprite(const StoepTile& tile) const {
  // Must come before the clamp below, where size() - 1 would wrap around for an empty list.
  if (_sprites.empty()) return {};
  // A shorter list falls back to its last sprite: with 4 sprites, index 10 becomes 3.
  const auto index = std::min<std::size_t>(static_cast<std::size_t>(SpriteIndex(tile)), _sprites.size() - 1);
  return _sprites[index];
}

void StoepGridViewBase::InitializeBase(IsometricGridView& isometricGridView) {
  _isometricGridView = &isometricGridView;
  // The building being moved hides its sidewalk with it.
  _toggledHandle = isometricGridView.GridObjectToggledEvent.Add([this](IGridObject& gridObject, bool hidden) {
    // Grid objects that own no sidewalk fail the cast and are ignored. The Grid source marks the
    // request as coming from this event.
    if (auto* owner = dynamic_cast<IStoepOwner*>(&gridObject)) ToggleHide({*owner, StoepHideRequest::SourceType::Grid}, hidden);
  });
}

// Keeps a list of requests rather than a flag, so an area stays hidden until the last request for
// it is withdrawn.
void StoepGridViewBase::ToggleHide(const StoepHideRequest& request, bool hide) {
  const auto it = std::find(_hideRequests.begin(), _hideRequests.end(), request);
  // Stops when nothing would change: hiding with a request already listed, or showing with one
  // that is not. This keeps duplicates out, so a single erase is enough.
  if (hide == (it != _hideRequests.end())) return;
  if (hide) {
    _hideRequests.push_back(request);
  } else {
    _hideRequests.erase(it);
  }
  // Runs after the list has changed, because the views work out their state from the list.
  UpdateAreaHidden(request.StoepArea());
}

// Judges a single tile by position: it is hidden if it lies within the area of some request.
bool StoepGridViewBase::ShouldBeHidden(const GridIndex& index) const {
  return std::any_of(_hideRequests.begin(), _hideRequests.end(),
                     [&index](const StoepHideRequest& r) { return r.StoepArea().Area().IsWithinBounds(index); });
}

// Compares addresses, so another area covering the same rectangle does not count.
bool StoepGridViewBase::ShouldBeHidden(const IStoepArea& stoepArea) const {
  return std::any_of(_hideRequests.begin(), _hideRequests.end(),
                     [&stoepArea](const StoepHideRequest& r) { return &r.StoepArea() == &stoepArea; });
}

void StoepGridViewBase::OnDestroy() {
  if (_isometricGridView != nullptr) _isometricGridView->GridObjectToggledEvent.Remove(_toggledHandle);
  // Cleared so that a second call does not remove the handler twice.
  _isometricGridView = nullptr;
}

void StoepView::Initialize(Stoep& stoep) {
  _stoep = &stoep;
  _spriteRenderer = gameObject()->AddComponent<engine::SpriteRenderer>();
  _spriteRenderer->SetSortingLayerName(StoepGridViewBase::StoepSortingLayer);
  // The base shifts all sidewalk tiles together, and the grid's order sorts them among themselves.
  _spriteRenderer->SetSortingOrder(StoepGridViewBase::StoepSortingOrderBase +
                                   IsometricGrid::GetSortingOrder(stoep.Index(), GridSize::One));
  _tileHandle = stoep.StoepTileChangedEvent.Add([this] { UpdateSprite(); });
  gameObject()->SetName(engine::Format("Stoep {0}", stoep.Index().ToString()));
  transform()->SetLocalPosition(IsometricGridView::GridIndexToLocalPosition(stoep.Index()));
  // Set by hand the first time, as the event reports only later changes of the joins. The same
  // goes for the tiles-hidden state read below.
  UpdateSprite();
  _spriteRenderer->SetEnabled(!IsometricGridView::TilesHidden());
  _tilesHiddenHandle = FollowTilesHidden(gameObject());
}

void StoepView::UpdateSprite() {
  // The settings are small: sixteen lookups by key.
  _spriteRenderer->SetSprite(StoepTileSettings::Load(_stoep->SurfaceType()).GetSprite(_stoep->StoepTile()));
}

// Cuts the link to the stoep and may be called twice: once when the tile is removed and again from
// OnDestroy, where the null check makes it do nothing.
void StoepView::Release() {
  if (_stoep != nullptr) _stoep->StoepTileChangedEvent.Remove(_tileHandle);
  _stoep = nullptr;
  _tileHandle = 0;
}

void StoepView::OnDestroy() {
  Release();
  StopFollowingTilesHidden(_tilesHiddenHandle);
}

// Stoeps that already exist raise no event, so the loop at the end creates their views.
void StoepsGridView::Initialize(IReadOnlyStoepsGrid& stoepsGrid, IsometricGridView& isometricGridView) {
  _stoepsGrid = &stoepsGrid;
  InitializeBase(isometricGridView);
  _addedHandle = stoepsGrid.StoepAddedEvent.Add([this](Stoep& stoep) { CreateStoepView(stoep); });
  _removedHandle = stoepsGrid.StoepRemovedEvent.Add([this](Stoep& stoep) { RemoveStoepView(stoep.Index()); });
  for (const auto& [index, stoep] : stoepsGrid.Stoeps()) CreateStoepView(*stoep);
}

StoepView* StoepsGridView::GetStoepView(const GridIndex& index) const {
  const auto it = _stoepViews.find(index);
  return it != _stoepViews.end() ? it->second : nullptr;
}

void StoepsGridView::CreateStoepView(Stoep& stoep) {
  // One view per index: an earlier one is taken away first, so its object is not left behind
  // without an entry in the map.
  RemoveStoepView(stoep.Index());
  engine::GameObject* object = engine::GameObject::Create("Stoep", transform());
  auto* view = object->AddComponent<StoepView>();
  view->Initialize(stoep);
  _stoepViews[stoep.Index()] = view;
  // A tile laid while its area is hidden starts out hidden, since no new toggle would come to hide
  // it.
  object->SetActive(!ShouldBeHidden(stoep.Index()));
}

void StoepsGridView::RemoveStoepView(const GridIndex& index) {
  const auto it = _stoepViews.find(index);
  if (it == _stoepViews.end()) return;
  StoepView* view = it->second;
  _stoepViews.erase(it);
  // Lets go of its stoep now: the grid frees it right after announcing the removal.
  view->Release();
  // Switched off first, so that it disappears at once whenever the destruction itself takes place.
  view->gameObject()->SetActive(false);
  engine::Destroy(view->gameObject());
}

void StoepsGridView::UpdateAreaHidden(const IStoepArea& stoepArea) {
  const bool hide = ShouldBeHidden(stoepArea);
  for (const GridIndex& index : stoepArea.Area().Indices()) {
    // Tiles of the area that have no view are skipped, for example where no sidewalk was laid.
    if (StoepView* view = GetStoepView(index)) view->gameObject()->SetActive(!hide);
  }
}

void StoepsGridView::OnDestroy() {
  if (_stoepsGrid != nullptr) {
    _stoepsGrid->StoepAddedEvent.Remove(_addedHandle);
    _stoepsGrid->StoepRemovedEvent.Remove(_removedHandle);
    _stoepsGrid = nullptr;
  }
  StoepGridViewBase::OnDestroy();
}

// Reads everything it needs once and keeps no pointer to the decoration. That is why, unlike
// StoepView, it needs no Release before the decoration is freed.
void StoepDecorationView::Initialize(const StoepDecoration& decoration) {
  const std::string& key = decoration.StoepDecorationProperties().BaseKey();
  gameObject()->SetName(engine::Format("{0} ({1}, {2})", key, decoration.Position().U, decoration.Position().V));
  _spriteRenderer = gameObject()->AddComponent<engine::SpriteRenderer>();
  _spriteRenderer->SetSprite(engine::SpriteLibrary::Load("stoep_decorations/" + key));
  _spriteRenderer->SetSortingLayerName(StoepGridViewBase::DecorationSortingLayer);
  _spriteRenderer->SetSortingOrder(decoration.SortingOrder());
  _spriteRenderer->SetFlipX(decoration.IsMirrored());
  transform()->SetLocalPosition(IsometricGridView::GridPointToLocalPosition(decoration.Position()));
  _spriteRenderer->SetEnabled(!IsometricGridView::TilesHidden());
  _tilesHiddenHandle = FollowTilesHidden(gameObject());
}

void StoepDecorationView::OnDestroy() { StopFollowingTilesHidden(_tilesHiddenHandle); }

// Same order as for the tiles: handlers first, then views for the pieces already standing.
void StoepDecorationsGridView::Initialize(IReadOnlyStoepDecorationsGrid& decorationsGrid,
                                          IsometricGridView& isometricGridView) {
  _decorationsGrid = &decorationsGrid;
  InitializeBase(isometricGridView);
  _addedHandle = decorationsGrid.DecorationAddedEvent.Add([this](const StoepDecoration& d) { CreateDecorationView(d); });
  _removedHandle =
      decorationsGrid.DecorationRemovedEvent.Add([this](const StoepDecoration& d) { RemoveDecorationView(d); });
  for (const StoepDecoration* decoration : decorationsGrid.Decorations()) CreateDecorationView(*decoration);
}

StoepDecorationView* StoepDecorationsGridView::GetDecorationView(const StoepDecoration& decoration) const {
  const auto it = _stoepDecorationViews.find(&decoration);
  return it != _stoepDecorationViews.end() ? it->second : nullptr;
}

void StoepDecorationsGridView::CreateDecorationView(const StoepDecoration& decoration) {
  RemoveDecorationView(decoration);
  engine::GameObject* object = engine::GameObject::Create("Decoration", transform());
  auto* view = object->AddComponent<StoepDecorationView>();
  view->Initialize(decoration);
  // The key is the decoration's address, so the entry must be gone before the decoration is freed;
  // otherwise a new one at the same address could be taken for it.
  _stoepDecorationViews[&decoration] = view;
  UpdateHidden(decoration, *view);
}

void StoepDecorationsGridView::RemoveDecorationView(const StoepDecoration& decoration) {
  const auto it = _stoepDecorationViews.find(&decoration);
  if (it == _stoepDecorationViews.end()) return;
  StoepDecorationView* view = it->second;
  _stoepDecorationViews.erase(it);
  view->gameObject()->SetActive(false);
  engine::Destroy(view->gameObject());
}

// One hidden area is enough to hide the piece. A corner piece shared by two buildings disappears
// when either of them is hidden.
void StoepDecorationsGridView::UpdateHidden(const StoepDecoration& decoration, StoepDecorationView& view) const {
  const auto& areas = decoration.Areas();
  const bool hidden = std::any_of(areas.begin(), areas.end(), [this](const IStoepArea* a) { return ShouldBeHidden(*a); });
  view.gameObject()->SetActive(!hidden);
}

void StoepDecorationsGridView::UpdateAreaHidden(const IStoepArea& stoepArea) {
  // The pointer is null before Initialize and after OnDestroy, when there is nothing to update.
  if (_decorationsGrid == nullptr) return;
  for (const StoepDecoration* decoration : _decorationsGrid->GetDecorations(stoepArea)) {
    // Each piece is checked against all its areas instead of taking on the state of this one, so
    // showing one building does not bring back a shared corner piece whose other building is still
    // hidden.
    if (StoepDecorationView* view = GetDecorationView(*decoration)) UpdateHidden(*decoration, *view);
  }
}

void StoepDecorationsGridView::OnDestroy() {
  if (_decorationsGrid != nullptr) {
    _decorationsGrid->DecorationAddedEvent.Remove(_addedHandle);
    _decorationsGrid->DecorationRemovedEvent.Remove(_removedHandle);
    _decorationsGrid = nullptr;
  }
  // The base still has its own handler on the isometric grid view to remove.
  StoepGridViewBase::OnDestroy();
}

}  // namespace isle
