/*
 * Turns the state of a building preview into a scene and pointer input into moves. A drag becomes
 * a tile index, the preview takes it and fires its event, and the handler shifts this view and its
 * footprint pictures; the colour is then worked out anew from the fit. Intro, idle, flip and outro
 * animations are chained through the tweeners' finished events. The view hides the island's own
 * building while the preview stands in for it, shows it again when the outro ends, and then
 * destroys its own object. Initialize must run before the other calls have a preview to work on.
 */
#include "src/builder/building_builder/building_preview_view.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics2d/polygon_collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/events/pointer_event_data.h"
#include "src/builder/building_builder/building_preview.h"
#include "src/builder/building_builder/building_preview_view_template.h"
#include "src/builder/building_renderer/building_marks.h"
#include "src/builder/building_renderer/building_sprite.h"
#include "src/builder/stoeps/stoep_grid_views.h"
#include "src/builder/stoeps/stoeps_grid.h"
#include "src/buildings/kinds/landmark_building.h"
#include "src/buildings/properties/i_building_properties.h"
#include "src/buildings/views/building_kind_views.h"
#include "src/buildings/views/building_view.h"
#include "src/citylife/audio/audio_manager.h"
#include "src/citylife/camera_operator/island_camera_operator_view.h"
#include "src/core/managers/fps_limiter.h"
#include "src/foundations/tweener/tweener.h"
#include "src/gui/hud/currency_animation_target.h"
#include "src/grid/island/i_building_builder_island.h"
#include "src/grid/i_island_grid_object.h"
#include "src/grid/island/i_island_building.h"
#include "src/grid/grid_point.h"
#include "src/grid/grid_size.h"
#include "src/grid/isometric_grid.h"
#include "src/grid/view/isometric_grid_view.h"
#include "src/gui/input/input_disable_request_handler.h"
#include "src/services/particles/spawned_particles.h"
#include "src/storage/properties/parsing/enum_names.h"

