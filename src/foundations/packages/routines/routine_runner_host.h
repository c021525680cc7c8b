// The scene component that steps a package runner's routines. Its object survives scene loads.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "src/foundations/packages/routines/i_routine_runner.h"

namespace isle::Routines {

class RoutineRunnerHost : public engine::Component {
 public:
  RoutineRunnerHost();
  ~RoutineRunnerHost() override;

  // Outlives the component, and then reports it destroyed instead of reaching it.
  std::shared_ptr<IRoutineRunner> Runner() const;

 protected:
  void OnDestroy() override;

 private:
  class Link;
  std::shared_ptr<Link> _link;
};

}  // namespace isle::Routines
