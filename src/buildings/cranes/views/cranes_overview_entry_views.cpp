/*
 * Fills the cards of the cranes overview and answers their clicks. The list turns the manager's
 * busy processes and idle cranes into elements, and its base class hands each visible one to a
 * recycled card. The card switches on the frame that fits the element and passes on the process or
 * the crane currency. Clicks go the other way, from a frame to the popup manager or the crane
 * manager. The list needs its popup manager set before it is shown, or its cards stay unfilled.
 */
#include "src/buildings/cranes/views/cranes_overview_entry_views.h"

#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/image.h"
#include "src/builder/building_renderer/building_image.h"
#include "src/builder/building_renderer/building_image_definition.h"
#include "src/buildings/building/building.h"
#include "src/buildings/building/building_building_image_data.h"
#include "src/buildings/cranes/crane_process.h"
#include "src/buildings/cranes/i_crane_manager.h"
#include "src/buildings/properties/i_building_properties.h"
#include "src/buildings/upspeedable_process/views/upspeedable_process_view.h"
#include "src/citylife/asset_collections/views/material_asset_collection.h"
#include "src/grid/i_grid_object.h"
#include "src/grid/island/i_building.h"
#include "src/gui/text/lumo_text.h"
#include "src/gui/currency_views/currency_views.h"
#include "src/gui/frames/frame_views.h"
#include "src/gui/progress_bars/progress_bar.h"
#include "src/popups/building_popup/built_building_popup_request.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/popups/speedup_popup/speedup_popup_request.h"

