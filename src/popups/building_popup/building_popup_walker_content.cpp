/*
 * Gathers the walkers of a building into a list, shows one entry of it in a single reused view,
 * and steps through the rest on a callback from the swapping component. The list comes either from
 * the building's own reservations or, for other buildings and for none at all, from the walker
 * kinds registered for its properties. Entries of the second sort carry no reservation, which
 * leaves the view's button disabled and its tap without effect. Hide stops the callback and
 * empties the list, and Show(building) runs it first, so entries of two buildings never mix.
 */
#include "src/popups/building_popup/building_popup_walker_content.h"

#include "engine/base/random.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/image.h"
#include "src/buildings/building/building.h"
#include "src/buildings/properties/building_properties.h"
#include "src/citylife/camera_operator/camera_animation_builder.h"
#include "src/citylife/camera_operator/island_camera_operator_view.h"
#include "src/citylife/road_agents/road_agent_view.h"
#include "src/citylife/walkers/i_walker_reservations_building.h"
#include "src/citylife/walkers/walker.h"
#include "src/citylife/walkers/walker_image.h"
#include "src/citylife/walkers/walker_properties.h"
#include "src/grid/island/view/base_island_view.h"
#include "src/grid/island/view/islands_manager_view.h"
#include "src/grid/overworld/overworld_manager_view.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/components/interface_components.h"
#include "src/popups/popup_manager/popup_manager.h"

namespace isle {

void BuildingPopupWalkerView::Initialize(PopupManager* popupManager, OverworldManagerView* overworldManagerView,
                                         const WalkerProperties& walkerProperties,
                                         IWalkerReservation* walkerReservation) {
  _popupManager = popupManager;
  _overworldManagerView = overworldManagerView;
  _reservation = walkerReservation;
  if (_parts.walkerImage != nullptr) _parts.walkerImage->Initialize(walkerProperties);
  // Read once, when the entry is shown: a reservation that gains or loses its walker later does
  // not change the button until the next Initialize. OnClicked therefore asks the reservation for
  // its walker again.
  if (_parts.button != nullptr)
    _parts.button->SetInteractable(_reservation != nullptr && _reservation->Walker() != nullptr);
}

void BuildingPopupWalkerView::Deinitialize() {
  if (_parts.walkerImage != nullptr) _parts.walkerImage->Deinitialize();
  _reservation = nullptr;
}

void BuildingPopupWalkerView::OnClicked() {
  if (_overworldManagerView == nullptr || _reservation == nullptr) return;
  IslandsManagerView* islands = _overworldManagerView->GetIslandsManagerView();
  BaseIslandView* island = islands != nullptr ? islands->CurrentIslandView() : nullptr;
  if (island == nullptr) return;
  Walker* walker = _reservation->Walker();
  RoadAgentManagerView* agents = island->RoadAgentManagerView();
  // The walker may have no agent on the island currently viewed. The agent and the camera are both
  // looked up before the popups are closed, so a tap that cannot be followed leaves the popup
  // open.
  RoadAgentView* agent = walker != nullptr && agents != nullptr ? agents->FindRoadAgentView(*walker) : nullptr;
  IslandCameraOperatorView* camera = island->CameraOperatorView();
  if (agent == nullptr || camera == nullptr) return;
  CameraAnimationBuilder animation;
  animation.SetZoom(camera->MaxZoom(), camera->MaxZoom(), std::nullopt)
      .SetFollowTarget(agent->gameObject()->transform(), engine::Vector2{0, 0});
  // After this call only locals are used, so closing may deinitialize this view and clear
  // _reservation without disturbing the camera animation.
  if (_popupManager != nullptr) _popupManager->CloseAllPopups(false);
  camera->StartAnimation(std::move(animation), true);
}

void BuildingPopupWalkerContent::Initialize(const WalkerPropertiesList* walkerPropertiesList,
                                            PopupManager* popupManager, OverworldManagerView* overworldManagerView) {
  _walkerPropertiesList = walkerPropertiesList;
  _popupManager = popupManager;
  _overworldManagerView = overworldManagerView;
}

void BuildingPopupWalkerContent::Show(Building* building, const BuildingProperties& buildingProperties) {
  Hide();
  // A null building makes the cast yield null and takes the other branch. A building that does
  // have reservations never falls back to the list of kinds, even when its reservations are empty;
  // the section is then hidden.
  if (const auto* walkers = dynamic_cast<const IWalkerReservationsBuilding*>(building)) {
    for (IWalkerReservation* reservation : walkers->WalkerReservations()) {
      if (reservation != nullptr) _walkerData.push_back({&reservation->WalkerProperties(), reservation});
    }
  } else if (_walkerPropertiesList != nullptr) {
    for (const WalkerProperties* properties :
         _walkerPropertiesList->GetWalkerPropertiesListForBuilding(buildingProperties)) {
      _walkerData.push_back({properties, nullptr});
    }
  }
  if (_parts.root != nullptr) _parts.root->SetActive(!_walkerData.empty());
  if (_walkerData.empty()) return;
  // With three entries this asks for Range(0, 3), and Show(index) ignores anything outside 0 to 2.
  Show(engine::Random::Range(0, static_cast<std::int32_t>(_walkerData.size())));
  // A single entry has nothing to swap to. The callback holds a bare this, which is why Hide has
  // to stop the swapping.
  if (_walkerData.size() > 1 && _parts.swappingContent != nullptr) _parts.swappingContent->Play([this] { ShowNext(); });
}

void BuildingPopupWalkerContent::Show(std::int32_t index) {
  if (index < 0 || index >= static_cast<std::int32_t>(_walkerData.size())) return;
  _currentIndex = index;
  const WalkerData& entry = _walkerData[static_cast<std::size_t>(index)];
  if (_parts.walkerView != nullptr) {
    _parts.walkerView->Initialize(_popupManager, _overworldManagerView, *entry.WalkerProperties,
                                  entry.WalkerReservation);
  }
}

void BuildingPopupWalkerContent::ShowNext() {
  if (_walkerData.empty()) return;
  // Wraps at the end: with three entries, index 2 gives (2 + 1) % 3 = 0. The check above also
  // keeps the modulo from dividing by zero.
  Show((_currentIndex + 1) % static_cast<std::int32_t>(_walkerData.size()));
}

void BuildingPopupWalkerContent::Hide() {
  if (_parts.root != nullptr) _parts.root->SetActive(false);
  if (_parts.swappingContent != nullptr) _parts.swappingContent->Stop();
  if (_parts.walkerView != nullptr) _parts.walkerView->Deinitialize();
  _walkerData.clear();
  _currentIndex = 0;
}

}  // namespace isle
