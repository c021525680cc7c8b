/*
 * Runs one placement at a time as a small state machine with an idle, a building and a moving
 * mode. Starting stores the request, puts up a preview and fires the start event; confirming turns
 * that preview into a bought or a moved building. Both outcomes meet in OnBuildingPlaced, which
 * tells the request, announces the building and then chains the next placement or returns to idle.
 * A purchase may be answered late, so the stored request shows whether an answer still belongs to
 * the running placement, and the pending token whether another confirm is allowed.
 */
#include "src/builder/building_builder/building_builder.h"

#include <exception>
#include <typeinfo>
#include <utility>

#include "engine/core/log.h"
#include "src/builder/building_builder/build_index_finder.h"
#include "src/builder/building_builder/building_builder_request.h"
#include "src/builder/building_builder/building_preview.h"
#include "src/builder/building_renderer/building_image_data.h"
#include "src/buildings/building/building.h"
#include "src/buildings/dependencies/building_feature_flags_properties.h"
#include "src/buildings/kinds/decoration_building.h"
#include "src/buildings/properties/i_building_properties.h"
#include "src/foundations/utilities/extensions.h"
#include "src/grid/island/i_building_builder_island.h"
#include "src/grid/i_island_grid_object.h"
#include "src/grid/island/i_island_building.h"
#include "src/grid/island/island.h"
#include "src/grid/isometric_grid.h"

