// The loader of the "SplashKorvel" scene: the splash animation covers the change, with a bar.
#pragma once

#include "engine/core/object_ref.h"
#include "src/core/scene_loading/core/loader.h"

namespace isle {

class ProgressBarView;
class SplashScreenAnimationView;

class SplashScreenLoader : public Loader {
 public:
  void Initialize(SplashScreenAnimationView* splashScreenAnimationView, ProgressBarView* progressbar);

 protected:
  void OnStartIntro() override;
  engine::Routine DoIntroAnimation() override;
  void OnStartOutro() override;
  void SetProgress(float normalisedProgress) override;
  engine::Routine DoOutroAnimation() override;

 private:
  engine::ObjectRef<SplashScreenAnimationView> _splashScreenAnimationView;
  ProgressBarView* _progressbar = nullptr;
};

}  // namespace isle