namespace isle {

namespace {

constexpr float kTileWidth = IsometricGridView::ElementSize.x;
constexpr float kTileHeight = IsometricGridView::ElementSize.y;

// Floors come in two kinds: one for every kind of land and one for water.
std::string FootprintKind(SurfaceType surfaceType) {
  return SurfaceTypeExtensions::ContainsLand(surfaceType) ? "Land" : "Water";
}

}  // namespace

void BuildingPreviewArrowView::SetSceneObjects(engine::Transform* root, engine::SpriteRenderer* renderer,
                                               engine::Vector2 offset) {
  _root = root;
  _renderer = renderer;
  _offset = offset;
}

// The position is worked out from the stored offset and not from the current place, so a second
// call does not add up. A scale of 0.5 puts an offset of (40, 20) at (20, 10); z is kept.
void BuildingPreviewArrowView::Initialize(engine::Vector3 scale, std::int32_t sortingOrder) {
  if (_root != nullptr) {
    const engine::Vector3 at = _root->localPosition();
    _root->SetLocalPosition({scale.x * _offset.x, scale.y * _offset.y, at.z});
  }
  if (_renderer != nullptr) _renderer->SetSortingOrder(sortingOrder);
}

BuildingPreviewView::BuildingPreviewView() = default;
BuildingPreviewView::~BuildingPreviewView() = default;

// Places and sizes the scene objects, starts the intro, and subscribes to the preview's events
// last, so that the setup itself plays no move or flip clip. A scene object that is null just
// skips its step.
void BuildingPreviewView::Initialize(std::shared_ptr<BuildingPreview> buildingPreview,
                                     IsometricGridView& isometricGridView,
                                     IslandCameraOperatorView* cameraOperatorView,
                                     std::shared_ptr<InputDisableRequestHandler> inputDisableRequestHandler) {
  _buildingPreview = std::move(buildingPreview);
  _isometricGridView = &isometricGridView;
  _cameraOperatorView = cameraOperatorView;
  _inputDisableRequestHandler = std::move(inputDisableRequestHandler);
  BuildingPreview& preview = *_buildingPreview;
  const IBuildingProperties& properties = preview.BuildingProperties();
  transform()->SetLocalPosition(IsometricGridView::GridIndexToLocalPosition(preview.Area().Index()));

  // The sidewalk the building would get, drawn with the preview.
  if (_objects.stoepsParent != nullptr) {
    // The view owns this grid, since the stoeps view is handed it by reference.
    _previewStoeps = StoepsGrid::GeneratePreviewGrid(properties);
    auto* stoeps = _objects.stoepsParent->gameObject()->AddComponent<StoepsGridView>();
    stoeps->Initialize(*_previewStoeps, isometricGridView);
  }
  if (BuildingSprite* sprite = _objects.buildingSprite) {
    // With the decorations the building carries, on its sidewalk as it stands on the island.
    sprite->Initialize(properties, preview.BuildingImageData(), BuildingPreviewViewTemplate::SortingLayer, 1);
    sprite->SetFlipped(preview.IsFlipped());
    sprite->transform()->SetLocalPosition(BuildingViewExtensions::GetPositionOffset(properties));
  }
  // A negative x scale mirrors the collider, so that touches match the flipped picture. Later
  // flips do the same in OnFlipIntroFinished.
  if (_objects.buildingColliderRoot != nullptr && preview.IsFlipped()) {
    _objects.buildingColliderRoot->SetLocalScale({-1, 1, 1});
  }
  if (_objects.currencyAnimationSource != nullptr) _objects.currencyAnimationSource->Initialize(&preview);
  // The resting place of the hover, read before a drag can shift it: OnDrag adds the finger's
  // distance to it and OnEndDrag returns to it.
  if (_objects.buildingHover != nullptr) _buildingHoverOffset = _objects.buildingHover->localPosition();
  gameObject()->SetName("(PREVIEW) " + properties.PrefabName());

  const GridSize size = properties.Size();
  // The tile width is cut to a whole number before it is multiplied, so a fraction is dropped once
  // per tile and not from the total. The height below is treated alike.
  const float w = static_cast<float>(static_cast<int>(kTileWidth)) * static_cast<float>(size.u);
  const float h = static_cast<float>(static_cast<int>(kTileHeight)) * static_cast<float>(size.v);
  const engine::Vector2 o = DefaultBuildingColliderOffset;
  if (_objects.floorCollider != nullptr) {
    _objects.floorCollider->SetPathCount(1);
    // The outline is the diamond of the footprint swept upwards by the offset, which gives six
    // corners. It starts at the bottom corner (0, 0); with the offset of (0, 30) the top corner
    // lands at (0, h + 30), so the space just above the ground can be grabbed too.
    _objects.floorCollider->SetPath(0, {{0, 0},
                                        {w / 2, h / 2},
                                        {w / 2 + o.x, h / 2 + o.y},
                                        {o.x, h + o.y},
                                        {-w / 2 + o.x, h / 2 + o.y},
                                        {-w / 2, h / 2}});
  }
  // The floor, hole and arrow offsets are laid out for a footprint of 2 by 2, so the scale is
  // relative to that: 1 by 1 gives 0.5 and 0.5, 4 by 2 gives 2 and 1.
  const engine::Vector3 scale{static_cast<float>(size.u) / DefaultHoleSize.x,
                              static_cast<float>(size.v) / DefaultHoleSize.y, 1};
  if (_objects.tiles != nullptr) _objects.tiles->SetLocalScale(scale);
  // The footprint draws under everything the grid would draw at the preview's far corner.
  const std::int32_t order = IsometricGrid::GetSortingOrder(
      GridPoint{-static_cast<float>(size.u), -static_cast<float>(size.v)}, GridSize::One);
  // The three parts take separate orders below the grid's: the floor at minus 1, the arrows at
  // minus 2 and the hole at minus 3. Keep them distinct, or the parts no longer have a fixed order
  // among themselves.
  if (_objects.floor != nullptr) _objects.floor->SetSortingOrder(order - 1);
  if (_objects.hole != nullptr) _objects.hole->SetSortingOrder(order - 3);
  for (BuildingPreviewArrowView* arrow : _objects.arrows) {
    if (arrow != nullptr) arrow->Initialize(scale, order - 2);
  }
  UpdateFootprintSprites();
  SizeBoostUnderlay();
  // The preview already stands at this index, so it does not move; the call is here for the first
  // colouring.
  MoveTo(preview.Area().Index());

  IIslandBuilding* original = preview.OriginalBuilding();
  // The moved building stays on the island while its preview is out, so its view is hidden to keep
  // it from showing twice.
  if (original != nullptr) HideBuildingView(original);
  // The chosen intro is remembered because OnIntroFinished and OnDestroy must remove the handler
  // from that same tweener.
  _introTweener = original != nullptr ? _objects.moveIntroTweener : _objects.buildIntroTweener;
  if (_introTweener != nullptr) {
    // The handler is added before the tweener starts, so an intro that ends at once is still
    // noticed.
    _introHandle = _introTweener->FinishedPlaying.Add([this](Tweener&) { OnIntroFinished(); });
    _introTweener->PlayFromStart();
  } else if (_objects.idleTweener != nullptr) {
    // With no intro to wait for, the sway starts right away.
    _objects.idleTweener->PlayFromStart();
  }
  PlayParticles(original != nullptr ? _objects.moveIntroParticles : _objects.buildIntroParticles);
  AudioManager::PlayClip(original != nullptr ? Clip::LiftBuilding : Clip::NewBuilding);

  if (PulsedArea() && gameObject()->activeInHierarchy()) {
    // The routine loops without end, so it is kept in a member for PlayOutro to stop.
    _pulseRoutine = PulseBoostedBuildings();
    StartCoroutine(*_pulseRoutine);
  }
  if (_objects.outroTweener != nullptr) {
    _outroHandle = _objects.outroTweener->FinishedPlaying.Add([this](Tweener&) { FinishOutro(); });
  }
  if (_objects.flipIntroTweener != nullptr) {
    _flipIntroHandle = _objects.flipIntroTweener->FinishedPlaying.Add([this](Tweener&) { OnFlipIntroFinished(); });
  }
  // The event fires after the preview's area has changed, so UpdateFootprintSprites reads the
  // ground under the new tile. The colour is not set here; the view's MoveTo does that after the
  // preview has moved.
  _movedHandle = preview.MovedEvent.Add([this](IGridObject&, GridArea, GridArea to) {
    transform()->SetLocalPosition(IsometricGridView::GridIndexToLocalPosition(to.Index()));
    UpdateFootprintSprites();
    AudioManager::PlayClip(Clip::MoveBuilding);
  });
  _flippedHandle = preview.FlippedEvent.Add([this](IGridObject&) {
    // Both halves of the turn are stopped first, so a second flip during a running turn starts
    // over cleanly instead of letting two animations run against each other.
    for (Tweener* tweener : {_objects.flipIntroTweener, _objects.flipOutroTweener}) {
      if (tweener != nullptr) tweener->StopAndReset(false);
    }
    AudioManager::PlayClip(Clip::FlipBuilding);
    if (_objects.flipIntroTweener != nullptr) {
      _objects.flipIntroTweener->PlayFromStart();
    } else {
      // Without a first half the new side is shown at once.
      OnFlipIntroFinished();
    }
  });
}

// The idle sway takes over once, after whichever intro played.
void BuildingPreviewView::OnIntroFinished() {
  // Removing the handler and clearing the pointer together keeps OnDestroy from removing it a
  // second time.
  if (_introTweener != nullptr) _introTweener->FinishedPlaying.Remove(_introHandle);
  _introHandle = 0;
  _introTweener = nullptr;
  // PlayOutro does not stop the intro, so it may end while the outro runs; the sway must not start
  // then.
  if (_objects.idleTweener != nullptr && !_playingOutro) _objects.idleTweener->PlayFromStart();
}

// Half-way through the turn, where the building is edge-on, it takes its new side.
void BuildingPreviewView::OnFlipIntroFinished() {
  if (_buildingPreview == nullptr) return;
  // The side is read from the preview and not passed along, so after several quick flips the
  // picture ends on the side that holds now.
  const bool flipped = _buildingPreview->IsFlipped();
  if (_objects.buildingSprite != nullptr) _objects.buildingSprite->SetFlipped(flipped);
  if (_objects.buildingColliderRoot != nullptr) {
    _objects.buildingColliderRoot->SetLocalScale({flipped ? -1.0f : 1.0f, 1, 1});
  }
  if (_objects.flipOutroTweener != nullptr) _objects.flipOutroTweener->PlayFromStart();
}

void BuildingPreviewView::SizeBoostUnderlay() {
  BuildingUnderlay* underlay = _objects.boostUnderlay;
  if (underlay == nullptr) return;
  const IBuildingProperties& properties = _buildingPreview->BuildingProperties();
  const bool landmark = dynamic_cast<const ILandmarkBuildingProperties*>(&properties) != nullptr;
  // The underlay is switched off as well as on, so a building that is no landmark does not show
  // the one from the scene.
  underlay->gameObject()->SetActive(landmark);
  if (!landmark) return;
  const GridSize size = properties.Size();
  underlay->SetColor(LandmarkBuildingView::BoostUnderlayColor);
  // The boost reaches out on both sides along u, while v keeps the footprint's own size: a
  // landmark 2 wide with 3 boost tiles gets an underlay 2 + 2 * 3 = 8 wide.
  underlay->SetSize(static_cast<float>(size.u + 2 * _buildingPreview->BoostTiles()), static_cast<float>(size.v),
                    LandmarkBuildingView::BoostUnderlayScaleOffset);
}

// An empty result means there is no preview or no landmark. Initialize uses that to decide whether
// to start the glow at all.
std::optional<GridArea> BuildingPreviewView::PulsedArea() const {
  if (_buildingPreview == nullptr ||
      dynamic_cast<const ILandmarkBuildingProperties*>(&_buildingPreview->BuildingProperties()) == nullptr) {
    return std::nullopt;
  }
  return LandmarkBuilding::GetBoostArea(_buildingPreview->Area(), _buildingPreview->BoostTiles());
}

// In real time, so the neighbours glow on while the game's clock stands still.
engine::Routine BuildingPreviewView::PulseBoostedBuildings() {
  while (true) {
    // The wait comes first, so the first glow appears 2 seconds after the start and not together
    // with the intro.
    co_yield engine::WaitForSecondsRealtime(BuildingParticlesDelay);
    const IsometricGridView* grid = _isometricGridView.get();
    // Grid and area are fetched anew each round: the glow follows a preview that has moved, and a
    // round without either is skipped while the loop goes on.
    const std::optional<GridArea> area = PulsedArea();
    if (grid != nullptr && area) {
      LandmarkBuildingView::PulseBoostedBuildingsInArea(*grid, *area, BoostedBuildingsPulseSeconds);
    }
  }
}

void BuildingPreviewView::PlayParticles(SpawnedParticles* particles) {
  if (particles == nullptr) return;
  // The object is activated before playing, since the scene may hold it switched off.
  particles->gameObject()->SetActive(true);
  particles->Play(false);
}

void BuildingPreviewView::MoveTo(const GridIndex& index) {
  if (_buildingPreview == nullptr) return;
  const IsometricGridView* grid = _isometricGridView.get();
  // Just the anchor tile is tested against the bounds. Whether the whole footprint fits is left to
  // CanPlace, so a preview may hang over the edge and turn red.
  if (grid != nullptr && grid->IsometricGrid() != nullptr && grid->IsometricGrid()->IsWithinBounds(index)) {
    _buildingPreview->MoveTo(index);
  }
  // Runs even when the index was refused or unchanged, and callers rely on that to refresh the
  // colour in place.
  UpdateColor();
}

void BuildingPreviewView::UpdateColor() {
  // Green and blue share one value: 1 gives (1, 1, 1), which leaves the pictures as they are, and
  // 0 gives (1, 0, 0). A missing preview counts as not fitting.
  const float g = _buildingPreview != nullptr && _buildingPreview->CanPlace() ? 1.0f : 0.0f;
  const engine::Color color{1, g, g, 1};
  if (_objects.buildingSprite != nullptr) _objects.buildingSprite->SetColor(color);
  for (engine::SpriteRenderer* renderer : {_objects.floor, _objects.hole}) {
    if (renderer != nullptr) renderer->SetColor(color);
  }
}

// A building for any land takes the look of the ground under it; where there is none, the last one stays.
void BuildingPreviewView::UpdateFootprintSprites() {
  const IBuildingProperties& properties = _buildingPreview->BuildingProperties();
  std::string kind = FootprintKind(properties.SurfaceType());
  if (properties.SurfaceType() == SurfaceType::AnyTypeOfLand) {
    // The ground is sampled at the anchor tile alone, so a footprint that spans two kinds takes
    // the look of the anchor's.
    const SurfaceType under = _buildingPreview->Island().IsometricGrid().GetSurfaceType(_buildingPreview->Area().Index());
    if (under == SurfaceType::None) {
      // On the first call no name is set yet, so the kind from the building's own surface type is
      // used and the footprint is never left without a picture.
      if (!_surfaceName.empty()) return;
    } else {
      kind = FootprintKind(under);
    }
  }
  // Most moves stay on the same kind of ground, and then no picture is loaded again.
  if (kind == _surfaceName) return;
  _surfaceName = kind;
  const bool land = kind == "Land";
  if (_objects.floor != nullptr) {
    _objects.floor->SetSprite(engine::SpriteLibrary::Load(land ? _look.landFloorPicture : _look.waterFloorPicture));
  }
  if (_objects.hole != nullptr) {
    _objects.hole->SetSprite(engine::SpriteLibrary::Load(land ? _look.landHolePicture : _look.waterHolePicture));
  }
}

// Where the building rests over its footprint: the intro starts it high and small, and the sway
// moves it, so its position of the moment would send the camera past the spot.
engine::Vector3 BuildingPreviewView::CameraPositionTarget() const {
  // Without a sprite there is no height over the footprint to add, so the view's own position
  // serves.
  if (_objects.buildingSprite == nullptr) return transform()->position();
  const engine::Vector3 hover = _objects.buildingHover != nullptr ? _objects.buildingHover->localPosition() : engine::Vector3{};
  return transform()->TransformPoint(hover + _objects.buildingSprite->transform()->localPosition());
}

void BuildingPreviewView::OnBeginDrag(engine::PointerEventData& /*eventData*/) {
  // The check on a running drag keeps a second start from pushing the frame rate request twice, as
  // ReleaseDrag takes back just one.
  if (_dragging || _buildingPreview == nullptr || IsPlayingOutro()) return;
  _dragging = true;
  FPSLimiter::PushUnlimitedFPSRequest(FPSLimitRequestSource::BuildingBuilder);
  // The camera holds still while the finger carries the building.
  if (_inputDisableRequestHandler != nullptr) _inputDisableRequestHandler->RequestDisableInput(_inputDisableRequest);
}

// Shifts the finger's position down by half a tile height per tile of v to get from the middle of
// the footprint to its anchor; a v of 2 takes off one full tile height. The footprint then snaps
// to a tile while the hover keeps the remainder.
void BuildingPreviewView::OnDrag(engine::PointerEventData& eventData) {
  if (!_dragging || _buildingPreview == nullptr) return;
  IsometricGridView* grid = _isometricGridView.get();
  engine::Camera* camera = eventData.pressEventCamera();
  // The event may come without a camera; the one that shows the island is then used, and with
  // neither the drag step is skipped.
  if (camera == nullptr && _cameraOperatorView.get() != nullptr) camera = _cameraOperatorView->CameraToOperate();
  if (grid == nullptr || camera == nullptr) return;
  engine::Vector3 p = camera->ScreenToWorldPoint({eventData.position.x, eventData.position.y, 0});
  // The finger holds the middle of the footprint.
  p.y -= 0.5f * kTileHeight * static_cast<float>(_buildingPreview->Area().Size().v);
  MoveTo(grid->WorldPositionToGridIndex(p));
  if (_objects.buildingHover != nullptr) {
    // Read after MoveTo, so this is the tile the preview really took. If the finger is at x 130
    // and that tile at x 100, the hover sits 30 to the right of its rest; a refused tile makes the
    // distance grow, and the building still follows the finger.
    const engine::Vector3 snapped = grid->GridIndexToWorldPosition(_buildingPreview->Area().Index());
    _objects.buildingHover->SetLocalPosition(
        {_buildingHoverOffset.x + p.x - snapped.x, _buildingHoverOffset.y + p.y - snapped.y, _buildingHoverOffset.z});
  }
}

void BuildingPreviewView::OnEndDrag(engine::PointerEventData& /*eventData*/) {
  // A drag that PlayOutro has already released ends here with nothing left to undo.
  if (!_dragging) return;
  ReleaseDrag();
  // The index is the preview's own, so the call moves nothing and just refreshes the colour.
  if (_buildingPreview != nullptr) MoveTo(_buildingPreview->Area().Index());
  if (_objects.buildingHover != nullptr) _objects.buildingHover->SetLocalPosition(_buildingHoverOffset);
}

// Undoes what OnBeginDrag requested. It is called from the end of a drag, the outro and the
// destruction, and the flag makes repeated calls harmless, so the frame rate request is popped
// once for each push.
void BuildingPreviewView::ReleaseDrag() {
  if (!_dragging) return;
  _dragging = false;
  if (_inputDisableRequestHandler != nullptr) _inputDisableRequestHandler->RequestEnableInput(_inputDisableRequest);
  FPSLimiter::PopUnlimitedFPSRequest(FPSLimitRequestSource::BuildingBuilder);
}

// A finger that bought the building from a button carries the new preview on without lifting.
void BuildingPreviewView::OnPointerEnter(engine::PointerEventData& eventData) {
  // The handover happens at most once for each view, and not without a pressed pointer: a pointer
  // that merely passes over leaves the chance open.
  if (!_transferDrag || eventData.pointerPress.get() == nullptr || IsPlayingOutro()) return;
  _transferDrag = false;
  // Press and drag targets are all pointed at this object, so that the rest of the gesture is
  // delivered here and no longer to the button.
  eventData.SetPointerPress(gameObject());
  eventData.rawPointerPress = gameObject();
  eventData.pointerDrag = gameObject();
  // The drag began on another object, so its start is passed on by hand; without it OnDrag would
  // ignore the moves that follow.
  if (eventData.dragging) OnBeginDrag(eventData);
}

// Takes over from the preview: the view of the placed building stays hidden until FinishOutro
// shows it. The building is held by raw pointer and must live until then.
void BuildingPreviewView::PlaceBuilding(IIslandBuilding& building) {
  _placedBuilding = &building;
  HideBuildingView(&building);
  PlayOutro();
}

// An animated cancel of a move brings the footprint back to the original's tile and plays the
// outro there, which ends by showing the original. A new building, or a cancel without animation,
// drops the preview at once.
void BuildingPreviewView::CancelPreview(bool animated) {
  IIslandBuilding* original = _buildingPreview != nullptr ? _buildingPreview->OriginalBuilding() : nullptr;
  if (original != nullptr && animated) {
    // FinishOutro shows whatever is stored here, so the original takes the role of the placed
    // building.
    _placedBuilding = original;
    MoveTo(original->GridObject().Area().Index());
    PlayOutro();
    return;
  }
  AudioManager::PlayClip(Clip::DropBuilding);
  // A building that went to the warehouse has no view to show again.
  _hiddenBuilding = nullptr;
  engine::Destroy(gameObject());
}

void BuildingPreviewView::PlayOutro() {
  if (_playingOutro) return;
  // The drag is released before the outro starts, so that camera input and the frame rate limit
  // return even if the finger is still down.
  ReleaseDrag();
  _playingOutro = true;
  // The glow would otherwise go on around a building that is settling.
  if (_pulseRoutine) {
    const engine::Routine routine = std::move(*_pulseRoutine);
    _pulseRoutine.reset();
    StopCoroutine(routine);
  }
  if (_objects.stoepsParent != nullptr) _objects.stoepsParent->gameObject()->SetActive(false);
  if (_objects.idleTweener != nullptr) _objects.idleTweener->StopAndReset(false);
  if (_objects.buildingSprite != nullptr) _objects.buildingSprite->SetCollider(false);
  // No new drag starts on a preview that is settling.
  if (_objects.floorCollider != nullptr) _objects.floorCollider->SetEnabled(false);
  if (_objects.outroTweener != nullptr && gameObject()->activeInHierarchy()) {
    _objects.outroTweener->PlayFromStart();
  } else {
    // With no tweener, or on an inactive object, the animation is left out and the handover is
    // done directly.
    FinishOutro();
  }
}

void BuildingPreviewView::FinishOutro() {
  // Lets a finished event through just while an outro is running, so the handover happens once.
  if (!_playingOutro) return;
  _playingOutro = false;
  // The dust outlives the preview.
  if (SpawnedParticles* particles = _objects.outroParticles) {
    _objects.outroParticles = nullptr;
    particles->transform()->SetParent(transform()->parent(), true);
    PlayParticles(particles);
  }
  AudioManager::PlayClip(Clip::DropBuilding);
  // The real building appears before this object is destroyed, so there is no gap between the
  // preview and the view that replaces it.
  ShowBuildingView(_placedBuilding);
  if (_hiddenBuilding == _placedBuilding) _hiddenBuilding = nullptr;
  _placedBuilding = nullptr;
  engine::Destroy(gameObject());
}

void BuildingPreviewView::HideBuildingView(IIslandBuilding* building) {
  IsometricGridView* grid = _isometricGridView.get();
  if (building == nullptr || grid == nullptr) return;
  grid->HideGridObject(building->GridObject());
  // Noted after the null checks, so a call that hid nothing leaves the earlier value in place.
  _hiddenBuilding = building;
}

void BuildingPreviewView::ShowBuildingView(IIslandBuilding* building) {
  IsometricGridView* grid = _isometricGridView.get();
  if (building == nullptr || grid == nullptr) return;
  grid->ShowGridObject(building->GridObject());
}

void BuildingPreviewView::OnDestroy() {
  // The handlers capture this view, so they must be off the tweeners before it is gone; a later
  // event would call into a destroyed object.
  if (_introTweener != nullptr) _introTweener->FinishedPlaying.Remove(_introHandle);
  if (_objects.outroTweener != nullptr) _objects.outroTweener->FinishedPlaying.Remove(_outroHandle);
  if (_objects.flipIntroTweener != nullptr) _objects.flipIntroTweener->FinishedPlaying.Remove(_flipIntroHandle);
  _introTweener = nullptr;
  _introHandle = _outroHandle = _flipIntroHandle = 0;
  _pulseRoutine.reset();
  if (_buildingPreview != nullptr) {
    // The preview is shared and can outlive the view, so its two handlers have to be removed as
    // well.
    _buildingPreview->MovedEvent.Remove(_movedHandle);
    _buildingPreview->FlippedEvent.Remove(_flippedHandle);
  }
  // Must come before the input handler is dropped below, because ending a drag goes through it.
  ReleaseDrag();
  if (_inputDisableRequestHandler != nullptr) _inputDisableRequestHandler->RequestEnableInput(_inputDisableRequest);
  _buildingPreview = nullptr;
  _placedBuilding = nullptr;
  _inputDisableRequestHandler = nullptr;
}

}  // namespace isle
