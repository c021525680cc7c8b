/*
 * Reports tutorial progress by recording each call's arguments and then logging an event with a
 * common set of parameters. The event name alone separates a start, restart, finish, stop and
 * quit, while a reached step adds one more parameter. Nothing is counted or kept here: the delta
 * and total come from the caller, and the methods can be called in any order as far as this code
 * is concerned.
 */
#include "src/adsanalytics/analytics/tutorial_analytics.h"

#include "src/adsanalytics/analytics/analytics.h"
#include "src/adsanalytics/analytics/recorded_analytics.h"

namespace isle {

namespace {

// Builds the five parameters shared by the tutorial events, so a change here reaches all of them.
// Note that "sequence_number" holds the converted sequence type, not a counter, while
// "tutorial_number" is the plain number widened to 64 bits.
AnalyticsParameters GenerateTutorialParameters(TutorialType type, TutorialSequenceType sequenceType,
                                               std::int32_t tutorialNumber, std::int32_t delta,
                                               std::int32_t absValue) {
  return {{"type", ToAnalyticsValue(type)},
          {"sequence_number", ToAnalyticsValue(sequenceType)},
          {"tutorial_number", std::int64_t{tutorialNumber}},
          {"delta", std::int64_t{delta}},
          {"abs_value", std::int64_t{absValue}}};
}

}  // namespace

void TutorialAnalytics::TutorialStarted(TutorialType type, TutorialSequenceType sequenceType,
                                        std::int32_t tutorialNumber, std::int32_t delta, std::int32_t absValue) {
  RecordedAnalytics::Record("TutorialAnalytics.TutorialStarted", type, sequenceType, tutorialNumber, delta, absValue);
  // Firebase predefines the names "tutorial_begin" and "tutorial_complete", so renaming either
  // would turn it into a custom event there.
  Analytics::LogEvent("tutorial_begin", GenerateTutorialParameters(type, sequenceType, tutorialNumber, delta, absValue));
}

void TutorialAnalytics::TutorialRestarted(TutorialType type, TutorialSequenceType sequenceType,
                                          std::int32_t tutorialNumber, std::int32_t delta, std::int32_t absValue) {
  RecordedAnalytics::Record("TutorialAnalytics.TutorialRestarted", type, sequenceType, tutorialNumber, delta,
                            absValue);
  // A restart has its own name and does not also log "tutorial_begin", so starts and restarts stay
  // separate counts.
  Analytics::LogEvent("tutorial_restart",
                      GenerateTutorialParameters(type, sequenceType, tutorialNumber, delta, absValue));
}

void TutorialAnalytics::TutorialFinished(TutorialType type, TutorialSequenceType sequenceType,
                                         std::int32_t tutorialNumber, std::int32_t delta, std::int32_t absValue) {
  RecordedAnalytics::Record("TutorialAnalytics.TutorialFinished", type, sequenceType, tutorialNumber, delta, absValue);
  Analytics::LogEvent("tutorial_complete",
                      GenerateTutorialParameters(type, sequenceType, tutorialNumber, delta, absValue));
}

void TutorialAnalytics::TutorialStopped(TutorialType type, TutorialSequenceType sequenceType,
                                        std::int32_t tutorialNumber, std::int32_t delta, std::int32_t absValue) {
  RecordedAnalytics::Record("TutorialAnalytics.TutorialStopped", type, sequenceType, tutorialNumber, delta, absValue);
  Analytics::LogEvent("tutorial_stopped",
                      GenerateTutorialParameters(type, sequenceType, tutorialNumber, delta, absValue));
}

void TutorialAnalytics::TutorialStepReached(TutorialType type, TutorialSequenceType sequenceType,
                                            std::int32_t tutorialNumber, std::int32_t tutorialStep, std::int32_t delta,
                                            std::int32_t absValue) {
  // The step is recorded before the delta and total, but in the event it comes last, after the
  // shared parameters.
  RecordedAnalytics::Record("TutorialAnalytics.TutorialStepReached", type, sequenceType, tutorialNumber, tutorialStep,
                            delta, absValue);
  AnalyticsParameters parameters = GenerateTutorialParameters(type, sequenceType, tutorialNumber, delta, absValue);
  parameters.emplace_back("step", std::int64_t{tutorialStep});
  Analytics::LogEvent("tutorial_step_reached", parameters);
}

void TutorialAnalytics::TutorialQuit(TutorialType type, TutorialSequenceType sequenceType,
                                     std::int32_t tutorialNumber) {
  // The zeros go to both the record and the event, so a quit has the same shape as a start or a
  // finish.
  RecordedAnalytics::Record("TutorialAnalytics.TutorialQuit", type, sequenceType, tutorialNumber, 0, 0);
  Analytics::LogEvent("tutorial_quit", GenerateTutorialParameters(type, sequenceType, tutorialNumber, 0, 0));
}

// Passes straight on to the facade; unlike the methods above, it makes no record of its own here.
void TutorialAnalytics::SpeedupDuringTutorial() { Analytics::SpeedupDuringTutorial(); }

}  // namespace isle
