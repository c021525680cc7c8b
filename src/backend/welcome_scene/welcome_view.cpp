/*
 * Runs the title screen as a step sequence driven by Update. SetParts must come before Initialize,
 * because Initialize reaches the child views through the stored parts, hands them the model or its
 * properties and starts the intro. Update then goes from the title animation to the HUD and play
 * button tweens, and last to the cross-promotion icons. A null model is accepted throughout and
 * decides what the play button does.
 */
#include "src/backend/welcome_scene/welcome_view.h"

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "src/adsanalytics/analytics/screen_view.h"
#include "src/backend/welcome_scene/welcome_scene_cross_promo_icons_view.h"
#include "src/backend/welcome_scene/welcome_scene_info_bar_view.h"
#include "src/backend/welcome_scene/welcome_scene_popup_manager_view.h"
#include "src/backend/welcome_scene/welcome_scene_social_buttons.h"
#include "src/citylife/audio/audio_manager.h"
#include "src/core/game/game.h"
#include "src/core/model/model.h"
#include "src/core/properties_root/properties.h"
#include "src/core/scene_loading/core/scene_loader.h"
#include "src/core/scene_loading/scene_requests/game_scene_request.h"
#include "src/foundations/geometry/fps_counter.h"
#include "src/foundations/tweener/tweener.h"
#include "src/foundations/utilities/lumo_game_constants.h"

namespace isle {

void WelcomeView::SetParts(const Parts& parts) {
  _introAnimator = parts.introAnimator;
  _hudRoot = parts.hudRoot;
  _introTweener = parts.introTweener;
  _playButtonTweener = parts.playButtonTweener;
  _infoBarView = parts.infoBarView;
  _crossPromoIconsView = parts.crossPromoIconsView;
  _socialButtons = parts.socialButtons;
}

void WelcomeView::Initialize(std::shared_ptr<Model> model, SceneLoader* sceneLoader,
                             WelcomeScenePopupManagerView* popupManagerView) {
  // The parameter is empty after this move, so everything below has to read _model instead.
  _model = std::move(model);
  _sceneLoader = sceneLoader;
  _popupManagerView = popupManagerView;
  ScreenView::UpdateScreenView({}, ScreenName);
  // Remembered so that OnDestroy pops the screen name only if it was pushed here.
  _pushedScreen = true;
  FPSCounter::Create();
  if (auto* infoBar = _infoBarView.get()) infoBar->Initialize(_model.get());
  if (auto* crossPromo = _crossPromoIconsView.get()) crossPromo->Initialize(_model.get());
  if (auto* social = _socialButtons.get()) {
    if (_model != nullptr && _model->GetGame() != nullptr) {
      social->Initialize(_model->GetGame()->Properties().WelcomeSceneSocialButtonsProperties());
    } else {
      social->Initialize();
    }
  }
  StartIntro();
}

// The length of the title step comes from the clock, not from the animator, so a missing animator
// still leaves the full wait. Started at time 10, the step ends at 13.5 unless it is skipped.
void WelcomeView::StartIntro() {
  if (auto* crossPromo = _crossPromoIconsView.get()) crossPromo->Hide();
  if (auto* hud = _hudRoot.get()) hud->SetActive(false);
  _waitUntil = engine::Time::time() + AnimationDuration;
  _introStep = IntroStep::Waiting;
  if (Tweener* intro = _introAnimator.get()) intro->PlayFromStart();
}

// Takes at most one step per call, so even with every tweener missing the steps are spread over
// several frames.
void WelcomeView::Update() {
  switch (_introStep) {
    case IntroStep::NotStarted:
    case IntroStep::Done:
      return;
    case IntroStep::Waiting:
      // This is the only place that reads the skip flag. Skipping cuts the title wait short, while
      // the tweens and the delay after it still run in full.
      if (engine::Time::time() < _waitUntil && !_skipAnimation) return;
      if (auto* hud = _hudRoot.get()) hud->SetActive(true);
      if (Tweener* tweener = _introTweener.get()) tweener->PlayFromStart();
      _introStep = IntroStep::IntroPlaying;
      return;
    case IntroStep::IntroPlaying:
      // A missing tweener counts as finished, so the sequence cannot get stuck here. The play
      // button step below follows the same rule.
      if (Tweener* tweener = _introTweener.get(); tweener != nullptr && tweener->IsPlaying()) return;
      if (Tweener* tweener = _playButtonTweener.get()) tweener->PlayFromStart();
      _introStep = IntroStep::PlayButtonPlaying;
      return;
    case IntroStep::PlayButtonPlaying:
      if (Tweener* tweener = _playButtonTweener.get(); tweener != nullptr && tweener->IsPlaying()) return;
      // _waitUntil is reused for the pause before the icons. If the button tween is seen to end at
      // time 15, they appear in the first update at 16 or later.
      _waitUntil = engine::Time::time() + CrossSellingHUDDelay;
      _introStep = IntroStep::Delay;
      return;
    case IntroStep::Delay:
      if (engine::Time::time() < _waitUntil) return;
      if (auto* crossPromo = _crossPromoIconsView.get()) crossPromo->Show();
      _introStep = IntroStep::Done;
      return;
  }
}

// The flag takes effect in the next Update, which then shows the HUD. Once the title step is over,
// a click no longer changes the sequence.
void WelcomeView::OnSkipAnimationClicked() {
  _skipAnimation = true;
  // The title jumps to how it looks once the intro is over.
  if (Tweener* intro = _introAnimator.get()) intro->StopAndReset(true);
}

void WelcomeView::OnPlayClick() {
  if (_hasClickedPlay) return;
  AudioManager::PlayClip(Clip::Click_Play);
  // Stays set once a load has been requested, so further clicks neither play the sound nor request
  // a second load.
  _hasClickedPlay = true;
  if (_model != nullptr) {
    if (_sceneLoader != nullptr) _sceneLoader->LoadScene(std::make_shared<GameSceneRequest>(_model));
    return;
  }
  if (auto* popups = _popupManagerView.get()) popups->ShowModelCrashedPopup();
  // No scene change follows the notice, so the button is released and another click can show it
  // again.
  _hasClickedPlay = false;
}

void WelcomeView::OnTermsOfServiceClicked() {
  engine::Application::OpenURL(LumoGameConstants::CompanyWebsite() + "/terms-of-service/");
}

void WelcomeView::OnPrivacyPolicyClicked() {
  engine::Application::OpenURL(LumoGameConstants::CompanyWebsite() + "/privacy-policy/");
}

void WelcomeView::OnDestroy() {
  if (_pushedScreen) ScreenView::PopScreenView(ScreenName);
  // Clearing the flag keeps a repeated call from popping the screen twice.
  _pushedScreen = false;
}

}  // namespace isle
