// Says in the log, once a run, when the first frame of a town a player can touch was drawn: the
// loading screen gone and the island shown. Real runs are timed by it.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "engine/core/routine.h"
#include "src/grid/island/view/islands_manager_view.h"

namespace isle {

class IslandsManagerView;

class FirstTownFrameLog : public engine::Component {
 public:
  void Initialize(IslandsManagerView* islandsManagerView) { _islandsManagerView = islandsManagerView; }

  // The line, for seconds since the start.
  static std::string Line(double seconds);

 protected:
  void Start() override;

 private:
  engine::Routine WaitForTheTown();

  engine::ObjectRef<IslandsManagerView> _islandsManagerView;
};

}  // namespace isle
