// A component that writes every lifecycle call it receives into a shared journal ("A.Awake"), and may
// run a test's action on any of them.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"

namespace engine::testing {

struct Journal {
  std::vector<std::string> entries;

  void Add(std::string entry) { entries.push_back(std::move(entry)); }
  // What was written since the last call.
  std::vector<std::string> Take() { return std::exchange(entries, {}); }
};

class Recorder : public Component {
 public:
  explicit Recorder(Journal& journal, std::string tag = {}) : _journal(journal), _tag(std::move(tag)) {}

  // Runs after the call was written down, with the call's name.
  std::function<void(const std::string& callback)> action;

  const std::string& tag() const { return _tag.empty() ? name() : _tag; }

 protected:
  void Awake() override { Record("Awake"); }
  void OnEnable() override { Record("OnEnable"); }
  void Start() override { Record("Start"); }
  void Update() override { Record("Update"); }
  void LateUpdate() override { Record("LateUpdate"); }
  void OnDisable() override { Record("OnDisable"); }
  void OnDestroy() override { Record("OnDestroy"); }
  void OnApplicationPause(bool paused) override { Record(paused ? "Pause(true)" : "Pause(false)"); }
  void OnApplicationFocus(bool focused) override { Record(focused ? "Focus(true)" : "Focus(false)"); }
  void OnApplicationQuit() override { Record("Quit"); }

 private:
  void Record(const std::string& callback) {
    _journal.Add(tag() + "." + callback);
    if (action) action(callback);
  }

  Journal& _journal;
  std::string _tag;
};

}  // namespace engine::testing
