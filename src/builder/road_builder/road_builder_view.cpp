/*
 * Between Initialize and OnDestroy the view follows at most one process. The builder's start and
 * end events switch it, and the process's own events keep the preview views and the camera's input
 * in step with the drawing. The pointer handlers turn the pointer into a tile, ask the input
 * filters and then change the process; views come and go through its events, not straight from a
 * handler. A drawing stroke runs from HandlePointerDown through the delayed OnLongPress and
 * HandleDrag to HandlePointerUp, which share the start tile and the last tile entered.
 */
#include "src/builder/road_builder/road_builder_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/events/pointer_event_data.h"
#include "src/builder/road_builder/i_road_builder_input_filter.h"
#include "src/builder/road_builder/road_builder.h"
#include "src/builder/road_builder/road_builder_process.h"
#include "src/citylife/audio/audio_manager.h"
#include "src/citylife/roads/road_preview.h"
#include "src/citylife/roads/views/road_preview_view.h"
#include "src/core/input_filters/input_filters.h"
#include "src/foundations/scheduling/action_invoker.h"
#include "src/grid/view/isometric_grid_view.h"
#include "src/gui/input/input_disable_request_handler.h"
#include "src/popups/popup_views/popup_manager_view.h"
#include "src/popups/road_selection_popup/road_selection_popup.h"

