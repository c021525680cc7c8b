// Draws the fence along the open land's border with the locked blocks: one piece per tile side of
// the perimeter manager's border, kept up to date piece by piece as blocks open, and hidden while
// the grid's tiles are hidden.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "engine/core/object_ref.h"
#include "src/foundations/geometry/direction.h"
#include "src/grid/expansions/perimeter/views/expansion_perimeter_settings.h"
#include "src/grid/grid_index.h"
#include "src/grid/grid_point.h"
#include "src/grid/view/grid_object_view.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace isle {

class ExpansionPerimeterManager;

// One fence piece: the side of one tile.
class ExpansionPerimeterView : public GridObjectBaseView {
 public:
  static constexpr const char* SortingLayer = "Default";

  // Scene data: the renderer sits on a child, which lines the tile-sized picture up with its tile.
  void SetSpriteRenderer(engine::SpriteRenderer* spriteRenderer) { _spriteRenderer = spriteRenderer; }
  engine::SpriteRenderer* SpriteRenderer() const { return _spriteRenderer; }

  void Initialize(const isle::GridIndex& gridIndex, const engine::Sprite& sprite, Direction direction);

  const isle::GridIndex& GridIndex() const { return _gridIndex; }
  isle::Direction Direction() const { return _direction; }

  // Front sides draw over what stands on the tile, back sides under it.
  static std::int32_t GetSortingOrderOffset(isle::Direction direction);
  // The middle of the tile's side.
  static GridPoint GetGridPointBasedOnDirection(const isle::GridIndex& gridIndex, isle::Direction direction);

 private:
  engine::SpriteRenderer* _spriteRenderer = nullptr;
  isle::GridIndex _gridIndex;
  isle::Direction _direction = isle::Direction::None;
};

class ExpansionPerimeterManagerView : public engine::Component {
 public:
  using PieceTemplate = std::function<ExpansionPerimeterView*(engine::Transform* parent)>;

  // Scene data: the template of one piece, the object the pieces stand under, and the fences.
  void SetSceneObjects(PieceTemplate expansionPerimeterPrefab, engine::Transform* expansionPerimeterViewParent,
                       std::shared_ptr<const ExpansionPerimeterAssetCollection> assets);
  // The plain piece: a sprite renderer on a child of the piece's root.
  static ExpansionPerimeterView* BuildPiece(engine::Transform* parent);

  // The manager belongs to the island, which outlives its view.
  void Initialize(ExpansionPerimeterManager& expansionPerimeterManager);

  std::size_t PieceCount() const { return _expansionPerimeterViews.size(); }
  // Null where no piece is drawn.
  ExpansionPerimeterView* GetPiece(const GridIndex& gridIndex, Direction direction) const;

 protected:
  void OnDestroy() override;

 private:
  void OnPerimeterChanged();
  void OnTilesHiddenChanged(bool hidden);
  void CreatePerimeter();
  void DestroyRemovedPerimeterBoundaries();
  ExpansionPerimeterView* CreateAndInitializeExpansionPerimeterView(const GridIndex& gridIndex, SurfaceType surfaceType,
                                                                   Direction direction);
  void Unsubscribe();

  PieceTemplate _expansionPerimeterPrefab;
  engine::ObjectRef<engine::GameObject> _expansionPerimeterViewParent;
  std::shared_ptr<const ExpansionPerimeterAssetCollection> _assets;
  ExpansionPerimeterManager* _expansionPerimeterManager = nullptr;
  // A tile's side, ordered by u, v and side.
  struct PieceKey {
    std::int32_t u = 0;
    std::int32_t v = 0;
    isle::Direction direction = isle::Direction::None;
    friend auto operator<=>(const PieceKey&, const PieceKey&) = default;
  };
  static PieceKey Key(const GridIndex& gridIndex, Direction direction) { return {gridIndex.u, gridIndex.v, direction}; }

  std::map<PieceKey, engine::ObjectRef<ExpansionPerimeterView>> _expansionPerimeterViews;
  engine::EventHandle _perimeterChangedHandle = 0;
  engine::EventHandle _tilesHiddenHandle = 0;
  bool _subscribedToTilesHidden = false;
};

}  // namespace isle
