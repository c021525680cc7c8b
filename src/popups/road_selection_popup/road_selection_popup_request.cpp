/*
 * Carries the road builder process to the toolbar popup without owning it, and stops being valid
 * once that process is finished or gone.
 */
#include "src/popups/road_selection_popup/road_selection_popup_request.h"

#include "src/builder/road_builder/road_builder_process.h"

namespace isle {

// A null process is accepted: the context falls back to Default and IsValid then returns false.
RoadSelectionPopupRequest::RoadSelectionPopupRequest(const std::shared_ptr<isle::RoadBuilderProcess>& roadBuilderProcess)
    : PopupRequest(isle::PopupType(PopupTypeName),
                   roadBuilderProcess ? roadBuilderProcess->GameContext() : GameContext::Default,
                   PopupDismissableType::BackButton, false, true, GetHiddenHudRegions()),
      _roadBuilderProcess(roadBuilderProcess) {}

bool RoadSelectionPopupRequest::IsValid() const {
  const std::shared_ptr<isle::RoadBuilderProcess> process = _roadBuilderProcess.lock();
  return process != nullptr && !process->IsFinished();
}

// The complement sets each bit except the magnifying glass button's, so that one is left out of
// the hidden regions.
HUDRegionFlags RoadSelectionPopupRequest::GetHiddenHudRegions() {
  return ~HUDRegionFlags(HUDRegionType::MagnifyingGlassButton);
}

}  // namespace isle
