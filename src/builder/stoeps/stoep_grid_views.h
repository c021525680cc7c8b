// The island's sidewalks on screen: one tile picture per stoep and one picture per decoration, each
// hidden while a building or the grid asks for its area to be hidden.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <unordered_map>
#include <vector>

#include "engine/base/event.h"
#include "engine/core/component.h"
#include "engine/render/sprite.h"
#include "src/builder/stoeps/stoep_decorations_graph.h"
#include "src/builder/stoeps/stoeps_grid.h"

namespace engine {
class SpriteRenderer;
}

namespace isle {

class IGridObject;
class IsometricGridView;

// Kept by its owner, whose area is read live: a building that moves gets a new area.
struct StoepHideRequest {
  enum class SourceType { Building = 0, Grid = 1 };
  IStoepOwner* Owner = nullptr;
  SourceType Source = SourceType::Building;
  StoepHideRequest(IStoepOwner& owner, SourceType source) : Owner(&owner), Source(source) {}
  const IStoepArea& StoepArea() const { return Owner->StoepArea(); }
  friend bool operator==(const StoepHideRequest&, const StoepHideRequest&) = default;
};

// The sixteen tile pictures of one surface, by joins: index 8 NW + 4 SW + 2 SE + 1 NE.
class StoepTileSettings {
 public:
  explicit StoepTileSettings(std::vector<engine::Sprite> sprites) : _sprites(std::move(sprites)) {}
  // The shipped pictures of the surface ("stoeps/<Surface>/<index>").
  static StoepTileSettings Load(SurfaceType surfaceType);
  // Clamped to the pictures there are; an empty sprite when there are none.
  engine::Sprite GetSprite(const StoepTile& tile) const;
  static std::int32_t SpriteIndex(const StoepTile& tile);

 private:
  std::vector<engine::Sprite> _sprites;
};

class StoepGridViewBase : public engine::Component {
 public:
  // The sorting layer of the tiles, drawn over the ground and under the buildings; decorations
  // stand among the buildings.
  static constexpr const char* StoepSortingLayer = "Ground";
  static constexpr std::int32_t StoepSortingOrderBase = 20000;
  static constexpr const char* DecorationSortingLayer = "Default";

  void ToggleHide(const StoepHideRequest& request, bool hide);
  bool ShouldBeHidden(const GridIndex& index) const;
  bool ShouldBeHidden(const IStoepArea& stoepArea) const;

 protected:
  void InitializeBase(IsometricGridView& isometricGridView);
  virtual void UpdateAreaHidden(const IStoepArea& stoepArea) = 0;
  void OnDestroy() override;
  IsometricGridView* _isometricGridView = nullptr;

 private:
  std::vector<StoepHideRequest> _hideRequests;
  engine::EventHandle _toggledHandle = 0;
};

class StoepView final : public engine::Component {
 public:
  void Initialize(Stoep& stoep);
  // Lets go of the stoep, which its grid frees as soon as it has announced the removal.
  void Release();
  const Stoep* StoepModel() const { return _stoep; }
  engine::SpriteRenderer* SpriteRenderer() const { return _spriteRenderer; }

 protected:
  void OnDestroy() override;

 private:
  void UpdateSprite();
  engine::SpriteRenderer* _spriteRenderer = nullptr;
  Stoep* _stoep = nullptr;
  engine::EventHandle _tileHandle = 0;
  engine::EventHandle _tilesHiddenHandle = 0;
};

class StoepsGridView final : public StoepGridViewBase {
 public:
  // stoepsGrid outlives the view.
  void Initialize(IReadOnlyStoepsGrid& stoepsGrid, IsometricGridView& isometricGridView);
  StoepView* GetStoepView(const GridIndex& index) const;
  std::size_t StoepViewCount() const { return _stoepViews.size(); }

 protected:
  void UpdateAreaHidden(const IStoepArea& stoepArea) override;
  void OnDestroy() override;

 private:
  void CreateStoepView(Stoep& stoep);
  void RemoveStoepView(const GridIndex& index);

  IReadOnlyStoepsGrid* _stoepsGrid = nullptr;
  std::map<GridIndex, StoepView*, GridIndexOrder> _stoepViews;
  engine::EventHandle _addedHandle = 0;
  engine::EventHandle _removedHandle = 0;
};

class StoepDecorationView final : public engine::Component {
 public:
  void Initialize(const StoepDecoration& decoration);
  engine::SpriteRenderer* SpriteRenderer() const { return _spriteRenderer; }

 protected:
  void OnDestroy() override;

 private:
  engine::SpriteRenderer* _spriteRenderer = nullptr;
  engine::EventHandle _tilesHiddenHandle = 0;
};

class StoepDecorationsGridView final : public StoepGridViewBase {
 public:
  void Initialize(IReadOnlyStoepDecorationsGrid& decorationsGrid, IsometricGridView& isometricGridView);
  StoepDecorationView* GetDecorationView(const StoepDecoration& decoration) const;
  std::size_t DecorationViewCount() const { return _stoepDecorationViews.size(); }

 protected:
  void UpdateAreaHidden(const IStoepArea& stoepArea) override;
  void OnDestroy() override;

 private:
  void CreateDecorationView(const StoepDecoration& decoration);
  void RemoveDecorationView(const StoepDecoration& decoration);
  void UpdateHidden(const StoepDecoration& decoration, StoepDecorationView& view) const;

  IReadOnlyStoepDecorationsGrid* _decorationsGrid = nullptr;
  std::unordered_map<const StoepDecoration*, StoepDecorationView*> _stoepDecorationViews;
  engine::EventHandle _addedHandle = 0;
  engine::EventHandle _removedHandle = 0;
};

}  // namespace isle
