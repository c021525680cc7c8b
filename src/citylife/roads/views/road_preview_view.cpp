/*
 * Shows a road tile that is being planned: its sprites, tint, one-way arrows, animations, sounds
 * and particles. Build assembles the objects in code; Initialize binds the view to a RoadPreview,
 * hides the placed road beneath it and from then on redraws on the preview's events. The fields
 * _isAnimating and _currentSortingLayer carry the state between methods: StartAnimation sets them
 * and OnAnimationFinished, called by both tweeners, puts them back. DestroyRoadPreview shows the
 * placed road again and unsubscribes before the object goes. Once _roadPreview is cleared, the
 * updates return early.
 */
#include "src/citylife/roads/views/road_preview_view.h"

#include "engine/animation/animation_curve.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "src/citylife/asset_collections/views/material_asset_collection.h"
#include "src/citylife/asset_collections/views/particles_asset_collection.h"
#include "src/citylife/audio/audio_manager.h"
#include "src/citylife/roads/road.h"
#include "src/citylife/roads/road_preview.h"
#include "src/citylife/roads/views/road_renderer.h"
#include "src/citylife/roads/views/road_view.h"
#include "src/foundations/tweener/transform_tweener_tracks.h"
#include "src/foundations/tweener/tweener.h"
#include "src/foundations/utilities/enum_extensions.h"
#include "src/grid/isometric_grid.h"
#include "src/grid/view/isometric_grid_view.h"
#include "src/services/particles/spawned_particles.h"
#include "src/services/particles/spawned_particles_template.h"

