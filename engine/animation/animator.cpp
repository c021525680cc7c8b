/*
 * Steps a state machine over time and writes the current state's clip to the bound properties. A
 * step advances the time, fires the events it passed, takes at most one transition and then
 * samples the clip. Parameter values sit in a vector parallel to the controller's parameters, and
 * the bindings run parallel to the clip's tracks. State changes go through Enter, which resets the
 * time, drops the bindings and bumps a counter. Event handlers may call back into the animator,
 * and that counter is how the running step notices.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator_controller.h"
#include "engine/base/format.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {

namespace {

// Loops a step may pass through when firing a looping clip's events; more is a stall, not a show.
constexpr int kMaxEventLoops = 64;

using ParameterType = AnimatorControllerParameterType;

}  // namespace

// Compares hashes, not text, because the info carries only the state's id.
bool AnimatorStateInfo::IsName(std::string_view name) const { return Animator::StringToHash(name) == shortNameHash; }

int Animator::StringToHash(std::string_view name) {
  std::uint32_t hash = 2166136261u;
  for (const char c : name) {
    // The cast to an unsigned byte keeps characters above 127 from sign-extending into the upper
    // bits where char is signed, so ids match across platforms. The result may be negative as an
    // int.
    hash ^= static_cast<std::uint8_t>(c);
    hash *= 16777619u;
  }
  return static_cast<int>(hash);
}

Animator::Animator() = default;
Animator::~Animator() = default;

// Resets before the null test, so a null controller leaves an idle animator: with _state at -1,
// Evaluate and Sample return at once.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  _controller = std::move(controller);
  _values.clear();
  _state = -1;
  _floats.clear();
  _sprites.clear();
  if (_controller == nullptr) return;
  for (const AnimatorControllerParameter& parameter : _controller->parameters) {
    // Pushed in the controller's order, so one index serves both _values and parameters.
    _values.push_back({parameter.defaultFloat, parameter.defaultInt, parameter.defaultBool});
  }
  // Enter does not sample, so the default state's first values are written by the next Evaluate or
  // Rebind-and-sample step, not here.
  if (!_controller->states.empty()) Enter(_controller->defaultState, 0);
}

void Animator::SetSpeed(float speed) {
  // An infinity or NaN would spread into _time and stay there. Negative speeds are accepted and
  // run the state backwards.
  if (!std::isfinite(speed)) {
    Log::Error(Format("Animator on '{0}': speed {1} is not a number.", name(), speed));
    return;
  }
  _speed = speed;
}

void Animator::Play(std::string_view stateName, float normalizedTime) {
  const int hash = StringToHash(stateName);
  // Looked up here as well so that the warning can show the name, which the hash overload no
  // longer has. Without a controller the call falls through to that overload, which logs it.
  if (_controller != nullptr && _controller->FindState(hash) < 0) {
    Log::Warning(Format("Animator on '{0}': no state '{1}'.", name(), stateName));
    return;
  }
  Play(hash, normalizedTime);
}

void Animator::Play(int stateNameHash, float normalizedTime) {
  if (_controller == nullptr) {
    Log::Warning(Format("Animator on '{0}' has no controller to play.", name()));
    return;
  }
  const int state = _controller->FindState(stateNameHash);
  if (state < 0) {
    Log::Warning(Format("Animator on '{0}': no state with id {1}.", name(), stateNameHash));
    return;
  }
  // A start time that is not finite falls back to the beginning. Sampling right away shows the new
  // state without waiting for the next step.
  Enter(state, std::isfinite(normalizedTime) ? normalizedTime : 0);
  Sample();
}

bool Animator::HasState(int stateNameHash) const {
  return _controller != nullptr && _controller->FindState(stateNameHash) >= 0;
}

// Turns an id into an index valid for both parameters and _values, or logs the attempted action
// and returns -1. Setters and getters go through it, so a value is not read or written as the
// wrong type.
int Animator::Parameter(int id, int type, const char* action) const {
  const int index = _controller != nullptr ? _controller->FindParameter(id) : -1;
  if (index < 0) {
    Log::Warning(Format("Animator on '{0}': {1} of a parameter that does not exist ({2}).", name(), action, id));
    return -1;
  }
  if (static_cast<int>(_controller->parameters[static_cast<std::size_t>(index)].type) != type) {
    Log::Warning(Format("Animator on '{0}': {1} of parameter '{2}', which is of another type.", name(), action,
                        _controller->parameters[static_cast<std::size_t>(index)].name));
    return -1;
  }
  return index;
}

void Animator::SetTrigger(int id) {
  const int index = Parameter(id, static_cast<int>(ParameterType::Trigger), "SetTrigger");
  // Triggers share the b field with bools; the type check in Parameter keeps SetBool off triggers
  // and SetTrigger off bools.
  if (index >= 0) _values[static_cast<std::size_t>(index)].b = true;
}

void Animator::ResetTrigger(int id) {
  const int index = Parameter(id, static_cast<int>(ParameterType::Trigger), "ResetTrigger");
  if (index >= 0) _values[static_cast<std::size_t>(index)].b = false;
}

bool Animator::IsTriggerSet(int id) const {
  const int index = Parameter(id, static_cast<int>(ParameterType::Trigger), "IsTriggerSet");
  return index >= 0 && _values[static_cast<std::size_t>(index)].b;
}

void Animator::SetBool(int id, bool value) {
  const int index = Parameter(id, static_cast<int>(ParameterType::Bool), "SetBool");
  if (index >= 0) _values[static_cast<std::size_t>(index)].b = value;
}

bool Animator::GetBool(int id) const {
  const int index = Parameter(id, static_cast<int>(ParameterType::Bool), "GetBool");
  return index >= 0 && _values[static_cast<std::size_t>(index)].b;
}

void Animator::SetInteger(int id, int value) {
  const int index = Parameter(id, static_cast<int>(ParameterType::Int), "SetInteger");
  if (index >= 0) _values[static_cast<std::size_t>(index)].i = value;
}

int Animator::GetInteger(int id) const {
  const int index = Parameter(id, static_cast<int>(ParameterType::Int), "GetInteger");
  return index >= 0 ? _values[static_cast<std::size_t>(index)].i : 0;
}

void Animator::SetFloat(int id, float value) {
  const int index = Parameter(id, static_cast<int>(ParameterType::Float), "SetFloat");
  if (index < 0) return;
  // A NaN would make a condition such as Greater or Less fail whatever its threshold, and through
  // a speed parameter it would end up in _time.
  if (!std::isfinite(value)) {
    Log::Warning(Format("Animator on '{0}': SetFloat of '{1}' with {2} is ignored.", name(),
                        _controller->parameters[static_cast<std::size_t>(index)].name, value));
    return;
  }
  _values[static_cast<std::size_t>(index)].f = value;
}

float Animator::GetFloat(int id) const {
  const int index = Parameter(id, static_cast<int>(ParameterType::Float), "GetFloat");
  return index >= 0 ? _values[static_cast<std::size_t>(index)].f : 0;
}

// Without a controller or state the info keeps its defaults. The reported length is the clip's own
// and can be 0, while normalizedTime divides by StateLength, which cannot: 2.5 seconds into an
// empty state gives length 0 and normalizedTime 2.5. The speed is the state's own, without the
// animator's speed or the speed parameter.
AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo() const {
  AnimatorStateInfo info;
  if (_controller == nullptr || _state < 0) return info;
  const AnimatorState& state = _controller->states[static_cast<std::size_t>(_state)];
  info.shortNameHash = state.nameHash;
  info.length = state.motion != nullptr ? state.motion->length() : 0;
  info.normalizedTime = _time / StateLength(_state);
  info.speed = state.speed;
  info.loop = state.motion != nullptr && state.motion->isLooping();
  return info;
}

// An empty state, or one with a clip of no length, counts as one second for exit times.
float Animator::StateLength(int state) const {
  const AnimatorState& s = _controller->states[static_cast<std::size_t>(state)];
  const float length = s.motion != nullptr ? s.motion->length() : 0;
  // Keeps the divisions by this length in Evaluate and GetCurrentAnimatorStateInfo away from zero.
  return length > 0 ? length : 1;
}

float Animator::StateSpeed() const {
  const AnimatorState& state = _controller->states[static_cast<std::size_t>(_state)];
  float speed = state.speed;
  // The parameter multiplies the state's speed: 2 with a parameter of 0.5 plays at 1, and a
  // parameter of 0 freezes the state.
  if (state.speedParameter >= 0) speed *= _values[static_cast<std::size_t>(state.speedParameter)].f;
  return speed;
}

// Expects a valid state index. The bindings belong to the previous clip, so they are marked stale,
// and _entered makes the first step include events at the start time. The counter rises even when
// the same state is entered again, so a restart is noticed too.
void Animator::Enter(int state, float normalizedTime) {
  _state = state;
  _time = normalizedTime * StateLength(state);
  _entered = true;
  _bound = false;
  ++_entries;
}

// Marks the bindings stale; the lookup itself waits for the next Sample.
void Animator::Rebind() { _bound = false; }

void Animator::Bind() {
  // Set before the early return, so a state without a clip is not bound again on every step.
  _bound = true;
  _floats.clear();
  _sprites.clear();
  const AnimationClip* clip = _controller->states[static_cast<std::size_t>(_state)].motion.get();
  if (clip == nullptr) return;
  Transform* root = transform();
  for (const FloatTrack& track : clip->floatTracks) {
    Transform* at = track.path.empty() ? root : root->Find(track.path);
    // A path that is not found still gets an empty binding, because Sample pairs binding i with
    // track i.
    _floats.push_back(at != nullptr ? BoundFloat(*track.property, *at->gameObject()) : BoundFloat());
  }
  for (const SpriteTrack& track : clip->spriteTracks) {
    Transform* at = track.path.empty() ? root : root->Find(track.path);
    _sprites.push_back(at != nullptr ? BoundSprite(*track.property, *at->gameObject()) : BoundSprite());
  }
}

void Animator::Sample() {
  if (_controller == nullptr || _state < 0) return;
  if (!_bound) Bind();
  const AnimationClip* clip = _controller->states[static_cast<std::size_t>(_state)].motion.get();
  if (clip == nullptr) return;
  // _time keeps growing across loops; LocalTime turns it into a time within the clip.
  const float local = clip->LocalTime(_time);
  for (std::size_t i = 0; i < _floats.size(); ++i) _floats[i].Set(clip->floatTracks[i].curve.Evaluate(local));
  for (std::size_t i = 0; i < _sprites.size(); ++i) _sprites[i].Set(clip->spriteTracks[i].SpriteAt(local));
}

// True when all conditions hold, so a transition without conditions depends on its exit time
// alone. If and IfNot read the b field, which serves bools and triggers alike; the other modes
// compare numbers.
bool Animator::Holds(const AnimatorStateTransition& transition) const {
  for (const AnimatorCondition& condition : transition.conditions) {
    const Value& value = _values[static_cast<std::size_t>(condition.parameter)];
    const ParameterType type = _controller->parameters[static_cast<std::size_t>(condition.parameter)].type;
    // Integers are compared as floats, which is exact up to 16777216 in magnitude.
    const float number = type == ParameterType::Int ? static_cast<float>(value.i) : value.f;
    bool holds = false;
    switch (condition.mode) {
      case AnimatorConditionMode::If:
        holds = value.b;
        break;
      case AnimatorConditionMode::IfNot:
        holds = !value.b;
        break;
      case AnimatorConditionMode::Greater:
        holds = number > condition.threshold;
        break;
      case AnimatorConditionMode::Less:
        holds = number < condition.threshold;
        break;
      case AnimatorConditionMode::Equals:
        holds = number == condition.threshold;
        break;
      case AnimatorConditionMode::NotEqual:
        holds = number != condition.threshold;
        break;
    }
    if (!holds) return false;
  }
  return true;
}

// Below 1 in a looping state the exit time comes round on every loop, and counts only in the step
// that passes it; otherwise it counts from the step that reaches it on.
bool Animator::ExitReached(const AnimatorStateTransition& transition, float previous, float now) const {
  if (!transition.hasExitTime) return true;
  const AnimationClip* clip = _controller->states[static_cast<std::size_t>(_state)].motion.get();
  const bool loops = clip != nullptr && clip->isLooping();
  const float exit = transition.exitTime;
  if (!loops || exit >= 1) return now >= exit;
  // A paused or backward step passes no exit time.
  if (now <= previous) return false;
  // Finds the first k for which k + exit lies after previous. With exit 0.75, a step from 1.7 to
  // 1.8 gives k = 1, and 1.75 is inside the step. A step starting exactly at 1.75 moves on to k =
  // 2, so the same pass does not count twice.
  float k = std::ceil(previous - exit);
  if (k + exit <= previous) k += 1;
  return k + exit <= now;
}

const AnimatorStateTransition* Animator::FindTransition(float previous, float now) const {
  // Any-state transitions first, then those of the current state, each in the order given.
  for (int pass = 0; pass < 2; ++pass) {
    for (const AnimatorStateTransition& transition : _controller->transitions) {
      const bool any = transition.from == AnimatorStateTransition::kAnyState;
      if (pass == 0 ? !any : transition.from != _state) continue;
      // Without this, an any-state transition whose conditions stay true would restart its own
      // target on every step.
      if (any && transition.to == _state && !transition.canTransitionToSelf) continue;
      if (Holds(transition) && ExitReached(transition, previous, now)) return &transition;
    }
  }
  return nullptr;
}

// Clears the triggers this transition tests; bools, and triggers it does not test, keep their
// values.
void Animator::Take(const AnimatorStateTransition& transition) {
  for (const AnimatorCondition& condition : transition.conditions) {
    if (_controller->parameters[static_cast<std::size_t>(condition.parameter)].type == ParameterType::Trigger) {
      _values[static_cast<std::size_t>(condition.parameter)].b = false;
    }
  }
  // The offset is normalised: 0.5 into a 2 second clip starts at 1 second.
  Enter(transition.to, transition.offset);
}

// Gathers the events passed between two times in the state, then delivers them. Backward steps
// fire none.
void Animator::FireEvents(float from, float to, bool inclusive) {
  const AnimationClip* clip = _controller->states[static_cast<std::size_t>(_state)].motion.get();
  if (clip == nullptr || clip->events.empty() || to < from) return;
  // The start is left out except on the first step in a state, so an event on the boundary of two
  // steps fires once: at 0.1 it belongs to the step from 0 to 0.1, not to the next one.
  const auto passes = [&](float t) { return (inclusive ? t >= from : t > from) && t <= to; };
  // Copied out first: a handler may replace the controller.
  std::vector<const AnimationEvent*> due;
  const float length = clip->length();
  if (!clip->isLooping() || length <= 0) {
    for (const AnimationEvent& e : clip->events) {
      if (passes(e.time)) due.push_back(&e);
    }
  } else {
    // From the loop before: its events at the very end fall on the step's start.
    const float firstLoop = std::floor(from / length) - 1;
    // For a 2 second clip, a step from 1.9 to 4.1 tries the bases -2, 0, 2 and 4, so an event at
    // 0.05 fires twice, at 2.05 and 4.05. The cap counts the extra loop before the start.
    for (int k = 0; k < kMaxEventLoops; ++k) {
      const float base = (firstLoop + static_cast<float>(k)) * length;
      if (base > to) break;
      for (const AnimationEvent& e : clip->events) {
        if (passes(base + e.time)) due.push_back(&e);
      }
    }
  }
  if (due.empty()) return;
  // The pointers in due lead into a clip the controller holds, so this reference keeps them valid
  // if a handler swaps the controller.
  const std::shared_ptr<const AnimatorController> keep = _controller;
  const std::uint64_t entries = _entries;
  for (const AnimationEvent* e : due) {
    for (IAnimationEventReceiver* receiver : gameObject()->GetComponents<IAnimationEventReceiver>()) {
      receiver->OnAnimationEvent(*e);
      // The remaining events belong to a state that has been left or restarted, so they are
      // dropped, also for receivers not yet called.
      if (_entries != entries) return;  // the handler moved the animator on
    }
  }
}

void Animator::Evaluate(float deltaTime) {
  if (_controller == nullptr || _state < 0) return;
  const float length = StateLength(_state);
  const float previous = _time;
  const bool inclusive = _entered;
  // Cleared before the handlers run, so that a Play from one of them can set it again for the
  // state it enters.
  _entered = false;
  _time += deltaTime * _speed * StateSpeed();
  const std::uint64_t entries = _entries;
  FireEvents(previous, _time, inclusive);
  // After a handler's Play the new state is already sampled and must not be advanced by this step.
  // The null test covers a handler that removed the controller, which does not change the counter.
  if (_entries != entries || _controller == nullptr || _state < 0) return;
  // Both times are normalised by the length of the state being left. Events go first, so those
  // passed in a state's last step still fire.
  if (const AnimatorStateTransition* transition = FindTransition(previous / length, _time / length)) {
    Take(*transition);
  }
  // After a transition this shows the new state at its offset within the same step; time beyond
  // the exit point is not carried over.
  Sample();
}

void Animator::Update() {
  Evaluate(_updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

}  // namespace engine
