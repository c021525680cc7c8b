/*
 * Builds a script of input events in a multimap keyed by frame, then replays it into an
 * InputState. The builder methods all end in Add and return the source itself, so a script reads
 * as one chain. Poll pushes the events of the current frame and then advances the counter, so an
 * event has to be added before the poll that plays its frame.
 */
#include "engine/input/scripted_input_source.h"

#include <algorithm>

namespace engine {

using Type = InputEvent::Type;

ScriptedInputSource& ScriptedInputSource::Add(int frame, InputEvent event) {
  _events.emplace(frame, event);
  return *this;
}

ScriptedInputSource& ScriptedInputSource::Press(int frame, Vector2 point, int pointer) {
  // The same event field holds the mouse button here and the finger id below, so pointer 0 becomes
  // button 0.
  if (pointer == 0) return Add(frame, {Type::MouseDown, 0, point, KeyCode::None});
  return Add(frame, {Type::TouchDown, pointer, point, KeyCode::None});
}

ScriptedInputSource& ScriptedInputSource::Move(int frame, Vector2 point, int pointer) {
  if (pointer == 0) return Add(frame, {Type::MouseMove, 0, point, KeyCode::None});
  return Add(frame, {Type::TouchMove, pointer, point, KeyCode::None});
}

ScriptedInputSource& ScriptedInputSource::Release(int frame, Vector2 point, int pointer) {
  if (pointer == 0) return Add(frame, {Type::MouseUp, 0, point, KeyCode::None});
  return Add(frame, {Type::TouchUp, pointer, point, KeyCode::None});
}

// With frame 10 and steps 4, the press is on 10, the moves on 11 to 14 at t 0.25, 0.5, 0.75 and 1,
// and the release on 15.
ScriptedInputSource& ScriptedInputSource::Drag(int frame, Vector2 from, Vector2 to, int steps, int pointer) {
  // Zero or negative steps become one, which avoids a division by zero and still gives one move.
  steps = std::max(steps, 1);
  Press(frame, from, pointer);
  for (int i = 1; i <= steps; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    Move(frame + i, from + (to - from) * t, pointer);
  }
  return Release(frame + steps + 1, to, pointer);
}

ScriptedInputSource& ScriptedInputSource::PressButton(int frame, Vector2 point, int button) {
  return Add(frame, {Type::MouseDown, button, point, KeyCode::None});
}

ScriptedInputSource& ScriptedInputSource::ReleaseButton(int frame, Vector2 point, int button) {
  return Add(frame, {Type::MouseUp, button, point, KeyCode::None});
}

ScriptedInputSource& ScriptedInputSource::Scroll(int frame, Vector2 delta) {
  return Add(frame, {Type::Wheel, 0, delta, KeyCode::None});
}

ScriptedInputSource& ScriptedInputSource::KeyDown(int frame, KeyCode key) {
  return Add(frame, {Type::KeyDown, 0, {}, key});
}

ScriptedInputSource& ScriptedInputSource::KeyUp(int frame, KeyCode key) { return Add(frame, {Type::KeyUp, 0, {}, key}); }

ScriptedInputSource& ScriptedInputSource::KeyPress(int frame, KeyCode key) {
  KeyDown(frame, key);
  return KeyUp(frame + 1, key);
}

ScriptedInputSource& ScriptedInputSource::TypeText(int frame, std::string text) {
  return Add(frame, {Type::Text, 0, {}, KeyCode::None, std::move(text)});
}

void ScriptedInputSource::Poll(InputState& state) {
  // Only an exact frame matches, so an event added for a frame already polled stays unplayed.
  auto [begin, end] = _events.equal_range(_frame);
  for (auto it = begin; it != end; ++it) state.Push(it->second);
  ++_frame;
}

}  // namespace engine