namespace isle {

namespace {

// The drop of a new piece: from a little above, growing into place.
constexpr float kPlacementSeconds = 0.3f;
constexpr float kDropHeight = 18.0f;
constexpr float kRotateSeconds = 0.2f;

engine::SpriteRenderer* AddUnderlay(engine::GameObject* parent, const char* name) {
  engine::GameObject* object = engine::GameObject::Create(name, parent->transform());
  auto* renderer = object->AddComponent<engine::SpriteRenderer>();
  // Hidden until StartAnimation, which also gives it its layer and order; OnAnimationFinished
  // hides it again.
  object->SetActive(false);
  return renderer;
}

engine::GameObject* AddArrow(engine::GameObject* parent, const char* side) {
  engine::GameObject* object = engine::GameObject::Create(std::string("Arrow ") + side, parent->transform());
  auto* renderer = object->AddComponent<engine::SpriteRenderer>();
  // The side is part of the sprite key: "NW" loads "roads/preview/arrow_NW".
  renderer->SetSprite(engine::SpriteLibrary::Load(std::string("roads/preview/arrow_") + side));
  renderer->SetSortingLayerName(RoadPreviewView::RoadsSortingLayer);
  return object;
}

}  // namespace

RoadPreviewView* RoadPreviewView::Build(engine::Transform* parent) {
  engine::GameObject* root = engine::GameObject::Create("RoadPreview", parent);
  auto* view = root->AddComponent<RoadPreviewView>();
  Parts parts;
  parts.holeRenderer = AddUnderlay(root, "Hole");
  parts.floorRenderer = AddUnderlay(root, "Floor");
  // The road sprites get an object of their own, because the animations move and scale just this
  // one. The underlays and arrows are its siblings and stay still.
  engine::GameObject* renderers = engine::GameObject::Create("Renderers", root->transform());
  auto* group = renderers->AddComponent<isle::RoadRenderer>();
  group->SetRoadLayerRendererParent(renderers->transform());
  group->SetSortingLayer(RoadsSortingLayer);
  view->SetRendererGroup(group);

  parts.directionsRoot = engine::GameObject::Create("Directions", root->transform());
  parts.nwDirection = AddArrow(parts.directionsRoot, "NW");
  parts.neDirection = AddArrow(parts.directionsRoot, "NE");
  parts.swDirection = AddArrow(parts.directionsRoot, "SW");
  parts.seDirection = AddArrow(parts.directionsRoot, "SE");
  parts.directionsRoot->SetActive(false);

  parts.placementTweener = root->AddComponent<Tweener>();
  auto* drop = root->AddComponent<TransformLocalPositionYTweenerTrack>();
  // The tracks sit on the root but act on the renderers object.
  drop->SetComponent(renderers->transform());
  drop->SetFrom(kDropHeight);
  drop->SetTo(0);
  drop->SetDuration(kPlacementSeconds);
  drop->SetCurve(engine::AnimationCurve::EaseInOut(0, 0, 1, 1));
  parts.placementTweener->AddTrack(drop);
  auto* grow = root->AddComponent<TransformScaleTweenerTrack>();
  grow->SetComponent(renderers->transform());
  grow->SetFromAndToScale({1.15f, 1.15f, 1}, {1, 1, 1});
  grow->SetDuration(kPlacementSeconds);
  grow->SetCurve(engine::AnimationCurve::EaseInOut(0, 0, 1, 1));
  parts.placementTweener->AddTrack(grow);

  // A second tweener for turning, so that a change of direction pulses the piece without dropping
  // it again.
  parts.rotateTweener = renderers->AddComponent<Tweener>();
  auto* pulse = renderers->AddComponent<TransformScaleTweenerTrack>();
  pulse->SetComponent(renderers->transform());
  pulse->SetFromAndToScale({0.9f, 0.9f, 1}, {1, 1, 1});
  pulse->SetDuration(kRotateSeconds);
  pulse->SetCurve(engine::AnimationCurve::EaseInOut(0, 0, 1, 1));
  parts.rotateTweener->AddTrack(pulse);
  // The parts are handed over after AddComponent has made the view, so the tweener handlers are
  // attached in Initialize.
  view->SetParts(parts);
  return view;
}

void RoadPreviewView::Initialize(RoadPreview& roadPreview, IsometricGridView& isometricGridView) {
  _roadPreview = &roadPreview;
  // Null if the group is of another kind; the methods that draw check for that.
  _roadRenderer = dynamic_cast<isle::RoadRenderer*>(RendererGroup());
  // Here rather than on waking: a view made at run time wakes before its builder hands it its parts.
  if (_parts.placementTweener != nullptr && _placementFinishedHandle == 0) {
    _placementFinishedHandle = _parts.placementTweener->FinishedPlaying.Add([this](Tweener&) { OnAnimationFinished(); });
  }
  if (_parts.rotateTweener != nullptr && _rotateFinishedHandle == 0) {
    _rotateFinishedHandle = _parts.rotateTweener->FinishedPlaying.Add([this](Tweener&) { OnAnimationFinished(); });
  }
  // The base class gets the grid view before the updates below ask for it through
  // GetIsometricGridView.
  GridObjectView::Initialize(roadPreview, isometricGridView);
  // The placed road is hidden while the preview stands in its place, or both would be drawn.
  // DestroyRoadPreview undoes this.
  if (Road* existing = roadPreview.ExistingRoad(); existing != nullptr && isometricGridView.GetGridObjectView(existing)) {
    isometricGridView.HideGridObject(*existing);
  }
  UpdateHoleSprite();
  // Called by hand because the events are not subscribed yet. A preview that is already dirty
  // drops in with its sound at once.
  UpdateRoadLayers();
  _directionChangedHandle = roadPreview.DirectionChangedEvent.Add([this](RoadPreview&) { OnDirectionChanged(); });
  _tileChangedHandle = roadPreview.RoadTileChangedEvent.Add([this] { UpdateSprites(); });
  _layersChangedHandle = roadPreview.RoadLayersChangedEvent.Add([this] { UpdateRoadLayers(); });
}

// Without a preview, as after Unsubscribe, this is a default index and not the last position.
GridIndex RoadPreviewView::Index() const { return _roadPreview != nullptr ? _roadPreview->Area().Index() : GridIndex(); }

void RoadPreviewView::PlayPlaceAnimation(bool instant) {
  if (_roadPreview == nullptr) return;
  // The drop is for pieces being placed; a preview of a removal settles at once even when instant
  // is false.
  if (!instant && !_roadPreview->IsDestroyPreview() && _parts.placementTweener != nullptr) {
    StartAnimation(_parts.placementTweener);
    return;
  }
  if (_parts.placementTweener != nullptr) _parts.placementTweener->StopAndReset(true);
  // Runs the closing step directly, so the sorting layer, underlays and arrows settle without a
  // playback. Particles appear only if an animation was still under way.
  OnAnimationFinished();
}

void RoadPreviewView::DestroyRoadPreview(bool playParticles) {
  if (_roadPreview != nullptr) {
    Road* existing = _roadPreview->ExistingRoad();
    IsometricGridView* gridView = GetIsometricGridView();
    // The road may have been destroyed while the preview was up, for instance when a removal was
    // carried out; then there is nothing to show again.
    if (existing != nullptr && !existing->IsDestroyed() && gridView != nullptr && gridView->GetGridObjectView(existing)) {
      gridView->ShowGridObject(*existing);
    }
  }
  // Must come before Unsubscribe, which clears the preview that gives the particles their
  // position.
  if (playParticles) PlayParticles();
  Unsubscribe();
  engine::Destroy(gameObject());
}

// The arrows are updated before the drop begins, since StartAnimation hides them for its duration.
// A removal has a sound but no drop, a changed tile has both, and an unchanged tile has neither.
void RoadPreviewView::UpdateRoadLayers() {
  UpdateSprites();
  UpdateColor();
  UpdateDirection();
  if (_roadPreview == nullptr) return;
  if (_roadPreview->IsDestroyPreview()) {
    AudioManager::PlayClip(Clip::Demolish, 1, 0);
  } else if (_roadPreview->IsDirty()) {
    PlayPlaceAnimation(false);
    AudioManager::PlayClip(Clip::PlaceRoad, 1, 0);
  }
}

void RoadPreviewView::UpdateSprites() {
  IsometricGridView* gridView = GetIsometricGridView();
  if (_roadPreview == nullptr || gridView == nullptr || _roadRenderer == nullptr) return;
  Road* existing = _roadPreview->ExistingRoad();
  // An emptied preview of a placed road shows what is to go; of a new tile, nothing.
  const RoadBase& shown = _roadPreview->IsDestroyPreview() && existing != nullptr && !existing->IsDestroyed()
                              ? static_cast<const RoadBase&>(*existing)
                              : *_roadPreview;
  // The surface is taken at the preview's place even when the placed road's layers are the ones
  // drawn.
  _roadRenderer->UpdateSprites(shown, SurfaceAt(*gridView, *_roadPreview));
  // Set again after the sprites, so a redraw in the middle of an animation stays on the animating
  // layer.
  _roadRenderer->SetSortingLayer(_currentSortingLayer);
  UpdatePositionAndSorting(_roadPreview->Area());
  UpdateColor();
}

void RoadPreviewView::UpdateColor() {
  if (_roadPreview == nullptr || _roadRenderer == nullptr) return;
  // Removal is tested first, so a preview that is also dirty takes the removal color.
  if (_roadPreview->IsDestroyPreview()) {
    _roadRenderer->SetColor(RemoveColor);
    _roadRenderer->SetMaterial(MaterialType::Sprite_GreyscaleTint);
  } else if (_roadPreview->IsDirty()) {
    _roadRenderer->SetColor(PreviewColor);
    _roadRenderer->SetMaterial(MaterialType::Sprite_GreyscaleTint);
  } else {
    // An unchanged tile needs both values reset, or the tint of an earlier state would remain.
    _roadRenderer->SetColor(engine::Color::White());
    _roadRenderer->SetMaterial(MaterialType::Sprite_Transparent);
  }
}

void RoadPreviewView::UpdateDirection() {
  if (_roadPreview == nullptr || _parts.directionsRoot == nullptr) return;
  const RoadLayer* oneWay = _roadPreview->GetOneWayRoadLayer();
  // Arrows appear just for a one-way layer at rest. During an animation they stay off, and
  // OnAnimationFinished calls this again.
  const bool shown = !_isAnimating && oneWay != nullptr;
  _parts.directionsRoot->SetActive(shown);
  if (shown) {
    const Direction flow = oneWay->MoveDirection();
    const std::pair<engine::GameObject*, Direction> arrows[] = {{_parts.nwDirection, Direction::NW},
                                                                {_parts.neDirection, Direction::NE},
                                                                {_parts.swDirection, Direction::SW},
                                                                {_parts.seDirection, Direction::SE}};
    for (const auto& [arrow, direction] : arrows) {
      // Each arrow is set on or off by itself, so arrows of the previous flow go out. A flow of NE
      // leaves only the NE arrow lit.
      if (arrow != nullptr) arrow->SetActive(EnumExtensions::Contains(flow, direction));
    }
  }
  // The tint is left alone during an animation and brought up to date at its end, through the call
  // from OnAnimationFinished.
  if (!_isAnimating) UpdateColor();
}

void RoadPreviewView::UpdateHoleSprite() {
  IsometricGridView* gridView = GetIsometricGridView();
  if (_roadPreview == nullptr || gridView == nullptr) return;
  // The surface picks both underlay sprites. The event handlers do not choose them again; they
  // keep what Initialize found.
  const bool water = SurfaceAt(*gridView, *_roadPreview) == SurfaceType::Water;
  if (_parts.holeRenderer != nullptr) {
    _parts.holeRenderer->SetSprite(engine::SpriteLibrary::Load(water ? "roads/preview/hole_Water" : "roads/preview/hole_Land"));
  }
  if (_parts.floorRenderer != nullptr) {
    _parts.floorRenderer->SetSprite(
        engine::SpriteLibrary::Load(water ? "construction/Water_floor_center_0" : "construction/Land_floor_center_0"));
  }
}

void RoadPreviewView::StartAnimation(Tweener* tweener) {
  _isAnimating = true;
  // Kept in a field as well as applied, so that UpdateSprites uses the same layer if the tile
  // changes during the animation.
  _currentSortingLayer = AnimatingSortingLayer;
  if (_roadRenderer != nullptr) _roadRenderer->SetSortingLayer(_currentSortingLayer);
  const std::int32_t order = _roadPreview != nullptr ? IsometricGrid::GetSortingOrder(_roadPreview->Area().Index(), GridSize::One) : 0;
  // The hole goes two below the order of the tile and the floor one below: for an order of 100
  // they get 98 and 99. The floor thus covers the hole, and both lie under the tile's order.
  std::int32_t offset = -2;
  for (engine::SpriteRenderer* underlay : {_parts.holeRenderer, _parts.floorRenderer}) {
    if (underlay == nullptr) continue;
    underlay->SetSortingLayerName(_currentSortingLayer);
    underlay->SetSortingOrder(order + offset++);
    underlay->gameObject()->SetActive(true);
  }
  if (_parts.directionsRoot != nullptr) _parts.directionsRoot->SetActive(false);
  // Started last, so that the finish handler finds the animating state fully set up.
  tweener->PlayFromStart();
}

void RoadPreviewView::OnAnimationFinished() {
  // Remembered before the flag is cleared: UpdateDirection needs the flag off to show the arrows,
  // while the particles depend on whether an animation really ran.
  const bool wasAnimating = _isAnimating;
  _isAnimating = false;
  _currentSortingLayer = RoadsSortingLayer;
  if (_roadRenderer != nullptr) _roadRenderer->SetSortingLayer(_currentSortingLayer);
  for (engine::SpriteRenderer* underlay : {_parts.holeRenderer, _parts.floorRenderer}) {
    if (underlay != nullptr) underlay->gameObject()->SetActive(false);
  }
  UpdateDirection();
  // Both tweeners lead here, so a finished turn gives particles just as a finished drop does.
  if (wasAnimating) PlayParticles();
}

void RoadPreviewView::OnDirectionChanged() {
  if (_roadPreview == nullptr) return;
  // While something is playing, no pulse is started over it. UpdateDirection then keeps the arrows
  // hidden, and the new direction shows when the running animation ends.
  if (_isAnimating || _roadPreview->IsDestroyPreview() || _parts.rotateTweener == nullptr) {
    UpdateDirection();
    return;
  }
  StartAnimation(_parts.rotateTweener);
}

void RoadPreviewView::PlayParticles() {
  IsometricGridView* gridView = GetIsometricGridView();
  // Asking whether the effect exists first makes a missing one a quiet skip.
  if (_roadPreview == nullptr || gridView == nullptr || !ParticlesAssetCollection::ContainsAsset(ParticleType::RoadPlacement)) return;
  const std::shared_ptr<const SpawnedParticlesTemplate> effect = ParticlesAssetCollection::GetAsset(ParticleType::RoadPlacement);
  if (!effect) return;
  // The particles hang on the grid view and not on this object, so they play on after
  // DestroyRoadPreview has destroyed it.
  SpawnedParticles* particles = effect->Instantiate(gridView->transform());
  if (particles == nullptr) return;
  particles->transform()->SetPosition(gridView->GridPointToWorldPosition(_roadPreview->Area().Center()));
  const engine::SpriteRenderer* main = MainSpriteRenderer();
  // The order follows the main sprite if there is one, otherwise it is worked out from the tile's
  // index.
  particles->Play(false, main != nullptr ? std::optional<int>(main->sortingOrder())
                                         : std::optional<int>(IsometricGrid::GetSortingOrder(_roadPreview->Area().Index(), GridSize::One)));
}

void RoadPreviewView::OnDestroy() {
  // After DestroyRoadPreview this finds no preview and does nothing; it matters when the object is
  // destroyed some other way.
  Unsubscribe();
  // The handlers capture this view, so they must be gone before it is.
  if (_parts.placementTweener != nullptr) _parts.placementTweener->FinishedPlaying.Remove(_placementFinishedHandle);
  if (_parts.rotateTweener != nullptr) _parts.rotateTweener->FinishedPlaying.Remove(_rotateFinishedHandle);
  GridObjectView::OnDestroy();
}

void RoadPreviewView::Unsubscribe() {
  // The preview is reached through a plain pointer and must still be alive at this point.
  if (_roadPreview != nullptr) {
    _roadPreview->DirectionChangedEvent.Remove(_directionChangedHandle);
    _roadPreview->RoadTileChangedEvent.Remove(_tileChangedHandle);
    _roadPreview->RoadLayersChangedEvent.Remove(_layersChangedHandle);
  }
  // Clearing the pointer makes a second call do nothing and turns later updates into early
  // returns.
  _roadPreview = nullptr;
}

}  // namespace isle
