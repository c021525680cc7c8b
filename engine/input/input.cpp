#include "engine/input/input.h"

#include "engine/input/input_source.h"

namespace engine {

namespace {
IInputSource* g_source = nullptr;
bool g_textInput = false;
}

InputState& Input::state() {
  static InputState state;
  return state;
}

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
  state().BeginFrame();
  if (g_source != nullptr) g_source->Poll(state());
}

void Input::Reset() {
  state().Reset();
  StopTextInput();
}

}  // namespace engine
