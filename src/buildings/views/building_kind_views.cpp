/*
 * Adds to the general tile and building views what particular kinds show: warning balloons for
 * missing people or staff, a landmark's boost effects, the removal of scenery, and the trader's
 * icon, colour and boat. Each Initialize subscribes to its model's events, and the handlers read
 * the model's current state again and redraw from it. Release or Unsubscribe must take the
 * handlers off while the model pointer is still set, because they capture the view. Waiting steps
 * run as routines and keep to data that is still valid afterwards.
 */
#include "src/buildings/views/building_kind_views.h"

#include "engine/base/random.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "src/builder/building_renderer/building_marks.h"
#include "src/builder/building_renderer/grid_object_renderer_group.h"
#include "src/buildings/currency_buildings/currencies_trader_building.h"
#include "src/buildings/kinds/commercial_building.h"
#include "src/buildings/kinds/landmark_building.h"
#include "src/buildings/kinds/residential_building.h"
#include "src/buildings/tiles/scenery.h"
#include "src/buildings/views/building_view_overlays.h"
#include "src/citylife/asset_collections/views/material_asset_collection.h"
#include "src/citylife/asset_collections/views/particles_asset_collection.h"
#include "src/citylife/audio/audio_manager.h"
#include "src/economy/currencies_trader/currencies_trader.h"
#include "src/economy/currencies_trader/views/currencies_trader_icon_manager.h"
#include "src/grid/i_grid_object.h"
#include "src/grid/isometric_grid.h"
#include "src/grid/view/isometric_grid_view.h"
#include "src/gui/grid_tile_icons/grid_tile_icon_manager.h"
#include "src/gui/overlays/overlay_manager.h"
#include "src/services/particles/building_particles.h"
#include "src/services/particles/spawned_particles.h"

