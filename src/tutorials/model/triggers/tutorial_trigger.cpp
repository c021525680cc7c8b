/*
 * Asks the tutorial manager to start a tutorial when one of its sources fires and its condition
 * holds, listening between Enable and Disable, both of which do nothing when repeated.
 */
#include "src/tutorials/model/triggers/tutorial_trigger.h"

#include <utility>

#include "src/tutorials/model/tutorial_manager.h"

namespace isle {

TutorialTrigger::TutorialTrigger(TutorialManager& tutorialManager, std::string_view name, std::vector<Source> sources,
                                 std::function<bool()> canTrigger)
    : _tutorialManager(tutorialManager), _name(name), _sources(std::move(sources)), _canTrigger(std::move(canTrigger)) {}

// The registered callbacks hold this object's address, so they must be removed before it goes.
TutorialTrigger::~TutorialTrigger() { Disable(); }

void TutorialTrigger::Enable() {
  if (_enabled) return;
  _enabled = true;
  for (const Source& source : _sources) _handles.push_back(source.add([this] { TryStartTutorial(); }));
}

void TutorialTrigger::Disable() {
  if (!_enabled) return;
  _enabled = false;
  // Handles were stored in source order, so equal positions belong together.
  for (std::size_t i = 0; i < _sources.size() && i < _handles.size(); ++i) _sources[i].remove(_handles[i]);
  _handles.clear();
}

void TutorialTrigger::TryStartTutorial() {
  if (CanTrigger()) _tutorialManager.TryStartTutorial();
}

void TutorialTrigger::TryStartTutorial(TutorialType type) {
  if (CanTrigger()) _tutorialManager.TryStartTutorial(type);
}

}  // namespace isle
