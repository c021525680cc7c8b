/*
 * Turns a building's state into what stands on the grid: the sprite group, a construction yard,
 * the sidewalk and the upgrade sign. Initialize wires the events and then applies the current
 * state by hand; from then on OnStateChanged runs the toggles in a fixed order, because the
 * sidewalk step reads the yard that the step before it made or removed. The sign is also refreshed
 * by wallet, level, upgrade, visibility and switch events. Unsubscribe undoes the wiring and must
 * run while the building still exists, since it dereferences it.
 */
#include "src/buildings/views/building_view.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "src/builder/building_renderer/building_image_definition.h"
#include "src/builder/building_renderer/building_marks.h"
#include "src/builder/building_renderer/building_sprite.h"
#include "src/builder/building_renderer/grid_object_renderer.h"
#include "src/builder/building_renderer/grid_object_renderer_group.h"
#include "src/builder/stoeps/stoep_grid_views.h"
#include "src/buildings/building/building.h"
#include "src/buildings/building/building_building_image_data.h"
#include "src/buildings/views/building_animations.h"
#include "src/buildings/views/building_view_components.h"
#include "src/buildings/views/building_view_overlays.h"
#include "src/buildings/views/construction_yard_animation_view.h"
#include "src/citylife/asset_collections/views/material_asset_collection.h"
#include "src/citylife/audio/audio_manager.h"
#include "src/core/wallet/balance.h"
#include "src/economy/currencies/currencies.h"
#include "src/economy/currencies/currency.h"
#include "src/economy/xp_levels/xp_level.h"
#include "src/grid/view/isometric_grid_view.h"
#include "src/gui/grid_tile_icons/building_view_icons.h"
#include "src/services/particles/building_particles.h"
#include "src/services/particles/spawned_particles.h"
#include "src/services/particles/spawned_particles_template.h"