namespace isle {

namespace {

// Tests a single bit, so the other view flags of the building make no difference.
bool CanShowWarningIcons(const Building& building) {
  return (static_cast<std::int32_t>(building.BuildingViewFlags()) &
          static_cast<std::int32_t>(BuildingViewFlags::CanShowWarningIcons)) != 0;
}

// The balloon of a building short of people or staff: a button that taps the building.
void ToggleMissingBalloon(BuildingView& view, BuildingIconType iconType, bool show) {
  IBuildingViewOverlays* overlays = view.Overlays();
  if (overlays == nullptr) return;
  // Callers pass the present condition on each update, so a balloon goes away by the same path
  // that shows it.
  if (!show) {
    overlays->RemoveIcon(iconType);
    return;
  }
  BuildingIconSetup setup;
  // The click holds a reference to the view, so the icon must not outlive it.
  setup.Click = [&view] { view.OnPressed(); };
  overlays->SetIcon(iconType, true, std::move(setup));
}

}  // namespace

void ResidentialBuildingView::Initialize(IGridObject& gridObject, IsometricGridView& isometricGridView,
                                         const GridTileViewDependencies& dependencies,
                                         const GridTileViewIslandViewDependencies& islandViewDependencies) {
  // Set before the base Initialize, so that a state change handled during that call already finds
  // the building. The reference cast throws std::bad_cast for an object of another kind.
  _residentialBuilding = &dynamic_cast<ResidentialBuilding&>(gridObject);
  BuildingView::Initialize(gridObject, isometricGridView, dependencies, islandViewDependencies);
  // Each handle member holds one subscription, so Release has to run before this view is
  // initialised again.
  _statsHandle = _residentialBuilding->StatsChangedEvent.Add([this](BuildingProperty property) {
    if (property == BuildingProperty::People) UpdateMissingResidents();
  });
  // The pling shows the change, not the new count, and is skipped while the view is inactive or
  // has no overlays.
  _countHandle = _residentialBuilding->CitizenCountChangedEvent.Add([this](std::int32_t, std::int32_t difference) {
    if (gameObject()->activeInHierarchy() && Overlays() != nullptr) {
      Overlays()->ShowBuildingPropertyPling(BuildingProperty::People, difference);
    }
  });
}

void ResidentialBuildingView::OnStateChanged(BuildingState state) {
  BuildingView::OnStateChanged(state);
  UpdateMissingResidents();
}

void ResidentialBuildingView::UpdateMissingResidents() {
  const ResidentialBuilding* building = _residentialBuilding;
  if (building == nullptr) return;
  // All three conditions must hold. In the Normal state 12 people in housing for 20 show the
  // balloon; 20 of 20, or any other state, removes it.
  ToggleMissingBalloon(*this, BuildingIconType::MissingResidentsBalloon,
                       building->State() == BuildingState::Normal && building->People() < building->Housing() &&
                           CanShowWarningIcons(*building));
}

void ResidentialBuildingView::Release() {
  // The cleared pointer makes a second call return here, before it can remove handles that are no
  // longer valid.
  if (_residentialBuilding == nullptr) return;
  _residentialBuilding->StatsChangedEvent.Remove(_statsHandle);
  _residentialBuilding->CitizenCountChangedEvent.Remove(_countHandle);
  _statsHandle = _countHandle = 0;
  _residentialBuilding = nullptr;
}

void CommercialBuildingView::Initialize(IGridObject& gridObject, IsometricGridView& isometricGridView,
                                        const GridTileViewDependencies& dependencies,
                                        const GridTileViewIslandViewDependencies& islandViewDependencies) {
  // Assigned ahead of the base call for the same reason as in the residential view: OnStateChanged
  // needs it.
  _commercialBuilding = &dynamic_cast<CommercialBuilding&>(gridObject);
  BuildingView::Initialize(gridObject, isometricGridView, dependencies, islandViewDependencies);
  _statsHandle = _commercialBuilding->StatsChangedEvent.Add([this](BuildingProperty property) {
    // Other changed properties are passed over, as the balloon compares the employees with the
    // jobs.
    if (property == BuildingProperty::Employees) UpdateMissingEmployees();
  });
  _countHandle = _commercialBuilding->EmployeeCountChangedEvent.Add([this](std::int32_t, std::int32_t difference) {
    if (gameObject()->activeInHierarchy() && Overlays() != nullptr) {
      Overlays()->ShowBuildingPropertyPling(BuildingProperty::Employees, difference);
    }
  });
}

void CommercialBuildingView::OnStateChanged(BuildingState state) {
  BuildingView::OnStateChanged(state);
  UpdateMissingEmployees();
}

void CommercialBuildingView::UpdateMissingEmployees() {
  const CommercialBuilding* building = _commercialBuilding;
  if (building == nullptr) return;
  // Mirrors the residents' rule: 4 employees for 10 jobs show the balloon in the Normal state, 10
  // for 10 do not.
  ToggleMissingBalloon(*this, BuildingIconType::MissingEmployeesBalloon,
                       building->State() == BuildingState::Normal && building->Employees() < building->Jobs() &&
                           CanShowWarningIcons(*building));
}

void CommercialBuildingView::Release() {
  if (_commercialBuilding == nullptr) return;
  // The handlers go first, because the building pointer needed to reach the events is cleared at
  // the end.
  _commercialBuilding->StatsChangedEvent.Remove(_statsHandle);
  _commercialBuilding->EmployeeCountChangedEvent.Remove(_countHandle);
  _statsHandle = _countHandle = 0;
  _commercialBuilding = nullptr;
}

void LandmarkBuildingView::Initialize(IGridObject& gridObject, IsometricGridView& isometricGridView,
                                      const GridTileViewDependencies& dependencies,
                                      const GridTileViewIslandViewDependencies& islandViewDependencies) {
  _landmarkBuilding = &dynamic_cast<LandmarkBuilding&>(gridObject);
  // Made once and kept; a later Initialize only sizes it again.
  if (_boostUnderlay == nullptr) {
    _boostUnderlay = BuildingUnderlay::Create(transform());
    _boostUnderlay->SetColor(UnderlayColor());
  }
  SizeBoostUnderlay();
  BuildingView::Initialize(gridObject, isometricGridView, dependencies, islandViewDependencies);
  if (_landmarkParticles.get() == nullptr) {
    _landmarkParticles = CreateBuildingParticles("LandmarkParticles");
    if (BuildingParticles* particles = _landmarkParticles.get()) {
      _playedHandle = particles->PlayedEvent.Add([this] { PulseWithBoostedBuildings(); });
    }
  }
  // The event's value is ignored, since UpdateParticles reads the road and the state together.
  _roadHandle = _landmarkBuilding->HasRoadChangedEvent.Add([this](bool) { UpdateParticles(); });
  // The events report later changes only, so the particles are brought up to date once by hand.
  UpdateParticles();
}

void LandmarkBuildingView::OnStateChanged(BuildingState state) {
  BuildingView::OnStateChanged(state);
  // The size and the boost reach are read anew with each state, so the underlay follows a change
  // in either.
  SizeBoostUnderlay();
  UpdateParticles();
}

void LandmarkBuildingView::SizeBoostUnderlay() {
  if (_boostUnderlay == nullptr || _landmarkBuilding == nullptr) return;
  const GridSize size = _landmarkBuilding->Properties().Size();
  // Widens the u side alone, by the boost tiles at both ends: a 2 by 2 landmark with a boost of 3
  // gets an underlay of 8 by 2.
  _boostUnderlay->SetSize(static_cast<float>(size.u + 2 * _landmarkBuilding->BoostTiles()),
                          static_cast<float>(size.v), BoostUnderlayScaleOffset);
}

void LandmarkBuildingView::OnHiddenChanged(bool hidden) {
  BuildingView::OnHiddenChanged(hidden);
  // The underlay is visible exactly while the building is hidden, and the particles exactly while
  // it is not.
  if (_boostUnderlay != nullptr) _boostUnderlay->gameObject()->SetActive(hidden);
  if (BuildingParticles* particles = _landmarkParticles.get()) particles->gameObject()->SetActive(!hidden);
}

void LandmarkBuildingView::UpdateParticles() {
  BuildingParticles* particles = _landmarkParticles.get();
  if (particles == nullptr || _landmarkBuilding == nullptr) return;
  const BuildingState state = _landmarkBuilding->State();
  // An upgrade under way or waiting to be finished does not interrupt the effect, but a missing
  // road does in every state.
  const bool boosting = (state == BuildingState::Normal || state == BuildingState::Upgrading ||
                         state == BuildingState::WaitingForUpgradeFinish) &&
                        _landmarkBuilding->HasRoad();
  if (boosting) {
    particles->Play(ParticleMinWaitTime, ParticleMaxWaitTime);
  } else {
    particles->Stop();
  }
}

void LandmarkBuildingView::PulseWithBoostedBuildings() {
  if (_landmarkBuilding == nullptr) return;
  PulseColor(ToColor, PulseDuration);
  // While one round for the neighbours is still waiting, another play pulses only the landmark
  // itself and does not queue a second round.
  if (_pulseRoutine || !gameObject()->activeInHierarchy()) return;
  _pulseRoutine = PulseBoostedBuildingsAfterDelay();
  StartCoroutine(*_pulseRoutine);
}

engine::Routine LandmarkBuildingView::PulseBoostedBuildingsAfterDelay() {
  co_yield engine::WaitForSeconds(BuildingParticlesDelay);
  // Cleared before the neighbours pulse, so the next play can start a new round.
  _pulseRoutine.reset();
  const IsometricGridView* gridView = GetIsometricGridView();
  if (_landmarkBuilding != nullptr && gridView != nullptr) {
    // The area is asked for after the wait, so it is the one that holds at the moment of the
    // pulse.
    PulseBoostedBuildingsInArea(*gridView, _landmarkBuilding->BoostedArea(), PulseDuration);
  }
}

void LandmarkBuildingView::PulseBoostedBuildingsInArea(const IsometricGridView& isometricGridView,
                                                       const GridArea& area, float pulseDuration) {
  const IsometricGrid* grid = isometricGridView.IsometricGrid();
  if (grid == nullptr) return;
  for (IGridObject* gridObject : grid->GetGridObjects(area)) {
    // The cast gives null both for a missing view and for one that is not a building's, so such
    // tiles are passed over.
    if (auto* view = dynamic_cast<BuildingView*>(isometricGridView.GetGridObjectView(gridObject))) {
      view->PulseColor(ToColor, pulseDuration);
    }
  }
}

void LandmarkBuildingView::Release() {
  if (BuildingParticles* particles = _landmarkParticles.get()) {
    // The handler is removed before the effect is stopped, so nothing reported from then on can
    // start a pulse.
    particles->PlayedEvent.Remove(_playedHandle);
    particles->Stop();
  }
  if (_landmarkBuilding != nullptr) _landmarkBuilding->HasRoadChangedEvent.Remove(_roadHandle);
  _playedHandle = _roadHandle = 0;
  if (_pulseRoutine) {
    // Moved out and cleared before stopping, so the view no longer counts a round as pending while
    // the routine is being ended.
    engine::Routine routine = std::move(*_pulseRoutine);
    _pulseRoutine.reset();
    StopCoroutine(routine);
  }
  _landmarkBuilding = nullptr;
}

void SceneryView::Initialize(IGridObject& gridObject, IsometricGridView& isometricGridView,
                             const GridTileViewDependencies& dependencies,
                             const GridTileViewIslandViewDependencies& islandViewDependencies) {
  // A pointer cast, so another kind of object gives null, which later counts as having no removal
  // delay.
  _scenery = dynamic_cast<Scenery*>(&gridObject);
  if (GridObjectRendererGroup* group = RendererGroup()) {
    // Shifts the renderers by a random part of an element, up to MaxOffset either way on each
    // axis, so neighbouring pieces do not line up exactly. The depth is kept.
    const float du = engine::Random::Range(-MaxOffset, MaxOffset) * IsometricGridView::ElementSize.x;
    const float dv = engine::Random::Range(-MaxOffset, MaxOffset) * IsometricGridView::ElementSize.y;
    const engine::Vector3 at = group->transform()->localPosition();
    group->transform()->SetLocalPosition({at.x + du, at.y + dv, at.z});
  }
  GridTileView::Initialize(gridObject, isometricGridView, dependencies, islandViewDependencies);
}

void SceneryView::OnGridObjectViewRemoved() {
  // A repeated announcement is ignored; otherwise the effect and the sound would play twice.
  if (_removing) return;
  _removing = true;
  // The scenery may be freed once its removal is announced: what the puff needs is read now.
  const float delay = _scenery != nullptr ? _scenery->RemoveDelay() : 0;
  if (IGridObject* gridObject = GridObject(); gridObject != nullptr && GetIsometricGridView() != nullptr) {
    const GridArea& area = gridObject->Area();
    const GridIndex& index = area.Index();
    // The index is the area's highest tile, so the centre lies half the size back from its far
    // edge. Index 5 with size 2 covers 4 to 6 and gives 5; with size 3 it gives 4.5. Converting
    // before the division keeps the half.
    const GridPoint centre(static_cast<float>(index.u) - static_cast<float>(area.Size().u) / 2 + 1,
                           static_cast<float>(index.v) - static_cast<float>(area.Size().v) / 2 + 1);
    _removeAt = GetIsometricGridView()->GridPointToWorldPosition(centre);
  } else {
    _removeAt = transform()->position();
  }
  // From here on only _removeAt and the local delay are used, so the scenery may go away during
  // the wait.
  _scenery = nullptr;
  ReleaseGridObject();
  // The delay only decides whether to wait at all. The wait itself is a random time up to
  // MaxRemoveDelaySeconds, so pieces removed together vanish one after another. An inactive view
  // finishes at once, without a routine.
  if (delay <= 0 || !gameObject()->activeInHierarchy()) {
    DestroyScenery();
    return;
  }
  _removeRoutine = RemoveAfter(engine::Random::Range(0.0f, MaxRemoveDelaySeconds));
  StartCoroutine(*_removeRoutine);
}

engine::Routine SceneryView::RemoveAfter(float seconds) {
  co_yield engine::WaitForSeconds(seconds);
  _removeRoutine.reset();
  DestroyScenery();
}

void SceneryView::DestroyScenery() {
  if (const auto particles = ParticlesAssetCollection::GetAsset(ParticleType::SceneryDestroy)) {
    if (SpawnedParticles* effect = particles->Instantiate(nullptr)) {
      // Uses the stored position, because the grid object has already been released.
      effect->transform()->SetPosition(_removeAt);
      effect->Play(false);
    }
  }
  AudioManager::PlayClip(Clip::SceneryDestroy);
  // The base class's part of the removal, put off until the wait is over and the effect has been
  // started.
  GridTileView::OnGridObjectViewRemoved();
}

}  // namespace isle

