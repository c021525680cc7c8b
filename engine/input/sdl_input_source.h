// Input from SDL's event queue: mouse, fingers, wheel and keys, in screen pixels from the
// bottom-left of the window they arrived in. Also reports the window closing and its focus.
#pragma once

#include <cstdint>
#include <map>

#include "engine/base/event.h"
#include "engine/input/input_source.h"
#include "engine/input/key_code.h"

union SDL_Event;

namespace engine {

class SdlInputSource final : public IInputSource {
 public:
  SdlInputSource();
  ~SdlInputSource() override;
  SdlInputSource(const SdlInputSource&) = delete;
  SdlInputSource& operator=(const SdlInputSource&) = delete;

  void Poll(InputState& state) override;
  void SetTextInputActive(bool active) override;
  // Visible for tests: what one SDL event becomes.
  void Handle(const SDL_Event& event, InputState& state);

  static KeyCode ToKeyCode(std::int32_t sdlKey);

  Event<> QuitRequestedEvent;
  Event<bool> FocusChangedEvent;
  // True when the window is minimised (the application goes to the background), false when restored.
  Event<bool> MinimizedChangedEvent;

 private:
  int FingerFor(std::int64_t sdlFinger, bool add);

  std::map<std::int64_t, int> _fingers;  // SDL's finger ids to the game's, 1 and up
};

}  // namespace engine
