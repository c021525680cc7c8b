// The component that runs a RoutineRunner's routines, on an object of its own that survives scene
// loads. The runner talks to it through Runner(), which stays safe to hold after the engine has
// destroyed the component (at shutdown, say): it then reports itself destroyed and does nothing.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "src/foundations/scheduling/i_routine_runner.h"

namespace isle {

class RoutineRunnerHost : public engine::Component {
 public:
  RoutineRunnerHost();
  ~RoutineRunnerHost() override;

  const std::shared_ptr<IRoutineRunner>& Runner() const { return _runner; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  class Link;

  std::shared_ptr<IRoutineRunner> _runner;
  Link* _link;
};

}  // namespace isle
