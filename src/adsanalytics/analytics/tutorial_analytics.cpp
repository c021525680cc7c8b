#include "src/adsanalytics/analytics/tutorial_analytics.h"

#include "src/adsanalytics/analytics/recorded_analytics.h"

namespace isle {

void TutorialAnalytics::TutorialStarted(TutorialType type, TutorialSequenceType sequenceType, std::int32_t tutorialNumber,
                            std::int32_t delta, std::int32_t absValue) {
  RecordedAnalytics::Record("TutorialAnalytics.TutorialStarted", type, sequenceType, tutorialNumber, delta, absValue);
}

void TutorialAnalytics::TutorialRestarted(TutorialType type, TutorialSequenceType sequenceType, std::int32_t tutorialNumber,
                            std::int32_t delta, std::int32_t absValue) {
  RecordedAnalytics::Record("TutorialAnalytics.TutorialRestarted", type, sequenceType, tutorialNumber, delta, absValue);
}

void TutorialAnalytics::TutorialFinished(TutorialType type, TutorialSequenceType sequenceType, std::int32_t tutorialNumber,
                            std::int32_t delta, std::int32_t absValue) {
  RecordedAnalytics::Record("TutorialAnalytics.TutorialFinished", type, sequenceType, tutorialNumber, delta, absValue);
}

void TutorialAnalytics::TutorialStopped(TutorialType type, TutorialSequenceType sequenceType, std::int32_t tutorialNumber,
                            std::int32_t delta, std::int32_t absValue) {
  RecordedAnalytics::Record("TutorialAnalytics.TutorialStopped", type, sequenceType, tutorialNumber, delta, absValue);
}

void TutorialAnalytics::TutorialStepReached(TutorialType type, TutorialSequenceType sequenceType,
                                            std::int32_t tutorialNumber, std::int32_t tutorialStep, std::int32_t delta,
                                            std::int32_t absValue) {
  RecordedAnalytics::Record("TutorialAnalytics.TutorialStepReached", type, sequenceType, tutorialNumber, tutorialStep,
                            delta, absValue);
}

void TutorialAnalytics::TutorialQuit(TutorialType type, TutorialSequenceType sequenceType, std::int32_t tutorialNumber) {
  RecordedAnalytics::Record("TutorialAnalytics.TutorialQuit", type, sequenceType, tutorialNumber, 0, 0);
}

void TutorialAnalytics::SpeedupDuringTutorial() { RecordedAnalytics::Record("Analytics.SpeedupDuringTutorial"); }

}  // namespace isle
