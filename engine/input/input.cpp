#include "engine/input/input.h"

#include "engine/input/input_source.h"

namespace engine {

namespace {
IInputSource* g_source = nullptr;
}

InputState& Input::state() {
  static InputState state;
  return state;
}

void Input::SetSource(IInputSource* source) { g_source = source; }
IInputSource* Input::source() { return g_source; }

void Input::Poll() {
  state().BeginFrame();
  if (g_source != nullptr) g_source->Poll(state());
}

void Input::Reset() { state().Reset(); }

}  // namespace engine
