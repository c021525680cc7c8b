// An ordered list of tutorials that must be finished in order.
#pragma once

#include <cstdint>
#include <vector>

#include "src/tutorials/tutorial_type.h"

namespace isle {

class TutorialManager;

class TutorialSequence {
 public:
  TutorialSequence(const TutorialManager& tutorialManager, TutorialSequenceType sequenceType,
                   std::vector<isle::TutorialType> tutorialTypes);

  TutorialSequenceType SequenceType() const { return _sequenceType; }
  const std::vector<isle::TutorialType>& TutorialTypes() const { return _tutorialTypes; }
  bool Contains(isle::TutorialType type) const { return GetTutorialNumberInSequence(type) >= 0; }
  // The first of the list, or one whose every predecessor is finished.
  bool CanStartTutorial(isle::TutorialType type) const;
  // -1 when the type is not in the list.
  std::int32_t GetTutorialNumberInSequence(isle::TutorialType type) const;

 private:
  const TutorialManager& _tutorialManager;
  TutorialSequenceType _sequenceType;
  std::vector<isle::TutorialType> _tutorialTypes;
};

}  // namespace isle
