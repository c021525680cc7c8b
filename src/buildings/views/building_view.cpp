#include "src/buildings/views/building_view.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "src/builder/building_renderer/grid_object_renderer.h"
#include "src/builder/building_renderer/grid_object_renderer_group.h"
#include "src/builder/stoeps/stoep_grid_views.h"
#include "src/buildings/building/building.h"
#include "src/buildings/views/building_animations.h"
#include "src/buildings/views/construction_yard_animation_view.h"
#include "src/citylife/asset_collections/material_asset_collection.h"
#include "src/grid/view/isometric_grid_view.h"
#include "src/gui/grid_tile_icons/building_view_icons.h"

namespace isle {

namespace {

bool NeedsConstructionYard(BuildingState state) {
  return state == BuildingState::Constructing || state == BuildingState::Locked || state == BuildingState::Upgrading;
}

}  // namespace

engine::Vector3 BuildingViewExtensions::GetPositionOffset(const IGridTileProperties& gridTileProperties) {
  const auto* properties = dynamic_cast<const BuildingProperties*>(&gridTileProperties);
  return properties != nullptr && properties->HasStoep() ? engine::Vector3{0, 5, 0} : engine::Vector3{0, 0, 0};
}

void BuildingView::Initialize(IGridObject& gridObject, IsometricGridView& isometricGridView,
                              const GridTileViewDependencies& dependencies,
                              const GridTileViewIslandViewDependencies& islandViewDependencies) {
  _building = &dynamic_cast<isle::Building&>(gridObject);
  _timing = dependencies.Timing;
  _routineRunner = dependencies.RoutineRunner;
  _stoepsGridView = islandViewDependencies.StoepsGridView;
  _stoepDecorationsGridView = islandViewDependencies.StoepDecorationsGridView;
  GridTileView::Initialize(gridObject, isometricGridView, dependencies, islandViewDependencies);
  if (GridObjectRendererGroup* group = RendererGroup(); group != nullptr && _timing != nullptr) {
    _pulseAnimation = group->gameObject()->AddComponent<BuildingPulseAnimation>();
    _pulseAnimation->Initialize(group, *_timing);
    _scaleAnimation = group->gameObject()->AddComponent<BuildingScaleAnimation>();
    _scaleAnimation->Initialize(gridObject, *_timing);
  }
  _stateHandle = _building->StateChangedEvent.Add([this](BuildingState state) { OnStateChanged(state); });
  OnStateChanged(_building->State());
  // The icons above the building follow its states on their own.
  if (islandViewDependencies.OverlayManager != nullptr) {
    auto* icons = gameObject()->AddComponent<BuildingViewIcons>();
    GridObjectRenderer* mainRenderer = RendererGroup() != nullptr ? RendererGroup()->MainRenderer() : nullptr;
    icons->Initialize(*_building, *islandViewDependencies.OverlayManager, mainRenderer, [this] {
      if (_building != nullptr) _building->OnPressed();
    });
  }
}

void BuildingView::OnStateChanged(BuildingState /*state*/) {
  ToggleLockedState();
  ToggleConstructionYard();
  ToggleStoeps();
}

void BuildingView::PulseColor(engine::Color color, float duration) {
  if (_pulseAnimation != nullptr) _pulseAnimation->Play(color, duration);
}

void BuildingView::PlayScaleAnimation() {
  if (_scaleAnimation != nullptr) _scaleAnimation->Play();
}

void BuildingView::ToggleLockedState() {
  if (GridObjectRendererGroup* group = RendererGroup()) {
    group->SetMaterial(_building->State() == BuildingState::Locked ? MaterialType::Sprite_GreyScale
                                                                   : MaterialType::Sprite_Transparent);
  }
}

void BuildingView::ToggleConstructionYard() {
  GridObjectRendererGroup* group = RendererGroup();
  if (NeedsConstructionYard(_building->State())) {
    if (_constructionYardAnimationView == nullptr) CreateConstructionYard();
    if (_constructionYardAnimationView != nullptr) {
      if (_building->State() == BuildingState::Locked) {
        _constructionYardAnimationView->ShowFullScaffolding();
      } else if (const CraneProcess* process = _building->GetCurrentCraneProcess();
                 process != nullptr && process->UpspeedableProcess) {
        _constructionYardAnimationView->StartAnimation(*process->UpspeedableProcess);
      }
    }
    // The yard draws the building while it stands.
    if (group != nullptr) {
      group->SetPaused(true);
      group->SetHidden(_constructionYardAnimationView != nullptr || IsHiddenNow());
      group->SetCollider(_constructionYardAnimationView == nullptr);
    }
    return;
  }
  DestroyConstructionYard();
  if (group != nullptr) {
    group->SetPaused(false);
    group->SetHidden(IsHiddenNow());
    group->SetCollider(!IsHiddenNow());
  }
}

void BuildingView::CreateConstructionYard() {
  GridObjectRendererGroup* group = RendererGroup();
  engine::SpriteRenderer* main = MainSpriteRenderer();
  if (group == nullptr || main == nullptr || _timing == nullptr || _routineRunner == nullptr) return;
  const IGridTileProperties& properties = _building->Properties();
  engine::GameObject* yardObject = engine::GameObject::Create("ConstructionYard", transform());
  // The yard's own copy of the building, drawn between the ring's back and front sides.
  engine::GameObject* copy = engine::GameObject::Create("Building", yardObject->transform());
  _yardBuildingSprite = copy->AddComponent<engine::SpriteRenderer>();
  _yardBuildingSprite->SetSprite(main->sprite());
  _yardBuildingSprite->SetSortingLayerName(main->sortingLayerName());
  _yardBuildingSprite->SetSortingOrder(main->sortingOrder() + ConstructionYardAnimationView::BuildingSortingOffset);
  _yardBuildingSprite->SetFlipX(main->flipX());
  copy->transform()->SetLocalPosition(group->transform()->localPosition());

  ConstructionYardAnimationView::Settings settings;
  settings.Size = properties.Size();
  settings.SortingOrder = main->sortingOrder();
  settings.SpriteHeight = main->sprite() ? main->sprite().size().y : 0;
  settings.MaxChildSortingOrderOffset = 1;
  settings.Floor = ConstructionYardAnimationView::LoadFloorSprites(properties.SurfaceType());
  settings.Scaffolding = ConstructionYardAnimationView::LoadScaffoldingSprites(properties.SurfaceType());
  ConstructionYardAnimationView::BuildingHooks hooks;
  hooks.IsConstructing = [this] { return _building != nullptr && _building->State() == BuildingState::Constructing; };
  hooks.SetBuildingVisible = [this](bool visible) {
    if (_yardBuildingSprite != nullptr) _yardBuildingSprite->SetEnabled(visible);
  };
  hooks.SetBuildingPaused = [](bool) {};
  _constructionYardAnimationView = yardObject->AddComponent<ConstructionYardAnimationView>();
  _constructionYardAnimationView->Initialize(settings, std::move(hooks), *_timing, *_routineRunner);
  _constructionYardAnimationView->ScaffoldingBuiltEvent.Add([this] { ToggleStoeps(); });
  _constructionYardAnimationView->OnHiddenChanged(IsHiddenNow());
}

void BuildingView::DestroyConstructionYard() {
  if (_constructionYardAnimationView == nullptr) return;
  engine::GameObject* yard = _constructionYardAnimationView->gameObject();
  _constructionYardAnimationView = nullptr;
  _yardBuildingSprite = nullptr;
  yard->SetActive(false);
  engine::Destroy(yard);
}

void BuildingView::ToggleStoeps() {
  const bool hasStoep = _building->BuildingProperties().HasStoep();
  const bool showStoep =
      hasStoep && (_constructionYardAnimationView == nullptr || _constructionYardAnimationView->CanShowStoep());
  const StoepHideRequest request(*_building, StoepHideRequest::SourceType::Building);
  if (StoepsGridView* stoeps = _stoepsGridView.get()) stoeps->ToggleHide(request, !showStoep);
  if (StoepDecorationsGridView* decorations = _stoepDecorationsGridView.get()) {
    decorations->ToggleHide(request, !hasStoep || _constructionYardAnimationView != nullptr);
  }
  const engine::Vector3 offset = showStoep ? engine::Vector3{0, 5, 0} : engine::Vector3{0, 0, 0};
  if (GridObjectRendererGroup* group = RendererGroup()) group->transform()->SetLocalPosition(offset);
  if (_constructionYardAnimationView != nullptr) _constructionYardAnimationView->transform()->SetLocalPosition(offset);
}

bool BuildingView::IsHiddenNow() const {
  const auto flags = static_cast<std::int32_t>(_building != nullptr ? _building->BuildingViewFlags() : BuildingViewFlags::None);
  return IsometricGridView::TilesHidden() && (flags & static_cast<std::int32_t>(BuildingViewFlags::CanHide)) != 0;
}

void BuildingView::Unsubscribe() {
  if (_building == nullptr) return;
  if (auto* icons = GetComponent<BuildingViewIcons>()) icons->Deinitialize();
  // The grid views keep no request for an area that may go with its building.
  const StoepHideRequest request(*_building, StoepHideRequest::SourceType::Building);
  if (StoepsGridView* stoeps = _stoepsGridView.get()) stoeps->ToggleHide(request, false);
  if (StoepDecorationsGridView* decorations = _stoepDecorationsGridView.get()) decorations->ToggleHide(request, false);
  _building->StateChangedEvent.Remove(_stateHandle);
  _building = nullptr;
}

void BuildingView::OnGridObjectViewRemoved() {
  Unsubscribe();
  GridTileView::OnGridObjectViewRemoved();
}

void BuildingView::OnDestroy() {
  Unsubscribe();
  GridTileView::OnDestroy();
}

}  // namespace isle
