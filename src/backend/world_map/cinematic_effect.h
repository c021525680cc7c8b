// The full-screen cover drawn while the game switches what it shows (another island, an event
// island, a visited player): it fades in over the scene with a growing or shrinking background, may
// fly two airplanes across, shows an optional loading text, and fades out once the new view is
// ready. Its camera draws exactly while it shows. One per game scene.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/animation/animation_curve.h"
#include "engine/base/event.h"
#include "engine/core/routine.h"
#include "engine/render/sprite.h"
#include "src/foundations/geometry/singleton_component.h"
#include "src/services/localization/localized_string.h"

namespace engine {
class Camera;
class CanvasGroup;
class Image;
class Transform;
}  // namespace engine

namespace isle {

class LumoText;
class Tweener;

enum class FadeEffect : std::int32_t { Instant = 0, ScaleUp = 1, ScaleDown = 2 };
enum class TransitionEffect : std::int32_t { None = 0, AirplaneIn = 1, AirplaneOut = 2 };
enum class PlaneType : std::int32_t { None = 0, Event = 1, IslandVisiting = 2 };

struct PlaneSprites {
  engine::Sprite TopRight;
  engine::Sprite BottomLeft;
};

class CinematicEffect : public SingletonComponent<CinematicEffect> {
 public:
  static constexpr float FadeDurationInSeconds = 1.2f;
  static constexpr float MinScale = 3;
  static constexpr float LoadScale = 5;
  static constexpr float MaxScale = 7;

  struct SceneObjects {
    engine::Camera* camera = nullptr;
    engine::CanvasGroup* canvasGroup = nullptr;
    engine::Transform* background = nullptr;
    engine::AnimationCurve fadeCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    LumoText* loadingText = nullptr;
    engine::Image* topRightPlaneImage = nullptr;
    engine::Image* bottomLeftPlaneImage = nullptr;
    PlaneSprites eventPlaneSprites;
    PlaneSprites islandVisitingPlaneSprites;
    Tweener* inTransitionTweener = nullptr;
    Tweener* outTransitionTweener = nullptr;
  };
  // Starts hidden: transparent, its camera off.
  void SetSceneObjects(SceneObjects objects);

  // Routines for the caller to run and wait for (co_yield). The fade-in ends once the cover is
  // opaque and any airplane has landed; the fade-out once the cover is gone and its camera is off.
  engine::Routine FadeInEffectsRoutine(FadeEffect fadeEffect, TransitionEffect transitionEffect, PlaneType planeType,
                                       std::optional<LocalizedString> loadingText);
  engine::Routine FadeOutEffectsRoutine(FadeEffect fadeEffect);

  bool IsShowing() const;
  bool IsPlayingTransition() const;
  float Opacity() const;
  float BackgroundScale() const;

  engine::Event<> IsShowingChangedEvent;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void SetActivated(bool activated);
  void StopRunning();
  void SetOpacity(float opacity);
  void Apply(float t, float fromScale);
  void StartFade(engine::Routine routine);
  engine::Routine ShowRoutine(float fromScale);
  engine::Routine HideRoutine(float fromScale);
  engine::Routine WaitForTransitions();

  SceneObjects _sceneObjects;
  std::optional<engine::Routine> _fadeRoutine;
  std::uint64_t _fadeCount = 0;  // which fade is the latest
};

}  // namespace isle
