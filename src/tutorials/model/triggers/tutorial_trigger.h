// A trigger listens to one kind of change elsewhere in the game and, when it happens, asks the
// tutorial manager to look for a tutorial that can now begin. It never names a tutorial: the
// manager's search decides which, if any. The manager enables its triggers only while no tutorial runs.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "src/tutorials/tutorial_type.h"

namespace isle {

class TutorialManager;

class TutorialTrigger {
 public:
  // One event the trigger listens to: how to add its handler and take it away again.
  struct Source {
    std::function<engine::EventHandle(std::function<void()>)> add;
    std::function<void(engine::EventHandle)> remove;
  };
  template <class... Args>
  static Source On(engine::Event<Args...>& event) {
    return Source{[&event](std::function<void()> handler) {
                    return event.Add([handler = std::move(handler)](Args...) { handler(); });
                  },
                  [&event](engine::EventHandle handle) { event.Remove(handle); }};
  }

  // canTrigger may be empty: the trigger then always searches.
  TutorialTrigger(TutorialManager& tutorialManager, std::string_view name, std::vector<Source> sources,
                  std::function<bool()> canTrigger = {});
  ~TutorialTrigger();
  TutorialTrigger(const TutorialTrigger&) = delete;
  TutorialTrigger& operator=(const TutorialTrigger&) = delete;

  std::string_view Name() const { return _name; }
  bool IsEnabled() const { return _enabled; }
  void Enable();
  void Disable();
  void Release() { Disable(); }

 protected:
  bool CanTrigger() const { return !_canTrigger || _canTrigger(); }
  void TryStartTutorial();
  void TryStartTutorial(TutorialType type);

 private:
  TutorialManager& _tutorialManager;
  std::string_view _name;
  std::vector<Source> _sources;
  std::vector<engine::EventHandle> _handles;
  std::function<bool()> _canTrigger;
  bool _enabled = false;
};

}  // namespace isle
