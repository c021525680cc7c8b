/*
 * Shows numbers and moves interface text in four independent ways: a capped amount, a value
 * counted between two decimals, text that scrolls to and fro when it does not fit, and a wave
 * running through the characters. The counter advances on real time from Update and hands each
 * value to a callback. The scroller and the wave run coroutines that start over when sizes or
 * layout change. The wave's coroutine only moves a clock and marks the vertices dirty; ModifyMesh
 * turns that clock into offsets.
 */
#include "src/gui/number_texts/number_text_view.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/vertex_helper.h"
#include "src/gui/text/lumo_text.h"
#include "src/services/localization/localization.h"

namespace isle {

namespace {
// The tolerance is a millionth of the larger value, so about 0.001 at 1000. The tiny floor is
// needed because the comparison is strict: without it, 0 would not equal 0.
bool Approximately(float a, float b) {
  return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1.17549435e-38f * 8);
}
}  // namespace

void NumberTextView::Initialize(std::int32_t amount) {
  if (_text == nullptr) return;
  // Past nine digits every int is below the cap.
  const std::int64_t cap = _maxDigits >= 10 ? INT64_MAX : static_cast<std::int64_t>(std::pow(10, std::max(_maxDigits, 0)));
  // With three digits the cap is 1000: 999 is shown as it is, and 1000 or more becomes "999+".
  // Negative amounts are below every cap and are shown in full.
  if (amount < cap) {
    _text->SetLocalizedString(Localization::Integer(amount));
  } else {
    _text->SetLocalizedString(
        Localization::Format(Localization::Literal("{0}+"), {Localization::Integer(static_cast<std::int64_t>(cap - 1))}));
  }
}

NumberTweener* NumberTweener::AddCounter(engine::GameObject& object, float seconds) {
  auto* tweener = object.AddComponent<NumberTweener>();
  tweener->SetDefaultDuration(seconds);
  tweener->SetCurve(engine::AnimationCurve::EaseInOut(0, 0, 1, 1));
  return tweener;
}

NumberTweener::NumberTweener() : _curve(engine::AnimationCurve::EaseInOut(0, 0, 1, 1)) {}

void NumberTweener::StartTweening(const engine::Decimal& from, const engine::Decimal& to, float duration,
                                  SetValueDelegate callback) {
  // Written as a negation so that NaN takes this path as well. The target is delivered at once and
  // FinishedTweeningEvent does not fire.
  if (!(duration > 0)) {
    if (callback) callback(to);
    return;
  }
  _callback = std::move(callback);
  _fromValue = from;
  _toValue = to;
  _duration = duration;
  _startTime = engine::Time::realtimeSinceStartupAsDouble();
  _isTweening = true;
}

void NumberTweener::StartTweening(const engine::Decimal& from, const engine::Decimal& to, SetValueDelegate callback) {
  StartTweening(from, to, _defaultDuration, std::move(callback));
}

// Stops where the count stands: the callback gets no final value and no finish event fires.
void NumberTweener::StopTweening() {
  _callback = nullptr;
  _isTweening = false;
}

void NumberTweener::OnEnable() {
  // Real time runs on while the object is off, so the value catches up here without waiting for
  // the next Update.
  if (_isTweening) Step();
}

void NumberTweener::Update() {
  if (_isTweening) Step();
}

void NumberTweener::Step() {
  const double now = engine::Time::realtimeSinceStartupAsDouble();
  const bool finished = now >= _startTime + _duration;
  // A tween of 2 seconds started at 10 has t = 0.25 at 10.5. The curve then bends t, and a curve
  // value of 0.5 between 100 and 200 gives 150.
  const float t = static_cast<float>(std::clamp((now - _startTime) / _duration, 0.0, 1.0));
  // The end shows exactly the target: a curve's last key may be a hair off 1.
  engine::Decimal value = _toValue;
  if (!finished) {
    try {
      value = _fromValue + engine::Decimal::FromFloat(_curve.Evaluate(t)) * (_toValue - _fromValue);
    } catch (const std::exception&) {
      value = _toValue;  // beyond the decimal range: nothing in between can be shown truly
    }
  }
  // The callback may start another tween; only this tween's end is finished here.
  SetValueDelegate callback = _callback;
  // The copy above keeps the callable alive during the call, even when it clears or replaces
  // _callback itself.
  const double startTime = _startTime;
  if (callback) callback(value);
  // A callback that called StopTweening has cleared _isTweening, so no finish is reported. The
  // state is cleared before the event fires, so a listener can start the next tween without having
  // it wiped.
  if (finished && _isTweening && startTime == _startTime) {
    _callback = nullptr;
    _isTweening = false;
    FinishedTweeningEvent.Fire();
  }
}