namespace isle {

namespace {

struct UpgradeSignsState {
  bool hidden = false;
  engine::Event<> changed;
};

// The switch lives in the current loop's run state, not in a static variable, so the views of one
// loop share it and need that loop to read it.
UpgradeSignsState& UpgradeSignsRunState() { return engine::Loop::Current()->RunState<UpgradeSignsState>(); }

// Any state not listed here takes the yard down, so a new state that should show scaffolding has
// to be added.
bool NeedsConstructionYard(BuildingState state) {
  return state == BuildingState::Constructing || state == BuildingState::Locked || state == BuildingState::Upgrading;
}

}  // namespace

bool BuildingView::LevelIconsActive() { return BuildingViewIcons::LevelIconsActive(); }

void BuildingView::ToggleLevelIcons(bool active) { BuildingViewIcons::ToggleLevelIcons(active); }

engine::Event<bool>& BuildingView::ToggleLevelIconEvent() { return BuildingViewIcons::ToggleLevelIconEvent(); }

bool BuildingView::UpgradeSignsHidden() { return UpgradeSignsRunState().hidden; }

// The value is stored before the event fires, because the listeners take no argument and read
// UpgradeSignsHidden again.
void BuildingView::ToggleUpgradeSigns(bool hidden) {
  UpgradeSignsState& state = UpgradeSignsRunState();
  if (state.hidden == hidden) return;
  state.hidden = hidden;
  state.changed.Fire();
}

engine::Event<>& BuildingView::ToggleUpgradeSignEvent() { return UpgradeSignsRunState().changed; }

// The pointer cast gives null for properties that are not a building's, and those get no lift. The
// 5 is the same offset ToggleStoeps applies to the live view, so the two must change together.
engine::Vector3 BuildingViewExtensions::GetPositionOffset(const IGridTileProperties& gridTileProperties) {
  const auto* properties = dynamic_cast<const BuildingProperties*>(&gridTileProperties);
  return properties != nullptr && properties->HasStoep() ? engine::Vector3{0, 5, 0} : engine::Vector3{0, 0, 0};
}

// The order counts: the sign exists before the base class runs, components attach once the icons
// are ready, and the state is applied last, when the wallet and level are known.
void BuildingView::Initialize(IGridObject& gridObject, IsometricGridView& isometricGridView,
                              const GridTileViewDependencies& dependencies,
                              const GridTileViewIslandViewDependencies& islandViewDependencies) {
  // A cast to a reference throws std::bad_cast when the grid object is not a building, so the view
  // never goes on with a wrong one.
  _building = &dynamic_cast<isle::Building&>(gridObject);
  _timing = dependencies.Timing;
  _routineRunner = dependencies.RoutineRunner;
  _stoepsGridView = islandViewDependencies.StoepsGridView;
  _stoepDecorationsGridView = islandViewDependencies.StoepDecorationsGridView;
  if (_upgradeSign == nullptr) {
    engine::SpriteRenderer* main = MainSpriteRenderer();
    _upgradeSign = UpgradeSign::Create(transform(), main != nullptr && main->sprite() ? main->sprite().size().y : 0);
  }
  GridTileView::Initialize(gridObject, isometricGridView, dependencies, islandViewDependencies);
  // Without a renderer group or timing both animations stay null, and PulseColor,
  // PlayScaleAnimation and IsPulsing then do nothing or answer false.
  if (GridObjectRendererGroup* group = RendererGroup(); group != nullptr && _timing != nullptr) {
    _pulseAnimation = group->gameObject()->AddComponent<BuildingPulseAnimation>();
    _pulseAnimation->Initialize(group, *_timing);
    _scaleAnimation = group->gameObject()->AddComponent<BuildingScaleAnimation>();
    _scaleAnimation->Initialize(gridObject, *_timing);
  }
  // The display's icons first: the kinds' balloons go through the same icon manager.
  if (islandViewDependencies.OverlayManager != nullptr) {
    // An icons component already on the object is reused, so a second one is not added beside it.
    auto* icons = GetComponent<BuildingViewIcons>();
    if (icons == nullptr) icons = gameObject()->AddComponent<BuildingViewIcons>();
    GridObjectRenderer* mainRenderer = RendererGroup() != nullptr ? RendererGroup()->MainRenderer() : nullptr;
    icons->Initialize(*_building, *islandViewDependencies.OverlayManager, mainRenderer, [this] {
      if (_building != nullptr) _building->OnPressed();
    });
  }
  const BuildingViewComponentDependencies componentDependencies{this, _overlays};
  for (const auto& component : _buildingViewComponents) {
    // The references are weak: a component destroyed before this point yields null and is passed
    // over.
    if (BuildingViewComponent* live = component.get()) live->TryInitialize(*_building, componentDependencies);
  }
  // The lambda calls the virtual method, so a derived view's override also runs, both for events
  // and for the direct call at the end.
  _stateHandle = _building->StateChangedEvent.Add([this](BuildingState state) { OnStateChanged(state); });
  _rewardHandle = _building->RewardEarnedEvent.Add([this](const Currency& currency, engine::Decimal multiplier) {
    if (_overlays != nullptr) _overlays->ShowCurrencyPlings(Currencies{currency}, multiplier);
    AudioManager::PlayClip(currency.ToCurrencyType() == CurrencyType::XP ? Clip::CollectXP : Clip::CollectCoinsCash);
  });
  _upgradeFinishedHandle = _building->UpgradeFinishedEvent.Add([this](isle::Building&) {
    AudioManager::PlayClip(Clip::UpgradeBuilding);
    UpdateUpgradeSign();
  });
  // This event belongs to the run and not to the building, so it can outlive the view. The flag
  // records that there is a handle to remove.
  _upgradeSignsHandle = ToggleUpgradeSignEvent().Add([this] { UpdateUpgradeSign(); });
  _subscribedToUpgradeSigns = true;
  _balance = dependencies.Balance;
  _xpLevel = dependencies.XPLevel;
  if (_balance != nullptr) {
    _balanceHandle = _balance->BalanceChangedEvent.Add(
        [this](const Currencies&, const Currencies&, const FlyingCurrenciesData&) { UpdateUpgradeSign(); });
  }
  if (_xpLevel != nullptr) _levelUpHandle = _xpLevel->LevelUpEvent.Add([this](std::int32_t) { UpdateUpgradeSign(); });
  // The event reports only later changes, so the state the building already has is applied here.
  // It comes after the level is stored because the sign's rule reads it.
  OnStateChanged(_building->State());
}

// Initialize walks this list to attach the components, so one added afterwards stays unattached
// until Initialize runs again.
void BuildingView::AddBuildingViewComponent(BuildingViewComponent* component) {
  _buildingViewComponents.emplace_back(component);
}

bool BuildingView::IsPulsing() const { return _pulseAnimation != nullptr && _pulseAnimation->IsPlaying(); }

// The yard goes before the sidewalk: ToggleStoeps asks the yard whether the sidewalk may show and
// moves the yard by the same offset as the sprites.
void BuildingView::OnStateChanged(BuildingState /*state*/) {
  ToggleLockedState();
  ToggleConstructionYard();
  ToggleStoeps();
  UpdateUpgradeSign();
}

// Being at the top level is enough by itself, whatever the player's level: 5 of 5 shows the sign.
// A maximum of 0 means no top level, so 0 of 0 does not. The hidden switch overrides both reasons.
bool BuildingView::ShouldShowUpgradeSign(std::int32_t currentLevel, std::int32_t maximumLevel, bool canStartUpgrade,
                                         std::int32_t lastRewardedLevel, bool signsHidden) {
  const bool atMax = maximumLevel >= 1 && currentLevel == maximumLevel;
  const bool upgradeable = lastRewardedLevel >= MinUpgradeSignLevel && canStartUpgrade;
  return (atMax || upgradeable) && !signsHidden;
}

// Works from current values alone, so any event may call it, as often as it likes. Before
// Initialize and after Unsubscribe it returns at once.
void BuildingView::UpdateUpgradeSign() {
  if (_upgradeSign == nullptr || _building == nullptr) return;
  const std::int32_t maximum = _building->BuildingProperties().MaximumLevel();
  const std::int32_t level = _building->CurrentLevel();
  const bool atMax = maximum >= 1 && level == maximum;
  const std::int32_t lastRewarded = _xpLevel != nullptr ? _xpLevel->LastRewardedLevel() : 0;
  // Asked only when it can count: every wallet change reaches every building.
  const bool canStartUpgrade = lastRewarded >= MinUpgradeSignLevel && _building->CanStartUpgrade();
  if (ShouldShowUpgradeSign(level, maximum, canStartUpgrade, lastRewarded, UpgradeSignsHidden())) {
    _upgradeSign->Show(level, maximum);
    // The offset keeps the sign above the building: with a sorting order of 120 it draws at 130.
    // OnSortingOrderChanged and CreateBuildingParticles use the same 10.
    _upgradeSign->UpdateSortingOrder(_sortingOrder + 10);
  } else {
    _upgradeSign->Hide();
  }
  // Made on first need and kept afterwards. If the effect could not be made the reference stays
  // null, and the next update tries again.
  if (atMax && _maxLevelParticles.get() == nullptr) _maxLevelParticles = CreateBuildingParticles("MaxLevelParticles");
  BuildingParticles* particles = _maxLevelParticles.get();
  if (particles == nullptr) return;
  // Visibility is set before Play or Stop, so the object of a visible building is active by the
  // time its particles are started.
  particles->gameObject()->SetActive(!IsHidden());
  if (atMax) {
    particles->Play(ParticleMinWaitTime, ParticleMaxWaitTime);
  } else {
    particles->Stop();
  }
}

// Returns null when no template was set or it yields no effect, so callers must check. Without a
// building the footprint falls back to one tile.
BuildingParticles* BuildingView::CreateBuildingParticles(const char* name) {
  if (_sparkles == nullptr) return nullptr;
  SpawnedParticles* effect = _sparkles->Instantiate(transform());
  if (effect == nullptr) return nullptr;
  effect->gameObject()->SetName(name);
  const std::vector<engine::ParticleSystem*> systems = effect->ParticleSystems();
  auto* particles = effect->gameObject()->AddComponent<BuildingParticles>();
  // Only the first particle system of the effect is handed over, or null when it has none.
  particles->SetParticleSystems(nullptr, systems.empty() ? nullptr : systems.front());
  particles->Initialize(_building != nullptr ? _building->Properties().Size() : GridSize{1, 1});
  particles->SetSortingOrder(_sortingOrder + 10);
  return particles;
}

void BuildingView::OnHiddenChanged(bool hidden) {
  GridTileView::OnHiddenChanged(hidden);
  if (_constructionYardAnimationView != nullptr) {
    _constructionYardAnimationView->OnHiddenChanged(hidden);
    // The yard draws the building while it stands.
    if (GridObjectRendererGroup* group = RendererGroup()) {
      group->SetHidden(true);
      group->SetCollider(false);
    }
  }
  UpdateUpgradeSign();
}

// The order is kept as well as passed on, because the max level particles may be made later and
// start from the stored value.
void BuildingView::OnSortingOrderChanged(std::int32_t sortingOrder) {
  GridTileView::OnSortingOrderChanged(sortingOrder);
  _sortingOrder = sortingOrder;
  // Like the next row, over the building.
  if (_upgradeSign != nullptr) _upgradeSign->UpdateSortingOrder(sortingOrder + 10);
  if (BuildingParticles* particles = _maxLevelParticles.get()) particles->SetSortingOrder(sortingOrder + 10);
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

// Safe to repeat in the same state: an existing yard is reused, for example when Locked turns into
// Constructing, and taking down a missing one does nothing.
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
      // If the yard could not be made, the building's own sprites remain the picture: they follow
      // the view's hidden flag and keep their collider. With a yard they are hidden and the
      // collider is off.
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
  // Checked before anything is created, so a failure leaves no half-built yard, and the callers
  // see a null pointer.
  if (group == nullptr || main == nullptr || _timing == nullptr || _routineRunner == nullptr) return;
  const IGridTileProperties& properties = _building->Properties();
  engine::GameObject* yardObject = engine::GameObject::Create("ConstructionYard", transform());
  // The yard's own copy of the building, drawn between the ring's back and front sides.
  _yardBuildingSprite = BuildingSprite::Create("Building", yardObject->transform());
  const BuildingBuildingImageData imageData(*_building);
  if (const std::unique_ptr<BuildingImageDefinition> definition = GetBuildingImageDefinition(properties, imageData)) {
    _yardBuildingSprite->Initialize(*definition, imageData, main->sortingLayerName(),
                                    main->sortingOrder() + ConstructionYardAnimationView::BuildingSortingOffset);
  }
  _yardBuildingSprite->transform()->SetLocalPosition(group->transform()->localPosition());

  ConstructionYardAnimationView::Settings settings;
  settings.Size = properties.Size();
  settings.SortingOrder = main->sortingOrder();
  settings.SpriteHeight = main->sprite() ? main->sprite().size().y : 0;
  // At least 1, so a sprite reporting 0 still leaves one sorting step for its children.
  settings.MaxChildSortingOrderOffset = std::max(1, _yardBuildingSprite->MaxChildSortingOrderOffset());
  settings.Floor = ConstructionYardAnimationView::LoadFloorSprites(properties.SurfaceType());
  settings.Scaffolding = ConstructionYardAnimationView::LoadScaffoldingSprites(properties.SurfaceType());
  ConstructionYardAnimationView::BuildingHooks hooks;
  // The hooks are called from the yard later on, when the building or the sprite copy may already
  // have been cleared, so they test the pointers each time.
  hooks.IsConstructing = [this] { return _building != nullptr && _building->State() == BuildingState::Constructing; };
  hooks.SetBuildingVisible = [this](bool visible) {
    if (_yardBuildingSprite != nullptr) _yardBuildingSprite->SetHidden(!visible);
  };
  hooks.SetBuildingPaused = [this](bool paused) {
    if (_yardBuildingSprite != nullptr) _yardBuildingSprite->SetPaused(paused);
  };
  _constructionYardAnimationView = yardObject->AddComponent<ConstructionYardAnimationView>();
  _constructionYardAnimationView->Initialize(settings, std::move(hooks), *_timing, *_routineRunner);
  // Whether the sidewalk may show depends on the yard's progress, which changes without a change
  // of building state, so it is worked out again here.
  _constructionYardAnimationView->ScaffoldingBuiltEvent.Add([this] { ToggleStoeps(); });
  _constructionYardAnimationView->OnHiddenChanged(IsHiddenNow());
}

// Both pointers are cleared before the object is deactivated and destroyed, so a hook called
// during the teardown finds no sprite to touch.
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
  // With a yard up, the sidewalk waits for CanShowStoep, while the decorations stay hidden until
  // the yard is gone. A building without a sidewalk hides both.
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

bool BuildingView::IsHiddenNow() const { return IsHidden(); }

// Reached from removal and from destruction, in either order. Handles are removed and pointers
// nulled on the first pass, so a second one stops at the building check.
void BuildingView::Unsubscribe() {
  if (_subscribedToUpgradeSigns) ToggleUpgradeSignEvent().Remove(_upgradeSignsHandle);
  _subscribedToUpgradeSigns = false;
  if (_balance != nullptr) _balance->BalanceChangedEvent.Remove(_balanceHandle);
  if (_xpLevel != nullptr) _xpLevel->LevelUpEvent.Remove(_levelUpHandle);
  _balance = nullptr;
  _xpLevel = nullptr;
  if (_building == nullptr) return;
  if (auto* icons = GetComponent<BuildingViewIcons>()) icons->Deinitialize();
  // The grid views keep no request for an area that may go with its building.
  const StoepHideRequest request(*_building, StoepHideRequest::SourceType::Building);
  // Passing false lifts the hide request made in ToggleStoeps; the request must name the same
  // building and source type.
  if (StoepsGridView* stoeps = _stoepsGridView.get()) stoeps->ToggleHide(request, false);
  if (StoepDecorationsGridView* decorations = _stoepDecorationsGridView.get()) decorations->ToggleHide(request, false);
  _building->StateChangedEvent.Remove(_stateHandle);
  _building->RewardEarnedEvent.Remove(_rewardHandle);
  _building->UpgradeFinishedEvent.Remove(_upgradeFinishedHandle);
  for (const auto& component : _buildingViewComponents) {
    if (BuildingViewComponent* live = component.get()) live->Deinitialize();
  }
  // Derived views are told before the pointer is cleared, so Building() still answers inside
  // Release.
  Release();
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
