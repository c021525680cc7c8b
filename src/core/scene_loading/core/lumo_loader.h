// The loader of the "Loading" scene: it fades through an overlay into a loading screen with a bar,
// and fades the screen away over the new scene at the end. It keeps the game saving while the
// screen is shown.
#pragma once

#include <functional>

#include "src/core/scene_loading/core/loader.h"

namespace isle {

class AutoSaver;
class FadeGroup;
class ProgressBarView;

class LumoLoader : public Loader {
 public:
  using Curve = std::function<float(float)>;

  // Eases in and out from (0, 0) to (1, 1); outside 0 to 1 it holds the end values.
  static float EaseInOut(float t);

  void Initialize(FadeGroup* canvasGroup, FadeGroup* crossFadeGroup, ProgressBarView* loadingBar,
                  AutoSaver* autoSaver = nullptr);
  void SetFade(float fadeDuration, Curve fadeCurve);

 protected:
  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  engine::Routine DoIntroAnimation() override;
  void SetProgress(float normalisedProgress) override;
  engine::Routine DoOutroAnimation() override;

 private:
  FadeGroup* _canvasGroup = nullptr;
  FadeGroup* _crossFadeGroup = nullptr;
  ProgressBarView* _loadingBar = nullptr;
  AutoSaver* _autoSaver = nullptr;
  float _fadeDuration = 0.5f;
  Curve _fadeCurve = &LumoLoader::EaseInOut;
};

}  // namespace isle
