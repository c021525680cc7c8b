// Analytics events of the tutorials' progress, sent through the game's analytics facade (and
// recorded, RecordedAnalytics). The game statistics count them and call these with the new totals.
#pragma once

#include <cstdint>

#include "src/tutorials/tutorial_type.h"

namespace isle {

class TutorialAnalytics {
 public:
  static void TutorialStarted(TutorialType type, TutorialSequenceType sequenceType, std::int32_t tutorialNumber,
                              std::int32_t delta, std::int32_t absValue);
  static void TutorialRestarted(TutorialType type, TutorialSequenceType sequenceType, std::int32_t tutorialNumber,
                                std::int32_t delta, std::int32_t absValue);
  static void TutorialFinished(TutorialType type, TutorialSequenceType sequenceType, std::int32_t tutorialNumber,
                               std::int32_t delta, std::int32_t absValue);
  static void TutorialStopped(TutorialType type, TutorialSequenceType sequenceType, std::int32_t tutorialNumber,
                              std::int32_t delta, std::int32_t absValue);
  static void TutorialStepReached(TutorialType type, TutorialSequenceType sequenceType, std::int32_t tutorialNumber,
                                  std::int32_t tutorialStep, std::int32_t delta, std::int32_t absValue);
  // The player quit the tutorial: counted by no one, so delta and total are 0.
  static void TutorialQuit(TutorialType type, TutorialSequenceType sequenceType, std::int32_t tutorialNumber);
  static void SpeedupDuringTutorial();
};

}  // namespace isle