float ScrollingText::Length(const engine::RectTransform* rect) const {
  if (rect == nullptr) return 0;
  const engine::Rect r = rect->rect();
  return _direction == Direction::Horizontal ? r.width : r.height;
}

bool ScrollingText::ShouldScroll() const {
  return _content != nullptr && _view != nullptr && Length(_content) > Length(_view);
}

void ScrollingText::OnEnable() {
  if (ShouldScroll()) {
    StartScrolling();
  } else {
    SetMaskEnabled(false);
  }
}

void ScrollingText::OnDisable() { StopScrolling(); }

void ScrollingText::LateUpdate() {
  const float content = Length(_content);
  const float view = Length(_view);
  // Without this check the scroll would start over every frame; only a real change of size gets
  // past it.
  if (Approximately(content, _contentSize) && Approximately(view, _viewSize)) return;
  _contentSize = content;
  _viewSize = view;
  if (ShouldScroll()) {
    StartScrolling();
  } else {
    StopScrolling();
  }
}

void ScrollingText::SetMaskEnabled(bool enabled) {
  if (_textMask != nullptr) _textMask->SetEnabled(enabled);
}

void ScrollingText::SetPosition(float value) {
  if (_content == nullptr) return;
  engine::Vector2 p = _content->anchoredPosition();
  (_direction == Direction::Horizontal ? p.x : p.y) = value;
  _content->SetAnchoredPosition(p);
}

void ScrollingText::StartScrolling() {
  if (_scrollRoutine.IsValid()) StopCoroutine(_scrollRoutine);
  _scrollRoutine = {};
  // If StartCoroutine leads back into StartScrolling, the inner call raises the token, and the
  // outer one then leaves the newer handle in place.
  const std::uint32_t token = ++_routineToken;
  const engine::Coroutine handle = StartCoroutine(ScrollRoutine());
  if (token == _routineToken) _scrollRoutine = handle;
}

void ScrollingText::StopScrolling() {
  // Position and mask are put back only after an actual run; otherwise they are left as they are.
  if (!_scrollRoutine.IsValid()) return;
  StopCoroutine(_scrollRoutine);
  _scrollRoutine = {};
  ++_routineToken;
  SetPosition(0);
  SetMaskEnabled(false);
}

engine::Routine ScrollingText::ScrollRoutine() {
  SetMaskEnabled(true);
  const float overflow = Length(_content) - Length(_view);
  const float legDuration = overflow / _scrollSpeed;
  const float pivot = _direction == Direction::Horizontal ? _content->pivot().x : _content->pivot().y;
  // The pivot decides where the two ends lie. Content of 300 in a view of 200 overflows by 100:
  // with pivot 0.5 it runs from 50 to -50, with pivot 0 from 0 to -100. At speed 25 one leg takes
  // 4 seconds.
  float from = overflow * pivot;
  float to = from - overflow;
  SetPosition(from);
  float timeLeft = legDuration;
  while (true) {
    timeLeft -= engine::Time::deltaTime();
    const float progress = legDuration > 0 ? std::clamp((legDuration - timeLeft) / legDuration, 0.0f, 1.0f) : 1.0f;
    const float position = from + progress * (to - from);
    SetPosition(position);
    // Rounding may leave the last position a hair off the end, hence the loose comparison. On
    // arrival the ends swap and the next leg starts after the pause.
    if (Approximately(position, to)) {
      std::swap(from, to);
      timeLeft = legDuration;
      co_yield engine::WaitForSeconds(_pauseDuration);
    } else {
      co_yield nullptr;
    }
  }
}

