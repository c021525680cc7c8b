// The game's tutorial triggers, in the manager's order. A trigger whose source the game does not
// have is left out.
#pragma once

#include <memory>
#include <vector>

#include "src/tutorials/model/triggers/tutorial_trigger.h"
#include "src/tutorials/model/tutorial_dependencies.h"

namespace isle {

std::vector<std::unique_ptr<TutorialTrigger>> MakeTutorialTriggers(TutorialManager& manager,
                                                                   const TutorialDependencies& dependencies);

}  // namespace isle
