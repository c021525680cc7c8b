// Small views of experience levels: the level a feature unlocks at (optionally with a tooltip), a
// numbered balloon tinted from red to green, an overlay that greys out locked content, and the
// tooltip that tells how much experience the next level needs; and the heads-up display's button of a
// feature that unlocks at a level, hidden until that feature is the next to unlock.
#pragma once

#include <array>
#include <cstdint>

#include "engine/base/lifetime.h"
#include "engine/core/component.h"
#include "engine/render/color.h"
#include "src/gui/tooltips/tooltip_display_handler.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace isle {

class HUDRegion;
class LumoButton;
class LumoText;
class MaterialSetter;
class PopupManager;
class XPLevel;
class XPLevelRequirement;
class UnlockableFeatureXPLevelRequirement;

class LevelIconView : public engine::Component {
 public:
  void SetLevelText(LumoText* text) { _levelText = text; }
  // The requirement outlives the view or is deinitialised first.
  void Initialize(const XPLevelRequirement* requirement);
  void Deinitialize();
  // Shown exactly while there is a requirement that is still locked.
  void UpdateVisibility();
  void Show();
  void Hide();

 private:
  LumoText* _levelText = nullptr;
  const XPLevelRequirement* _levelRequirement = nullptr;
};

class LevelIconViewWithTooltip : public engine::Component {
 public:
  void Configure(LevelIconView* icon, TooltipTitleDescription* tooltip) {
    _levelIconView = icon;
    _tooltip = tooltip;
  }
  void Initialize(const XPLevelRequirement* requirement, const TooltipTitleDescription::TooltipData& tooltipData);
  void Deinitialize();
  void UpdateVisibility();

 private:
  LevelIconView* _levelIconView = nullptr;
  TooltipTitleDescription* _tooltip = nullptr;
};

class LevelLabelView : public engine::Component {
 public:
  static const std::array<engine::Color32, 11> LabelColors;

  void Configure(engine::Image* balloon, LumoText* label) {
    _balloonImage = balloon;
    _levelLabel = label;
  }
  void Initialize(std::int32_t level);

 private:
  engine::Image* _balloonImage = nullptr;
  LumoText* _levelLabel = nullptr;
};

class LevelLockOverlay : public engine::Component {
 public:
  void Configure(LevelIconViewWithTooltip* icon, engine::GameObject* blurOverlay, MaterialSetter* materialSetter) {
    _levelIconView = icon;
    _blurOverlay = blurOverlay;
    _materialSetter = materialSetter;
  }
  void Initialize(const XPLevelRequirement* requirement, const TooltipTitleDescription::TooltipData& tooltipData);
  void Deinitialize();

 private:
  LevelIconViewWithTooltip* _levelIconView = nullptr;
  engine::GameObject* _blurOverlay = nullptr;
  MaterialSetter* _materialSetter = nullptr;
};

class XPNeededTooltip : public engine::Component {
 public:
  void Configure(TooltipDisplayHandler* handler, LumoText* text, engine::GameObject* buttonRoot);
  void Initialize(const XPLevel& xpLevel, PopupManager& popupManager);
  TooltipDisplayHandler* DisplayHandler() const { return _tooltipDisplayHandler.get(); }
  LumoText* Text() const { return _text; }
  engine::GameObject* ButtonRoot() const { return _buttonRoot; }
  void UpdateVisuals();
  // Bound to the tooltip's button.
  void OnShowMeClicked();

 protected:
  void OnDestroy() override;

 private:
  engine::ObjectRef<TooltipDisplayHandler> _tooltipDisplayHandler;
  LumoText* _text = nullptr;
  engine::GameObject* _buttonRoot = nullptr;
  const XPLevel* _xpLevel = nullptr;
  PopupManager* _popupManager = nullptr;
  engine::EventHandle _handle = 0;
};

// Shown once its feature is unlocked or is the next one to unlock; tappable only once unlocked.
class UnlockableFeatureXPLevelRequirementButton : public engine::Component {
 public:
  void Configure(HUDRegion* hudRegion, LevelIconViewWithTooltip* levelIconView, LumoButton* button) {
    _hudRegion = hudRegion;
    _levelIconView = levelIconView;
    _button = button;
  }
  // The requirement outlives the view.
  void Initialize(UnlockableFeatureXPLevelRequirement* levelRequirement,
                  const TooltipTitleDescription::TooltipData& tooltipData);
  // The requirement lives while its owner's guard holds; once it fails the view leaves it alone.
  void Initialize(UnlockableFeatureXPLevelRequirement* levelRequirement,
                  const TooltipTitleDescription::TooltipData& tooltipData, engine::LifeGuard ownerGuard);
  // Forgets the requirement; the level icon and the tooltip go.
  void Deinitialize();

 protected:
  void OnDestroy() override;

 private:
  void UpdateVisibility();
  void Unsubscribe();
  bool RequirementAlive() const { return _levelRequirement != nullptr && (!_guarded || _ownerGuard); }

  HUDRegion* _hudRegion = nullptr;
  LevelIconViewWithTooltip* _levelIconView = nullptr;
  LumoButton* _button = nullptr;
  UnlockableFeatureXPLevelRequirement* _levelRequirement = nullptr;
  engine::LifeGuard _ownerGuard;
  bool _guarded = false;
  engine::EventHandle _unlockedHandle = 0;
  engine::EventHandle _nextFeatureHandle = 0;
};

}  // namespace isle
