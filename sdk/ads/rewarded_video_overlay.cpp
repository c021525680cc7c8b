#include "sdk/ads/rewarded_video_overlay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "sdk/overlay/sdk_overlay.h"

namespace sdk {

namespace {
// The video's own slow zoom, so the player sees something play.
constexpr float kZoomPerSecond = 0.02f;
}  // namespace

RewardedVideoOverlay* RewardedVideoOverlay::Create(IVideoOverlayOwner& network, std::uint64_t show,
                                                   double durationSeconds, std::optional<double> failAfter) {
  using overlay::Placed;
  engine::RectTransform* root = overlay::CreateScreen("Rewarded Video", {0.02f, 0.03f, 0.06f, 0.97f});
  auto* view = root->gameObject()->AddComponent<RewardedVideoOverlay>();
  view->_network = &network;
  view->_show = show;
  view->_duration = durationSeconds;
  view->_secondsLeft = durationSeconds;
  view->_failAfter = failAfter;

  engine::RectTransform* picture = Placed("Video", root, {0.5f, 0.5f}, {520, 520});
  view->_picture = overlay::Picture(picture, "islands/IslandA");
  view->_picture->SetPreserveAspect(true);

  engine::RectTransform* bar = Placed("Progress", root, {0.5f, 0}, {900, 28}, {0, 48});
  overlay::Picture(bar, "ui/progress_bars/Default_Yellow_background");
  view->_progress = overlay::Picture(overlay::Stretched("Fill", bar), "ui/progress_bars/Default_Yellow_fill");
  view->_progress->SetType(engine::Image::Type::Filled);
  view->_progress->SetFillMethod(engine::Image::FillMethod::Horizontal);

  engine::RectTransform* badge = Placed("Countdown", root, {0, 1}, {84, 84}, {72, -72});
  overlay::Picture(badge, "ui/buttons/Round_Empty");
  view->_countdown = overlay::Label(overlay::Stretched("Seconds", badge, 12), 40, {0.13f, 0.15f, 0.2f, 1});

  engine::RectTransform* close = Placed("Close", root, {1, 1}, {84, 84}, {-72, -72});
  engine::Button* button = overlay::PictureButton(close, "ui/buttons/Misc_CloseRound");
  button->onClick.Add([view] { view->OnCloseClicked(); });
  overlay::OnBack(root, [view] { view->OnCloseClicked(); });
  view->Redraw();
  return view;
}

void RewardedVideoOverlay::OnCloseClicked() { End(RewardedVideoOutcome::Skipped); }

void RewardedVideoOverlay::Update() {
  if (_ended) return;
  // Real time: the game's pause or slow motion does not hold the video.
  const double elapsed = std::min<double>(engine::Time::unscaledDeltaTime(), 1.0);
  _secondsLeft = std::max(0.0, _secondsLeft - elapsed);
  Redraw();
  if (_failAfter && _duration - _secondsLeft >= *_failAfter) {
    End(RewardedVideoOutcome::Failed);
  } else if (_secondsLeft <= 0) {
    End(RewardedVideoOutcome::Watched);
  }
}

void RewardedVideoOverlay::Redraw() {
  const double played = _duration > 0 ? 1.0 - _secondsLeft / _duration : 1.0;
  _progress->SetFillAmount(static_cast<float>(played));
  _countdown->SetText(std::to_string(static_cast<int>(std::ceil(_secondsLeft))));
  const float zoom = 1.0f + kZoomPerSecond * static_cast<float>(_duration - _secondsLeft);
  _picture->transform()->SetLocalScale({zoom, zoom, 1});
}

void RewardedVideoOverlay::End(RewardedVideoOutcome outcome) {
  if (_ended) return;
  _ended = true;
  // The network destroys the overlay and calls back; the object goes at the end of the frame.
  if (IVideoOverlayOwner* network = _network) network->Close(_show, outcome, true);
}

void RewardedVideoOverlay::OnDestroy() {
  // Only the loop's end takes the overlay down unasked: the game that asked is gone by then, so the
  // video is let go without an answer.
  if (_ended || _network == nullptr) return;
  _ended = true;
  _network->Close(_show, RewardedVideoOutcome::Failed, false);
}

}  // namespace sdk
