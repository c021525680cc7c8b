// The input the game reads during a frame. The loop calls Poll once a frame, before Update.
#pragma once

#include "engine/input/input_state.h"

namespace engine {

class IInputSource;

class Input {
 public:
  static int touchCount() { return state().touchCount(); }
  static Touch GetTouch(int index) { return state().GetTouch(index); }
  static Vector2 mousePosition() { return state().mousePosition(); }
  static bool GetMouseButton(int button) { return state().GetMouseButton(button); }
  static bool GetMouseButtonDown(int button) { return state().GetMouseButtonDown(button); }
  static bool GetMouseButtonUp(int button) { return state().GetMouseButtonUp(button); }
  static Vector2 mouseScrollDelta() { return state().mouseScrollDelta(); }
  static bool mousePresent() { return state().mousePresent(); }
  static const std::string& inputString() { return state().inputString(); }
  static bool GetKey(KeyCode key) { return state().GetKey(key); }
  static bool GetKeyDown(KeyCode key) { return state().GetKeyDown(key); }
  static bool GetKeyUp(KeyCode key) { return state().GetKeyUp(key); }

  // Not owned; null means no input arrives.
  static void SetSource(IInputSource* source);
  static IInputSource* source();
  // Text input is off until a text field asks for it; typed text then arrives in inputString.
  static void StartTextInput();
  static void StopTextInput();
  static bool textInputActive();
  static void Poll();
  // Forgets all state, for a fresh start (tests).
  static void Reset();

  // What the game reads this frame: the device's input, or an empty frame while a system screen is up.
  static InputState& state();

  // A system screen (a phone's own dialog over the game: consent, the store's sheet, a video ad) holds
  // the device's input while it is up, whatever scene is loaded: the game reads an empty frame, and only
  // the screen's own input module reads the device. Counted, so screens may stack.
  static void PushSystemScreen();
  static void PopSystemScreen();
  static bool systemScreenUp();
  // The device's input this frame, whoever holds it.
  static InputState& deviceState();
};

}  // namespace engine
