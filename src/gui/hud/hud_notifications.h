// Short banners that slide in at the top of the screen, one at a time: each stays a few seconds, can
// be swiped away upwards or tapped (its own action, then it goes), and the next one in the queue
// follows when it has gone. The quests fill the queue once they are part of the game.
#pragma once

#include <deque>
#include <functional>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/ui/events/event_interfaces.h"
#include "src/gui/visibility/visibility_state_machine.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

namespace isle {

class HUDNotificationViewBase;
class Model;

class IHUDNotificationRequest {
 public:
  virtual ~IHUDNotificationRequest() = default;
  // Asked when the banner's turn comes: whether it is still worth showing.
  virtual bool IsValid() const = 0;
  virtual HUDNotificationViewBase* Instantiate(engine::RectTransform& parent) = 0;
};

// A banner built from its template and filled by the request.
template <class T>
class HUDNotificationRequest : public IHUDNotificationRequest {
 public:
  HUDNotificationViewBase* Instantiate(engine::RectTransform& parent) final {
    T* notification = _template(parent);
    if (notification != nullptr) InitializeNotification(*notification);
    return notification;
  }

 protected:
  using Template = std::function<T*(engine::RectTransform& parent)>;
  explicit HUDNotificationRequest(Template notificationTemplate) : _template(std::move(notificationTemplate)) {}
  virtual void InitializeNotification(T& notification) = 0;

 private:
  Template _template;
};

// The banner's show and hide animation, its time on screen and how it follows a finger.
class HUDNotificationDisplayHandler : public VisibilityStateMachine {
 public:
  static constexpr float FixedDeltaTime = 0.02f;

  void Configure(engine::Transform* dragParent, float showDurationSeconds = 4, float moveSpeed = 10) {
    _dragParent = dragParent;
    _showDurationSeconds = showDurationSeconds;
    _moveSpeed = moveSpeed;
  }
  // Upwards the banner follows; downwards it resists.
  void DragToPosition(float targetPosition);
  float DragTargetPosition() const { return _dragTargetPosition; }

 protected:
  void OnStateChanged(VisibilityStatus status) override;
  void OnShown() override;
  void LateUpdate() override;

 private:
  engine::Routine HideAfterDelay();

  float _showDurationSeconds = 4;
  float _moveSpeed = 10;
  engine::Transform* _dragParent = nullptr;
  engine::Routine _hideAfterDelayRoutine;
  float _dragTargetPosition = 0;
};

// Taps and swipes on a banner.
class HUDNotificationInputHandler : public engine::Component,
                                    public engine::IBeginDragHandler,
                                    public engine::IDragHandler,
                                    public engine::IEndDragHandler {
 public:
  void Configure(HUDNotificationDisplayHandler* displayHandler, float swipeThreshold = 20) {
    _displayHandler = displayHandler;
    _swipeThreshold = swipeThreshold;
  }
  void Initialize(std::function<void()> onClicked) { _onClicked = std::move(onClicked); }
  // Bound to the banner's button.
  void OnClicked();
  void OnBeginDrag(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnEndDrag(engine::PointerEventData& eventData) override;

 private:
  HUDNotificationDisplayHandler* _displayHandler = nullptr;
  float _swipeThreshold = 20;
  std::function<void()> _onClicked;
  float _dragStartPosition = 0;
};

class HUDNotificationViewBase : public engine::Component {
 public:
  void SetHandlers(HUDNotificationDisplayHandler* displayHandler, HUDNotificationInputHandler* inputHandler) {
    _displayHandler = displayHandler;
    _inputHandler = inputHandler;
  }
  HUDNotificationDisplayHandler* DisplayHandler() const { return _displayHandler; }
  HUDNotificationInputHandler* InputHandler() const { return _inputHandler; }
  // The banner's tap action.
  virtual void OnClicked() = 0;

 protected:
  // Subclasses call it at the end of their own initialisation.
  void Initialize();

 private:
  HUDNotificationDisplayHandler* _displayHandler = nullptr;
  HUDNotificationInputHandler* _inputHandler = nullptr;
};

// First in, first out; one banner on screen.
class HUDNotificationsQueue : public engine::Component {
 public:
  void SetNotificationParent(engine::RectTransform* parent) { _notificationParent = parent; }
  void EnqueueNotification(std::shared_ptr<IHUDNotificationRequest> request);
  HUDNotificationViewBase* CurrentlyShowingNotification() const { return _currentlyShowingNotification; }
  std::size_t QueuedCount() const { return _notificationsQueue.size(); }

 protected:
  void OnDestroy() override;

 private:
  void TryShowNext();
  void OnNotificationVisibilityChanged(VisibilityStateMachine::VisibilityStatus status);

  engine::RectTransform* _notificationParent = nullptr;
  std::deque<std::shared_ptr<IHUDNotificationRequest>> _notificationsQueue;
  HUDNotificationViewBase* _currentlyShowingNotification = nullptr;
  engine::EventHandle _visibilityHandle = 0;
};

class HUDNotificationsManager : public engine::Component {
 public:
  void SetQueue(HUDNotificationsQueue* queue) { _notificationsQueue = queue; }
  HUDNotificationsQueue* Queue() const { return _notificationsQueue; }

  // Called by the game scene's bootstrapper after the heads-up display. The producers' triggers (the
  // quests') connect to the queue here once the game has them.
  void Initialize(Model& model) { _model = &model; }
  bool IsInitialized() const { return _model != nullptr; }

 private:
  HUDNotificationsQueue* _notificationsQueue = nullptr;
  Model* _model = nullptr;
};

}  // namespace isle
