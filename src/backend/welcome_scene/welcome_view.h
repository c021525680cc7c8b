// The title screen: a short intro, then the play button, the info bar, the social buttons and the
// cross-promotion icon. Play loads the town with the model built at launch; without one (building
// it failed) it shows the crash notice instead.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/object_ref.h"

namespace engine {
class GameObject;
}

namespace isle {

class Model;
class SceneLoader;
class Tweener;
class WelcomeSceneCrossPromoIconsView;
class WelcomeSceneInfoBarView;
class WelcomeScenePopupManagerView;
class WelcomeSceneSocialButtons;

class WelcomeView : public engine::Component {
 public:
  static constexpr float AnimationDuration = 3.5f;
  static constexpr float CrossSellingHUDDelay = 1.0f;
  static constexpr const char* ScreenName = "welcome_scene";

  // Scene data, set by the builder. The intro animator is the title's own animation; "Skip" jumps
  // it to its end.
  struct Parts {
    Tweener* introAnimator = nullptr;
    engine::GameObject* hudRoot = nullptr;
    Tweener* introTweener = nullptr;
    Tweener* playButtonTweener = nullptr;
    WelcomeSceneInfoBarView* infoBarView = nullptr;
    WelcomeSceneCrossPromoIconsView* crossPromoIconsView = nullptr;
    WelcomeSceneSocialButtons* socialButtons = nullptr;
  };
  void SetParts(const Parts& parts);

  void Initialize(std::shared_ptr<Model> model, SceneLoader* sceneLoader, WelcomeScenePopupManagerView* popupManagerView);
  bool HasGameCrashed() const { return _model == nullptr; }

  // Bound to the scene's buttons.
  void OnPlayClick();
  void OnTermsOfServiceClicked();
  void OnPrivacyPolicyClicked();
  void OnSkipAnimationClicked();

  bool IsIntroFinished() const { return _introStep == IntroStep::Done; }

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  enum class IntroStep { NotStarted, Waiting, IntroPlaying, PlayButtonPlaying, Delay, Done };

  void StartIntro();

  engine::ObjectRef<Tweener> _introAnimator;
  engine::ObjectRef<engine::GameObject> _hudRoot;
  engine::ObjectRef<Tweener> _introTweener;
  engine::ObjectRef<Tweener> _playButtonTweener;
  engine::ObjectRef<WelcomeSceneInfoBarView> _infoBarView;
  engine::ObjectRef<WelcomeSceneCrossPromoIconsView> _crossPromoIconsView;
  engine::ObjectRef<WelcomeSceneSocialButtons> _socialButtons;

  std::shared_ptr<Model> _model;
  SceneLoader* _sceneLoader = nullptr;
  engine::ObjectRef<WelcomeScenePopupManagerView> _popupManagerView;
  bool _hasClickedPlay = false;
  bool _skipAnimation = false;
  bool _pushedScreen = false;
  IntroStep _introStep = IntroStep::NotStarted;
  float _waitUntil = 0;
};

}  // namespace isle
