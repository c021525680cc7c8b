// The town's statistic bars: happiness, population against housing and employees against jobs.
// Each bar shows a number, a fill and an icon, and takes the warning look while the town falls
// short; only the first bar that warns shows the warning sign.
#pragma once

#include <vector>

#include "engine/base/event.h"
#include "engine/core/component.h"
#include "engine/render/sprite.h"
#include "src/services/localization/localized_string.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace isle {

class ICityStats;
class LumoText;

// Decides what one bar shows.
class CityStatsBarDataProvider : public engine::Component {
 public:
  virtual LocalizedString GetValue(const ICityStats& cityStats) const = 0;
  virtual float GetProgress(const ICityStats& cityStats) const = 0;
  virtual engine::Sprite GetIcon(const ICityStats& cityStats) const = 0;
  virtual bool HasWarning(const ICityStats& cityStats) const = 0;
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
  // The statistics outlive the group or it is destroyed first.
  void Initialize(ICityStats& cityStats);
  void Deinitialize();

 protected:
  void OnDestroy() override { Deinitialize(); }

 private:
  void UpdateBars(bool instant);

  std::vector<CityStatsBar*> _cityStatsBars;
  ICityStats* _cityStats = nullptr;
  engine::EventHandle _statsChangedHandle = 0;
};

// The town's bars.
class GlobalCityStatsBars : public CityStatsBarsGroup {};

}  // namespace isle
