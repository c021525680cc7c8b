// The splash screen's animation: an intro that fades the splash in, a loading state that holds it,
// and an outro that fades it out. Each clip is timed and reports its own end, so a splash that was
// started always finishes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/event.h"
#include "engine/core/component.h"

namespace isle {

class FadeGroup;

class SplashScreenAnimationView : public engine::Component {
 public:
  enum class State : std::int32_t { Intro = 0, Loading = 1, Outro = 2, Finished = 3 };

  static constexpr std::string_view StartState = "IntroAnimation";
  static constexpr std::string_view FadeState = "OutroAnimation";

  void Initialize(FadeGroup* splashGroup, float introSeconds, float outroSeconds);
  // A splash that only covers the town for a moment: the intro's end leads straight into the outro,
  // so the clip sequence itself reaches Finished.
  void SetOutroFollowsIntro(bool follows) { _outroFollowsIntro = follows; }

  State LoadingState() const { return _loadingState; }
  void SetLoadingState(State state);
  // The clip playing now, empty when none plays.
  const std::string& PlayingClip() const { return _playingClip; }

  void StartIntroAnimation();
  void StartOutroAnimation();
  // The ends of the intro and outro clips.
  void FinishedIntro();
  void FinishedOutro();

  void FireLoadingStateChangedEvent(State state) { LoadingStateChangedEvent.Fire(state); }
  engine::Event<State> LoadingStateChangedEvent;

 protected:
  void Update() override;

 private:
  void Play(std::string_view clip, float seconds);
  void ShowClipAt(float elapsed);

  FadeGroup* _splashGroup = nullptr;
  float _introSeconds = 0.6f;
  float _outroSeconds = 0.6f;
  State _loadingState = State::Intro;
  std::string _playingClip;
  float _clipSeconds = 0;
  float _clipElapsed = 0;
  bool _outroFollowsIntro = false;
};

}  // namespace isle
