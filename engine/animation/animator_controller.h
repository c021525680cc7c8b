// The state machine an Animator runs: parameters, states (each plays a clip at a speed) and the
// transitions between them, with their conditions and exit times. Data in
// data/animations/controllers/*.json, shared by every animator that uses it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class AnimationClip;

enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };

struct AnimatorControllerParameter {
  std::string name;
  int nameHash = 0;
  AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
  float defaultFloat = 0;
  int defaultInt = 0;
  bool defaultBool = false;
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
  int parameter = -1;  // index into the controller's parameters
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  float threshold = 0;
};

struct AnimatorState {
  std::string name;
  int nameHash = 0;
  std::shared_ptr<const AnimationClip> motion;  // may be null: an empty state
  float speed = 1;
  int speedParameter = -1;  // a float parameter that multiplies the speed, or -1
};

struct AnimatorStateTransition {
  static constexpr int kAnyState = -1;
  int from = kAnyState;  // a state index, or any state
  int to = 0;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  // Normalised time of the source state; below 1 it recurs on every loop of a looping state.
  float exitTime = 1;
  float offset = 0;  // normalised time the destination starts at
  bool canTransitionToSelf = false;
};

// Finds a clip by name; null when there is none.
using ClipLoader = std::function<std::shared_ptr<const AnimationClip>(std::string_view name)>;

class AnimatorController {
 public:
  std::string name;
  std::vector<AnimatorControllerParameter> parameters;
  std::vector<AnimatorState> states;
  std::vector<AnimatorStateTransition> transitions;  // any-state ones are tried first, then in order
  int defaultState = 0;

  int FindParameter(int nameHash) const;
  int FindState(int nameHash) const;

  // {"name", "parameters": [{"name", "type": "Float"|"Int"|"Bool"|"Trigger", "default"?}],
  //  "defaultState"?, "states": [{"name", "clip"?, "speed"?, "speedParameter"?}],
  //  "transitions": [{"from": state or "Any", "to", "conditions"?: [{"parameter", "mode": "If"|
  //  "IfNot"|"Greater"|"Less"|"Equals"|"NotEqual", "threshold"?}], "hasExitTime"?, "exitTime"?,
  //  "offset"?, "canTransitionToSelf"?}]}. Unknown states, parameters and clips, conditions that do
  //  not suit their parameter's type and transitions with neither a condition nor an exit time are
  //  refused, with the reason in error.
  static std::optional<AnimatorController> FromJson(const nlohmann::json& json, const ClipLoader& clips,
                                                    std::string* error = nullptr);
};

}  // namespace engine
