// Plays an AnimatorController on its object: one current state whose clip drives properties of the
// object and of objects under it, parameters that scripts set, and transitions taken when their
// conditions hold (and, with an exit time, when the state's normalised time reaches it). A trigger
// stays set until a transition that tests it is taken, or until it is reset. Time is the scaled
// frame time, or the unscaled one in UnscaledTime mode, times the animator's and the state's speed.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/animation_bindings.h"
#include "engine/core/component.h"

namespace engine {

class AnimationClip;
class AnimatorController;
struct AnimatorStateTransition;

enum class AnimatorUpdateMode { Normal, UnscaledTime };

struct AnimatorStateInfo {
  int shortNameHash = 0;
  // Seconds in the state over the clip's length: 2.5 is half-way through the third loop.
  float normalizedTime = 0;
  float length = 0;  // seconds of the state's clip
  float speed = 1;
  bool loop = false;
  bool IsName(std::string_view name) const;
};

class Animator : public Component {
 public:
  // The id of a state or parameter name (32-bit FNV-1a), the same in every run.
  static int StringToHash(std::string_view name);

  Animator();
  ~Animator() override;

  const std::shared_ptr<const AnimatorController>& runtimeAnimatorController() const { return _controller; }
  // Parameters go back to their defaults and the default state starts.
  void SetController(std::shared_ptr<const AnimatorController> controller);

  float speed() const { return _speed; }
  void SetSpeed(float speed);
  AnimatorUpdateMode updateMode() const { return _updateMode; }
  void SetUpdateMode(AnimatorUpdateMode mode) { _updateMode = mode; }

  // Jumps to the state at the normalised time and shows it at once; an unknown state is logged and
  // ignored.
  void Play(std::string_view stateName, float normalizedTime = 0);
  void Play(int stateNameHash, float normalizedTime = 0);
  bool HasState(int stateNameHash) const;

  // Unknown parameters, or ones of another type, are logged and ignored (getters give the default).
  void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
  void SetTrigger(int id);
  void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
  void ResetTrigger(int id);
  void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
  void SetBool(int id, bool value);
  bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
  bool GetBool(int id) const;
  void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
  void SetInteger(int id, int value);
  int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
  int GetInteger(int id) const;
  void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
  void SetFloat(int id, float value);
  float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
  float GetFloat(int id) const;
  // Whether a trigger is set and not yet consumed.
  bool IsTriggerSet(int id) const;

  AnimatorStateInfo GetCurrentAnimatorStateInfo() const;

  // Finds the properties of the current state's clip again (after objects under the animator were
  // added or replaced).
  void Rebind();

  // One step of the given seconds, before the speeds: what every frame does with the frame time.
  void Evaluate(float deltaTime);

 protected:
  void Update() override;

 private:
  struct Value {
    float f = 0;
    int i = 0;
    bool b = false;
  };

  int Parameter(int id, int type, const char* action) const;
  void Enter(int state, float normalizedTime);
  float StateLength(int state) const;
  float StateSpeed() const;
  bool Holds(const AnimatorStateTransition& transition) const;
  bool ExitReached(const AnimatorStateTransition& transition, float previous, float now) const;
  const AnimatorStateTransition* FindTransition(float previous, float now) const;
  void Take(const AnimatorStateTransition& transition);
  void FireEvents(float from, float to, bool inclusive);
  void Bind();
  void Sample();

  std::shared_ptr<const AnimatorController> _controller;
  std::vector<Value> _values;
  float _speed = 1;
  AnimatorUpdateMode _updateMode = AnimatorUpdateMode::Normal;
  int _state = -1;
  float _time = 0;  // seconds in the current state
  bool _entered = false;  // no step has run in this state yet: its events at the start time fire
  bool _bound = false;
  std::uint64_t _entries = 0;  // counts state entries, so an event handler's Play is noticed
  std::vector<BoundFloat> _floats;
  std::vector<BoundSprite> _sprites;
};

}  // namespace engine
