/*
 * Runs the introduction as one coroutine that takes the controls, starts the camera sweep, waits
 * and hands everything back. Initialize starts it when the island model is showing, and later
 * showings arrive through the model's event. The coroutine's own end and OnDestroy are the two
 * ways out, and both withdraw the same requests that were made at the start. Only the first tells
 * the model to stop, so an interrupted introduction does not count as shown.
 */
#include "src/citylife/cinematic/island_cinematic_view.h"

#include <optional>

#include "src/citylife/camera_operator/camera_animation_builder.h"
#include "src/citylife/camera_operator/island_camera_operator_view.h"
#include "src/citylife/cinematic/cinematic_hud.h"
#include "src/citylife/cinematic/cinematic_hud_request.h"
#include "src/citylife/cinematic/island_cinematic.h"
#include "src/foundations/timing/timing_waits.h"
#include "src/gui/hud_regions/hud_region_updater.h"
#include "src/gui/input/input_disable_request_handler.h"

namespace isle {

namespace {
// Still for the first second, then the sweep over the remaining two.
engine::AnimationCurve SweepCurve() {
  // Times are fractions of the whole animation: a third of 3 seconds is the 1 second hold. A
  // longer AnimationDuration stretches the hold too, so 6 seconds would hold for 2.
  return engine::AnimationCurve({{0, 0, 0, 0}, {1.0f / 3, 0, 0, 1}, {1, 1, 1, 1}});
}
}  // namespace

const std::shared_ptr<const CinematicHUDRequest>& IslandCinematicView::HUDRequest() {
  // One shared instance, so that the Hide at the end names the very request that Show was given.
  static const std::shared_ptr<const isle::CinematicHUDRequest> request =
      std::make_shared<const isle::CinematicHUDRequest>(BannerGradientType::Default_Black, std::nullopt, std::nullopt,
                                                        false);
  return request;
}

IslandCinematicView::IslandCinematicView()
    : _inputDisableRequest(InputDisableRequestSource::IslandCinematic, InputHandlerFlags::Island),
      _hudRegionHideRequest(HUDRegionHideRequestSource::IslandCinematic, HUDRegionFlags::All()) {}

void IslandCinematicView::Initialize(IslandCinematic& islandCinematic, const Timing& timing, CinematicHUD* cinematicHUD,
                                     const std::shared_ptr<HUDRegionUpdater>& hudRegionUpdater,
                                     const std::shared_ptr<InputDisableRequestHandler>& inputDisableRequestHandler,
                                     IslandCameraOperatorView* islandCameraOperatorView) {
  // The model and the timing are kept as plain pointers and must outlive this view, since
  // OnDestroy still uses the model. The updater and the handler are held weakly and are not kept
  // alive from here.
  _islandCinematic = &islandCinematic;
  _timing = &timing;
  _cinematicHUD = cinematicHUD;
  _hudRegionUpdater = hudRegionUpdater;
  _inputDisableRequestHandler = inputDisableRequestHandler;
  _islandCameraOperatorView = islandCameraOperatorView;
  // On a first visit the model shows before anyone listens, so the event reaches others only.
  if (!islandCinematic.HasShownCinematic() && !islandCinematic.IsShowingCinematic()) {
    islandCinematic.TryShowCinematic(false);
  }
  // Also true when the model was already showing before this view came.
  if (islandCinematic.IsShowingCinematic()) StartSequence();
  // Call Initialize once: a second call would overwrite the handle, and OnDestroy could then
  // remove only the newer subscription.
  _showHandle = islandCinematic.ShowCinematicEvent.Add([this] { StartSequence(); });
}

void IslandCinematicView::StartSequence() {
  // A replay during a run stops the old routine before its release steps, so the controls stay
  // taken until the new run ends.
  if (_animationRoutine) StopCoroutine(*_animationRoutine);
  // Stored before it starts, so listeners told true also find IsShowingCinematic true.
  _animationRoutine = AnimationRoutine();
  StartCoroutine(*_animationRoutine);
}

engine::Routine IslandCinematicView::AnimationRoutine() {
  IsShowingCinematicChangedEvent.Fire(true);
  if (_showGridTiles) _showGridTiles();
  if (auto updater = _hudRegionUpdater.lock()) updater->RequestHide(_hudRegionHideRequest, true);
  if (auto handler = _inputDisableRequestHandler.lock()) handler->RequestDisableInput(_inputDisableRequest);
  if (CinematicHUD* hud = _cinematicHUD.get()) hud->Show(HUDRequest());

  if (IslandCameraOperatorView* camera = _islandCameraOperatorView.get()) {
    const engine::AnimationCurve curve = SweepCurve();
    CameraAnimationBuilder builder(AnimationDuration);
    // The sweep starts wide over the centre and ends where the camera stands now, so the player
    // resumes at the view they had.
    builder.SetZoom(IslandCameraOperatorView::MinZoom, camera->CenterZoom(), curve)
        .SetPosition(camera->CenterPosition(), camera->CameraPosition(), curve);
    camera->StartAnimation(std::move(builder), true);
  }
  // The wait lasts as long as the sweep and runs even without a camera. Bars, updater and handler
  // may vanish meanwhile, so each is looked up again afterwards.
  co_yield WaitForGameTimeSeconds(*_timing, AnimationDuration);

  if (CinematicHUD* hud = _cinematicHUD.get()) hud->Hide(HUDRequest());
  GiveBackControls(true);
  if (_islandCinematic != nullptr && _islandCinematic->IsShowingCinematic()) _islandCinematic->StopCinematic();
  _animationRoutine.reset();
  // Fired after the reset, so a listener that asks IsShowingCinematic gets false.
  IsShowingCinematicChangedEvent.Fire(false);
}

// At a normal end each service is released on its own and the display returns with its animation.
// During destruction the release is immediate and happens only if both services still exist.
void IslandCinematicView::GiveBackControls(bool animated) {
  auto updater = _hudRegionUpdater.lock();
  auto handler = _inputDisableRequestHandler.lock();
  if (animated) {
    if (updater) updater->RequestShow(_hudRegionHideRequest, false);
    if (handler) handler->RequestEnableInput(_inputDisableRequest);
    return;
  }
  if (updater && handler) {
    updater->RequestShow(_hudRegionHideRequest, true);
    handler->RequestEnableInput(_inputDisableRequest);
  }
}

void IslandCinematicView::OnDestroy() {
  if (_animationRoutine) {
    StopCoroutine(*_animationRoutine);
    _animationRoutine.reset();
  }
  if (_islandCinematic != nullptr) _islandCinematic->ShowCinematicEvent.Remove(_showHandle);
  GiveBackControls(false);
  // After a completed run the request is no longer listed, and hiding it again changes nothing.
  if (CinematicHUD* hud = _cinematicHUD.get()) hud->Hide(HUDRequest());
}

}  // namespace isle
