/*
 * Tells whether a tutorial's turn in its list has come, by asking the manager on each call; no
 * progress is kept here.
 */
#include "src/tutorials/model/tutorial_sequence.h"

#include <algorithm>
#include <utility>

#include "src/tutorials/model/tutorial_manager.h"

namespace isle {

TutorialSequence::TutorialSequence(const TutorialManager& tutorialManager, TutorialSequenceType sequenceType,
                                   std::vector<isle::TutorialType> tutorialTypes)
    : _tutorialManager(tutorialManager), _sequenceType(sequenceType), _tutorialTypes(std::move(tutorialTypes)) {}

// In a list {A, B, C}, C has number 2, so A and B must both be finished. Whether C itself is
// finished is not asked.
bool TutorialSequence::CanStartTutorial(isle::TutorialType type) const {
  const std::int32_t number = GetTutorialNumberInSequence(type);
  // Without this check, -1 would skip the loop and a tutorial outside the list could start.
  if (number < 0) return false;
  for (std::int32_t i = 0; i < number; ++i) {
    if (!_tutorialManager.IsTutorialFinished(_tutorialTypes[static_cast<std::size_t>(i)])) return false;
  }
  return true;
}

// Counted from 0; a type listed twice gets its first place.
std::int32_t TutorialSequence::GetTutorialNumberInSequence(isle::TutorialType type) const {
  const auto found = std::find(_tutorialTypes.begin(), _tutorialTypes.end(), type);
  return found == _tutorialTypes.end() ? -1 : static_cast<std::int32_t>(found - _tutorialTypes.begin());
}

}  // namespace isle