namespace isle {

void RoadBuilderView::Initialize(RoadBuilder& roadBuilder, InputFilters& inputFilters, PopupManagerView& popupManagerView,
                                 IsometricGridView& isometricGridView, IslandInput& islandInput,
                                 std::shared_ptr<InputDisableRequestHandler> inputDisableRequestHandler) {
  _roadBuilder = &roadBuilder;
  _inputFilters = &inputFilters;
  _popupManagerView = &popupManagerView;
  _isometricGridView = &isometricGridView;
  _islandInput = &islandInput;
  _inputDisableRequestHandler = std::move(inputDisableRequestHandler);
  islandInput.RegisterPointerHandler(*this);
  _processStartedHandle = roadBuilder.ProcessStartedEvent.Add([this](RoadBuilderProcess& process) { OnProcessStarted(process); });
  _processEndedHandle = roadBuilder.ProcessEndedEvent.Add([this] { OnProcessEnded(); });
  // A process that started before this call has already fired its start event, so it is picked up
  // by hand.
  if (RoadBuilderProcess* running = roadBuilder.CurrentProcess()) OnProcessStarted(*running);
}

// True also means that _currentProcess is not null; the pointer handlers rely on this and use it
// without a check of their own.
bool RoadBuilderView::ShouldHandleInput() const {
  if (_currentProcess == nullptr) return false;
  PopupManagerView* popups = _popupManagerView.get();
  return popups != nullptr && dynamic_cast<RoadSelectionPopup*>(popups->TopPopup()) != nullptr;
}

// Detaches from the old process before attaching to the new one, because the three handles are
// overwritten. The old process must still exist at this point; null just detaches.
void RoadBuilderView::FollowProcess(RoadBuilderProcess* process) {
  if (_currentProcess != nullptr) {
    _currentProcess->RoadPreviewAddedEvent.Remove(_previewAddedHandle);
    _currentProcess->RoadPreviewRemovedEvent.Remove(_previewRemovedHandle);
    _currentProcess->IsDraggingChangedEvent.Remove(_draggingChangedHandle);
  }
  _currentProcess = process;
  if (process == nullptr) return;
  _previewAddedHandle = process->RoadPreviewAddedEvent.Add([this](const GridIndex&, RoadPreview& preview) {
    if (FindView(preview) == nullptr) CreateRoadPreviewView(preview, true);
  });
  _previewRemovedHandle = process->RoadPreviewRemovedEvent.Add([this](const GridIndex&, RoadPreview& preview) {
    RoadPreviewView* view = FindView(preview);
    if (view == nullptr) return;
    _roadPreviews.erase(std::find(_roadPreviews.begin(), _roadPreviews.end(), view));
    view->DestroyRoadPreview(!preview.IsDestroyPreview());
    AudioManager::PlayClip(Clip::Demolish, 1, 0);
  });
  _draggingChangedHandle = process->IsDraggingChangedEvent.Add([this](bool isDragging) {
    const Action enable = Action::Bind<&RoadBuilderView::EnableCameraInput>(*this);
    // A drag that begins before the enable queued by the previous one has run would otherwise get
    // the camera back in mid-stroke.
    ActionInvoker::CancelInvoke(*this, enable);
    if (isDragging) {
      if (_inputDisableRequestHandler) _inputDisableRequestHandler->RequestDisableInput(kCameraInputDisableRequest);
    } else {
      // The release that ends the drag also ends the camera's gesture; given back at once, the camera
      // would fling off with the drawing stroke's speed.
      ActionInvoker::InvokeNextFrame(*this, enable);
    }
  });
}

void RoadBuilderView::OnProcessStarted(RoadBuilderProcess& process) {
  FollowProcess(&process);
  // These previews were there before the view subscribed, so no added event brings them; their
  // views appear without the placement animation.
  for (RoadPreview* preview : process.AllRoadPreviews()) CreateRoadPreviewView(*preview, false);
  if (_inputDisableRequestHandler) _inputDisableRequestHandler->RequestDisableInput(kInputDisableRequest);
}

void RoadBuilderView::EnableCameraInput() {
  if (_inputDisableRequestHandler) _inputDisableRequestHandler->RequestEnableInput(kCameraInputDisableRequest);
}

// The process can end in the middle of a press or a drag, so both delayed calls are cancelled
// first; a leftover long press could otherwise draw on the next process.
void RoadBuilderView::OnProcessEnded() {
  CancelLongPress();
  ActionInvoker::CancelInvoke(*this, Action::Bind<&RoadBuilderView::EnableCameraInput>(*this));
  FollowProcess(nullptr);
  if (_inputDisableRequestHandler) {
    _inputDisableRequestHandler->RequestEnableInput(kInputDisableRequest);
    // The queued enable was cancelled above, so the camera's request has to be withdrawn here.
    _inputDisableRequestHandler->RequestEnableInput(kCameraInputDisableRequest);
  }
  for (RoadPreviewView* view : _roadPreviews) view->DestroyRoadPreview(false);
  _roadPreviews.clear();
}

void RoadBuilderView::CreateRoadPreviewView(RoadPreview& roadPreview, bool playPlacementAnimation) {
  IsometricGridView* gridView = _isometricGridView.get();
  if (gridView == nullptr) return;
  PreviewTemplate prefab = _roadPreviewViewPrefab != nullptr ? _roadPreviewViewPrefab : &RoadPreviewView::Build;
  RoadPreviewView* view = prefab(gridView->transform());
  view->Initialize(roadPreview, *gridView);
  // The flag is inverted on the way: a road drawn now passes false, one present at the start
  // passes true.
  view->PlayPlaceAnimation(!playPlacementAnimation);
  _roadPreviews.push_back(view);
}

// Matches by tile and not by preview object, so a new preview on a tile that already has a view
// finds that view.
RoadPreviewView* RoadBuilderView::FindView(const RoadPreview& roadPreview) const {
  const GridIndex index = roadPreview.Area().Index();
  for (RoadPreviewView* view : _roadPreviews) {
    if (view->Index() == index) return view;
  }
  return nullptr;
}

GridIndex RoadBuilderView::GetGridIndex(const engine::PointerEventData& eventData) const {
  const IsometricGridView* gridView = _isometricGridView.get();
  if (gridView == nullptr) return GridIndex::Invalid;
  const GridPoint point = gridView->WorldPositionToGridPoint(eventData.pointerCurrentRaycast.worldPosition);
  // Floor and not a plain cast, which rounds towards zero: u = -0.3 must give -1, outside the
  // grid, and not column 0.
  return {static_cast<std::int32_t>(std::floor(point.U)), static_cast<std::int32_t>(std::floor(point.V))};
}

bool RoadBuilderView::CanUseIndex(const GridIndex& index) const {
  if (_inputFilters == nullptr || _currentProcess == nullptr) return true;
  const RoadType roadType = _currentProcess->CurrentRoadType();
  return _inputFilters->IsInteractionAllowed<IRoadBuilderInputFilter>(
      [&index, roadType](IRoadBuilderInputFilter& filter) { return filter.CanInteractWithIndex(index, roadType); });
}

bool RoadBuilderView::HandlePointerClick(engine::PointerEventData& eventData) {
  if (!ShouldHandleInput()) return false;
  const GridIndex index = GetGridIndex(eventData);
  // A tile the filters refuse still counts as handled, here and in HandleDrag; only the drawing is
  // skipped.
  if (!CanUseIndex(index)) return true;
  if (eventData.button == engine::PointerEventData::InputButton::Right) {
    _currentProcess->RemoveRoadPreview(index);
    _currentProcess->UpdateRoadsAround(index);
  } else {
    // A tap may turn or remove what the tile holds. Long press and drag pass false for both, so a
    // stroke over a road of the selected type keeps it.
    _currentProcess->PlaceRoad(index, true, true);
  }
  return true;
}

bool RoadBuilderView::HandlePointerDown(engine::PointerEventData& eventData) {
  if (!ShouldHandleInput()) return false;
  _longPressStartGridIndex = GetGridIndex(eventData);
  _previousDragIndex = _longPressStartGridIndex;
  const Action longPress = Action::Bind<&RoadBuilderView::OnLongPress>(*this);
  // A press while one is already waiting does not restart the delay, but the start tile set above
  // is the newer one.
  if (!ActionInvoker::IsInvoking(*this, longPress)) ActionInvoker::Invoke(*this, longPress, LongPressDelay);
  return true;
}

void RoadBuilderView::OnLongPress() {
  if (_currentProcess == nullptr) return;
  // A refused start tile is not drawn, yet the drag still starts and can draw on allowed tiles
  // entered later.
  if (CanUseIndex(_longPressStartGridIndex)) _currentProcess->PlaceRoad(_longPressStartGridIndex, false, false);
  // Placing may have ended nothing, but a handler of its events could have.
  if (_currentProcess != nullptr) _currentProcess->StartDragging();
}

void RoadBuilderView::CancelLongPress() { ActionInvoker::CancelInvoke(*this, Action::Bind<&RoadBuilderView::OnLongPress>(*this)); }

bool RoadBuilderView::HandleDrag(engine::PointerEventData& eventData) {
  if (!ShouldHandleInput()) return false;
  // Moving before the delay has run out gives up the long press: a drag after 0.2 s draws nothing
  // until a new press is held.
  CancelLongPress();
  if (!_currentProcess->IsDragging()) return true;
  const GridIndex index = GetGridIndex(eventData);
  if (!CanUseIndex(index)) return true;
  const Direction direction = _previousDragIndex.GetSingleMoveDirection(index);
  // The tile being left is turned before _previousDragIndex moves on. Going from {1, 1} to {1, 2}
  // gives SW, and {1, 1} is the tile turned. A refused tile returns earlier, so the next direction
  // is measured from the last allowed one.
  _currentProcess->TryRotateRoad(_previousDragIndex, direction);
  _previousDragIndex = index;
  // Many drag events can fall on one tile; CanUpdateIndex refuses a tile already drawn in this
  // drag, so it is drawn once.
  if (_currentProcess->CanUpdateIndex(index)) _currentProcess->PlaceRoad(index, false, false);
  return true;
}

bool RoadBuilderView::HandlePointerUp(engine::PointerEventData& /*eventData*/) {
  if (!ShouldHandleInput()) return false;
  CancelLongPress();
  _currentProcess->StopDragging();
  return true;
}

void RoadBuilderView::OnDestroy() {
  CancelLongPress();
  ActionInvoker::CancelInvoke(*this, Action::Bind<&RoadBuilderView::EnableCameraInput>(*this));
  // Null when Initialize never ran; then there is nothing to unsubscribe from.
  if (_roadBuilder != nullptr) {
    _roadBuilder->ProcessStartedEvent.Remove(_processStartedHandle);
    _roadBuilder->ProcessEndedEvent.Remove(_processEndedHandle);
    _roadBuilder = nullptr;
  }
  FollowProcess(nullptr);
  if (IslandInput* input = _islandInput.get()) input->UnregisterPointerHandler(*this);
  _islandInput = nullptr;
  // The view may go while a process is still running, so both requests are withdrawn here too, or
  // the input would stay disabled.
  if (_inputDisableRequestHandler) {
    _inputDisableRequestHandler->RequestEnableInput(kInputDisableRequest);
    _inputDisableRequestHandler->RequestEnableInput(kCameraInputDisableRequest);
  }
}

}  // namespace isle
