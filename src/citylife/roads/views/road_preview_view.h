// The view of one tile of a road drawing: the preview's layers (or, for a placed road marked for
// removal, the old ones) tinted by what will happen to the tile, arrows for a one-way layer's flow,
// and the drop into a pit with dust when a piece is placed or turned.
#pragma once

#include <string>

#include "engine/render/color.h"
#include "src/grid/view/grid_object_view.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace isle {

class RoadPreview;
class RoadRenderer;
class Tweener;

class RoadPreviewView : public GridObjectView {
 public:
  static constexpr engine::Color PreviewColor{128 / 255.0f, 196 / 255.0f, 1.0f, 1.0f};
  static constexpr engine::Color RemoveColor{1.0f, 128 / 255.0f, 128 / 255.0f, 120 / 255.0f};
  static constexpr const char* RoadsSortingLayer = "Roads";
  static constexpr const char* AnimatingSortingLayer = "BuildingPreview";

  struct Parts {
    engine::SpriteRenderer* holeRenderer = nullptr;
    engine::SpriteRenderer* floorRenderer = nullptr;
    engine::GameObject* directionsRoot = nullptr;
    engine::GameObject* nwDirection = nullptr;
    engine::GameObject* neDirection = nullptr;
    engine::GameObject* swDirection = nullptr;
    engine::GameObject* seDirection = nullptr;
    Tweener* placementTweener = nullptr;
    Tweener* rotateTweener = nullptr;
  };
  // The template, under parent.
  static RoadPreviewView* Build(engine::Transform* parent);
  // Scene data.
  void SetParts(const Parts& parts) { _parts = parts; }
  const Parts& GetParts() const { return _parts; }

  using GridObjectView::Initialize;
  void Initialize(RoadPreview& roadPreview, IsometricGridView& isometricGridView);
  void PlayPlaceAnimation(bool instant);
  // Shows the placed road's own view again and goes.
  void DestroyRoadPreview(bool playParticles);

  GridIndex Index() const;
  RoadPreview* Preview() const { return _roadPreview; }
  bool IsAnimating() const { return _isAnimating; }
  const std::string& CurrentSortingLayer() const { return _currentSortingLayer; }
  isle::RoadRenderer* RoadRenderer() const { return _roadRenderer; }

 protected:
  void OnDestroy() override;

 private:
  void UpdateRoadLayers();
  void UpdateSprites();
  void UpdateColor();
  void UpdateDirection();
  void UpdateHoleSprite();
  void StartAnimation(Tweener* tweener);
  void OnAnimationFinished();
  void OnDirectionChanged();
  void PlayParticles();
  void Unsubscribe();

  Parts _parts;
  RoadPreview* _roadPreview = nullptr;
  isle::RoadRenderer* _roadRenderer = nullptr;
  bool _isAnimating = false;
  std::string _currentSortingLayer = RoadsSortingLayer;
  engine::EventHandle _directionChangedHandle = 0;
  engine::EventHandle _tileChangedHandle = 0;
  engine::EventHandle _layersChangedHandle = 0;
  engine::EventHandle _placementFinishedHandle = 0;
  engine::EventHandle _rotateFinishedHandle = 0;
};

}  // namespace isle
