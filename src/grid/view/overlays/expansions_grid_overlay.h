// The overlay that marks, in a checkerboard of blocks, the expansions the player can buy. Shown
// while nothing is being placed.
#pragma once

#include "src/grid/view/overlays/grid_color_manager.h"
#include "src/grid/view/overlays/surface_type_colors.h"

namespace isle {

class IExpansionBlock;
class IExpansionManager;

class ExpansionsGridOverlay : public GridColorManager {
 public:
  // Scene data.
  void SetAlphaMultipliers(float even, float odd) {
    _evenAlphaMultiplier = even;
    _oddAlphaMultiplier = odd;
  }
  void SetSurfaceTypeColors(SurfaceTypeColors colors) { _surfaceTypeColors = std::move(colors); }

  // The expansion manager must outlive the overlay.
  void Initialize(BaseIsland& island, IExpansionManager& expansionManager);

 protected:
  void OnDestroy() override;
  engine::Color GetColor(std::int32_t u, std::int32_t v) const override;
  bool ShouldBeVisible(OverlayMode flags) const override {
    return flags == OverlayMode::None || flags == OverlayMode::MagnifyingGlass;
  }

 private:
  float _evenAlphaMultiplier = 0.25f;
  float _oddAlphaMultiplier = 0.4f;
  SurfaceTypeColors _surfaceTypeColors;
  IExpansionManager* _expansionManager = nullptr;
  engine::EventHandle _unlockedHandle = 0;
  engine::EventHandle _canUnlockHandle = 0;
};

}  // namespace isle
