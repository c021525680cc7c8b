// The animated "for sale" sign on a block the player can buy. While an expansion sale covers the
// block, the sign plays the sale's frames for its surface; otherwise its land or water frames.
#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "src/builder/building_renderer/grid_tile_view.h"
#include "src/grid/surface_type.h"

namespace isle {

class AnimatedSprite;
class ExpansionSign;
class LiveOpsEventQuery;

class ExpansionSignView : public GridTileView {
 public:
  static constexpr float FramesPerSecond = 6;

  // Scene data, set by the template's builder.
  void Configure(AnimatedSprite* animatedSprite, std::vector<engine::Sprite> regularLandSprites,
                 std::vector<engine::Sprite> regularWaterSprites) {
    _animatedSprite = animatedSprite;
    _regularLandSprites = std::move(regularLandSprites);
    _regularWaterSprites = std::move(regularWaterSprites);
  }

  using GridTileView::Initialize;
  void Initialize(IGridObject& gridObject, IsometricGridView& isometricGridView,
                  const GridTileViewDependencies& dependencies,
                  const GridTileViewIslandViewDependencies& islandViewDependencies) override;

  AnimatedSprite* GetAnimatedSprite() const { return _animatedSprite; }
  bool ShowsSaleFrames() const { return _showsSaleFrames; }

 protected:
  void OnDestroy() override;

 private:
  void RefreshState();
  void Unsubscribe();

  AnimatedSprite* _animatedSprite = nullptr;
  std::vector<engine::Sprite> _regularLandSprites;
  std::vector<engine::Sprite> _regularWaterSprites;
  LiveOpsEventQuery* _expansionSaleQuery = nullptr;
  engine::EventHandle _activeEventHandle = 0;
  ExpansionSign* _expansionSign = nullptr;
  SurfaceType _surfaceType = SurfaceType::None;
  std::vector<engine::Sprite> _normalSprites;
  bool _showsSaleFrames = false;
};

}  // namespace isle
