// A road tutorial that talks the player through its steps: it begins with its welcome text and
// remembers, for this run only, which texts the player has tapped away, so that begun again its
// texts start over.
#pragma once

#include <set>

#include "src/tutorials/model/kinds/road_tutorial.h"

namespace isle {

template <class TProperties, class TState, class TData>
class TaughtRoadTutorial : public RoadTutorial<TProperties, TState, TData> {
  using Base = RoadTutorial<TProperties, TState, TData>;

 public:
  void Begin() override {
    Base::Begin();
    if (this->IsRunning()) this->SetCurrentState(TState::WelcomeText);
  }

 protected:
  using Base::Base;

  void Deinitialize() override {
    _dismissedTextStates.clear();
    Base::Deinitialize();
  }
  // The current state's text was tapped away.
  TState MarkDismissed() {
    const TState state = this->CurrentState();
    _dismissedTextStates.insert(state);
    return state;
  }
  bool WasDismissed(TState state) const { return _dismissedTextStates.contains(state); }

 private:
  std::set<TState> _dismissedTextStates;
};

}  // namespace isle
