#include "src/builder/building_builder/building_preview_view.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics2d/polygon_collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/events/pointer_event_data.h"
#include "src/builder/building_builder/building_preview.h"
#include "src/builder/stoeps/stoep_grid_views.h"
#include "src/builder/stoeps/stoeps_grid.h"
#include "src/buildings/properties/i_building_properties.h"
#include "src/buildings/views/building_view.h"
#include "src/citylife/audio/audio_manager.h"
#include "src/citylife/camera_operator/island_camera_operator_view.h"
#include "src/core/managers/fps_limiter.h"
#include "src/grid/island/i_building_builder_island.h"
#include "src/grid/i_island_grid_object.h"
#include "src/grid/island/i_island_building.h"
#include "src/grid/grid_point.h"
#include "src/grid/grid_size.h"
#include "src/grid/isometric_grid.h"
#include "src/grid/view/isometric_grid_view.h"
#include "src/gui/input/input_disable_request_handler.h"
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

BuildingPreviewView::BuildingPreviewView() = default;
BuildingPreviewView::~BuildingPreviewView() = default;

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
    _previewStoeps = StoepsGrid::GeneratePreviewGrid(properties);
    auto* stoeps = _objects.stoepsParent->gameObject()->AddComponent<StoepsGridView>();
    stoeps->Initialize(*_previewStoeps, isometricGridView);
  }
  if (_objects.buildingSprite != nullptr) {
    _objects.buildingSprite->SetSprite(engine::SpriteLibrary::Load("buildings/" + properties.PrefabName()));
    _objects.buildingSprite->SetFlipX(preview.IsFlipped());
    // On its sidewalk, as the building stands on the island.
    _objects.buildingSprite->transform()->SetLocalPosition(BuildingViewExtensions::GetPositionOffset(properties));
  }
  if (_objects.buildingColliderRoot != nullptr && preview.IsFlipped()) {
    _objects.buildingColliderRoot->SetLocalScale({-1, 1, 1});
  }
  if (_objects.buildingHover != nullptr) _buildingHoverOffset = _objects.buildingHover->localPosition();
  gameObject()->SetName("(PREVIEW) " + properties.PrefabName());

  const GridSize size = properties.Size();
  const float w = static_cast<float>(static_cast<int>(kTileWidth)) * static_cast<float>(size.u);
  const float h = static_cast<float>(static_cast<int>(kTileHeight)) * static_cast<float>(size.v);
  const engine::Vector2 o = DefaultBuildingColliderOffset;
  if (_objects.floorCollider != nullptr) {
    _objects.floorCollider->SetPathCount(1);
    _objects.floorCollider->SetPath(0, {{0, 0},
                                        {w / 2, h / 2},
                                        {w / 2 + o.x, h / 2 + o.y},
                                        {o.x, h + o.y},
                                        {-w / 2 + o.x, h / 2 + o.y},
                                        {-w / 2, h / 2}});
  }
  if (_objects.tiles != nullptr) {
    _objects.tiles->SetLocalScale({static_cast<float>(size.u) / DefaultHoleSize.x,
                                   static_cast<float>(size.v) / DefaultHoleSize.y, 1});
  }
  // The footprint draws under everything the grid would draw at the preview's far corner.
  const std::int32_t order = IsometricGrid::GetSortingOrder(
      GridPoint{-static_cast<float>(size.u), -static_cast<float>(size.v)}, GridSize::One);
  if (_objects.floor != nullptr) _objects.floor->SetSortingOrder(order - 1);
  if (_objects.hole != nullptr) _objects.hole->SetSortingOrder(order - 3);
  for (engine::SpriteRenderer* arrow : _objects.arrows) {
    if (arrow != nullptr) arrow->SetSortingOrder(order - 2);
  }
  UpdateFootprintSprites();
  MoveTo(preview.Area().Index());

  if (IIslandBuilding* original = preview.OriginalBuilding()) {
    HideBuildingView(original);
    AudioManager::PlayClip(Clip::LiftBuilding);
  } else {
    AudioManager::PlayClip(Clip::NewBuilding);
  }
  _movedHandle = preview.MovedEvent.Add([this](IGridObject&, GridArea, GridArea to) {
    transform()->SetLocalPosition(IsometricGridView::GridIndexToLocalPosition(to.Index()));
    UpdateFootprintSprites();
    AudioManager::PlayClip(Clip::MoveBuilding);
  });
  _flippedHandle = preview.FlippedEvent.Add([this](IGridObject&) {
    const bool flipped = _buildingPreview->IsFlipped();
    if (_objects.buildingSprite != nullptr) _objects.buildingSprite->SetFlipX(flipped);
    if (_objects.buildingColliderRoot != nullptr) _objects.buildingColliderRoot->SetLocalScale({flipped ? -1.0f : 1.0f, 1, 1});
    AudioManager::PlayClip(Clip::FlipBuilding);
  });
}