namespace isle {

namespace {

// Demolishing comes before the kind of crane: a demolition is red even with a permanent crane.
// Otherwise a permanent crane gives green and any other blue.
ProgressBarType ToProgressBarType(const CraneProcess& process) {
  if (process.ProcessType == BuildingProcessType::Demolish) return ProgressBarType::Inset_Red;
  return process.CraneType == CraneType::Permanent ? ProgressBarType::Inset_Green : ProgressBarType::Inset_Blue;
}

}  // namespace

void CranesOverviewBuildingFrameView::Initialize(std::shared_ptr<const CraneProcess> craneProcess,
                                                 PopupManager& popupManager) {
  // Cards are reused, so the views of the previous process are released first. This also clears
  // _craneProcess and must therefore come before the new one is stored.
  Deinitialize();
  _craneProcess = std::move(craneProcess);
  _popupManager = &popupManager;
  // Without a process the parts stay released, and both click handlers return early.
  if (_craneProcess == nullptr) return;
  const CraneProcess& process = *_craneProcess;

  if (_parts.buildingImage != nullptr) {
    // The building as it stands, in its variant and level.
    const auto* building = dynamic_cast<const isle::Building*>(&process.Building);
    // Something that is not a Building has no properties to draw from, so its picture is hidden.
    // It is switched on again when the card is reused for a real one.
    _parts.buildingImage->gameObject()->SetActive(building != nullptr);
    if (building != nullptr) {
      const BuildingBuildingImageData imageData(*building);
      _parts.buildingImage->Initialize(&building->Properties(), &imageData, MaterialType::UI_Clip);
    }
  }
  if (_parts.upspeedableProcessView != nullptr) _parts.upspeedableProcessView->Initialize(process.UpspeedableProcess);
  if (_parts.processTypeIcon != nullptr) {
    const bool construction = process.ProcessType == BuildingProcessType::Construction;
    // Construction shows no icon. Demolition has its own, and any other type gets the upgrade
    // icon.
    _parts.processTypeIcon->gameObject()->SetActive(!construction);
    if (!construction) {
      _parts.processTypeIcon->SetSprite(engine::SpriteLibrary::Load(
          process.ProcessType == BuildingProcessType::Demolish ? "ui_sprites/Demolish" : "ui_sprites/Upgrade"));
    }
  }
  if (_parts.progressBar != nullptr) _parts.progressBar->ApplyStyle(ToProgressBarType(process));
  if (_parts.craneIconView != nullptr) {
    // A process may occupy no crane at all; the icon is hidden then.
    _parts.craneIconView->gameObject()->SetActive(process.CraneCount > 0);
    if (process.CraneCount > 0) _parts.craneIconView->Initialize(process.CraneCurrencyType);
  }
}

// Also runs on a card that was not filled yet, as Initialize calls it first. The popup manager
// pointer stays, but with the process gone the click handlers do nothing.
void CranesOverviewBuildingFrameView::Deinitialize() {
  if (_parts.upspeedableProcessView != nullptr) _parts.upspeedableProcessView->Deinitialize();
  if (_parts.buildingImage != nullptr) _parts.buildingImage->Deinitialize();
  _craneProcess.reset();
}

void CranesOverviewBuildingFrameView::OnInfoClicked() {
  if (_craneProcess == nullptr || _popupManager == nullptr) return;
  // The popup needs a real Building, so a click for any other IBuilding is ignored.
  auto* building = dynamic_cast<isle::Building*>(&_craneProcess->Building);
  if (building == nullptr) return;
  _popupManager->RequestInActiveSequence(std::make_shared<BuiltBuildingPopupRequest>(*building));
}

void CranesOverviewBuildingFrameView::OnFrameClicked() {
  if (_craneProcess == nullptr || _popupManager == nullptr) return;
  // Needs just the process, so unlike the info click it also works when the building is not a
  // Building.
  _popupManager->RequestInActiveSequence(SpeedupPopupRequest::CreateForCraneProcess(*_craneProcess));
}

void CranesOverviewIdleFrameView::Initialize(CurrencyType craneType, ICraneManager& craneManager) {
  // Kept for the show-me click, which does nothing until the card has been filled.
  _craneManager = &craneManager;
  if (_parts.frameView != nullptr) _parts.frameView->ApplyStyle(FrameStyleType::Surface_Any, true);
  if (_parts.currencyIconView != nullptr) _parts.currencyIconView->Initialize(craneType);
}

void CranesOverviewIdleFrameView::OnShowMeClicked() {
  if (_craneManager != nullptr) _craneManager->ShowStartUsingCrane();
}

void CranesOverviewEntryView::Initialize(const CranesOverviewRecyclerElement& element, PopupManager& popupManager,
                                         ICraneManager& craneManager) {
  CranesOverviewBuildingFrameView* building = _buildingFrameView.get();
  CranesOverviewIdleFrameView* idle = _idleFrameView.get();
  const bool isBuilding = element.ElementKind == CranesOverviewRecyclerElement::Kind::Building;
  const bool isIdle = element.ElementKind == CranesOverviewRecyclerElement::Kind::Idle;
  // Both frames are switched on every fill, because a reused card may have shown the other kind
  // before.
  if (building != nullptr) building->gameObject()->SetActive(isBuilding);
  if (idle != nullptr) idle->gameObject()->SetActive(isIdle);
  if (isBuilding) {
    _content = ContentType::Building;
    if (building != nullptr) building->Initialize(element.CraneProcess, popupManager);
  } else if (isIdle) {
    _content = ContentType::Idle;
    if (idle != nullptr) idle->Initialize(element.CraneType, craneManager);
  } else {
    // Both frames are hidden by now, so an unexpected kind leaves an empty card and logs its
    // number.
    _content = ContentType::Unknown;
    engine::Log::Error("Unknown RecyclerElement: " + std::to_string(static_cast<int>(element.ElementKind)));
  }
}

void CranesOverviewEntryView::Deinitialize() {
  // The idle frame has nothing to release: it keeps no process.
  if (CranesOverviewBuildingFrameView* building = _buildingFrameView.get()) building->Deinitialize();
}

void CranesOverviewRecyclerScrollRect::Show(ICraneManager& craneManager) {
  // Must be set before Initialize below, since filling a card needs it.
  _craneManager = &craneManager;
  std::vector<CranesOverviewRecyclerElement> elements;
  for (const auto& process : craneManager.OccupiedCranes()) {
    CranesOverviewRecyclerElement element;
    element.ElementKind = CranesOverviewRecyclerElement::Kind::Building;
    element.CraneProcess = process;
    element.CraneType = process->CraneCurrencyType;
    element.ElementSize = _itemSize;
    elements.push_back(std::move(element));
  }
  // These elements carry no process, so two idle cranes of the same currency compare equal.
  for (CurrencyType crane : craneManager.GetUnoccupiedCranes()) {
    CranesOverviewRecyclerElement element;
    element.ElementKind = CranesOverviewRecyclerElement::Kind::Idle;
    element.CraneType = crane;
    element.ElementSize = _itemSize;
    elements.push_back(std::move(element));
  }
  Initialize(std::move(elements));
}

void CranesOverviewRecyclerScrollRect::InitializeElementView(CranesOverviewEntryView& view,
                                                             const CranesOverviewRecyclerElement& element) {
  // Both pointers are passed on as references, so a card is left unfilled while either is missing.
  if (_popupManager == nullptr || _craneManager == nullptr) return;
  view.Initialize(element, *_popupManager, *_craneManager);
}

void CranesOverviewRecyclerScrollRect::DeinitializeElementView(CranesOverviewEntryView& view) { view.Deinitialize(); }

}  // namespace isle
