// The town's statistic bars: happiness, population against housing and employees against jobs.
// Each bar shows a number, a fill and an icon, and takes the warning look while the town falls
// short; only the first bar that warns shows the warning sign. A tap opens the bars' one shared
// tooltip, and a new top warning opens it by itself after a short delay.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/lifetime.h"
#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "engine/render/sprite.h"
#include "src/services/localization/localized_string.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace isle {

class FeatureFlagProperties;
class GameState;
class ICityStats;
class LumoText;
class PopupManager;
class TooltipDisplayHandler;
enum class BuildingType : std::int32_t;

// The call to action of a warning: the kind of building that would help.
using TooltipClickedDelegate = std::function<void(BuildingType)>;

class CityStatsBarTooltipRequest {
 public:
  CityStatsBarTooltipRequest(std::optional<LocalizedString> title, LocalizedString description,
                             std::function<void()> callToAction)
      : _title(std::move(title)), _description(std::move(description)), _callToAction(std::move(callToAction)) {}
  const std::optional<LocalizedString>& Title() const { return _title; }
  const LocalizedString& Description() const { return _description; }
  const std::function<void()>& CallToAction() const { return _callToAction; }

 private:
  std::optional<LocalizedString> _title;
  LocalizedString _description;
  std::function<void()> _callToAction;
};

// Decides what one bar shows.
class CityStatsBarDataProvider : public engine::Component {
 public:
  virtual LocalizedString GetValue(const ICityStats& cityStats) const = 0;
  virtual float GetProgress(const ICityStats& cityStats) const = 0;
  virtual engine::Sprite GetIcon(const ICityStats& cityStats) const = 0;
  virtual bool HasWarning(const ICityStats& cityStats) const = 0;
  // What the bar is about.
  virtual CityStatsBarTooltipRequest GetDescriptionTooltip() const = 0;
  // What to do about the warning, whether or not there is one.
  std::optional<CityStatsBarTooltipRequest> TryGetWarningTooltip(const ICityStats& cityStats,
                                                                 TooltipClickedDelegate callback) const;

 protected:
  virtual CityStatsBarTooltipRequest GetWarningTooltip(TooltipClickedDelegate callback) const = 0;
};

class CityStatsBarHappinessDataProvider : public CityStatsBarDataProvider {
 public:
  void SetSprites(engine::Sprite low, engine::Sprite medium, engine::Sprite high) {
    _happinessLowSprite = std::move(low);
    _happinessMediumSprite = std::move(medium);
    _happinessHighSprite = std::move(high);
  }
  LocalizedString GetValue(const ICityStats& cityStats) const override;
  float GetProgress(const ICityStats& cityStats) const override;
  engine::Sprite GetIcon(const ICityStats& cityStats) const override;
  bool HasWarning(const ICityStats& cityStats) const override;
  CityStatsBarTooltipRequest GetDescriptionTooltip() const override;

 protected:
  CityStatsBarTooltipRequest GetWarningTooltip(TooltipClickedDelegate callback) const override;

 private:
  engine::Sprite _happinessLowSprite;
  engine::Sprite _happinessMediumSprite;
  engine::Sprite _happinessHighSprite;
};

class CityStatsBarHousingDataProvider : public CityStatsBarDataProvider {
 public:
  void SetIcon(engine::Sprite icon) { _icon = std::move(icon); }
  LocalizedString GetValue(const ICityStats& cityStats) const override;
  float GetProgress(const ICityStats& cityStats) const override;
  engine::Sprite GetIcon(const ICityStats&) const override { return _icon; }
  bool HasWarning(const ICityStats& cityStats) const override;
  CityStatsBarTooltipRequest GetDescriptionTooltip() const override;

 protected:
  CityStatsBarTooltipRequest GetWarningTooltip(TooltipClickedDelegate callback) const override;

 private:
  engine::Sprite _icon;
};

