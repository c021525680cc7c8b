/*
 * Builds a state machine from JSON and checks it on the way in, turning the names that refer to
 * parameters and states into vector indices. The helpers at the top read optional fields and map
 * enum names, keeping an absent field apart from a wrong one. Sections are read in a fixed order,
 * whatever their order in the JSON: parameters first, because states look up their speed parameter
 * there, then states, because the default state and the transitions look them up. The first
 * problem found ends the load with a reason, so a half-built controller is not returned.
 */
#include "engine/animation/animator_controller.h"

#include <array>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/animation/json_fields.h"

namespace engine {

namespace {

using json_fields::Fail;
using json_fields::StringField;

// A finite number, or the fallback when the field is absent; none when it is there but wrong.
std::optional<float> NumberField(const nlohmann::json& json, const char* field, float fallback) {
  const auto it = json.find(field);
  if (it == json.end()) return fallback;
  if (!it->is_number()) return std::nullopt;
  const double value = it->get<double>();
  if (!std::isfinite(value)) return std::nullopt;
  return static_cast<float>(value);
}

// The same contract as NumberField: absent gives the fallback, while a value that is there but is
// not true or false, such as 1 or "true", gives none so that the caller can refuse it.
std::optional<bool> BoolField(const nlohmann::json& json, const char* field, bool fallback) {
  const auto it = json.find(field);
  if (it == json.end()) return fallback;
  if (!it->is_boolean()) return std::nullopt;
  return it->get<bool>();
}

// The spellings accepted in the JSON. Lookup compares them exactly, so "float" is not "Float". The
// array size is written out and has to grow with a new entry.
constexpr std::array<std::pair<std::string_view, AnimatorControllerParameterType>, 4> kTypes{{
    {"Float", AnimatorControllerParameterType::Float},
    {"Int", AnimatorControllerParameterType::Int},
    {"Bool", AnimatorControllerParameterType::Bool},
    {"Trigger", AnimatorControllerParameterType::Trigger},
}};

constexpr std::array<std::pair<std::string_view, AnimatorConditionMode>, 6> kModes{{
    {"If", AnimatorConditionMode::If},
    {"IfNot", AnimatorConditionMode::IfNot},
    {"Greater", AnimatorConditionMode::Greater},
    {"Less", AnimatorConditionMode::Less},
    {"Equals", AnimatorConditionMode::Equals},
    {"NotEqual", AnimatorConditionMode::NotEqual},
}};

// Works for both tables because the result type is taken from the pair's second member. decltype
// of a plain member access gives the declared type, so the optional holds the enum itself, not a
// const reference.
template <class Table>
auto Lookup(const Table& table, std::string_view name) -> std::optional<decltype(table[0].second)> {
  for (const auto& [text, value] : table) {
    if (text == name) return value;
  }
  return std::nullopt;
}

// Which comparisons make sense for a parameter type. Floats get only Greater and Less, as exact
// equality on them is fragile. Bools and triggers are only tested for being set or not, so their
// threshold plays no part in the choice.
bool ModeSuits(AnimatorConditionMode mode, AnimatorControllerParameterType type) {
  using T = AnimatorControllerParameterType;
  using M = AnimatorConditionMode;
  switch (type) {
    case T::Bool:
    case T::Trigger:
      return mode == M::If || mode == M::IfNot;
    case T::Float:
      return mode == M::Greater || mode == M::Less;
    case T::Int:
      return mode == M::Greater || mode == M::Less || mode == M::Equals || mode == M::NotEqual;
  }
  return false;
}

}  // namespace

// A linear search by hash, giving an index or -1. It also runs while FromJson is still filling the
// vector, where it sees just the entries added so far; the duplicate check relies on that.
int AnimatorController::FindParameter(int nameHash) const {
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    if (parameters[i].nameHash == nameHash) return static_cast<int>(i);
  }
  return -1;
}

int AnimatorController::FindState(int nameHash) const {
  for (std::size_t i = 0; i < states.size(); ++i) {
    if (states[i].nameHash == nameHash) return static_cast<int>(i);
  }
  return -1;
}

