/*
 * Turns animation events into sounds: OnAnimationEvent matches the function name, reads the
 * event's text as a Clip and passes it to one of the two trigger methods, which add the object's
 * volume settings. The active flag is tested in those two methods alone, so a SetActive event
 * still gets through while the trigger is off.
 */
#include "src/citylife/audio/animation_sfx_trigger.h"

#include "engine/core/log.h"
#include "src/citylife/audio/audio_manager.h"
#include "src/foundations/utilities/enum_by_name.h"

namespace isle {

void AnimationSfxTrigger::TriggerSfx(Clip clip) {
  if (_active) AudioManager::PlayClip(clip, _volumeScale, _delay);
}

void AnimationSfxTrigger::TriggerSfxWithoutMusic(Clip clip) {
  if (_active) AudioManager::PlayClipWithLowerMusicVolume(clip, _volumeScale, _musicVolumeScale);
}

void AnimationSfxTrigger::OnAnimationEvent(const engine::AnimationEvent& animationEvent) {
  const std::string& function = animationEvent.functionName;
  if (function == "SetActive") {
    SetActive(animationEvent.intParameter != 0);
    return;
  }
  if (function != "TriggerSfx" && function != "TriggerSfxWithoutMusic") return;  // for another receiver
  const std::optional<Clip> clip = EnumByName<Clip>(animationEvent.stringParameter);
  if (!clip) {
    engine::Log::Warning("Animation sound: no clip '" + animationEvent.stringParameter + "'.");
    return;
  }
  if (function == "TriggerSfx") {
    TriggerSfx(*clip);
  } else {
    TriggerSfxWithoutMusic(*clip);
  }
}

}  // namespace isle