class CityStatsBarJobsDataProvider : public CityStatsBarDataProvider {
 public:
  void SetIcon(engine::Sprite icon) { _icon = std::move(icon); }
  LocalizedString GetValue(const ICityStats& cityStats) const override;
  float GetProgress(const ICityStats& cityStats) const override;
  engine::Sprite GetIcon(const ICityStats&) const override { return _icon; }
  bool HasWarning(const ICityStats& cityStats) const override;
  CityStatsBarTooltipRequest GetDescriptionTooltip() const override;

 protected:
  CityStatsBarTooltipRequest GetWarningTooltip(TooltipClickedDelegate callback) const override;

 private:
  engine::Sprite _icon;
};

class CityStatsBarDisplay : public engine::Component {
 public:
  struct SceneObjects {
    engine::Image* fill = nullptr;
    engine::Sprite normalFill;
    engine::Sprite warningFill;
    LumoText* valueText = nullptr;
    engine::Image* icon = nullptr;
    engine::GameObject* warningIcon = nullptr;
    float animationSeconds = 0.5f;
  };
  void SetSceneObjects(SceneObjects objects) { _objects = std::move(objects); }

  void UpdateValue(const LocalizedString& text, float progress, const engine::Sprite& icon, bool instant);
  void UpdateWarning(bool hasWarning, bool isTopWarning);
  float Progress() const { return _progress; }
  float ShownFill() const { return _shownFill; }

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  void SetFill(float fill);

  SceneObjects _objects;
  float _progress = 0;
  float _shownFill = 0;
  float _fromFill = 0;
  float _animationTime = -1;
};

class CityStatsBar : public engine::Component {
 public:
  void Configure(CityStatsBarDisplay* display, CityStatsBarDataProvider* dataProvider) {
    _display = display;
    _dataProvider = dataProvider;
  }
  // Whether the bar warns.
  bool UpdateValue(const ICityStats& cityStats, bool instant, bool isTopWarning);
  CityStatsBarDisplay* Display() const { return _display; }

 private:
  CityStatsBarDisplay* _display = nullptr;
  CityStatsBarDataProvider* _dataProvider = nullptr;
};

class CityStatsBarsGroup : public engine::Component {
 public:
  void SetCityStatsBars(std::vector<CityStatsBar*> bars) { _cityStatsBars = std::move(bars); }
  const std::vector<CityStatsBar*>& Bars() const { return _cityStatsBars; }
  // The group lets go of statistics that are gone before it is deinitialised.
  void Initialize(ICityStats& cityStats);
  void Deinitialize();

 protected:
  void OnDestroy() override { Deinitialize(); }

 private:
  void UpdateBars(bool instant);
  ICityStats* Stats() const { return _cityStatsGuard ? _cityStats : nullptr; }

  std::vector<CityStatsBar*> _cityStatsBars;
  ICityStats* _cityStats = nullptr;
  engine::LifeGuard _cityStatsGuard;
  engine::EventHandle _statsChangedHandle = 0;
};

// The bars' one tooltip balloon: a title, a description and, for a warning, a button that acts.
// A new request replaces the shown one by closing it first.
class CityStatsBarTooltip : public engine::Component {
 public:
  void Configure(TooltipDisplayHandler* displayHandler, LumoText* title, LumoText* description,
                 engine::GameObject* buttonRoot);
  bool IsVisible() const;
  void Show(CityStatsBarTooltipRequest request);
  void ForceHide(bool instant);
  void OnCallToActionClicked();
  TooltipDisplayHandler* DisplayHandler() const { return _tooltipDisplayHandler.get(); }
  LumoText* TitleText() const { return _title; }
  LumoText* DescriptionText() const { return _description; }
  engine::GameObject* ButtonRoot() const { return _buttonRoot; }

 protected:
  void OnDestroy() override;

 private:
  void ShowPendingRequest();

