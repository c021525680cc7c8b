/*
 * Turns the perimeter manager's border into fence pieces, one for each single side of a tile, kept
 * in a map by tile and side. When the border changes, pieces whose side is gone are destroyed
 * first, then missing ones are created, and the rest stay untouched. Each piece places its root at
 * the middle of its side and shifts its picture back onto the tile. Hiding the grid's tiles
 * switches off the common parent rather than the single pieces. The scene objects have to be set
 * before initialization, or no piece can be built.
 */
#include "src/grid/expansions/perimeter/views/expansion_perimeter_manager_view.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "src/grid/expansions/perimeter/expansion_perimeter_manager.h"
#include "src/grid/isometric_grid.h"
#include "src/grid/view/isometric_grid_view.h"

namespace isle {

namespace {

// A boundary's direction may combine several sides; going through the single ones splits it into
// separate pieces.
constexpr Direction kOrdinalDirections[] = {Direction::NW, Direction::NE, Direction::SE, Direction::SW};

// None needs its own test, because masking any set with it gives None again and would count as
// contained.
bool Contains(Direction set, Direction side) { return (set & side) == side && side != Direction::None; }

}  // namespace

// ---- ExpansionPerimeterView

std::int32_t ExpansionPerimeterView::GetSortingOrderOffset(isle::Direction direction) {
  // The offset is added to the sorting order of the tile itself, so a front side lands 9 above it
  // and a back side 1 below.
  return direction == Direction::SE || direction == Direction::SW ? 9 : -1;
}

GridPoint ExpansionPerimeterView::GetGridPointBasedOnDirection(const isle::GridIndex& gridIndex,
                                                              isle::Direction direction) {
  // Whole coordinates stand for the tile's centre, so half a step reaches a side: SW of (10, 5) is
  // (10, 5.5).
  const GridPoint tile(gridIndex);
  switch (direction) {
    case Direction::NE: return {tile.U, tile.V - 0.5f};
    case Direction::SE: return {tile.U + 0.5f, tile.V};
    case Direction::SW: return {tile.U, tile.V + 0.5f};
    case Direction::NW: return {tile.U - 0.5f, tile.V};
    default: return tile;
  }
}

void ExpansionPerimeterView::Initialize(const isle::GridIndex& gridIndex, const engine::Sprite& sprite,
                                        isle::Direction direction) {
  _gridIndex = gridIndex;
  _direction = direction;
  const GridPoint point = GetGridPointBasedOnDirection(gridIndex, direction);
  const std::int32_t order = IsometricGrid::GetSortingOrder(gridIndex, GridSize::One) + GetSortingOrderOffset(direction);
  UpdatePosition(point);
  // Without a renderer the piece still has its tile, side and position; only the picture is left
  // out.
  if (_spriteRenderer == nullptr) return;
  _spriteRenderer->SetSprite(sprite);
  _spriteRenderer->SetSortingLayerName(SortingLayer);
  _spriteRenderer->SetSortingOrder(order);
  // The fence pictures are drawn on a whole tile, pivoting on its bottom corner.
  const engine::Vector3 offset =
      IsometricGridView::GridIndexToLocalPosition(gridIndex) - IsometricGridView::GridPointToLocalPosition(point);
  // The root stands at the middle of the side, so the child takes the difference back to the
  // tile's own position. Without it the picture would sit half a tile off.
  _spriteRenderer->transform()->SetLocalPosition(offset);
}

// ---- ExpansionPerimeterManagerView

void ExpansionPerimeterManagerView::SetSceneObjects(PieceTemplate expansionPerimeterPrefab,
                                                    engine::Transform* expansionPerimeterViewParent,
                                                    std::shared_ptr<const ExpansionPerimeterAssetCollection> assets) {
  _expansionPerimeterPrefab = std::move(expansionPerimeterPrefab);
  _expansionPerimeterViewParent = expansionPerimeterViewParent != nullptr ? expansionPerimeterViewParent->gameObject() : nullptr;
  _assets = std::move(assets);
}

ExpansionPerimeterView* ExpansionPerimeterManagerView::BuildPiece(engine::Transform* parent) {
  engine::GameObject* root = engine::GameObject::Create("Perimeter", parent);
  auto* view = root->AddComponent<ExpansionPerimeterView>();
  engine::GameObject* picture = engine::GameObject::Create("Fence", root->transform());
  view->SetSpriteRenderer(picture->AddComponent<engine::SpriteRenderer>());
  return view;
}

void ExpansionPerimeterManagerView::Initialize(ExpansionPerimeterManager& expansionPerimeterManager) {
  // Drops earlier subscriptions first, so initializing again does not leave two handlers
  // registered for one view.
  Unsubscribe();
  _expansionPerimeterManager = &expansionPerimeterManager;
  _perimeterChangedHandle = expansionPerimeterManager.PerimeterChangedEvent.Add([this] { OnPerimeterChanged(); });
  _tilesHiddenHandle = IsometricGridView::TilesHiddenChangedEvent().Add([this](bool hidden) { OnTilesHiddenChanged(hidden); });
  _subscribedToTilesHidden = true;
  CreatePerimeter();
  // The handler otherwise runs only when the event fires, so the state already in force is applied
  // by hand.
  OnTilesHiddenChanged(IsometricGridView::TilesHidden());
}

ExpansionPerimeterView* ExpansionPerimeterManagerView::GetPiece(const GridIndex& gridIndex, Direction direction) const {
  const auto found = _expansionPerimeterViews.find(Key(gridIndex, direction));
  return found != _expansionPerimeterViews.end() ? found->second.get() : nullptr;
}

void ExpansionPerimeterManagerView::OnDestroy() { Unsubscribe(); }

// Can be called repeatedly: the cleared pointer and flag make a second call do nothing. The tiles
// event is static and leaves no pointer to test, hence the separate flag.
void ExpansionPerimeterManagerView::Unsubscribe() {
  if (_expansionPerimeterManager != nullptr) {
    _expansionPerimeterManager->PerimeterChangedEvent.Remove(_perimeterChangedHandle);
    _expansionPerimeterManager = nullptr;
  }
  if (_subscribedToTilesHidden) {
    IsometricGridView::TilesHiddenChangedEvent().Remove(_tilesHiddenHandle);
    _subscribedToTilesHidden = false;
  }
}

void ExpansionPerimeterManagerView::OnPerimeterChanged() {
  DestroyRemovedPerimeterBoundaries();
  CreatePerimeter();
}

void ExpansionPerimeterManagerView::OnTilesHiddenChanged(bool hidden) {
  // The parent is held through a reference that can come back null, in which case there is nothing
  // to switch.
  if (engine::GameObject* parent = _expansionPerimeterViewParent.get()) parent->SetActive(!hidden);
}

// Only fills gaps, so it serves both the first build and later changes. A tile with SW and NW gets
// two pieces under two keys.
void ExpansionPerimeterManagerView::CreatePerimeter() {
  if (_expansionPerimeterManager == nullptr) return;
  for (const auto& [tile, parameters] : _expansionPerimeterManager->PerimeterBoundaries()) {
    for (Direction side : kOrdinalDirections) {
      if (!Contains(parameters.Direction, side)) continue;
      const PieceKey key = Key(tile, side);
      // An entry whose reference has become empty does not count as present, and its piece is
      // built anew.
      if (auto found = _expansionPerimeterViews.find(key); found != _expansionPerimeterViews.end() && found->second) {
        continue;
      }
      if (ExpansionPerimeterView* piece = CreateAndInitializeExpansionPerimeterView(tile, parameters.SurfaceType, side)) {
        // Failed pieces are not stored, so the piece count leaves them out and the next border
        // change tries them again.
        _expansionPerimeterViews[key] = piece;
      }
    }
  }
}

void ExpansionPerimeterManagerView::DestroyRemovedPerimeterBoundaries() {
  // Keys are gathered first because erasing from the map inside the loop would invalidate the
  // iterator it stands on.
  std::vector<PieceKey> removed;
  for (const auto& [key, piece] : _expansionPerimeterViews) {
    const PerimeterBoundaryParameters* boundary =
        _expansionPerimeterManager != nullptr ? _expansionPerimeterManager->TryGetBoundary({key.u, key.v}) : nullptr;
    // A tile can stay on the border and still lose one side, so the side is tested as well as the
    // tile. Without a manager every piece counts as removed.
    if (boundary == nullptr || !Contains(boundary->Direction, key.direction)) removed.push_back(key);
  }
  for (const PieceKey& key : removed) {
    const auto found = _expansionPerimeterViews.find(key);
    if (ExpansionPerimeterView* piece = found->second.get()) engine::Destroy(piece->gameObject());
    _expansionPerimeterViews.erase(found);
  }
}

ExpansionPerimeterView* ExpansionPerimeterManagerView::CreateAndInitializeExpansionPerimeterView(
    const GridIndex& gridIndex, SurfaceType surfaceType, Direction direction) {
  engine::GameObject* parentObject = _expansionPerimeterViewParent.get();
  // A missing template or parent ends quietly, while a missing picture below is logged.
  if (!_expansionPerimeterPrefab || parentObject == nullptr) return nullptr;
  engine::Transform* parent = parentObject->transform();
  const ExpansionPerimeterSettings* settings = _assets != nullptr ? _assets->Get(surfaceType) : nullptr;
  const engine::Sprite* sprite = settings != nullptr ? settings->GetAsset(direction) : nullptr;
  if (sprite == nullptr) {
    engine::Log::ErrorFormat("No perimeter picture for {0} {1}", std::string(NameOf(surfaceType)), ToString(direction));
    return nullptr;
  }
  ExpansionPerimeterView* piece = _expansionPerimeterPrefab(parent);
  if (piece == nullptr) return nullptr;
  // A sprite without a name falls back to the key its picture is loaded under, so the object's
  // name still tells surface and side.
  const std::string pictureName =
      sprite->name().empty() ? ExpansionPerimeterAssetCollection::PictureKey(surfaceType, direction) : sprite->name();
  piece->gameObject()->SetName(pictureName + " " + gridIndex.ToString());
  piece->Initialize(gridIndex, *sprite, direction);
  return piece;
}

}  // namespace isle
