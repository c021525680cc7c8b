/*
 * Drains SDL's event queue and turns each event of interest into an InputEvent pushed to the
 * InputState, or into one of the source's own notifications. Poll hands every event to Handle,
 * which converts positions through the window's pixel size, maps buttons and keys to the engine's
 * numbers, and drops what has no counterpart. The finger map is the only state kept between
 * events: a finger gets its id when it goes down and gives it back when it lifts.
 */
#include "engine/input/sdl_input_source.h"

#include <SDL.h>

#include "engine/input/input_state.h"

namespace engine {

namespace {
// Window points to pixels from the bottom-left, so high-DPI windows report real pixels.
bool WindowPixels(Uint32 windowId, int* width, int* height, float* scale) {
  // An event without a window id falls back to the window under the mouse, then to the one with
  // keyboard focus. With none of them there is no size to convert with, and the caller drops the
  // event.
  SDL_Window* window = windowId != 0 ? SDL_GetWindowFromID(windowId) : SDL_GetMouseFocus();
  if (window == nullptr) window = SDL_GetKeyboardFocus();
  if (window == nullptr) return false;
  int points = 0;
  SDL_GetWindowSize(window, &points, nullptr);
  SDL_GetWindowSizeInPixels(window, width, height);
  *scale = points > 0 ? static_cast<float>(*width) / static_cast<float>(points) : 1.0f;
  // A window without area reports failure, so positions are not computed from an empty size.
  return *width > 0 && *height > 0;
}

// SDL counts y down from the top in window points. In a window 1200 pixels high at scale 2, a y of
// 100 becomes 1200 - 200 = 1000. The point is left untouched on failure.
bool MousePoint(Uint32 windowId, int x, int y, Vector2* point) {
  int width = 0, height = 0;
  float scale = 1;
  if (!WindowPixels(windowId, &width, &height, &scale)) return false;
  *point = {static_cast<float>(x) * scale, static_cast<float>(height) - static_cast<float>(y) * scale};
  return true;
}

// Buttons outside these five give -1, which Handle takes as a sign to ignore the event.
int MouseButton(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    case SDL_BUTTON_X1: return 3;
    case SDL_BUTTON_X2: return 4;
    default: return -1;
  }
}
}  // namespace

SdlInputSource::SdlInputSource() {
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");  // the mouse becomes touch 0 here, not in SDL
  SDL_InitSubSystem(SDL_INIT_EVENTS);
  // SDL starts with text input on; it stays off until a text field asks for it.
  SetTextInputActive(false);
}

void SdlInputSource::SetTextInputActive(bool active) {
  // Text input belongs to SDL's video subsystem. Without it the call changes nothing, and the wish
  // is not remembered for later.
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
  if (active) {
    SDL_StartTextInput();
  } else {
    SDL_StopTextInput();
  }
}

// Pairs with the init in the constructor. SDL counts these calls, so other users of the events
// subsystem keep it running.
SdlInputSource::~SdlInputSource() { SDL_QuitSubSystem(SDL_INIT_EVENTS); }

void SdlInputSource::Poll(InputState& state) {
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) Handle(event, state);
}

// Finds the small id of an SDL finger, or with `add` gives it the lowest free one. Returns -1 for
// an unknown finger when not adding.
int SdlInputSource::FingerFor(std::int64_t sdlFinger, bool add) {
  auto it = _fingers.find(sdlFinger);
  if (it != _fingers.end()) return it->second;
  if (!add) return -1;
  int id = 1;
  // The map is ordered by SDL's ids, not by ours, so one pass can miss a clash. With used ids met
  // in the order 2, 1, the first pass moves id from 1 to 2, the second finds 2 taken and moves to
  // 3, and the third confirms 3.
  for (bool taken = true; taken; ) {
    taken = false;
    for (const auto& [_, used] : _fingers) {
      if (used == id) {
        ++id;
        taken = true;
      }
    }
  }
  _fingers.emplace(sdlFinger, id);
  return id;
}

