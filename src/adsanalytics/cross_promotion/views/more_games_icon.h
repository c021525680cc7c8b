// The small tile of a promoted game in the welcome scene: its picture, greyed when the game is
// installed already, which counts its view once it lies wholly in the strip and opens the store
// page when tapped.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object_ref.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
}  // namespace engine

namespace isle {

namespace CrossPromotion {
class CrossPromoAd;
}

class MoreGamesIcon : public engine::Component {
 public:
  // Scene data: exactly one of the two badges shows, by whether the game is installed.
  void SetParts(engine::RectTransform* rect, engine::Image* icon, engine::GameObject* notInstalledBadge,
                engine::GameObject* installedBadge) {
    _rectTransform = rect;
    _icon = icon;
    _notInstalledBadge = notInstalledBadge;
    _installedBadge = installedBadge;
  }

  void Initialize(std::shared_ptr<CrossPromotion::CrossPromoAd> ad);
  void AddViewWhenFullyVisible(const engine::RectTransform& viewport);
  void OnIconClicked();

  const std::shared_ptr<CrossPromotion::CrossPromoAd>& Ad() const { return _crossPromoAd; }

 protected:
  void OnDestroy() override;

 private:
  engine::ObjectRef<engine::RectTransform> _rectTransform;
  engine::ObjectRef<engine::Image> _icon;
  engine::ObjectRef<engine::GameObject> _notInstalledBadge;
  engine::ObjectRef<engine::GameObject> _installedBadge;
  std::shared_ptr<CrossPromotion::CrossPromoAd> _crossPromoAd;
  engine::Sprite _sprite;
};

}  // namespace isle
