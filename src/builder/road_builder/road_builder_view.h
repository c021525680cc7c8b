// Turns pointer input on an island into road drawing while a drawing process runs: a tap adds,
// turns or takes away the selected road type on a tile; a press held for LongPressDelay starts a
// drag that draws on every tile entered and turns the one-way road just left to point along it. It
// shows one preview view per preview tile, freezes the island's other input for the whole process
// and the camera while a drag runs, and acts only while the road selection popup is on top.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "src/grid/grid_index.h"
#include "src/grid/island/view/island_input.h"
#include "src/gui/input/input_disable_request.h"

namespace engine {
class Transform;
}

namespace isle {

class InputDisableRequestHandler;
class InputFilters;
class IsometricGridView;
class PopupManagerView;
class RoadBuilder;
class RoadBuilderProcess;
class RoadPreview;
class RoadPreviewView;

class RoadBuilderView : public engine::Component, public IIslandPointerHandler {
 public:
  static constexpr float LongPressDelay = 0.35f;
  using PreviewTemplate = RoadPreviewView* (*)(engine::Transform* parent);

  // Scene data; the shipped preview template unless set.
  void SetRoadPreviewViewPrefab(PreviewTemplate prefab) { _roadPreviewViewPrefab = prefab; }

  // All outlive the view, or tell it first (the island input and grid view are scene objects).
  void Initialize(RoadBuilder& roadBuilder, InputFilters& inputFilters, PopupManagerView& popupManagerView,
                  IsometricGridView& isometricGridView, IslandInput& islandInput,
                  std::shared_ptr<InputDisableRequestHandler> inputDisableRequestHandler);

  bool ShouldHandleInput() const;
  const std::vector<RoadPreviewView*>& RoadPreviews() const { return _roadPreviews; }
  RoadBuilderProcess* CurrentProcess() const { return _currentProcess; }

  IslandPointerHandlerPriority Priority() const override { return IslandPointerHandlerPriority::RoadBuilder; }
  // The view freezes the island's input itself and must still hear it.
  bool AllowWhileBlocked() const override { return true; }
  bool HandlePointerClick(engine::PointerEventData& eventData) override;
  bool HandlePointerDown(engine::PointerEventData& eventData) override;
  bool HandlePointerUp(engine::PointerEventData& eventData) override;
  bool HandleDrag(engine::PointerEventData& eventData) override;

 protected:
  void OnDestroy() override;

 private:
  static constexpr InputDisableRequest kInputDisableRequest{
      InputDisableRequestSource::RoadBuilder, InputHandlerFlags::IslandInput | InputHandlerFlags::IslandOverlayInteraction |
                                                  InputHandlerFlags::IslandOverlayVisibility};
  static constexpr InputDisableRequest kCameraInputDisableRequest{InputDisableRequestSource::RoadBuilder,
                                                                  InputHandlerFlags::IslandCamera};

  void OnProcessStarted(RoadBuilderProcess& process);
  void OnProcessEnded();
  void FollowProcess(RoadBuilderProcess* process);
  void CreateRoadPreviewView(RoadPreview& roadPreview, bool playPlacementAnimation);
  RoadPreviewView* FindView(const RoadPreview& roadPreview) const;
  void OnLongPress();
  void EnableCameraInput();
  void CancelLongPress();
  GridIndex GetGridIndex(const engine::PointerEventData& eventData) const;
  bool CanUseIndex(const GridIndex& index) const;

  PreviewTemplate _roadPreviewViewPrefab = nullptr;
  RoadBuilder* _roadBuilder = nullptr;
  InputFilters* _inputFilters = nullptr;
  engine::ObjectRef<PopupManagerView> _popupManagerView;
  engine::ObjectRef<IsometricGridView> _isometricGridView;
  engine::ObjectRef<IslandInput> _islandInput;
  std::shared_ptr<InputDisableRequestHandler> _inputDisableRequestHandler;
  std::vector<RoadPreviewView*> _roadPreviews;
  RoadBuilderProcess* _currentProcess = nullptr;
  GridIndex _longPressStartGridIndex;
  GridIndex _previousDragIndex;
  engine::EventHandle _processStartedHandle = 0;
  engine::EventHandle _processEndedHandle = 0;
  engine::EventHandle _previewAddedHandle = 0;
  engine::EventHandle _previewRemovedHandle = 0;
  engine::EventHandle _draggingChangedHandle = 0;
};

}  // namespace isle
