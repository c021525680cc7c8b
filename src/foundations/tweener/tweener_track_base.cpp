/*
 * Puts a track's start in place once per initialization; a reset applies it again and lets the
 * next initialization run.
 */
#include "src/foundations/tweener/tweener_track_base.h"

namespace isle {

TweenerTrackBase::TweenerTrackBase() : _curve(engine::AnimationCurve::EaseInOut(0, 0, 1, 1)) {}

void TweenerTrackBase::ResetTrack() {
  _initialized = false;
  ResetComponentValue();
}

void TweenerTrackBase::InitializeTrack() {
  if (_initialized) return;
  ResetComponentValue();
  _initialized = true;
}

}  // namespace isle
