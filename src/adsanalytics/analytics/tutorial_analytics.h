// Analytics events of the tutorials' progress. Recorded (RecordedAnalytics) until the analytics
// services take them.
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
  // Counted nowhere: sent with delta and absolute value 0.
  static void TutorialQuit(TutorialType type, TutorialSequenceType sequenceType, std::int32_t tutorialNumber);
  static void SpeedupDuringTutorial();
};

}  // namespace isle
