/*
 * Remembers at the press whether the control was interactable and plays the sound at the click
 * that follows. A control that becomes disabled between the two still sounds, for instance a
 * button that turns itself off when used.
 */
#include "src/citylife/audio/click_audio.h"

#include "engine/ui/selectable.h"
#include "src/citylife/audio/audio_manager.h"

namespace isle {

void ClickAudio::SetSelectable(engine::Selectable* selectable) { _selectable = selectable; }

void ClickAudio::OnPointerDown(engine::PointerEventData&) {
  const engine::Selectable* selectable = _selectable.get();
  _shouldPlayAudio = selectable != nullptr && selectable->interactable();
}

void ClickAudio::OnPointerClick(engine::PointerEventData&) {
  // None and undeclared values are stopped here, so Clip::None is not sent to the manager.
  const bool playable = _clip == ClickClip::Button || _clip == ClickClip::Toggle || _clip == ClickClip::Frame;
  if (playable && _shouldPlayAudio) AudioManager::PlayClip(ToClip(_clip), 1, 0);
}

Clip ClickAudio::ToClip(ClickClip clip) {
  switch (clip) {
    case ClickClip::Button:
      return Clip::Click_Button;
    case ClickClip::Toggle:
      return Clip::Click_Toggle;
    case ClickClip::Frame:
      return Clip::Click_Frame;
    case ClickClip::None:
      break;
  }
  return Clip::None;
}

}  // namespace isle
