/*
 * Keeps one static device frame that the installed source fills, and hands the game an empty frame
 * instead while the system-screen count is above zero. The text-input wish is stored apart from
 * the source, so a source installed later is told the current setting.
 */
#include "engine/input/input.h"

#include "engine/input/input_source.h"

namespace engine {

namespace {
IInputSource* g_source = nullptr;
bool g_textInput = false;
int g_systemScreens = 0;
}

InputState& Input::deviceState() {
  static InputState state;
  return state;
}

InputState& Input::state() {
  // Never fed, so it stays a frame in which nothing is touched or pressed.
  static InputState empty;
  return g_systemScreens > 0 ? empty : deviceState();
}

void Input::PushSystemScreen() { ++g_systemScreens; }

void Input::PopSystemScreen() {
  if (g_systemScreens > 0) --g_systemScreens;
}

bool Input::systemScreenUp() { return g_systemScreens > 0; }

void Input::SetSource(IInputSource* source) {
  g_source = source;
  if (g_source != nullptr) g_source->SetTextInputActive(g_textInput);
}

void Input::StartTextInput() {
  g_textInput = true;
  if (g_source != nullptr) g_source->SetTextInputActive(true);
}

void Input::StopTextInput() {
  g_textInput = false;
  if (g_source != nullptr) g_source->SetTextInputActive(false);
}

bool Input::textInputActive() { return g_textInput; }
IInputSource* Input::source() { return g_source; }

void Input::Poll() {
  // The frame has to begin before the source pushes: BeginFrame clears presses, scroll and text,
  // so run afterwards it would wipe what just arrived.
  deviceState().BeginFrame();
  if (g_source != nullptr) g_source->Poll(deviceState());
}

void Input::Reset() {
  deviceState().Reset();
  g_systemScreens = 0;
  StopTextInput();
}

}  // namespace engine