void SdlInputSource::Handle(const SDL_Event& event, InputState& state) {
  using Type = InputEvent::Type;
  Vector2 point;
  switch (event.type) {
    case SDL_QUIT:
      // Notifications fire right here, during the poll, and leave nothing in the InputState.
      QuitRequestedEvent.Fire();
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) FocusChangedEvent.Fire(true);
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) FocusChangedEvent.Fire(false);
      if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) MinimizedChangedEvent.Fire(true);
      if (event.window.event == SDL_WINDOWEVENT_RESTORED) MinimizedChangedEvent.Fire(false);
      break;
    case SDL_MOUSEMOTION:
      // SDL also synthesises mouse events from touches. They are skipped because the finger events
      // already report them, and one tap would otherwise count twice.
      if (event.motion.which != SDL_TOUCH_MOUSEID && MousePoint(event.motion.windowID, event.motion.x, event.motion.y, &point)) {
        state.Push({Type::MouseMove, 0, point, KeyCode::None});
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const int button = MouseButton(event.button.button);
      if (event.button.which != SDL_TOUCH_MOUSEID && button >= 0 &&
          MousePoint(event.button.windowID, event.button.x, event.button.y, &point)) {
        state.Push({event.type == SDL_MOUSEBUTTONDOWN ? Type::MouseDown : Type::MouseUp, button, point, KeyCode::None});
      }
      break;
    }
    case SDL_MOUSEWHEEL:
      if (event.wheel.which != SDL_TOUCH_MOUSEID) {
        // A flipped wheel reports its amounts negated, so the sign is turned back and scrolling
        // keeps one direction.
        const float sign = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        state.Push({Type::Wheel, 0, {event.wheel.preciseX * sign, event.wheel.preciseY * sign}, KeyCode::None});
      }
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      int width = 0, height = 0;
      float scale = 1;
      if (!WindowPixels(event.tfinger.windowID, &width, &height, &scale)) break;
      // Finger positions are fractions of the window with y from the top: y 0.25 in a height of
      // 1200 pixels becomes 900.
      point = {event.tfinger.x * static_cast<float>(width), (1 - event.tfinger.y) * static_cast<float>(height)};
      // Only a finger going down may claim an id; a motion or lift with no known start is dropped.
      const int finger = FingerFor(event.tfinger.fingerId, event.type == SDL_FINGERDOWN);
      if (finger < 0) break;
      const Type type = event.type == SDL_FINGERDOWN ? Type::TouchDown
                        : event.type == SDL_FINGERUP ? Type::TouchUp
                                                     : Type::TouchMove;
      state.Push({type, finger, point, KeyCode::None});
      // Erased after the lookup and push, so the lift still carries the finger's id and the next
      // finger down can reuse it.
      if (event.type == SDL_FINGERUP) _fingers.erase(event.tfinger.fingerId);
      break;
    }
    case SDL_TEXTINPUT:
      state.Push({Type::Text, 0, {}, KeyCode::None, event.text.text});
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // Auto-repeat is dropped, so holding a key gives a single KeyDown.
      if (event.key.repeat != 0) break;
      const KeyCode key = ToKeyCode(event.key.keysym.sym);
      if (key == KeyCode::None) break;
      state.Push({event.type == SDL_KEYDOWN ? Type::KeyDown : Type::KeyUp, 0, {}, key});
      break;
    }
    default:
      break;
  }
}

// Letters and digits pass straight through because SDL's codes for them are the same ASCII values
// that KeyCode uses.
KeyCode SdlInputSource::ToKeyCode(std::int32_t sdlKey) {
  if (sdlKey >= SDLK_a && sdlKey <= SDLK_z) return static_cast<KeyCode>(sdlKey);
  if (sdlKey >= SDLK_0 && sdlKey <= SDLK_9) return static_cast<KeyCode>(sdlKey);
  if (sdlKey >= SDLK_F1 && sdlKey <= SDLK_F12) {
    // Both enums number F1 to F12 without gaps, so the offset carries over: F5 is 4 past F1,
    // giving 282 + 4 = 286.
    return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (sdlKey - SDLK_F1));
  }
  switch (sdlKey) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return KeyCode::Escape;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return KeyCode::Return;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_PLUS:
    // SDL's key symbol ignores Shift, so on layouts where plus is Shift and equals, the press
    // arrives as equals.
    case SDLK_EQUALS:
    case SDLK_KP_PLUS: return KeyCode::Plus;
    case SDLK_MINUS:
    case SDLK_KP_MINUS: return KeyCode::Minus;
    case SDLK_DELETE: return KeyCode::Delete;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_HOME: return KeyCode::Home;
    case SDLK_END: return KeyCode::End;
    case SDLK_PAGEUP: return KeyCode::PageUp;
    case SDLK_PAGEDOWN: return KeyCode::PageDown;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_RSHIFT: return KeyCode::RightShift;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    case SDLK_RCTRL: return KeyCode::RightControl;
    case SDLK_LALT: return KeyCode::LeftAlt;
    case SDLK_RALT: return KeyCode::RightAlt;
    // The desktop's super keys are the keyboard's windows keys.
    case SDLK_LGUI: return KeyCode::LeftWindows;
    case SDLK_RGUI: return KeyCode::RightWindows;
    case SDLK_MODE: return KeyCode::AltGr;
    default: return KeyCode::None;
  }
}

}  // namespace engine
