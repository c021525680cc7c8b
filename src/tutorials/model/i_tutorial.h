// What the tutorial manager and the views know of a tutorial: the manager drives it through
// ITutorial, a view follows its steps through IStateTutorial.
#pragma once

#include <cstdint>

#include "engine/base/event.h"
#include "src/tutorials/tutorial_type.h"

namespace isle {

class ITutorial {
 public:
  virtual ~ITutorial() = default;

  virtual isle::TutorialType TutorialType() const = 0;
  virtual TutorialSequenceType SequenceType() const = 0;
  // The position in its sequence, from 0.
  virtual std::int32_t TutorialNumber() const = 0;
  virtual bool IsEnabled() const = 0;
  virtual bool CanBegin() const = 0;
  virtual bool ShouldBeSkipped() const = 0;
  virtual bool CanQuit() const = 0;
  virtual bool IsCompleted() const = 0;
  virtual void Release() = 0;
  virtual void Begin() = 0;
  virtual void Skip() = 0;
  virtual void Quit() = 0;
};

template <class TState>
class IStateTutorial {
 public:
  virtual ~IStateTutorial() = default;

  // Raised on every state set, also when it is the same state again.
  engine::Event<TState> StateChangedEvent;
  virtual TState CurrentState() const = 0;
};

}  // namespace isle
