#include "src/tutorials/model/game_tutorials.h"

#include "src/tutorials/model/i_tutorial.h"

namespace isle {

std::vector<std::unique_ptr<ITutorial>> MakeGameTutorials(TutorialManager& /*manager*/,
                                                          const TutorialManager::GetTutorialStorage& /*storage*/,
                                                          const TutorialDependencies& /*dependencies*/) {
  std::vector<std::unique_ptr<ITutorial>> tutorials;
  return tutorials;
}

}  // namespace isle
