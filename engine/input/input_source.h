// Where input comes from: SDL's events for a player, a script for tests.
#pragma once

namespace engine {

class InputState;

class IInputSource {
 public:
  virtual ~IInputSource() = default;
  // Pushes the events that arrived since the previous poll.
  virtual void Poll(InputState& state) = 0;
  // Turns typed text (with the platform's composition and on-screen keyboard) on or off.
  virtual void SetTextInputActive(bool /*active*/) {}
};

}  // namespace engine