namespace isle {

BuildingBuilder::BuildingBuilder(IBuildingBuilderIsland& island,
                                 const BuildingFeatureFlagsProperties* buildingFeatureFlagsProperties)
    : SpecialBuildingBuilder(island), _island(island), _buildingFeatureFlagsProperties(buildingFeatureFlagsProperties) {}

BuildingBuilder::~BuildingBuilder() = default;

isle::GameContext BuildingBuilder::GameContext() const { return _island.GameContext(); }

std::optional<std::int32_t> BuildingBuilder::AmountRemaining() const {
  if (_buildingBuilderRequest == nullptr) return std::nullopt;
  return _buildingBuilderRequest->AmountRemaining();
}

bool BuildingBuilder::QuickBuildEnabled() const {
  return _buildingFeatureFlagsProperties != nullptr && _buildingFeatureFlagsProperties->QuickBuildEnabled().Value;
}

void BuildingBuilder::StartBuilding(std::shared_ptr<BuildingBuilderRequest> buildingBuilderRequest, GridIndex hintIndex,
                                    bool moveCameraToTarget) {
  if (_mode != BuilderMode::Idle || buildingBuilderRequest == nullptr) return;
  // Mode, request and preview are all set before the start event fires, so a listener sees a busy
  // builder and cannot start a second placement from inside the event.
  _mode = BuilderMode::Building;
  _buildingBuilderRequest = std::move(buildingBuilderRequest);
  BeginPlacement(hintIndex, moveCameraToTarget);
}

void BuildingBuilder::StartMoving(std::shared_ptr<MoveBuildingBuilderRequest> moveBuildingBuilderRequest,
                                  bool moveCameraToTarget) {
  if (_mode != BuilderMode::Idle || moveBuildingBuilderRequest == nullptr) return;
  // Everything needed is read before the pointer is moved into the member: afterwards the
  // parameter is null, and the member's base type has no Building(). The references stay valid
  // because the member keeps the request alive.
  IIslandBuilding& building = moveBuildingBuilderRequest->Building();
  const IBuildingProperties& properties = moveBuildingBuilderRequest->BuildingProperties();
  const BuildingSource source = moveBuildingBuilderRequest->BuildingSource();
  std::shared_ptr<const IBuildingImageData> imageData = moveBuildingBuilderRequest->BuildingImageData();
  _buildingBuilderRequest = std::move(moveBuildingBuilderRequest);
  _mode = BuilderMode::Moving;
  // A move searches for no spot: the preview starts on the building's own area with its own flip.
  // Passing the building as the original is what later sends FinishProcess down the move branch.
  _buildingPreview = std::make_shared<isle::BuildingPreview>(properties, &building, building.GridObject().Area(),
                                                             building.GridObject().IsFlipped(), _island, source,
                                                             std::move(imageData));
  FireStartBuildingEvent(_buildingPreview, moveCameraToTarget);
}

// Serves the first placement and each chained one, so _buildingBuilderRequest must already hold
// the request to place. The preview has no original building, which marks it as a purchase, and it
// starts unflipped even when the previous building in the chain was flipped.
void BuildingBuilder::BeginPlacement(GridIndex hintIndex, bool moveCameraToTarget) {
  const IBuildingProperties& properties = _buildingBuilderRequest->BuildingProperties();
  const GridIndex index = FindOpenIndex(hintIndex, properties);
  _buildingPreview = std::make_shared<isle::BuildingPreview>(
      properties, nullptr, GridArea(index, properties.Size()), false, _island,
      _buildingBuilderRequest->BuildingSource(), _buildingBuilderRequest->BuildingImageData());
  FireStartBuildingEvent(_buildingPreview, moveCameraToTarget);
}

GridIndex BuildingBuilder::FindOpenIndex(GridIndex hintIndex, const IGridTileProperties& properties) {
  // The middle is rounded down: a 10 by 7 grid starts the search at (5, 3).
  if (hintIndex.IsInvalid()) {
    const GridSize size = _island.IsometricGrid().Size();
    hintIndex = GridIndex(size.u / 2, size.v / 2);
  }
  // The finder hands back the hint itself when no spot fits, so the preview may stand where
  // nothing can be built; FinishProcess asks CanPlace for that reason.
  return BuildIndexFinder(_island, properties).FindIndex(hintIndex);
}

void BuildingBuilder::FlipPreviewBuilding() {
  if (_buildingPreview != nullptr) _buildingPreview->Flip(!_buildingPreview->IsFlipped());
}

// Without a request, or with one that is not a move, the first cast gives null and nothing
// happens. The placement is cancelled only after the building has accepted the warehouse, so a
// refusal leaves the move running.
bool BuildingBuilder::TryMoveToWarehouse() {
  auto* move = dynamic_cast<MoveBuildingBuilderRequest*>(_buildingBuilderRequest.get());
  if (move == nullptr) return false;
  auto* building = dynamic_cast<isle::Building*>(&move->Building());
  if (building == nullptr || !building->TryMoveToWarehouse()) return false;
  CancelProcess(false);
  return true;
}

void BuildingBuilder::FinishProcess(FinishCallback callback) {
  // The local copies keep both objects alive when an event or callback further down ends the
  // placement and clears the members.
  const std::shared_ptr<BuildingBuilderRequest> request = _buildingBuilderRequest;
  const std::shared_ptr<isle::BuildingPreview> preview = _buildingPreview;
  // A second confirm while the first purchase waits for its payment would buy a second copy.
  if (_mode == BuilderMode::Idle || request == nullptr || preview == nullptr || IsPurchasePending() ||
      !preview->CanPlace()) {
    // A refused confirm still answers its callback, with null, and leaves the placement as it was.
    if (callback) callback(nullptr);
    return;
  }
  // A move is answered at once by the island's return value, so it needs no token and never reads
  // the price.
  if (IIslandBuilding* original = preview->OriginalBuilding()) {
    IIslandBuilding& moved = _island.MoveBuilding(*original, preview->Area().Index(), preview->IsFlipped());
    OnBuildingPlaced(request, &moved, callback);
    return;
  }
  const BuildBuildingParameters parameters{request->Price(),
                                           request->IsInstantBuild(),
                                           request->IsNewBuilding(),
                                           preview->IsFlipped(),
                                           request->BuildingObtainSource(),
                                           request->BuildingImageData()->AccessoryIndex()};
  // Each purchase gets its own token, compared by address; the bool inside is never read. It is
  // stored before BuyBuilding because the answer may arrive during that call, and storing it
  // afterwards would leave the builder waiting for an answer already given.
  auto token = std::make_shared<const bool>(true);
  _pendingPurchase = token;
  const engine::LifeGuard alive = _lifetime.guard();
  try {
    _island.BuyBuilding(request->BuildingProperties(), preview->Area(), parameters,
                        [this, alive, token, request, callback](IIslandBuilding* building) {
                          // This test comes before any use of a member, since the builder may be
                          // gone by now. The caller still hears the result.
                          if (!alive) {
                            if (callback) callback(building);
                            return;
                          }
                          // An answer to a forgotten purchase must not clear the wait of a newer
                          // one, hence the comparison.
                          if (_pendingPurchase == token) _pendingPurchase = nullptr;
                          OnBuildingPlaced(request, building, callback);
                        });
  } catch (const std::exception& error) {
    engine::Log::Error(std::string("The building could not be bought: ") + error.what());
    // Clearing the wait lets the player confirm again; this handler leaves mode and preview
    // untouched.
    if (_pendingPurchase == token) _pendingPurchase = nullptr;
    if (callback) callback(nullptr);
  }
}

// Null means nothing was placed: only the callback hears of it, and the preview stays up for
// another try. Otherwise the callback runs last, when the builder is already idle or showing the
// next placement.
void BuildingBuilder::OnBuildingPlaced(const std::shared_ptr<BuildingBuilderRequest>& request,
                                       IIslandBuilding* building, const FinishCallback& callback) {
  if (building != nullptr) {
    request->OnBuildingBuilt(*building);
    // A move has a duration of 0 and so counts as instant too: a moved decoration also gets
    // FinishConstruction, but with false.
    if (request->IsInstantBuild() && _buildingFeatureFlagsProperties != nullptr &&
        _buildingFeatureFlagsProperties->DecorationsInstantAutoFinishConstruction().Value) {
      if (auto* decoration = dynamic_cast<DecorationBuilding*>(building)) {
        decoration->FinishConstruction(request->IsNewBuilding());
      }
    }
    FireFinishBuildingEvent(*building);
    // A late answer for a placement that was cancelled, or replaced by another, leaves the builder as it is.
    if (_mode != BuilderMode::Idle && _buildingBuilderRequest == request) {
      std::shared_ptr<BuildingBuilderRequest> next;
      if (QuickBuildEnabled() && request->TryCreateNextRequest(next) && next != nullptr) {
        // BeginPlacement reads the member, so the new request goes in first. The mode stays as it
        // is and no stop event fires between chained placements; the spot just built on becomes
        // the hint for the next search.
        _buildingBuilderRequest = std::move(next);
        BeginPlacement(building->GridObject().Area().Index(), true);
      } else {
        CancelProcess(true);
      }
    }
  }
  if (callback) callback(building);
}

void BuildingBuilder::CancelProcess(bool animated) {
  if (_mode == BuilderMode::Idle) return;
  // The preview is held locally so that listeners still receive it, while the builder is already
  // idle when they hear the event and may be started again from there.
  const std::shared_ptr<isle::BuildingPreview> preview = std::move(_buildingPreview);
  _buildingPreview = nullptr;
  _mode = BuilderMode::Idle;
  _buildingBuilderRequest = nullptr;
  // This does not withdraw the purchase. Its late answer still reaches OnBuildingPlaced and
  // announces the building, but no longer matches the builder's request.
  _pendingPurchase = nullptr;
  FireStopBuildingEvent(preview, animated);
}

void BuildingBuilder::ForgetUnansweredPurchase() { _pendingPurchase = nullptr; }

void BuildingBuilder::FireStartBuildingEvent(const std::shared_ptr<isle::BuildingPreview>& preview,
                                             bool moveCameraToTarget) {
  StartBuildingEvent.Fire(preview, moveCameraToTarget);
}

void BuildingBuilder::FireStopBuildingEvent(const std::shared_ptr<isle::BuildingPreview>& preview, bool animated) {
  StopBuildingEvent.Fire(preview, animated);
}

void BuildingBuilder::FireFinishBuildingEvent(IIslandBuilding& building) { FinishBuildingEvent.Fire(building); }

}  // namespace isle
