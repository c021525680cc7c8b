// Plays an island's first-visit introduction: the bars slide in, the heads-up display and island
// input step aside, and the camera sweeps from the whole island down to its starting view; then all
// is given back and the island remembers the introduction was shown.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/base/event.h"
#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "engine/core/routine.h"
#include "src/gui/input/input_disable_request.h"
#include "src/popups/hud_regions/hud_region_hide_request.h"

namespace isle {

class CinematicHUD;
class CinematicHUDRequest;
class HUDRegionUpdater;
class InputDisableRequestHandler;
class IslandCameraOperatorView;
class IslandCinematic;
class Timing;

class IslandCinematicView : public engine::Component {
 public:
  static constexpr float AnimationDuration = 3.0f;
  // Black bars, no texts, no dimming.
  static const std::shared_ptr<const CinematicHUDRequest>& HUDRequest();

  IslandCinematicView();

  // The bars and the camera are scene objects that may go first; the updater and the handler are the
  // scene's, shared. Plays at once on a first visit.
  void Initialize(IslandCinematic& islandCinematic, const Timing& timing, CinematicHUD* cinematicHUD,
                  const std::shared_ptr<HUDRegionUpdater>& hudRegionUpdater,
                  const std::shared_ptr<InputDisableRequestHandler>& inputDisableRequestHandler,
                  IslandCameraOperatorView* islandCameraOperatorView);
  // Scene data: what makes the grid's tiles visible for the sweep.
  void SetShowGridTiles(std::function<void()> showGridTiles) { _showGridTiles = std::move(showGridTiles); }

  bool IsShowingCinematic() const { return _animationRoutine.has_value(); }

  engine::Event<bool> IsShowingCinematicChangedEvent;

 protected:
  void OnDestroy() override;

 private:
  void StartSequence();
  engine::Routine AnimationRoutine();
  void GiveBackControls(bool animated);

  IslandCinematic* _islandCinematic = nullptr;
  const Timing* _timing = nullptr;
  engine::ObjectRef<CinematicHUD> _cinematicHUD;
  engine::ObjectRef<IslandCameraOperatorView> _islandCameraOperatorView;
  std::weak_ptr<HUDRegionUpdater> _hudRegionUpdater;
  std::weak_ptr<InputDisableRequestHandler> _inputDisableRequestHandler;
  InputDisableRequest _inputDisableRequest;
  HUDRegionHideRequest _hudRegionHideRequest;
  std::function<void()> _showGridTiles;
  std::optional<engine::Routine> _animationRoutine;
  engine::EventHandle _showHandle = 0;
};

}  // namespace isle
