// A tutorial that follows the island's road builder: it watches the running process (a preview added
// or removed, the road type changed, the roads applied, the process ended) and recomputes its state on
// every change. Previews are not held beyond their own events, since the process may drop them. Its data records what the player drew; without data the
// tutorial cannot begin.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "src/builder/road_builder/road_builder.h"
#include "src/builder/road_builder/road_builder_process.h"
#include "src/citylife/roads/road_preview.h"
#include "src/core/input_filters/i_road_builder_input_filter.h"
#include "src/grid/grid_area.h"
#include "src/grid/island/island.h"
#include "src/tutorials/model/tutorial.h"

namespace isle {

// One target tile of a road tutorial.
class BuildRoadIndex {
 public:
  explicit BuildRoadIndex(const GridIndex& index) : _gridArea(index, GridSize(1, 1)) {}

  const isle::GridArea& GridArea() const { return _gridArea; }
  // Borrowed, not owned: set when the process adds a preview on this tile and nulled on its
  // removal or when the process ends.
  isle::RoadPreview* RoadPreview() const { return _roadPreview; }
  bool HasBuiltRoadPreview() const { return _roadPreview != nullptr; }
  bool HasRotatedPreview() const { return _hasRotatedPreview; }
  void SetRoadPreview(isle::RoadPreview* preview) { _roadPreview = preview; }
  // Has no counterpart that clears it, so a turned tile still counts as turned after its preview
  // is gone.
  void SetHasRotated() { _hasRotatedPreview = true; }
  bool Matches(const GridIndex& index) const { return index == _gridArea.Index(); }

 private:
  isle::GridArea _gridArea;
  isle::RoadPreview* _roadPreview = nullptr;
  bool _hasRotatedPreview = false;
};

// The calls RoadTutorial makes on its data as the player draws. SetRoadPreview() receives null
// when a preview is removed, and indices outside the tutorial's target may arrive too, because
// previews are reported for the whole process.
class IRoadTutorialData {
 public:
  virtual ~IRoadTutorialData() = default;
  virtual void SetRoadPreview(const GridIndex& gridIndex, RoadPreview* roadPreview) = 0;
  virtual void SetHasRotated(const GridIndex& gridIndex) = 0;
  virtual void ClearRoadPreviews() = 0;
};

template <class TProperties, class TState, class TData>
class RoadTutorial : public Tutorial<TProperties, TState, Island>, public IRoadBuilderInputFilter {
  using Base = Tutorial<TProperties, TState, Island>;

 public:
  const std::optional<TData>& TutorialData() const { return _tutorialData; }
  bool IsRoadBuilding() const { return _process != nullptr; }
  RoadType CurrentRoadType() const { return _process != nullptr ? _process->CurrentRoadType() : RoadType::None; }

 protected:
  using Base::Base;

  // Builds or keeps the data; false when the tutorial cannot run on the current island.
  virtual bool TryGetTutorialData(std::optional<TData>& data) const = 0;
  // Called after each road event, once the data and the process pointer are up to date. It must
  // cope with no running process and with empty data.
  virtual void UpdateState() = 0;

  bool HasMetHardStartRequirements() const override {
    // Fills _tutorialData from a const check, which is why that member is mutable. The base
    // requirements come first, so no search is made when they already fail.
    return Base::HasMetHardStartRequirements() && TryGetTutorialData(_tutorialData);
  }
  void Deinitialize() override {
    Base::Deinitialize();
    _tutorialData.reset();
  }

  void OnIslandOpened(Island& island) override {
    RoadBuilder* builder = island.RoadBuilder();
    if (builder == nullptr) return;
    _startedHandle = builder->ProcessStartedEvent.Add([this](RoadBuilderProcess& process) { OnProcessStarted(process); });
    _endedHandle = builder->ProcessEndedEvent.Add([this] { OnProcessEnded(); });
    _appliedHandle = builder->RoadsAppliedEvent.Add([this] { UpdateState(); });
    // A process that began before this subscription will not raise its start event again, so it is
    // adopted here.
    if (RoadBuilderProcess* running = builder->CurrentProcess()) OnProcessStarted(*running);
  }
  void OnIslandClosed(Island& island) override {
    if (RoadBuilder* builder = island.RoadBuilder()) {
      builder->ProcessStartedEvent.Remove(_startedHandle);
      builder->ProcessEndedEvent.Remove(_endedHandle);
      builder->RoadsAppliedEvent.Remove(_appliedHandle);
    }
    _startedHandle = _endedHandle = _appliedHandle = 0;
    // Needed even without a builder: the process subscriptions capture this and are tracked
    // separately from the builder's.
    ReleaseProcess();
  }