std::optional<AnimatorController> AnimatorController::FromJson(const nlohmann::json& json, const ClipLoader& clips,
                                                               std::string* error) {
  if (!json.is_object()) return Fail(error, "a controller is an object");
  AnimatorController controller;
  controller.name = StringField(json, "name");
  if (controller.name.empty()) return Fail(error, "a controller needs a \"name\"");

  if (const auto list = json.find("parameters"); list != json.end()) {
    if (!list->is_array()) return Fail(error, "\"parameters\" is an array");
    for (const nlohmann::json& entry : *list) {
      if (!entry.is_object()) return Fail(error, "a parameter is an object");
      AnimatorControllerParameter parameter;
      parameter.name = StringField(entry, "name");
      if (parameter.name.empty()) return Fail(error, "a parameter needs a \"name\"");
      parameter.nameHash = Animator::StringToHash(parameter.name);
      // Identity is the hash, not the text: two different names with the same hash would be
      // refused here as well, since later lookups could not tell them apart. The check has to come
      // before the push_back, or the parameter would find itself.
      if (controller.FindParameter(parameter.nameHash) >= 0) {
        return Fail(error, "parameter \"" + parameter.name + "\" is there twice");
      }
      const auto type = Lookup(kTypes, StringField(entry, "type"));
      if (!type) return Fail(error, "parameter \"" + parameter.name + "\": type is Float, Int, Bool or Trigger");
      parameter.type = *type;
      if (const auto value = entry.find("default"); value != entry.end()) {
        // A Trigger matches none of the three, so any default on it is refused. An Int needs an
        // integer literal: 3 passes, 3.0 does not. A Float takes either.
        const bool ok = (*type == AnimatorControllerParameterType::Float && value->is_number()) ||
                        (*type == AnimatorControllerParameterType::Int && value->is_number_integer()) ||
                        (*type == AnimatorControllerParameterType::Bool && value->is_boolean());
        if (!ok) return Fail(error, "parameter \"" + parameter.name + "\": the default does not suit its type");
        if (*type == AnimatorControllerParameterType::Float) parameter.defaultFloat = value->get<float>();
        if (*type == AnimatorControllerParameterType::Int) {
          // Read wide and then checked, so that 3000000000 is refused instead of being cut down to
          // some other int.
          const auto v = value->get<std::int64_t>();
          if (v < INT32_MIN || v > INT32_MAX) return Fail(error, "parameter \"" + parameter.name + "\": out of range");
          parameter.defaultInt = static_cast<int>(v);
        }
        if (*type == AnimatorControllerParameterType::Bool) parameter.defaultBool = value->get<bool>();
      }
      controller.parameters.push_back(std::move(parameter));
    }
  }

  const auto states = json.find("states");
  // At least one state is required because defaultState starts at 0 and stays there when the JSON
  // names none, so index 0 has to exist.
  if (states == json.end() || !states->is_array() || states->empty()) {
    return Fail(error, "a controller needs a non-empty \"states\" array");
  }
  for (const nlohmann::json& entry : *states) {
    if (!entry.is_object()) return Fail(error, "a state is an object");
    AnimatorState state;
    state.name = StringField(entry, "name");
    if (state.name.empty()) return Fail(error, "a state needs a \"name\"");
    state.nameHash = Animator::StringToHash(state.name);
    if (controller.FindState(state.nameHash) >= 0) return Fail(error, "state \"" + state.name + "\" is there twice");
    const std::string clip = StringField(entry, "clip");
    if (!clip.empty()) {
      // Calling an empty std::function throws, so without a loader a named clip counts as not
      // found. A state that names no clip skips this and keeps a null motion.
      state.motion = clips ? clips(clip) : nullptr;
      if (state.motion == nullptr) return Fail(error, "state \"" + state.name + "\": no clip \"" + clip + "\"");
    }
    const auto speed = NumberField(entry, "speed", 1);
    if (!speed) return Fail(error, "state \"" + state.name + "\": \"speed\" is a number");
    state.speed = *speed;
    const std::string speedParameter = StringField(entry, "speedParameter");
    if (!speedParameter.empty()) {
      state.speedParameter = controller.FindParameter(Animator::StringToHash(speedParameter));
      // The negative index must be ruled out first: cast to size_t, -1 would index far outside the
      // vector. The parameter list is complete by now, so the stored index stays valid.
      if (state.speedParameter < 0 ||
          controller.parameters[static_cast<std::size_t>(state.speedParameter)].type !=
              AnimatorControllerParameterType::Float) {
        return Fail(error, "state \"" + state.name + "\": \"speedParameter\" names a Float parameter");
      }
    }
    controller.states.push_back(std::move(state));
  }

  if (const std::string initial = StringField(json, "defaultState"); !initial.empty()) {
    controller.defaultState = controller.FindState(Animator::StringToHash(initial));
    if (controller.defaultState < 0) return Fail(error, "no default state \"" + initial + "\"");
  }

  if (const auto list = json.find("transitions"); list != json.end()) {
    if (!list->is_array()) return Fail(error, "\"transitions\" is an array");
    for (const nlohmann::json& entry : *list) {
      if (!entry.is_object()) return Fail(error, "a transition is an object");
      AnimatorStateTransition transition;
      const std::string from = StringField(entry, "from");
      const std::string to = StringField(entry, "to");
      const std::string where = "transition " + from + " -> " + to + ": ";
      // "Any" leaves from at kAnyState. The word is taken before any lookup, so a state that is
      // itself called "Any" can be a destination but not a single source.
      if (from != "Any") {
        transition.from = controller.FindState(Animator::StringToHash(from));
        if (transition.from < 0) return Fail(error, where + "no state \"" + from + "\"");
      }
      transition.to = controller.FindState(Animator::StringToHash(to));
      if (transition.to < 0) return Fail(error, where + "no state \"" + to + "\"");
      const auto hasExitTime = BoolField(entry, "hasExitTime", false);
      const auto exitTime = NumberField(entry, "exitTime", 1);
      const auto offset = NumberField(entry, "offset", 0);
      const auto toSelf = BoolField(entry, "canTransitionToSelf", false);
      // The four optionals are tested before they are read, and the tests short-circuit, so
      // *exitTime is only touched when it holds a value. An exit time above 1 is allowed, for
      // example 2.5 for two and a half passes; a negative one is refused.
      if (!hasExitTime || !exitTime || *exitTime < 0 || !offset || !toSelf) {
        return Fail(error, where + "malformed hasExitTime, exitTime, offset or canTransitionToSelf");
      }
      transition.hasExitTime = *hasExitTime;
      transition.exitTime = *exitTime;
      transition.offset = *offset;
      transition.canTransitionToSelf = *toSelf;
      if (const auto conditions = entry.find("conditions"); conditions != entry.end()) {
        if (!conditions->is_array()) return Fail(error, where + "\"conditions\" is an array");
        for (const nlohmann::json& c : *conditions) {
          if (!c.is_object()) return Fail(error, where + "a condition is an object");
          AnimatorCondition condition;
          const std::string parameter = StringField(c, "parameter");
          condition.parameter = controller.FindParameter(Animator::StringToHash(parameter));
          if (condition.parameter < 0) return Fail(error, where + "no parameter \"" + parameter + "\"");
          const auto mode = Lookup(kModes, StringField(c, "mode"));
          const auto& type = controller.parameters[static_cast<std::size_t>(condition.parameter)].type;
          // An unknown mode and a known one that does not fit, such as If on a Float, share one
          // message. !mode comes first because *mode needs a value.
          if (!mode || !ModeSuits(*mode, type)) {
            return Fail(error, where + "the condition on \"" + parameter + "\" has no mode that suits its type");
          }
          condition.mode = *mode;
          // Read for every mode, so a threshold that is not a number is refused even on an If
          // condition.
          const auto threshold = NumberField(c, "threshold", 0);
          if (!threshold) return Fail(error, where + "\"threshold\" is a number");
          condition.threshold = *threshold;
          transition.conditions.push_back(condition);
        }
      }
      // Such a transition would have nothing to wait for. Either one is enough: conditions alone,
      // or an exit time alone.
      if (transition.conditions.empty() && !transition.hasExitTime) {
        return Fail(error, where + "needs a condition or an exit time");
      }
      controller.transitions.push_back(std::move(transition));
    }
  }
  return controller;
}

}  // namespace engine
