#include "src/gui/hud/city_stats_bars.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "src/core/game_state/i_city_stats.h"
#include "src/gui/text/lumo_text.h"
#include "src/services/localization/localization.h"

namespace isle {

namespace {

LocalizedString CountOf(std::int32_t value, std::int32_t of) {
  return Localization::Format("{0}/{1}", {Localization::Integer(value), Localization::Integer(of)});
}

float Ratio(std::int32_t value, std::int32_t of) { return static_cast<float>(value) / static_cast<float>(of); }

}  // namespace

LocalizedString CityStatsBarHappinessDataProvider::GetValue(const ICityStats& cityStats) const {
  return Localization::Integer(cityStats.Happiness());
}

float CityStatsBarHappinessDataProvider::GetProgress(const ICityStats& cityStats) const {
  if (cityStats.Housing() == 0) return 1;
  return std::min(1.0f, Ratio(cityStats.Happiness(), cityStats.Housing()));
}

engine::Sprite CityStatsBarHappinessDataProvider::GetIcon(const ICityStats& cityStats) const {
  const float progress = GetProgress(cityStats);
  if (progress <= 0.75f) return _happinessLowSprite;
  if (progress >= 1) return _happinessHighSprite;
  return _happinessMediumSprite;
}

bool CityStatsBarHappinessDataProvider::HasWarning(const ICityStats& cityStats) const {
  return cityStats.Happiness() < cityStats.Housing();
}

LocalizedString CityStatsBarHousingDataProvider::GetValue(const ICityStats& cityStats) const {
  return CountOf(cityStats.Population(), cityStats.Housing());
}

float CityStatsBarHousingDataProvider::GetProgress(const ICityStats& cityStats) const {
  return cityStats.Housing() == 0 ? 0 : Ratio(cityStats.Population(), cityStats.Housing());
}

bool CityStatsBarHousingDataProvider::HasWarning(const ICityStats& cityStats) const {
  return cityStats.Population() < cityStats.Housing();
}

LocalizedString CityStatsBarJobsDataProvider::GetValue(const ICityStats& cityStats) const {
  return CountOf(cityStats.Employees(), cityStats.Jobs());
}

float CityStatsBarJobsDataProvider::GetProgress(const ICityStats& cityStats) const {
  return cityStats.Jobs() == 0 ? 0 : Ratio(cityStats.Employees(), cityStats.Jobs());
}

bool CityStatsBarJobsDataProvider::HasWarning(const ICityStats& cityStats) const {
  return cityStats.Employees() < cityStats.Jobs();
}

void CityStatsBarDisplay::UpdateValue(const LocalizedString& text, float progress, const engine::Sprite& icon,
                                      bool instant) {
  _progress = progress;
  if (_objects.valueText != nullptr) _objects.valueText->SetLocalizedString(text);
  if (_objects.icon != nullptr) _objects.icon->SetSprite(icon);
  if (instant || !isActiveAndEnabled() || _objects.animationSeconds <= 0) {
    _animationTime = -1;
    SetFill(progress);
  } else {
    _fromFill = _shownFill;
    _animationTime = 0;
  }
}

void CityStatsBarDisplay::UpdateWarning(bool hasWarning, bool isTopWarning) {
  if (_objects.warningIcon != nullptr) _objects.warningIcon->SetActive(hasWarning && isTopWarning);
  if (_objects.fill != nullptr) _objects.fill->SetSprite(hasWarning ? _objects.warningFill : _objects.normalFill);
}

void CityStatsBarDisplay::Update() {
  if (_animationTime < 0) return;
  _animationTime += engine::Time::deltaTime();
  const float t = std::clamp(_animationTime / _objects.animationSeconds, 0.0f, 1.0f);
  SetFill(_fromFill + (_progress - _fromFill) * t * (2 - t));
  if (t >= 1) _animationTime = -1;
}

void CityStatsBarDisplay::OnDisable() {
  // An interrupted animation ends at its target.
  _animationTime = -1;
  SetFill(_progress);
}

void CityStatsBarDisplay::SetFill(float fill) {
  _shownFill = fill;
  // More than full reads as full; the ratio itself is kept for what follows.
  if (_objects.fill != nullptr) _objects.fill->SetFillAmount(std::clamp(fill, 0.0f, 1.0f));
}

bool CityStatsBar::UpdateValue(const ICityStats& cityStats, bool instant, bool isTopWarning) {
  if (_display == nullptr || _dataProvider == nullptr) return false;
  _display->UpdateValue(_dataProvider->GetValue(cityStats), _dataProvider->GetProgress(cityStats),
                        _dataProvider->GetIcon(cityStats), instant);
  const bool hasWarning = _dataProvider->HasWarning(cityStats);
  _display->UpdateWarning(hasWarning, isTopWarning);
  return hasWarning;
}

void CityStatsBarsGroup::Initialize(ICityStats& cityStats) {
  if (_cityStats != nullptr) _cityStats->StatsChangedEvent.Remove(_statsChangedHandle);
  _cityStats = &cityStats;
  _statsChangedHandle = cityStats.StatsChangedEvent.Add([this] { UpdateBars(false); });
  UpdateBars(true);
}

void CityStatsBarsGroup::Deinitialize() {
  if (_cityStats != nullptr) _cityStats->StatsChangedEvent.Remove(_statsChangedHandle);
  _cityStats = nullptr;
}

void CityStatsBarsGroup::UpdateBars(bool instant) {
  if (_cityStats == nullptr) return;
  bool warned = false;
  for (CityStatsBar* bar : _cityStatsBars) {
    if (bar->UpdateValue(*_cityStats, instant, !warned)) warned = true;
  }
}

}  // namespace isle