 private:
  void OnProcessStarted(RoadBuilderProcess& process) {
    // Drops the subscriptions of an earlier process before their handles are overwritten below;
    // otherwise they could no longer be removed.
    ReleaseProcess();
    _process = &process;
    for (RoadPreview* preview : process.AllRoadPreviews()) SubscribeDirection(*preview);
    _addedHandle = process.RoadPreviewAddedEvent.Add([this](const GridIndex& index, RoadPreview& preview) {
      SubscribeDirection(preview);
      // The data is changed before UpdateState(), which derives the state from it; the other way
      // round the state would lag one preview behind.
      if (_tutorialData) _tutorialData->SetRoadPreview(index, &preview);
      UpdateState();
    });
    _removedHandle = process.RoadPreviewRemovedEvent.Add([this](const GridIndex& index, RoadPreview& preview) {
      UnsubscribeDirection(preview);
      if (_tutorialData) _tutorialData->SetRoadPreview(index, nullptr);
      UpdateState();
    });
    _typeHandle = process.SelectedRoadTypeChangedEvent.Add([this](RoadType) { UpdateState(); });
    UpdateState();
  }
  void OnProcessEnded() {
    // Clears _process first, so that UpdateState() below already sees IsRoadBuilding() as false.
    ReleaseProcess();
    if (_tutorialData) _tutorialData->ClearRoadPreviews();
    UpdateState();
  }
  // A turned one-way tile; the previews outlive their removal and the process's end events.
  void SubscribeDirection(RoadPreview& preview) {
    // Keeps at most one entry per preview. A preview subscribed twice would recompute the state
    // twice per turn, and UnsubscribeDirection() would remove only one of the handles.
    UnsubscribeDirection(preview);
    const engine::EventHandle handle = preview.DirectionChangedEvent.Add([this](RoadPreview& turned) {
      if (_tutorialData) _tutorialData->SetHasRotated(turned.Area().Index());
      UpdateState();
    });
    _directionHandles.emplace_back(&preview, handle);
  }
  void UnsubscribeDirection(RoadPreview& preview) {
    for (auto it = _directionHandles.begin(); it != _directionHandles.end(); ++it) {
      if (it->first != &preview) continue;
      preview.DirectionChangedEvent.Remove(it->second);
      _directionHandles.erase(it);
      // Leaving at once matters, as erase() has invalidated the iterator. A preview that is not in
      // the list is simply ignored.
      return;
    }
  }
  void ReleaseProcess() {
    // Makes a second call harmless, for example when the island closes after the process has
    // already ended.
    if (_process == nullptr) return;
    for (auto& [preview, handle] : _directionHandles) preview->DirectionChangedEvent.Remove(handle);
    _directionHandles.clear();
    _process->RoadPreviewAddedEvent.Remove(_addedHandle);
    _process->RoadPreviewRemovedEvent.Remove(_removedHandle);
    _process->SelectedRoadTypeChangedEvent.Remove(_typeHandle);
    _addedHandle = _removedHandle = _typeHandle = 0;
    // Cleared last, because the removals above go through this pointer.
    _process = nullptr;
  }

 protected:
  mutable std::optional<TData> _tutorialData;

 private:
  // Not owned; non-null from OnProcessStarted() until ReleaseProcess(), and IsRoadBuilding() rests
  // on that.
  RoadBuilderProcess* _process = nullptr;
  engine::EventHandle _startedHandle = 0;
  engine::EventHandle _endedHandle = 0;
  engine::EventHandle _appliedHandle = 0;
  engine::EventHandle _addedHandle = 0;
  engine::EventHandle _removedHandle = 0;
  engine::EventHandle _typeHandle = 0;
  // Pairs each preview with its handle, so that all of them can be unsubscribed together when the
  // process is released.
  std::vector<std::pair<RoadPreview*, engine::EventHandle>> _directionHandles;
};

}  // namespace isle