  // May go first when the scene unloads.
  engine::ObjectRef<TooltipDisplayHandler> _tooltipDisplayHandler;
  LumoText* _title = nullptr;
  LumoText* _description = nullptr;
  engine::GameObject* _buttonRoot = nullptr;
  std::optional<CityStatsBarTooltipRequest> _pendingRequest;
  std::function<void()> _callToActionCallback;
  engine::EventHandle _stateHandle = 0;
};

// On a bar's tap area: each tap shows the bar's next tooltip (the warning first, when there is one),
// and the tap after the last hides the balloon.
class CityStatsBarTooltipHandler : public engine::Component {
 public:
  void Configure(CityStatsBarTooltip* tooltip, CityStatsBarDataProvider* dataProvider) {
    _tooltip = tooltip;
    _dataProvider = dataProvider;
  }
  // Statistics that are gone read as none.
  void Initialize(const ICityStats& cityStats, TooltipClickedDelegate warningClickedDelegate);
  void OnBarClicked();
  bool TryAutoShowWarning();
  bool HasWarning() const;

 private:
  std::optional<CityStatsBarTooltipRequest> TooltipAt(int index) const;
  const ICityStats* Stats() const { return _cityStatsGuard ? _cityStats : nullptr; }

  CityStatsBarTooltip* _tooltip = nullptr;
  CityStatsBarDataProvider* _dataProvider = nullptr;
  const ICityStats* _cityStats = nullptr;
  engine::LifeGuard _cityStatsGuard;
  TooltipClickedDelegate _warningClickedDelegate;
  int _tooltipIndex = 0;
};

// Pops the top warning's tooltip up by itself, once per new top warning, after a delay of game time.
class CityStatsBarTooltipHandlerGroup : public engine::Component {
 public:
  void SetTooltips(std::vector<CityStatsBarTooltipHandler*> tooltips) { _tooltips = std::move(tooltips); }
  void SetAutoShowWarningDelay(float seconds) { _autoShowWarningDelay = seconds; }
  void Initialize(ICityStats& cityStats, const FeatureFlagProperties& featureFlagProperties,
                  TooltipClickedDelegate warningClickedDelegate);
  void Deinitialize();
  bool IsAutoShowWaiting() const { return _autoShowHandler != nullptr; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnDestroy() override { Deinitialize(); }

 private:
  void TryAutoShowWarning();
  ICityStats* Stats() const { return _cityStatsGuard ? _cityStats : nullptr; }

  std::vector<CityStatsBarTooltipHandler*> _tooltips;
  float _autoShowWarningDelay = 1;
  ICityStats* _cityStats = nullptr;
  engine::LifeGuard _cityStatsGuard;
  const FeatureFlagProperties* _featureFlagProperties = nullptr;
  engine::EventHandle _statsChangedHandle = 0;
  // The running delay: the handler it waits for and the game time left.
  CityStatsBarTooltipHandler* _autoShowHandler = nullptr;
  float _autoShowLeft = 0;
  CityStatsBarTooltipHandler* _lastAutoShownWarningHandler = nullptr;
};

// The town's bars; a warning's call to action opens the shop on the helping building's tab.
class GlobalCityStatsBars : public CityStatsBarsGroup {
 public:
  void SetTooltipHandlerGroup(CityStatsBarTooltipHandlerGroup* group) { _tooltipHandlerGroup = group; }
  CityStatsBarTooltipHandlerGroup* TooltipHandlerGroup() const { return _tooltipHandlerGroup; }
  using CityStatsBarsGroup::Initialize;
  void Initialize(GameState& gameState, PopupManager& popupManager, const FeatureFlagProperties& featureFlagProperties);
  void Deinitialize();

 protected:
  // The handler group lets go of the statistics itself as it is destroyed.
  void OnDestroy() override;

 private:
  CityStatsBarTooltipHandlerGroup* _tooltipHandlerGroup = nullptr;
  PopupManager* _popupManager = nullptr;
};

}  // namespace isle
