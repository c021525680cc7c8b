// The title screen's icon for another game of the maker: one of the cross-promotion service's
// icons (the first whose game is not installed), while the balance data switch them on. Without
// any the view stays hidden.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/core/component.h"
#include "engine/core/object_ref.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace isle {

namespace CrossPromotion {
class CrossPromoAd;
}
class LumoText;
class MoreGamesIcon;
class Model;
class Tweener;

// One ad of the cross-promotion service, as the welcome scene's icon needs it.
class ICrossPromoAd {
 public:
  virtual ~ICrossPromoAd() = default;
  virtual std::string DisplayName() const = 0;
  // It has its picture.
  virtual bool IsValid() const = 0;
  // Its game is installed on this device.
  virtual bool IsInstalled() const = 0;
  // The service's ad behind it; null for one that stands alone.
  virtual std::shared_ptr<CrossPromotion::CrossPromoAd> PromoAd() const { return nullptr; }
};

class WelcomeSceneCrossPromoIconsView : public engine::Component {
 public:
  static constexpr bool CanShowMultiple = false;
  using Ads = std::vector<std::shared_ptr<const ICrossPromoAd>>;
  // Builds one icon for the ad under the parent.
  using IconTemplate = std::function<engine::GameObject*(engine::RectTransform& parent, const ICrossPromoAd& ad)>;

  // Scene data, set by the builder.
  void SetParts(Tweener* showTweener, engine::GameObject* backgroundRoot, LumoText* subtitleText,
                engine::RectTransform* iconParent, IconTemplate iconTemplate);

  // Without ads given, the model's cross-promotion icons; they are only taken when the model has a
  // game whose balance data shows them.
  void Initialize(Model* model, Ads icons = {});
  // An icon that reports its impression once it lies wholly in the view's own rectangle.
  void AddIcon(MoreGamesIcon* icon);
  void Show();
  void Hide();
  void ShowSingle(const std::shared_ptr<const ICrossPromoAd>& ad);
  void ShowMultiple(const Ads& ads);
  // The first ad whose game is not installed, else the first; null for none.
  static std::shared_ptr<const ICrossPromoAd> GetSingleItem(const Ads& ads);

  bool IsVisible() const { return _isVisible; }
  const std::vector<engine::GameObject*>& IconViews() const { return _moreGamesIconViews; }

 protected:
  void OnDestroy() override;

 private:
  void CreateIcon(const ICrossPromoAd& ad);
  void OnShowTweenerFinished();

  engine::ObjectRef<Tweener> _showTweener;
  engine::ObjectRef<engine::GameObject> _backgroundRoot;
  engine::ObjectRef<LumoText> _subtitleText;
  engine::ObjectRef<engine::RectTransform> _iconParent;
  IconTemplate _iconTemplate;
  Ads _icons;
  std::vector<engine::GameObject*> _moreGamesIconViews;
  std::vector<engine::ObjectRef<MoreGamesIcon>> _reportingIcons;
  engine::EventHandle _finishedHandle = 0;
  bool _isVisible = false;
};

}  // namespace isle
