// Input from a script, for tests: presses, drags, releases, scrolls and keys at chosen frames.
// Frames count this source's polls, the first poll being frame 0. Pointer 0 is the mouse's left
// button (and so touch 0); other pointers are fingers with that id. Points are screen pixels from
// the bottom-left.
#pragma once

#include <map>
#include <string>

#include "engine/input/input_source.h"
#include "engine/input/input_state.h"

namespace engine {

class ScriptedInputSource final : public IInputSource {
 public:
  ScriptedInputSource& Press(int frame, Vector2 point, int pointer = 0);
  // Without a press, pointer 0 moves the mouse and hovers.
  ScriptedInputSource& Move(int frame, Vector2 point, int pointer = 0);
  ScriptedInputSource& Release(int frame, Vector2 point, int pointer = 0);
  // Presses at `frame`, moves in `steps` even steps on the frames after, releases on the next one.
  ScriptedInputSource& Drag(int frame, Vector2 from, Vector2 to, int steps, int pointer = 0);
  // The mouse's other buttons (1 right, 2 middle) at the point.
  ScriptedInputSource& PressButton(int frame, Vector2 point, int button);
  ScriptedInputSource& ReleaseButton(int frame, Vector2 point, int button);
  ScriptedInputSource& Scroll(int frame, Vector2 delta);
  ScriptedInputSource& KeyDown(int frame, KeyCode key);
  ScriptedInputSource& KeyUp(int frame, KeyCode key);
  // Down at `frame`, up on the next.
  ScriptedInputSource& KeyPress(int frame, KeyCode key);
  // Text typed at `frame`, UTF-8, as a text field receives it.
  ScriptedInputSource& TypeText(int frame, std::string text);

  void Poll(InputState& state) override;
  // The frame the next poll plays.
  int frame() const { return _frame; }
  bool finished() const { return _events.empty() || _events.rbegin()->first < _frame; }

 private:
  ScriptedInputSource& Add(int frame, InputEvent event);

  std::multimap<int, InputEvent> _events;  // equal frames keep the order they were added in
  int _frame = 0;
};

}  // namespace engine
