/*
 * Turns a stream of pointer, wheel, key and text events into the state of one frame. Push gives an
 * event to Apply, which either changes the state or refuses it; a refused event goes into
 * _waiting, and later events of the same pointer queue behind it. BeginFrame drops finished
 * touches and one-frame values, then pushes the queue again, so it has to run before the new
 * frame's events. The left mouse button drives touch 0 through the same Pointer methods that
 * fingers use.
 */
#include "engine/input/input_state.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {

namespace {
constexpr int kMouseFinger = 0;

bool IsMouse(InputEvent::Type type) {
  return type == InputEvent::Type::MouseMove || type == InputEvent::Type::MouseDown ||
         type == InputEvent::Type::MouseUp;
}

bool IsTouch(InputEvent::Type type) {
  return type == InputEvent::Type::TouchDown || type == InputEvent::Type::TouchMove ||
         type == InputEvent::Type::TouchUp;
}

bool ValidButton(int button) { return button >= 0 && button < InputState::kMouseButtons; }
}  // namespace

void InputState::BeginFrame() {
  // An ended touch stays in the list for the frame in which it ended, so readers see the Ended
  // phase once before it is erased here.
  std::erase_if(_touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  for (Touch& touch : _touches) {
    touch.phase = TouchPhase::Stationary;
    touch.deltaPosition = {};
  }
  std::fill(std::begin(_down), std::end(_down), false);
  std::fill(std::begin(_up), std::end(_up), false);
  _scroll = {};
  _inputString.clear();
  _keysDown.clear();
  _keysUp.clear();
  std::vector<InputEvent> waiting;
  // The queue is emptied before the replay because Push looks into _waiting: an event still listed
  // there would find itself and wait forever. Events refused again are appended in their old
  // order.
  waiting.swap(_waiting);
  for (const InputEvent& event : waiting) Push(event);
}

void InputState::Reset() { *this = InputState(); }

bool InputState::Waiting(const InputEvent& event) const {
  // Events of one pointer keep their order: once one waits, the later ones wait behind it.
  return std::any_of(_waiting.begin(), _waiting.end(), [&](const InputEvent& w) {
    return (IsMouse(event.type) && IsMouse(w.type)) || (IsTouch(event.type) && IsTouch(w.type) && w.id == event.id);
  });
}

void InputState::Push(const InputEvent& event) {
  // Waiting is asked first, so an event behind a queued one never reaches Apply, which would
  // change the state out of order.
  if (Waiting(event) || !Apply(event)) _waiting.push_back(event);
}

Touch* InputState::Find(int fingerId) {
  auto it = std::find_if(_touches.begin(), _touches.end(), [&](const Touch& t) { return t.fingerId == fingerId; });
  return it == _touches.end() ? nullptr : &*it;
}

std::optional<Touch> InputState::FindTouch(int fingerId) const {
  auto it = std::find_if(_touches.begin(), _touches.end(), [&](const Touch& t) { return t.fingerId == fingerId; });
  if (it == _touches.end()) return std::nullopt;
  return *it;
}

Touch InputState::GetTouch(int index) const {
  if (index < 0 || index >= touchCount()) {
    Log::ErrorFormat("GetTouch({0}): there are {1} touches", index, touchCount());
    return {};
  }
  return _touches[static_cast<size_t>(index)];
}

bool InputState::GetMouseButton(int button) const { return ValidButton(button) && _held[button]; }
bool InputState::GetMouseButtonDown(int button) const { return ValidButton(button) && _down[button]; }
bool InputState::GetMouseButtonUp(int button) const { return ValidButton(button) && _up[button]; }

void InputState::PointerDown(int fingerId, Vector2 position) {
  _touches.push_back({fingerId, position, {}, TouchPhase::Began});
}

void InputState::PointerMove(int fingerId, Vector2 position) {
  Touch* touch = Find(fingerId);
  if (touch == nullptr || touch->phase == TouchPhase::Ended || touch->phase == TouchPhase::Canceled) return;
  // A touch that began this frame keeps Began and a zero delta however far it moves; just its
  // position follows. Later moves within one frame add up: 10 to 30 to 50 gives a delta of 40.
  if (touch->phase != TouchPhase::Began) {
    touch->deltaPosition = touch->deltaPosition + (position - touch->position);
    if (!(position == touch->position)) touch->phase = TouchPhase::Moved;
  }
  touch->position = position;
}

void InputState::PointerUp(int fingerId, Vector2 position) {
  Touch* touch = Find(fingerId);
  if (touch == nullptr) return;
  touch->deltaPosition = touch->deltaPosition + (position - touch->position);
  touch->position = position;
  touch->phase = TouchPhase::Ended;
}

bool InputState::Apply(const InputEvent& event) {
  using Type = InputEvent::Type;
  // Set before the switch, so even a mouse event that then has to wait, or names an invalid
  // button, marks the mouse as present.
  if (IsMouse(event.type)) _mousePresent = true;
  switch (event.type) {
    case Type::MouseMove:
      _mousePosition = event.position;
      if (_held[0]) PointerMove(kMouseFinger, event.position);
      return true;
    case Type::MouseDown:
      if (!ValidButton(event.id)) return true;
      if (_up[event.id]) return false;  // released this frame already: the new press is next frame's
      if (_held[event.id]) return true;
      _mousePosition = event.position;
      _held[event.id] = _down[event.id] = true;
      if (event.id == 0) PointerDown(kMouseFinger, event.position);
      return true;
    case Type::MouseUp:
      if (!ValidButton(event.id) || !_held[event.id]) return true;
      // With press and release in one frame, the release waits: this frame reads down and held,
      // the next reads up.
      if (_down[event.id]) return false;  // pressed this frame: let the press be seen first
      _mousePosition = event.position;
      _held[event.id] = false;
      _up[event.id] = true;
      if (event.id == 0) PointerUp(kMouseFinger, event.position);
      return true;
    case Type::TouchDown: {
      if (event.id == kMouseFinger) return true;  // the mouse's
      const Touch* touch = Find(event.id);
      if (touch == nullptr) {
        PointerDown(event.id, event.position);
        return true;
      }
      // A second down for a finger that is still touching is swallowed by returning true.
      return touch->phase != TouchPhase::Ended;  // a finger lifted this frame lands again next frame
    }
    case Type::TouchMove:
      if (event.id != kMouseFinger) PointerMove(event.id, event.position);
      return true;
    case Type::TouchUp: {
      if (event.id == kMouseFinger) return true;
      const Touch* touch = Find(event.id);
      // Same rule as for the mouse: a finger that landed this frame is lifted in the next one. For
      // an unknown finger PointerUp does nothing.
      if (touch != nullptr && touch->phase == TouchPhase::Began) return false;
      PointerUp(event.id, event.position);
      return true;
    }
    case Type::Wheel:
      _scroll = _scroll + event.position;
      return true;
    case Type::KeyDown:
      // A repeated KeyDown for a held key inserts nothing, so GetKeyDown isn't raised again. Keys
      // never wait: down and up in one frame set both flags and leave the key not held.
      if (_keysHeld.insert(static_cast<int>(event.key)).second) _keysDown.insert(static_cast<int>(event.key));
      return true;
    case Type::KeyUp:
      if (_keysHeld.erase(static_cast<int>(event.key)) > 0) _keysUp.insert(static_cast<int>(event.key));
      return true;
    case Type::Text:
      _inputString += event.text;
      return true;
  }
  return true;
}

}  // namespace engine