TextWaveAnimation::TextWaveAnimation() : _curve(engine::AnimationCurve::EaseInOut(0, 0, 1, 0)) {}

float TextWaveAnimation::LoopLength() const {
  const std::size_t characters = _textElement != nullptr ? _textElement->text().size() : 0;
  // Ten characters with a delay of 0.1, an animation of 0.5 and a loop delay of 1 give 2.5
  // seconds.
  return _delayBetweenCharacters * static_cast<float>(characters) + _animationDuration + _loopDelay;
}

void TextWaveAnimation::Play() {
  _playOnEnable = true;
  // Resetting first removes an earlier listener, so calling Play twice does not subscribe twice.
  ResetAnimation();
  if (_textElement != nullptr) {
    // The routine reads the loop length once at its start, so a changed text needs a new routine.
    _layoutDirtyHandle = _textElement->LayoutDirtiedEvent.Add([this] { StartTimeRoutine(); });
  }
  StartTimeRoutine();
}

void TextWaveAnimation::Stop() {
  // OnDisable resets without clearing this flag, so a wave that was merely disabled plays again on
  // enable, while a stopped one does not.
  _playOnEnable = false;
  ResetAnimation();
}

void TextWaveAnimation::ResetAnimation() {
  if (_updateTimeRoutine.IsValid()) StopCoroutine(_updateTimeRoutine);
  _updateTimeRoutine = {};
  // The listener captures this, so it has to be removed before the component goes; OnDisable and
  // OnDestroy both come through here.
  if (_textElement != nullptr && _layoutDirtyHandle != 0) _textElement->LayoutDirtiedEvent.Remove(_layoutDirtyHandle);
  _layoutDirtyHandle = 0;
  _totalAnimatedTime = 0;
  if (_textElement != nullptr) _textElement->SetVerticesDirty();
}

void TextWaveAnimation::StartTimeRoutine() {
  // An inactive object cannot run a coroutine; OnEnable calls Play again later.
  if (!gameObject()->activeInHierarchy()) return;
  if (_updateTimeRoutine.IsValid()) StopCoroutine(_updateTimeRoutine);
  _updateTimeRoutine = StartCoroutine(UpdateTimeRoutine());
}

engine::Routine TextWaveAnimation::UpdateTimeRoutine() {
  const float loopLength = LoopLength();
  bool stepped = false;
  while (true) {
    // A restarted routine keeps the clock it finds, which a shorter text may have put past the new
    // loop length. Its first pass still adds a frame, and the wrap to 0 comes on the next.
    if (stepped && _totalAnimatedTime >= loopLength) _totalAnimatedTime = 0;
    _totalAnimatedTime += engine::Time::deltaTime();
    stepped = true;
    if (_textElement != nullptr) _textElement->SetVerticesDirty();
    co_yield nullptr;
  }
}

void TextWaveAnimation::ModifyMesh(engine::VertexHelper& vh) {
  if (!IsActive() || vh.currentVertCount() == 0) return;
  std::vector<engine::UIVertex>& vertices = vh.mutableVertices();
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    // Every four vertices form one character, so vertex 9 belongs to character 2. With a delay of
    // 0.1 and a duration of 0.5, that character starts at 0.2 and is half way through at 0.45.
    const float k = static_cast<float>(i / 4);
    const float t = std::clamp((_totalAnimatedTime - _delayBetweenCharacters * k) / _animationDuration, 0.0f, 1.0f);
    vertices[i].position.y += _characterYOffset * _curve.Evaluate(t);
  }
}

void TextWaveAnimation::OnEnable() {
  engine::BaseMeshEffect::OnEnable();
  if (_playOnEnable) Play();
}

void TextWaveAnimation::OnDisable() {
  ResetAnimation();
  engine::BaseMeshEffect::OnDisable();
}

void TextWaveAnimation::OnDestroy() { ResetAnimation(); }

}  // namespace isle