void BuildingPreviewView::MoveTo(const GridIndex& index) {
  if (_buildingPreview == nullptr) return;
  const IsometricGridView* grid = _isometricGridView.get();
  if (grid != nullptr && grid->IsometricGrid() != nullptr && grid->IsometricGrid()->IsWithinBounds(index)) {
    _buildingPreview->MoveTo(index);
  }
  UpdateColor();
}

void BuildingPreviewView::UpdateColor() {
  const float g = _buildingPreview != nullptr && _buildingPreview->CanPlace() ? 1.0f : 0.0f;
  const engine::Color color{1, g, g, 1};
  for (engine::SpriteRenderer* renderer : {_objects.buildingSprite, _objects.floor, _objects.hole}) {
    if (renderer != nullptr) renderer->SetColor(color);
  }
}

// A building for any land takes the look of the ground under it; where there is none, the last one stays.
void BuildingPreviewView::UpdateFootprintSprites() {
  const IBuildingProperties& properties = _buildingPreview->BuildingProperties();
  std::string kind = FootprintKind(properties.SurfaceType());
  if (properties.SurfaceType() == SurfaceType::AnyTypeOfLand) {
    const SurfaceType under = _buildingPreview->Island().IsometricGrid().GetSurfaceType(_buildingPreview->Area().Index());
    if (under == SurfaceType::None) {
      if (!_surfaceName.empty()) return;
    } else {
      kind = FootprintKind(under);
    }
  }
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

engine::Vector3 BuildingPreviewView::CameraPositionTarget() const {
  if (_objects.buildingSprite != nullptr) return _objects.buildingSprite->transform()->position();
  return transform()->position();
}

void BuildingPreviewView::OnBeginDrag(engine::PointerEventData& /*eventData*/) {
  if (_dragging || _buildingPreview == nullptr || IsPlayingOutro()) return;
  _dragging = true;
  FPSLimiter::PushUnlimitedFPSRequest(FPSLimitRequestSource::BuildingBuilder);
  // The camera holds still while the finger carries the building.
  if (_inputDisableRequestHandler != nullptr) _inputDisableRequestHandler->RequestDisableInput(_inputDisableRequest);
}

void BuildingPreviewView::OnDrag(engine::PointerEventData& eventData) {
  if (!_dragging || _buildingPreview == nullptr) return;
  IsometricGridView* grid = _isometricGridView.get();
  engine::Camera* camera = eventData.pressEventCamera();
  if (camera == nullptr && _cameraOperatorView.get() != nullptr) camera = _cameraOperatorView->CameraToOperate();
  if (grid == nullptr || camera == nullptr) return;
  engine::Vector3 p = camera->ScreenToWorldPoint({eventData.position.x, eventData.position.y, 0});
  // The finger holds the middle of the footprint.
  p.y -= 0.5f * kTileHeight * static_cast<float>(_buildingPreview->Area().Size().v);
  MoveTo(grid->WorldPositionToGridIndex(p));
  if (_objects.buildingHover != nullptr) {
    const engine::Vector3 snapped = grid->GridIndexToWorldPosition(_buildingPreview->Area().Index());
    _objects.buildingHover->SetLocalPosition(
        {_buildingHoverOffset.x + p.x - snapped.x, _buildingHoverOffset.y + p.y - snapped.y, _buildingHoverOffset.z});
  }
}

void BuildingPreviewView::OnEndDrag(engine::PointerEventData& /*eventData*/) {
  if (!_dragging) return;
  ReleaseDrag();
  if (_buildingPreview != nullptr) MoveTo(_buildingPreview->Area().Index());
  if (_objects.buildingHover != nullptr) _objects.buildingHover->SetLocalPosition(_buildingHoverOffset);
}

void BuildingPreviewView::ReleaseDrag() {
  if (!_dragging) return;
  _dragging = false;
  if (_inputDisableRequestHandler != nullptr) _inputDisableRequestHandler->RequestEnableInput(_inputDisableRequest);
  FPSLimiter::PopUnlimitedFPSRequest(FPSLimitRequestSource::BuildingBuilder);
}

// A finger that bought the building from a button carries the new preview on without lifting.
void BuildingPreviewView::OnPointerEnter(engine::PointerEventData& eventData) {
  if (!_transferDrag || eventData.pointerPress.get() == nullptr || IsPlayingOutro()) return;
  _transferDrag = false;
  eventData.SetPointerPress(gameObject());
  eventData.rawPointerPress = gameObject();
  eventData.pointerDrag = gameObject();
  if (eventData.dragging) OnBeginDrag(eventData);
}

void BuildingPreviewView::PlaceBuilding(IIslandBuilding& building) {
  _placedBuilding = &building;
  HideBuildingView(&building);
  PlayOutro();
}

void BuildingPreviewView::CancelPreview(bool animated) {
  IIslandBuilding* original = _buildingPreview != nullptr ? _buildingPreview->OriginalBuilding() : nullptr;
  if (original != nullptr && animated) {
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
  ReleaseDrag();
  if (_objects.stoepsParent != nullptr) _objects.stoepsParent->gameObject()->SetActive(false);
  if (_objects.floorCollider != nullptr) _objects.floorCollider->SetEnabled(false);
  _outroFrom = _objects.buildingHover != nullptr ? _objects.buildingHover->localPosition() : engine::Vector3{};
  _outroRemaining = _look.outroSeconds;
  if (_outroRemaining <= 0) FinishOutro();
}

void BuildingPreviewView::Update() {
  if (!IsPlayingOutro()) return;
  _outroRemaining -= engine::Time::unscaledDeltaTime();
  if (_outroRemaining <= 0) {
    FinishOutro();
    return;
  }
  // The building settles onto its footprint.
  if (_objects.buildingHover != nullptr) {
    const float t = 1 - _outroRemaining / _look.outroSeconds;
    const engine::Vector3 to{0, 0, _outroFrom.z};
    _objects.buildingHover->SetLocalPosition(
        {_outroFrom.x + (to.x - _outroFrom.x) * t, _outroFrom.y + (to.y - _outroFrom.y) * t, _outroFrom.z});
  }
}

void BuildingPreviewView::FinishOutro() {
  _outroRemaining = -1;
  AudioManager::PlayClip(Clip::DropBuilding);
  ShowBuildingView(_placedBuilding);
  if (_hiddenBuilding == _placedBuilding) _hiddenBuilding = nullptr;
  _placedBuilding = nullptr;
  engine::Destroy(gameObject());
}

void BuildingPreviewView::HideBuildingView(IIslandBuilding* building) {
  IsometricGridView* grid = _isometricGridView.get();
  if (building == nullptr || grid == nullptr) return;
  grid->HideGridObject(building->GridObject());
  _hiddenBuilding = building;
}

void BuildingPreviewView::ShowBuildingView(IIslandBuilding* building) {
  IsometricGridView* grid = _isometricGridView.get();
  if (building == nullptr || grid == nullptr) return;
  grid->ShowGridObject(building->GridObject());
}

void BuildingPreviewView::OnDestroy() {
  if (_buildingPreview != nullptr) {
    _buildingPreview->MovedEvent.Remove(_movedHandle);
    _buildingPreview->FlippedEvent.Remove(_flippedHandle);
  }
  ReleaseDrag();
  if (_inputDisableRequestHandler != nullptr) _inputDisableRequestHandler->RequestEnableInput(_inputDisableRequest);
  _buildingPreview = nullptr;
  _placedBuilding = nullptr;
  _inputDisableRequestHandler = nullptr;
}

}  // namespace isle
