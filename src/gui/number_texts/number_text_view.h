// Small components that make texts count or move: a count with a digit limit, a decimal value
// counted from one number to another on real time, a text that slides back and forth inside its
// frame when it is too long, and a wave of jumping characters.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/animation/animation_curve.h"
#include "engine/base/decimal.h"
#include "engine/base/event.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/ui/base_mesh_effect.h"

namespace engine {
class RectMask2D;
class RectTransform;
class Text;
}  // namespace engine

namespace isle {

class LumoText;

// A count that stops at a number of digits: with one digit, 10 and more read "9+".
class NumberTextView : public engine::Component {
 public:
  void SetText(LumoText* text) { _text = text; }
  void SetMaxDigits(int maxDigits) { _maxDigits = maxDigits; }
  void Initialize(std::int32_t amount);

 private:
  LumoText* _text = nullptr;
  int _maxDigits = 1;
};

class NumberTweener : public engine::Component {
 public:
  using SetValueDelegate = std::function<void(const engine::Decimal&)>;

  // A bar's counter on the object: it eases in and out over the seconds given.
  static NumberTweener* AddCounter(engine::GameObject& object, float seconds);

  NumberTweener();
  void SetCurve(engine::AnimationCurve curve) { _curve = std::move(curve); }
  void SetDefaultDuration(float seconds) { _defaultDuration = seconds; }

  // A duration of 0 or less hands `to` over at once and leaves a running tween alone.
  void StartTweening(const engine::Decimal& from, const engine::Decimal& to, float duration, SetValueDelegate callback);
  void StartTweening(const engine::Decimal& from, const engine::Decimal& to, SetValueDelegate callback);
  // No event and no final value.
  void StopTweening();
  bool IsTweening() const { return _isTweening; }

  engine::Event<> FinishedTweeningEvent;

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void Step();

  engine::AnimationCurve _curve;
  float _defaultDuration = 1;
  SetValueDelegate _callback;
  engine::Decimal _fromValue;
  engine::Decimal _toValue;
  double _startTime = 0;
  float _duration = 0;
  bool _isTweening = false;
};

// Slides a text that is longer than its frame from end to end and back, pausing at each end.
class ScrollingText : public engine::Component {
 public:
  enum class Direction : std::int32_t { Horizontal = 0, Vertical = 1 };

  void Configure(engine::RectTransform* view, engine::RectTransform* content, Direction direction,
                 engine::RectMask2D* textMask = nullptr) {
    _view = view;
    _content = content;
    _direction = direction;
    _textMask = textMask;
  }
  void SetScrollSpeed(float unitsPerSecond) { _scrollSpeed = unitsPerSecond; }
  void SetPauseDuration(float seconds) { _pauseDuration = seconds; }
  bool IsScrolling() const { return _scrollRoutine.IsValid(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  float Length(const engine::RectTransform* rect) const;
  bool ShouldScroll() const;
  void StartScrolling();
  void StopScrolling();
  void SetMaskEnabled(bool enabled);
  void SetPosition(float value);
  engine::Routine ScrollRoutine();

  engine::RectTransform* _view = nullptr;
  engine::RectTransform* _content = nullptr;
  float _scrollSpeed = 10;
  float _pauseDuration = 2;
  Direction _direction = Direction::Horizontal;
  engine::RectMask2D* _textMask = nullptr;
  float _contentSize = -1;
  float _viewSize = -1;
  engine::Coroutine _scrollRoutine;
  std::uint32_t _routineToken = 0;
};

// Characters of a text jump one after another, and the wave repeats after a pause.
class TextWaveAnimation : public engine::BaseMeshEffect {
 public:
  TextWaveAnimation();
  void SetTextElement(engine::Text* text) { _textElement = text; }
  void SetPlayOnEnable(bool play) { _playOnEnable = play; }
  void SetCurve(engine::AnimationCurve curve) { _curve = std::move(curve); }
  void SetCharacterYOffset(float offset) { _characterYOffset = offset; }
  void SetDelayBetweenCharacters(float seconds) { _delayBetweenCharacters = seconds; }
  void SetAnimationDuration(float seconds) { _animationDuration = seconds; }
  void SetLoopDelay(float seconds) { _loopDelay = seconds; }

  void Play();
  void Stop();
  float TotalAnimatedTime() const { return _totalAnimatedTime; }
  // Seconds from one wave to the next for the text as it is now.
  float LoopLength() const;

  void ModifyMesh(engine::VertexHelper& vh) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void ResetAnimation();
  void StartTimeRoutine();
  engine::Routine UpdateTimeRoutine();

  engine::Text* _textElement = nullptr;
  bool _playOnEnable = false;
  engine::AnimationCurve _curve;
  float _characterYOffset = 100;
  float _delayBetweenCharacters = 0.1f;
  float _animationDuration = 1;
  float _loopDelay = 3;
  float _totalAnimatedTime = 0;
  engine::Coroutine _updateTimeRoutine;
  engine::EventHandle _layoutDirtyHandle = 0;
};

}  // namespace isle
