// The display's feature buttons and its two toggles. Every button is laid out; one whose feature this
// build does not carry stays hidden by its switch (GameFeatureFlags), and a switched-on button of a
// feature that lives elsewhere only raises ClickedEvent for that feature to pick up.
#pragma once

#include "engine/base/decimal.h"
#include <optional>

#include "engine/base/event.h"
#include "engine/base/lifetime.h"
#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "engine/render/sprite.h"
#include "src/core/feature_flags/game_feature_flags.h"
#include "src/gui/hud/hud_view.h"
#include "src/gui/hud_regions/hud_region.h"

namespace engine {
class Image;
}

namespace isle {

class BadgeView;
class BuildingWarehouseManager;
class CraneOffer;
class NumberTweener;
class CurrencyAnimationTarget;
class CraneOfferManager;
class DateTimeTimerView;
class IBuildingFeatureManager;
class PopupManager;

class HUDFeatureButton : public HUDButton {
 public:
  void Configure(GameFeature feature, HUDRegion* hudRegion) {
    _feature = feature;
    _hudRegion = hudRegion;
  }
  GameFeature Feature() const { return _feature; }
  HUDRegion* Region() const { return _hudRegion.get(); }
  // Shows or hides the button at once; a button with a look of its own also asks its model.
  void SetFeatureEnabled(bool enabled);
  bool FeatureEnabled() const { return _featureEnabled; }

 protected:
  // Whether the feature's model wants the button now.
  virtual bool ShouldShow() const { return true; }
  void UpdateRegion(bool instant);

 private:
  GameFeature _feature = GameFeature::DailyQuests;
  engine::ObjectRef<HUDRegion> _hudRegion;
  bool _featureEnabled = false;
};

// Counts the buildings waiting in the warehouse; a stored building counts once its icon lands.
class HUDWarehouseButton : public HUDFeatureButton {
 public:
  struct SceneObjects {
    NumberTweener* numberTweener = nullptr;
    BadgeView* badgeView = nullptr;
    // The warehouse tutorial's own badge; while it shows, the count waits.
    engine::GameObject* firstTimeBadgeRoot = nullptr;
  };
  void SetSceneObjects(const SceneObjects& objects) { _objects = objects; }
  // Stored buildings fly here.
  void SetAnimationTarget(CurrencyAnimationTarget* target) { _animationTarget = target; }
  CurrencyAnimationTarget* AnimationTarget() const { return _animationTarget; }
  const SceneObjects& Objects() const { return _objects; }
  void Initialize(PopupManager& popupManager, BuildingWarehouseManager& buildingWarehouseManager);
  void Deinitialize();
  void SetFirstTimeBadgeShown(bool shown);
  const engine::Decimal& CurrentValue() const { return _currentValue; }

 protected:
  void OnDestroy() override { Deinitialize(); }

 private:
  void UpdateBadge();
  void Animate();

  SceneObjects _objects;
  CurrencyAnimationTarget* _animationTarget = nullptr;
  PopupManager* _popupManager = nullptr;
  BuildingWarehouseManager* _buildingWarehouseManager = nullptr;
  engine::Decimal _currentValue;
  engine::Decimal _endValue;
  engine::EventHandle _clickedHandle = 0;
  engine::EventHandle _removedHandle = 0;
  engine::EventHandle _landedHandle = 0;
};

// Shown with the time left while a crane offer runs and may be shown.
class HUDCraneOfferButton : public HUDFeatureButton {
 public:
  void SetTimerView(DateTimeTimerView* timerView) { _timerView = timerView; }
  void Initialize(CraneOfferManager& craneOfferManager);
  void Deinitialize();
  isle::CraneOffer* CurrentOffer() const { return _currentOffer; }

 protected:
  bool ShouldShow() const override;
  void OnDestroy() override { Deinitialize(); }

 private:
  void OnOfferChanged(isle::CraneOffer* offer);
  void Refresh();

  DateTimeTimerView* _timerView = nullptr;
  CraneOfferManager* _craneOfferManager = nullptr;
  isle::CraneOffer* _currentOffer = nullptr;
  engine::EventHandle _offerChangedHandle = 0;
  engine::EventHandle _startedHandle = 0;
  engine::EventHandle _expiredHandle = 0;
  engine::EventHandle _clickedHandle = 0;
};

class ToggleSpriteSwapper : public engine::Component {
 public:
  void Configure(engine::Image* image, engine::Sprite onSprite, engine::Sprite offSprite) {
    _image = image;
    _onSprite = std::move(onSprite);
    _offSprite = std::move(offSprite);
  }
  void SetActive(bool active);
  bool IsOn() const { return _on; }

 private:
  engine::Image* _image = nullptr;
  engine::Sprite _onSprite;
  engine::Sprite _offSprite;
  bool _on = false;
};

class ToggleButton : public HUDFeatureButton {
 public:
  void SetToggle(ToggleSpriteSwapper* toggle) { _toggle = toggle; }
  ToggleSpriteSwapper* Toggle() const { return _toggle; }
  virtual bool IsToggleEnabled() const = 0;
  virtual void PerformToggle() = 0;
  // Bound to the button.
  void OnToggleClicked();

 protected:
  void UpdateToggle();

 private:
  ToggleSpriteSwapper* _toggle = nullptr;
};

// Hides and shows the grid's tiles.
class HUDMagnifyingGlassToggle : public ToggleButton {
 public:
  void Initialize();
  void Deinitialize();
  bool IsToggleEnabled() const override;
  void PerformToggle() override;

 protected:
  void OnDestroy() override { Deinitialize(); }

 private:
  bool _subscribed = false;
  engine::EventHandle _tilesHiddenHandle = 0;
};

// Shows and hides every building's level balloon; there once upgrades unlock.
class HUDUpgradeToggle : public ToggleButton {
 public:
  // ownerGuard, when given, says whether the manager still lives; without it the manager outlives the
  // toggle's use.
  void Initialize(IBuildingFeatureManager& buildingFeatureManager,
                  std::optional<engine::LifeGuard> ownerGuard = std::nullopt);
  void Deinitialize();
  bool IsToggleEnabled() const override;
  void PerformToggle() override;

 protected:
  bool ShouldShow() const override;
  void OnDestroy() override { Deinitialize(); }

 private:
  bool ManagerAlive() const;

  IBuildingFeatureManager* _buildingFeatureManager = nullptr;
  std::optional<engine::LifeGuard> _ownerGuard;
  engine::EventHandle _levelIconHandle = 0;
  engine::EventHandle _unlockedHandle = 0;
};

}  // namespace isle