namespace isle {

void CurrenciesTraderBuildingView::Initialize(IGridObject& gridObject, IsometricGridView& isometricGridView,
                                              const GridTileViewDependencies& dependencies,
                                              const GridTileViewIslandViewDependencies& islandViewDependencies) {
  // Runs before the pointer is replaced, so the handlers come off the trader they were added to.
  Unsubscribe();
  auto* building = dynamic_cast<CurrenciesTraderBuilding*>(&gridObject);
  _currenciesTrader = building != nullptr ? building->CurrenciesTrader() : nullptr;
  GridTileView::Initialize(gridObject, isometricGridView, dependencies, islandViewDependencies);
  if (_currenciesTrader == nullptr || !_currenciesTrader->IsCurrenciesTraderEnabled()) {
    // Nothing is subscribed yet, and the null pointer tells Unsubscribe and the update methods
    // that there is no trader to deal with.
    _currenciesTrader = nullptr;
    gameObject()->SetActive(false);
    return;
  }
  gameObject()->SetActive(true);
  if (islandViewDependencies.OverlayManager != nullptr) {
    // The icon components are added on the first pass only; later calls reuse them and just hand
    // over the overlays and the trader again.
    if (_currenciesTraderIconManager == nullptr) {
      auto* link = gameObject()->AddComponent<OverlayLinkGridObjectRenderer>();
      link->SetGridObjectRenderer(RendererGroup() != nullptr ? RendererGroup()->MainRenderer() : nullptr);
      auto* icons = gameObject()->AddComponent<GridTileIconManager>();
      icons->SetOverlayLink(link);
      _currenciesTraderIconManager = gameObject()->AddComponent<CurrenciesTraderIconManager>();
      _currenciesTraderIconManager->SetGridTileIconManager(icons);
    }
    _currenciesTraderIconManager->Initialize(*islandViewDependencies.OverlayManager);
    // A tap on the icon counts as a press on the building.
    _currenciesTraderIconManager->InitializeCurrenciesTrader(_currenciesTrader, [this] { OnPressed(); });
  }
  // Draws the present state first, since the two events below only report changes after it.
  UpdateMaterial();
  UpdateBoat();
  _offerHandle = _currenciesTrader->CurrentOfferChangedEvent.Add(
      [this](const std::shared_ptr<CurrenciesTraderOffer>&) { UpdateBoat(); });
  _unlockStateHandle =
      _currenciesTrader->UnlockStateChangedEvent.Add([this](CurrenciesTrader::UnlockStateType) { UpdateMaterial(); });
}

void CurrenciesTraderBuildingView::UpdateMaterial() {
  GridObjectRendererGroup* group = RendererGroup();
  if (group == nullptr || _currenciesTrader == nullptr) return;
  // The building stays grey in every state other than Unlocked.
  group->SetMaterial(_currenciesTrader->UnlockState() == CurrenciesTrader::UnlockStateType::Unlocked
                         ? MaterialType::Sprite_Transparent
                         : MaterialType::Sprite_GreyScale);
}

void CurrenciesTraderBuildingView::UpdateBoat() {
  // The boat is there only while the trader has an offer, and it is hidden when there is no
  // trader.
  if (_boat != nullptr) _boat->SetActive(_currenciesTrader != nullptr && _currenciesTrader->CurrentOffer() != nullptr);
}

void CurrenciesTraderBuildingView::Unsubscribe() {
  if (_currenciesTrader == nullptr) return;
  _currenciesTrader->CurrentOfferChangedEvent.Remove(_offerHandle);
  _currenciesTrader->UnlockStateChangedEvent.Remove(_unlockStateHandle);
  // Clearing the pointer makes a second call harmless, as when OnDestroy follows an earlier
  // Unsubscribe.
  _currenciesTrader = nullptr;
}

void CurrenciesTraderBuildingView::OnSortingOrderChanged(std::int32_t sortingOrder) {
  GridTileView::OnSortingOrderChanged(sortingOrder);
  // Keeps the boat one step behind the building: at order 40 the boat gets 39 and is drawn first.
  if (_boatRenderer != nullptr) _boatRenderer->SetSortingOrder(sortingOrder - 1);
}

void CurrenciesTraderBuildingView::OnDestroy() {
  // The handlers capture this view, so they are taken off before the base class tears it down.
  Unsubscribe();
  GridTileView::OnDestroy();
}

}  // namespace isle
