/*
 * Ties a walker to at most one balloon by listening to its ExpiredEvent. Tapping or removing the
 * walker asks the balloon to collect or expire, and the walker lets go of it when that event
 * arrives.
 */
#include "src/citylife/walkers/walker.h"

#include "src/citylife/walker_balloons/walker_balloon.h"

namespace isle {

Walker::~Walker() {
  if (_walkerBalloon != nullptr) _walkerBalloon->ExpiredEvent.Remove(_expiredHandle);
}

void Walker::SetWalkerBalloon(isle::WalkerBalloon& balloon) {
  // _expiredHandle has room for one subscription, so the old balloon's is removed before it is
  // overwritten.
  if (_walkerBalloon != nullptr) _walkerBalloon->ExpiredEvent.Remove(_expiredHandle);
  _walkerBalloon = &balloon;
  _expiredHandle = balloon.ExpiredEvent.Add([this](isle::WalkerBalloon&) { OnBalloonExpired(); });
  ClickableChangedEvent.Fire();
  WalkerBalloonChangedEvent.Fire(&balloon);
}

void Walker::OnBalloonExpired() {
  if (_walkerBalloon == nullptr) return;
  _walkerBalloon->ExpiredEvent.Remove(_expiredHandle);
  // Cleared before the events fire, so their handlers already see IsClickable as false.
  _walkerBalloon = nullptr;
  ClickableChangedEvent.Fire();
  WalkerBalloonChangedEvent.Fire(nullptr);
}

void Walker::OnClicked() {
  if (_walkerBalloon != nullptr) _walkerBalloon->Collect();
}

void Walker::OnRemoved() {
  if (_walkerBalloon != nullptr) _walkerBalloon->Expire();
}

}  // namespace isle
