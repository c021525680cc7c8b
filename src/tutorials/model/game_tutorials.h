// The game's tutorials, in the order the manager looks for one to start.
#pragma once

#include <memory>
#include <vector>

#include "src/tutorials/model/tutorial_manager.h"

namespace isle {

// The nine of the first session, in their sequence's order.
std::vector<std::unique_ptr<ITutorial>> MakeFirstSessionTutorials(TutorialManager& manager,
                                                                  const TutorialManager::GetTutorialStorage& storage,
                                                                  const TutorialDependencies& dependencies);
std::vector<std::unique_ptr<ITutorial>> MakeGameTutorials(TutorialManager& manager,
                                                          const TutorialManager::GetTutorialStorage& storage,
                                                          const TutorialDependencies& dependencies);

}  // namespace isle
