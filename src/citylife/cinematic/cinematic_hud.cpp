/*
 * Keeps the bars in step with a list of requests: Show and Hide edit the list, then
 * UpdateVisibility applies its last entry or, when it is empty, sends the bars away. _isShowing
 * changes only when a slide ends or HideInstant runs, so during a slide it still tells where that
 * slide began.
 */
#include "src/citylife/cinematic/cinematic_hud.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "src/citylife/cinematic/cinematic_hud_request.h"
#include "src/foundations/tweener/tweener.h"
#include "src/gui/banners/banner_gradient.h"
#include "src/gui/modal_background/modal_background.h"
#include "src/gui/text/lumo_text.h"

namespace isle {

namespace {
void SetText(LumoText* text, const std::optional<LocalizedString>& value) {
  if (text == nullptr) return;
  const bool shown = value.has_value() && !value->ToString().empty();
  if (shown) text->SetLocalizedString(*value);
  text->gameObject()->SetActive(shown);
}
}  // namespace

// Set by the builder, which may run before or after the component wakes.
void CinematicHUD::SetSceneObjects(SceneObjects objects) {
  // The handle belongs to the old tweener, so it is removed before the objects are replaced.
  if (Tweener* tweener = _sceneObjects.tweener) tweener->FinishedPlaying.Remove(_finishedHandle);
  _sceneObjects = std::move(objects);
  if (Tweener* tweener = _sceneObjects.tweener) {
    _finishedHandle = tweener->FinishedPlaying.Add([this](Tweener& finished) {
      _isShowing = !finished.IsPlaybackReversed();
    });
  }
  HideInstant();
}

void CinematicHUD::Awake() { HideInstant(); }

void CinematicHUD::OnDestroy() {
  // The handler captures this, so it must not outlive the component.
  if (Tweener* tweener = _sceneObjects.tweener) tweener->FinishedPlaying.Remove(_finishedHandle);
}

bool CinematicHUD::IsAnimating() const { return _sceneObjects.tweener != nullptr && _sceneObjects.tweener->IsPlaying(); }

void CinematicHUD::Show(const std::shared_ptr<const CinematicHUDRequest>& request) {
  if (!request) return;
  // A listed request keeps its place, so showing it again does not make it the newest, but the
  // bars are still refreshed.
  if (std::find(_requests.begin(), _requests.end(), request) == _requests.end()) _requests.push_back(request);
  UpdateVisibility();
}

void CinematicHUD::Hide(const std::shared_ptr<const CinematicHUDRequest>& request) {
  const auto found = std::find(_requests.begin(), _requests.end(), request);
  if (found == _requests.end()) return;
  _requests.erase(found);
  UpdateVisibility();
}

void CinematicHUD::Toggle(const std::shared_ptr<const CinematicHUDRequest>& request, bool show) {
  if (show) {
    Show(request);
  } else {
    Hide(request);
  }
}

void CinematicHUD::HideInstant() {
  if (_sceneObjects.tweener != nullptr) _sceneObjects.tweener->StopAndReset(false);
  _isShowing = false;
}

void CinematicHUD::UpdateVisibility() {
  Tweener* tweener = _sceneObjects.tweener;
  if (_requests.empty()) {
    if (_sceneObjects.modalBackground != nullptr) _sceneObjects.modalBackground->Hide();
    if (tweener == nullptr) return;
    // Bars still sliding in count as not shown, so withdrawing the last request then puts them
    // back at once instead of playing in reverse.
    if (!_isShowing) {
      tweener->StopAndReset(false);
    } else {
      tweener->StopAndReset(true);
      tweener->PlayReverse();
    }
    return;
  }
  const CinematicHUDRequest& request = *_requests.back();
  SetText(_sceneObjects.titleText, request.TitleText());
  SetText(_sceneObjects.bottomText, request.BottomText());
  if (_sceneObjects.modalBackground != nullptr) _sceneObjects.modalBackground->Toggle(request.ShowModalBackground());
  for (BannerGradient* gradient : _sceneObjects.bannerGradients) {
    if (gradient != nullptr) gradient->ApplyStyle(request.BannerGradientType());
  }
  if (tweener == nullptr) return;
  // A new request during the slide-in restarts it from the beginning; one during the slide-out
  // finds _isShowing still true and puts the bars at their shown end without a replay.
  if (!_isShowing) {
    tweener->StopAndReset(false);
    tweener->Play();
  } else {
    tweener->StopAndReset(true);
  }
}

}  // namespace isle
