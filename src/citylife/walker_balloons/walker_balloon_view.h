// The balloon that floats above a walker while it carries one: the balloon's picture by kind, a tap
// that collects it, and the place its flying currencies start from.
#pragma once

#include <string>

#include "engine/base/event.h"
#include "engine/core/component.h"
#include "engine/ui/events/event_interfaces.h"

namespace engine {
class BoxCollider2D;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace isle {

class WalkerBalloon;

class WalkerBalloonView : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerClickHandler {
 public:
  // Scene data, set by the template's builder.
  void SetSceneObjects(engine::SpriteRenderer* icon, engine::BoxCollider2D* button) {
    _icon = icon;
    _button = button;
  }
  void Initialize(WalkerBalloon& walkerBalloon);

  // The picture's key for the balloon's kind; empty (with an error) for a kind that has none.
  static std::string PictureKey(const WalkerBalloon& walkerBalloon);

  void OnIconClicked();
  // Takes the press itself, as a button does: otherwise the island's input above it in the scene
  // takes it, and the release is no click on the balloon.
  void OnPointerDown(engine::PointerEventData& /*eventData*/) override {}
  void OnPointerClick(engine::PointerEventData& eventData) override;
  bool IsInteractable() const { return _interactable; }
  WalkerBalloon* Balloon() const { return _walkerBalloon; }

 protected:
  void OnDestroy() override;

 private:
  void OnExpired();
  void Unsubscribe();

  engine::SpriteRenderer* _icon = nullptr;
  engine::BoxCollider2D* _button = nullptr;
  WalkerBalloon* _walkerBalloon = nullptr;
  bool _interactable = true;
  engine::EventHandle _expiredHandle = 0;
};

struct WalkerBalloonViewTemplate {
  // Over every grid object, whichever the walker passes behind.
  static constexpr int SortingOrder = 1 << 24;
  static WalkerBalloonView* Instantiate(engine::Transform* parent);
};

}  // namespace isle
