// The overlay that marks, in the colour of each kind of ground, the free and open tiles where the
// building or road being placed may go. Shown with the magnifying glass and while placing.
#pragma once

#include "src/grid/view/overlays/grid_color_manager.h"
#include "src/grid/view/overlays/grid_overlay.h"
#include "src/grid/view/overlays/surface_type_colors.h"

namespace isle {

class IExpansionBlock;
class IExpansionManager;
class IGridObject;
class IsometricGridView;

class BuildableTilesGridOverlay : public GridColorManager {
 public:
  static constexpr OverlayMode AvailableForFlags =
      OverlayMode::MagnifyingGlass | OverlayMode::BuildingEdit | OverlayMode::RoadsEdit;

  // Scene data.
  void SetAlphaMultiplier(float alphaMultiplier) { _alphaMultiplier = alphaMultiplier; }
  void SetSurfaceTypeColors(SurfaceTypeColors colors) { _surfaceTypeColors = std::move(colors); }

  // The grid view and the expansion manager must outlive the overlay.
  void Initialize(BaseIsland& island, IExpansionManager& expansionManager, IsometricGridView& isometricGridView);

 protected:
  void OnDestroy() override;
  engine::Color GetColor(std::int32_t u, std::int32_t v) const override;
  bool ShouldBeVisible(OverlayMode flags) const override {
    return (flags & AvailableForFlags) != OverlayMode::None;
  }

 private:
  void UpdateBlock(const IExpansionBlock& block);

  float _alphaMultiplier = 0.4f;
  SurfaceTypeColors _surfaceTypeColors;
  IExpansionManager* _expansionManager = nullptr;
  IsometricGridView* _isometricGridView = nullptr;
  isle::IsometricGrid* _grid = nullptr;
  engine::EventHandle _addedHandle = 0;
  engine::EventHandle _removedHandle = 0;
  engine::EventHandle _movedHandle = 0;
  engine::EventHandle _toggledHandle = 0;
  engine::EventHandle _unlockedHandle = 0;
  engine::EventHandle _canUnlockHandle = 0;
};

// The area of an expansion block's tiles.
GridArea ExpansionBlockArea(const IExpansionBlock& block);

}  // namespace isle
