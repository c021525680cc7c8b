// The input of one frame: touches, mouse, wheel and keys, built from the events a source pushes.
// The mouse's left button is also touch 0. An event that would hide another one in the same frame
// (a press released before anyone saw it) waits for the next frame, so no tap is lost.
#pragma once

#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/input/key_code.h"
#include "engine/input/touch.h"

namespace engine {

struct InputEvent {
  enum class Type { MouseMove, MouseDown, MouseUp, TouchDown, TouchMove, TouchUp, Wheel, KeyDown, KeyUp, Text };
  Type type = Type::MouseMove;
  int id = 0;        // the mouse button (0 left, 1 right, 2 middle) or the finger
  Vector2 position;  // pixels from the bottom-left; for Wheel, the scroll amount
  KeyCode key = KeyCode::None;
  std::string text = {};  // for Text: what was typed, UTF-8
};

class InputState {
 public:
  static constexpr int kMouseButtons = 5;

  // Ends what ended last frame, clears this frame's presses and scroll, then replays waiting events.
  void BeginFrame();
  void Push(const InputEvent& event);
  void Reset();

  int touchCount() const { return static_cast<int>(_touches.size()); }
  // Out of range gives a default touch and a logged error.
  Touch GetTouch(int index) const;
  std::optional<Touch> FindTouch(int fingerId) const;

  Vector2 mousePosition() const { return _mousePosition; }
  bool GetMouseButton(int button) const;
  bool GetMouseButtonDown(int button) const;
  bool GetMouseButtonUp(int button) const;
  Vector2 mouseScrollDelta() const { return _scroll; }
  // Whether a mouse has sent anything yet; until then there is no pointer to hover with.
  bool mousePresent() const { return _mousePresent; }
  // The text typed this frame, UTF-8 (only while text input is on, see Input::StartTextInput).
  const std::string& inputString() const { return _inputString; }

  bool GetKey(KeyCode key) const { return _keysHeld.contains(static_cast<int>(key)); }
  bool GetKeyDown(KeyCode key) const { return _keysDown.contains(static_cast<int>(key)); }
  bool GetKeyUp(KeyCode key) const { return _keysUp.contains(static_cast<int>(key)); }

 private:
  // Returns false when the event has to wait for the next frame.
  bool Apply(const InputEvent& event);
  bool Waiting(const InputEvent& event) const;
  Touch* Find(int fingerId);
  void PointerDown(int fingerId, Vector2 position);
  void PointerMove(int fingerId, Vector2 position);
  void PointerUp(int fingerId, Vector2 position);

  std::vector<Touch> _touches;
  Vector2 _mousePosition;
  bool _held[kMouseButtons] = {};
  bool _down[kMouseButtons] = {};
  bool _up[kMouseButtons] = {};
  Vector2 _scroll;
  bool _mousePresent = false;
  std::string _inputString;
  std::unordered_set<int> _keysHeld;
  std::unordered_set<int> _keysDown;
  std::unordered_set<int> _keysUp;
  std::vector<InputEvent> _waiting;
};

}  // namespace engine
