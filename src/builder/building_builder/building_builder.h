// The one way a building gets onto an island or changes its place there. A request says what to
// place; the builder finds a free spot near a hint, shows a movable preview there, and on
// confirmation buys the building through the island or moves the existing one. With quick build on,
// a confirmed decoration chains straight into the next placement of the same kind.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/base/lifetime.h"
#include "engine/base/event.h"
#include "src/foundations/utilities/game_context.h"
#include "src/builder/special_building_builder/special_building_builder.h"
#include "src/grid/grid_index.h"

namespace isle {

class BuildingBuilderRequest;
class BuildingFeatureFlagsProperties;
class BuildingPreview;
class IBuildingBuilderIsland;
class IGridTileProperties;
class IIslandBuilding;
class IIslandGridObject;
class ISpecialBuildingBuilderIsland;
class MoveBuildingBuilderRequest;

class BuildingBuilder final : public SpecialBuildingBuilder {
 public:
  enum class BuilderMode : std::int32_t { Idle = 0, Building = 1, Moving = 2 };
  using FinishCallback = std::function<void(IIslandBuilding*)>;

  // The island outlives the builder; without feature flags quick build and the instant finish of
  // decorations are off.
  BuildingBuilder(IBuildingBuilderIsland& island, const BuildingFeatureFlagsProperties* buildingFeatureFlagsProperties);
  ~BuildingBuilder() override;
  BuildingBuilder(const BuildingBuilder&) = delete;
  BuildingBuilder& operator=(const BuildingBuilder&) = delete;

  isle::GameContext GameContext() const;
  BuilderMode Mode() const { return _mode; }
  std::optional<std::int32_t> AmountRemaining() const;
  const std::shared_ptr<isle::BuildingPreview>& BuildingPreview() const { return _buildingPreview; }
  const std::shared_ptr<BuildingBuilderRequest>& Request() const { return _buildingBuilderRequest; }
  bool QuickBuildEnabled() const;
  // A bought building waits for its payment; confirming again is refused meanwhile.
  bool IsPurchasePending() const { return _pendingPurchase != nullptr; }

  // Each is ignored unless the builder is idle. An invalid hint searches from the grid's middle.
  void StartBuilding(std::shared_ptr<BuildingBuilderRequest> buildingBuilderRequest, GridIndex hintIndex,
                     bool moveCameraToTarget);
  void StartMoving(std::shared_ptr<MoveBuildingBuilderRequest> moveBuildingBuilderRequest, bool moveCameraToTarget);
  // Only while a placement runs.
  void FlipPreviewBuilding();
  // Only for a move: the building goes to the warehouse and the placement ends unanimated.
  bool TryMoveToWarehouse();
  // The callback, when given, hears the bought or moved building, or null when nothing was placed.
  void FinishProcess(FinishCallback callback = {});
  void CancelProcess(bool animated);
  // The payment's popup was closed without an answer: the next confirm may buy again (the island
  // lets the unanswered purchase go then).
  void ForgetUnansweredPurchase();

  engine::Event<const std::shared_ptr<isle::BuildingPreview>&, bool> StartBuildingEvent;
  engine::Event<const std::shared_ptr<isle::BuildingPreview>&, bool> StopBuildingEvent;
  engine::Event<IIslandBuilding&> FinishBuildingEvent;

 private:
  void BeginPlacement(GridIndex hintIndex, bool moveCameraToTarget);
  GridIndex FindOpenIndex(GridIndex hintIndex, const IGridTileProperties& properties);
  void OnBuildingPlaced(const std::shared_ptr<BuildingBuilderRequest>& request, IIslandBuilding* building,
                        const FinishCallback& callback);
  void FireStartBuildingEvent(const std::shared_ptr<isle::BuildingPreview>& preview, bool moveCameraToTarget);
  void FireStopBuildingEvent(const std::shared_ptr<isle::BuildingPreview>& preview, bool animated);
  void FireFinishBuildingEvent(IIslandBuilding& building);

  IBuildingBuilderIsland& _island;
  const BuildingFeatureFlagsProperties* _buildingFeatureFlagsProperties;
  BuilderMode _mode = BuilderMode::Idle;
  std::shared_ptr<BuildingBuilderRequest> _buildingBuilderRequest;
  std::shared_ptr<isle::BuildingPreview> _buildingPreview;
  // The purchase waiting for the island's answer; an answer for another one is a late one.
  std::shared_ptr<const bool> _pendingPurchase;
  // Answers that come after the builder is gone find this expired.
  engine::Lifetime _lifetime;
};

}  // namespace isle
