/*
 * Chooses which frames the sign loops and swaps them when the active expansion event changes.
 * Initialize settles the surface and the regular frames, subscribes to the event query and calls
 * RefreshState, the one place that decides between sale and regular frames. Unsubscribe ends that
 * link, both on destruction and before a new Initialize.
 */
#include "src/buildings/expansion_chests/views/expansion_sign_view.h"

#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/loop.h"
#include "src/buildings/expansion_chests/expansion_sign.h"
#include "src/citylife/requestable_assets/i_loaded_asset.h"
#include "src/foundations/sprite_animation/animated_sprite.h"
#include "src/grid/expansions/expansion_block.h"
#include "src/grid/i_grid_object.h"
#include "src/grid/isometric_grid.h"
#include "src/grid/view/isometric_grid_view.h"
#include "src/liveops/event_managers/live_ops_event_query.h"
#include "src/liveops/events/land_sale_events.h"

namespace isle {

namespace {

// The sale's own sign animation for the surface, out of its start announcement's package; false while
// that is not loaded or lacks the sheet.
bool TryGetSignAnimationSprites(const ExpansionSaleEvent& sale, SurfaceType surfaceType,
                                std::vector<engine::Sprite>& sprites) {
  // Emptied first, so a false return never leaves frames of an earlier call behind.
  sprites.clear();
  const ILoadedAsset* asset = sale.StartAsset();
  if (asset == nullptr) return false;
  LoadedSpriteSheet sheet = asset->TryGetSpriteSheet(ExpansionSaleEvent::SignAnimationKey(surfaceType));
  if (!sheet) {
    engine::Log::Warning("Expansion Sale Event: " + sheet.error);
    return false;
  }
  sprites = std::move(sheet.sprites);
  return true;
}

}  // namespace

void ExpansionSignView::Initialize(IGridObject& gridObject, IsometricGridView& isometricGridView,
                                   const GridTileViewDependencies& dependencies,
                                   const GridTileViewIslandViewDependencies& islandViewDependencies) {
  // Without this, a second Initialize would leave the former handler attached while its handle is
  // overwritten.
  Unsubscribe();
  _expansionSign = dynamic_cast<ExpansionSign*>(&gridObject);
  GridTileView::Initialize(gridObject, isometricGridView, dependencies, islandViewDependencies);
  const isle::IsometricGrid* grid = isometricGridView.IsometricGrid();
  _surfaceType = grid != nullptr ? grid->GetSurfaceType(gridObject.Area().Index()) : SurfaceType::None;
  _normalSprites = _surfaceType == SurfaceType::Water ? _regularWaterSprites : _regularLandSprites;
  _expansionSaleQuery = &LiveOpsEventQuery::ForRun(LiveOpsEventType::Expansion);
  _activeEventHandle = _expansionSaleQuery->ActiveEventChangedEvent.Add([this] { RefreshState(); });
  RefreshState();
}

void ExpansionSignView::RefreshState() {
  const auto* sale =
      _expansionSaleQuery != nullptr ? dynamic_cast<const ExpansionSaleEvent*>(_expansionSaleQuery->ActiveEvent()) : nullptr;
  const ExpansionBlockBase* block = _expansionSign != nullptr ? _expansionSign->ExpansionBlock() : nullptr;
  std::vector<engine::Sprite> frames;
  // The order matters: the null checks guard the calls after them, and the sheet is fetched only
  // for a sale that covers this block. A sheet that loads with no frames does not count as a sale
  // look.
  _showsSaleFrames = sale != nullptr && block != nullptr && sale->IsSaleAllowed(block->AllowedDiscountTypes()) &&
                     TryGetSignAnimationSprites(*sale, _surfaceType, frames) && !frames.empty();
  if (_animatedSprite == nullptr) return;
  // Assigned as a copy, since frames is moved away below and _normalSprites is needed again when
  // the sale ends.
  if (!_showsSaleFrames) frames = _normalSprites;
  // With nothing to show, the sprite keeps the frames it had.
  if (frames.empty()) return;
  _animatedSprite->ReplaceSprites(std::move(frames), FramesPerSecond);
  _animatedSprite->Play();
}

void ExpansionSignView::OnDestroy() {
  Unsubscribe();
  GridTileView::OnDestroy();
}

void ExpansionSignView::Unsubscribe() {
  // The query is touched only while a loop is current; during shutdown the pointers are just
  // dropped.
  if (_expansionSaleQuery != nullptr && engine::Loop::Current() != nullptr) {
    _expansionSaleQuery->ActiveEventChangedEvent.Remove(_activeEventHandle);
  }
  _expansionSaleQuery = nullptr;
  _expansionSign = nullptr;
}

}  // namespace isle
