// Sounds that animations fire: a clip's events call TriggerSfx or TriggerSfxWithoutMusic with the
// clip's name as their text, and SetActive with 1 or 0.
#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/core/component.h"
#include "src/citylife/audio/clip.h"

namespace isle {

class AnimationSfxTrigger : public engine::Component, public engine::IAnimationEventReceiver {
 public:
  // Scene data, set per object.
  void SetDelay(float delay) { _delay = delay; }
  void SetVolumeScale(float volumeScale) { _volumeScale = volumeScale; }
  void SetMusicVolumeScale(float musicVolumeScale) { _musicVolumeScale = musicVolumeScale; }

  void SetActive(bool active) { _active = active; }
  void TriggerSfx(Clip clip);
  void TriggerSfxWithoutMusic(Clip clip);

  // An event naming no known function or clip is logged and ignored.
  void OnAnimationEvent(const engine::AnimationEvent& animationEvent) override;

 private:
  float _delay = 0;
  float _volumeScale = 1;
  float _musicVolumeScale = 0.2f;
  bool _active = true;
};

}  // namespace isle
