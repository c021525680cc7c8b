#include "src/buildings/expansion_chests/views/expansion_sign_view.h"

#include <string>

#include "engine/core/loop.h"
#include "engine/render/sprite_library.h"
#include "src/buildings/expansion_chests/expansion_sign.h"
#include "src/foundations/sprite_animation/animated_sprite.h"
#include "src/grid/expansions/expansion_block.h"
#include "src/grid/expansions/views/expansion_sale_event.h"
#include "src/grid/i_grid_object.h"
#include "src/grid/isometric_grid.h"
#include "src/grid/view/isometric_grid_view.h"
#include "src/liveops/event_managers/live_ops_event_query.h"

namespace isle {

void ExpansionSignView::Initialize(IGridObject& gridObject, IsometricGridView& isometricGridView,
                                   const GridTileViewDependencies& dependencies,
                                   const GridTileViewIslandViewDependencies& islandViewDependencies) {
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
  const std::vector<std::string>* saleFrames =
      sale != nullptr && block != nullptr && sale->AllowsSaleFor(block->AllowedDiscountTypes())
          ? sale->TryGetSignFrames(_surfaceType)
          : nullptr;
  _showsSaleFrames = saleFrames != nullptr;
  if (_animatedSprite == nullptr) return;
  std::vector<engine::Sprite> frames;
  if (saleFrames != nullptr) {
    for (const std::string& key : *saleFrames) frames.push_back(engine::SpriteLibrary::Load(key));
  } else {
    frames = _normalSprites;
  }
  if (frames.empty()) return;
  _animatedSprite->ReplaceSprites(std::move(frames), FramesPerSecond);
  _animatedSprite->Play();
}

void ExpansionSignView::OnDestroy() {
  Unsubscribe();
  GridTileView::OnDestroy();
}

void ExpansionSignView::Unsubscribe() {
  if (_expansionSaleQuery != nullptr && engine::Loop::Current() != nullptr) {
    _expansionSaleQuery->ActiveEventChangedEvent.Remove(_activeEventHandle);
  }
  _expansionSaleQuery = nullptr;
  _expansionSign = nullptr;
}

}  // namespace isle
