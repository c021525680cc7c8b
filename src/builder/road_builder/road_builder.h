// The island's one road builder: it starts a drawing process, owns it while it runs, shows its road
// selection popup, and tells the game when the process has ended.
#pragma once

#include <memory>
#include <optional>

#include "engine/base/event.h"
#include "src/citylife/roads/road_type.h"

namespace isle {

class IGridTilePropertiesList;
class IRoadBuilderIsland;
class PopupManager;
class RoadBuilderProcess;

class RoadBuilder {
 public:
  // popupManager may be null (no popup is requested then); all outlive the builder.
  RoadBuilder(IRoadBuilderIsland& island, PopupManager* popupManager, const IGridTilePropertiesList& buildingPropertiesList);
  ~RoadBuilder();
  RoadBuilder(const RoadBuilder&) = delete;
  RoadBuilder& operator=(const RoadBuilder&) = delete;

  // The running process, or a new one with the type (or the default type) selected.
  RoadBuilderProcess& StartProcess(std::optional<RoadType> roadType = std::nullopt);
  RoadBuilderProcess* CurrentProcess() const { return _currentProcess.get(); }

  engine::Event<RoadBuilderProcess&> ProcessStartedEvent;
  // Raised after RoadsAppliedEvent.
  engine::Event<> ProcessEndedEvent;
  // The process ended, whether applied or cancelled.
  engine::Event<> RoadsAppliedEvent;

 private:
  void OnProcessFinished();

  IRoadBuilderIsland& _island;
  PopupManager* _popupManager;
  const IGridTilePropertiesList& _buildingPropertiesList;
  // Shared with the road selection popup, which may outlive the process's end by a frame.
  std::shared_ptr<RoadBuilderProcess> _currentProcess;
  engine::EventHandle _finishedHandle = 0;
};

}  // namespace isle
