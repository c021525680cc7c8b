/*
 * A queue puts banners on screen one after another, while two handlers run each banner's timing
 * and gestures. Enqueuing tries to show at once: the queue builds the banner, listens to its
 * visibility event and calls Show. The display handler then counts down and hides it, unless a tap
 * or swipe calls Hide first. Either way the Hidden status makes the queue destroy the banner and
 * try the next request.
 */
#include "src/gui/hud/hud_notifications.h"

#include <algorithm>

#include "engine/base/mathf.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/ui/events/pointer_event_data.h"
#include "engine/ui/rect_transform.h"
#include "src/citylife/audio/audio_manager.h"

namespace isle {

void HUDNotificationDisplayHandler::OnStateChanged(VisibilityStatus status) {
  if (status == VisibilityStatus::AnimatingToShow) AudioManager::PlayClip(Clip::HUDNotification_Show, 1);
  if (status == VisibilityStatus::AnimatingToHide) AudioManager::PlayClip(Clip::HUDNotification_Hide, 1);
  // A change of state ends the countdown, so a banner tapped away early gets no second Hide from
  // it. Emptying the handle lets OnShown start a new one.
  if (!_hideAfterDelayRoutine.IsEmpty()) {
    StopCoroutine(_hideAfterDelayRoutine);
    _hideAfterDelayRoutine = {};
  }
}

void HUDNotificationDisplayHandler::OnShown() {
  if (!_hideAfterDelayRoutine.IsEmpty()) return;
  _hideAfterDelayRoutine = HideAfterDelay();
  StartCoroutine(_hideAfterDelayRoutine);
}

engine::Routine HUDNotificationDisplayHandler::HideAfterDelay() {
  co_yield engine::WaitForSeconds(_showDurationSeconds);
  // Cleared before Hide, so that the state change it brings does not stop the routine that is
  // running this very line.
  _hideAfterDelayRoutine = {};
  Hide();
}

void HUDNotificationDisplayHandler::LateUpdate() {
  if (VisibilityState() != VisibilityStatus::Showing || _dragParent == nullptr) return;
  const float y = _dragParent->localPosition().y;
  // The clamp keeps a long frame from overshooting: at speed 10 a 0.05 s frame covers half the
  // remaining way, while a 0.2 s frame gives 2, cut to 1, and lands on the target.
  const float step = std::clamp(engine::Time::deltaTime() * _moveSpeed, 0.0f, 1.0f);
  _dragParent->SetLocalPosition({0, y + (_dragTargetPosition - y) * step, 0});
}

void HUDNotificationDisplayHandler::DragToPosition(float targetPosition) {
  if (targetPosition > 0) {
    _dragTargetPosition = targetPosition;
    return;
  }
  float velocity = 0;
  // One smoothing step from rest at 0, with the velocity discarded, so the result is a small
  // fraction of the pull: -100 gives about -6.2. A target of 0 gives 0, which sends the banner
  // home.
  _dragTargetPosition = engine::Mathf::SmoothDamp(0, targetPosition, velocity, 0.1f, FixedDeltaTime);
}

void HUDNotificationInputHandler::OnClicked() {
  if (_onClicked) _onClicked();
  if (_displayHandler != nullptr) _displayHandler->Hide();
}

void HUDNotificationInputHandler::OnBeginDrag(engine::PointerEventData& eventData) {
  _dragStartPosition = eventData.position.y;
}

void HUDNotificationInputHandler::OnDrag(engine::PointerEventData& eventData) {
  if (_displayHandler != nullptr) _displayHandler->DragToPosition(eventData.position.y - _dragStartPosition);
}

void HUDNotificationInputHandler::OnEndDrag(engine::PointerEventData& eventData) {
  if (_displayHandler == nullptr) return;
  if (_displayHandler->IsVisible() && eventData.position.y - _dragStartPosition > _swipeThreshold) {
    _displayHandler->Hide();
  } else {
    _displayHandler->DragToPosition(0);
  }
}

void HUDNotificationViewBase::Initialize() {
  if (_inputHandler != nullptr) _inputHandler->Initialize([this] { OnClicked(); });
}

void HUDNotificationsQueue::EnqueueNotification(std::shared_ptr<IHUDNotificationRequest> request) {
  if (request == nullptr) return;
  _notificationsQueue.push_back(std::move(request));
  TryShowNext();
}

void HUDNotificationsQueue::TryShowNext() {
  while (_currentlyShowingNotification == nullptr && !_notificationsQueue.empty() && _notificationParent != nullptr) {
    std::shared_ptr<IHUDNotificationRequest> request = std::move(_notificationsQueue.front());
    _notificationsQueue.pop_front();
    if (!request->IsValid()) continue;
    HUDNotificationViewBase* notification = request->Instantiate(*_notificationParent);
    if (notification == nullptr || notification->DisplayHandler() == nullptr) {
      if (notification != nullptr) engine::Destroy(notification->gameObject());
      continue;
    }
    // Set and subscribed before Show, so that a status raised during Show already finds the
    // current banner.
    _currentlyShowingNotification = notification;
    _visibilityHandle = notification->DisplayHandler()->VisibilityStateChangedEvent.Add(
        [this](VisibilityStateMachine::VisibilityStatus status) { OnNotificationVisibilityChanged(status); });
    notification->DisplayHandler()->Show();
  }
}

void HUDNotificationsQueue::OnNotificationVisibilityChanged(VisibilityStateMachine::VisibilityStatus status) {
  if (status != VisibilityStateMachine::VisibilityStatus::Hidden || _currentlyShowingNotification == nullptr) return;
  HUDNotificationViewBase* gone = _currentlyShowingNotification;
  gone->DisplayHandler()->VisibilityStateChangedEvent.Remove(_visibilityHandle);
  // Must be null before TryShowNext, whose loop does not start while a banner is current.
  _currentlyShowingNotification = nullptr;
  engine::Destroy(gone->gameObject());
  TryShowNext();
}

void HUDNotificationsQueue::OnDestroy() {
  // The listener captures this queue, so it is taken off a banner that may outlive the queue.
  if (_currentlyShowingNotification != nullptr && _currentlyShowingNotification->DisplayHandler() != nullptr) {
    _currentlyShowingNotification->DisplayHandler()->VisibilityStateChangedEvent.Remove(_visibilityHandle);
  }
  _currentlyShowingNotification = nullptr;
  _notificationsQueue.clear();
}

}  // namespace isle
