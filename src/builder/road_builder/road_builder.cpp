/*
 * Runs at most one drawing process at a time and passes its end on to the rest of the game.
 * StartProcess subscribes to the process's FinishedEvent before handing it to listeners and the
 * popup, and OnProcessFinished lets go of it once applying or cancelling raises that event.
 */
#include "src/builder/road_builder/road_builder.h"

#include <utility>

#include "engine/core/deferred_destruction.h"
#include "src/builder/road_builder/road_builder_process.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/popups/road_selection_popup/road_selection_popup_request.h"

namespace isle {

RoadBuilder::RoadBuilder(IRoadBuilderIsland& island, PopupManager* popupManager,
                         const IGridTilePropertiesList& buildingPropertiesList)
    : _island(island), _popupManager(popupManager), _buildingPropertiesList(buildingPropertiesList) {}

RoadBuilder::~RoadBuilder() {
  // The popup's shared pointer can keep the process alive longer than this builder, so the handler
  // that captures this has to go.
  if (_currentProcess) _currentProcess->FinishedEvent.Remove(_finishedHandle);
}

RoadBuilderProcess& RoadBuilder::StartProcess(std::optional<RoadType> roadType) {
  if (_currentProcess) return *_currentProcess;
  _currentProcess = std::make_shared<RoadBuilderProcess>(_island, _buildingPropertiesList);
  RoadBuilderProcess& process = *_currentProcess;
  _finishedHandle = process.FinishedEvent.Add([this] { OnProcessFinished(); });
  process.SetRoadType(roadType.value_or(process.GetDefaultRoadType()));
  ProcessStartedEvent.Fire(process);
  if (_popupManager != nullptr) _popupManager->RequestSinglePopup(std::make_shared<RoadSelectionPopupRequest>(_currentProcess));
  return process;
}

void RoadBuilder::OnProcessFinished() {
  // Emptying the member first means handlers of both events below see no current process.
  std::shared_ptr<RoadBuilderProcess> ended = std::move(_currentProcess);
  ended->FinishedEvent.Remove(_finishedHandle);
  RoadsAppliedEvent.Fire();
  ProcessEndedEvent.Fire();
  // It is still raising the event that ended it; the popup may hold it a little longer.
  engine::DestroyAtEndOfFrame(std::make_unique<std::shared_ptr<RoadBuilderProcess>>(std::move(ended)));
}

}  // namespace isle
