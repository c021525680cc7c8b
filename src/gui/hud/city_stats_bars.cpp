/*
 * Turns one statistics object into bar visuals and tooltip requests. A change event runs
 * UpdateBars, which passes each bar's text, ratio, icon and warning from its data provider to its
 * display; the display then animates the fill frame by frame. The same event separately makes the
 * tooltip handler group look for a warning to pop up, while taps reach the single shared tooltip
 * through each bar's handler. Groups and handlers keep a raw statistics pointer beside a life
 * guard and read it only through Stats(), which yields null once the statistics are gone.
 * Initialize must run before events, taps or delays have any effect.
 */
#include "src/gui/hud/city_stats_bars.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "src/buildings/properties/building_enums.h"
#include "src/core/feature_flags/feature_flag_properties.h"
#include "src/core/game_state/game_state.h"
#include "src/core/game_state/i_city_stats.h"
#include "src/economy/shop/shop_enum_extensions.h"
#include "src/gui/text/lumo_text.h"
#include "src/gui/tooltips/tooltip_display_handler.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/popups/shop_popup/shop_popup_request.h"
#include "src/services/localization/localization.h"

namespace isle {

namespace {

LocalizedString CountOf(std::int32_t value, std::int32_t of) {
  return Localization::Format("{0}/{1}", {Localization::Integer(value), Localization::Integer(of)});
}

// Both sides are cast first, since integer division would turn 3/4 into 0. Callers rule out a zero
// divisor beforehand.
float Ratio(std::int32_t value, std::int32_t of) { return static_cast<float>(value) / static_cast<float>(of); }

// No title and no action: ShowPendingRequest hides the title object and the button for such a
// request.
CityStatsBarTooltipRequest Description(std::string_view key) {
  return CityStatsBarTooltipRequest(std::nullopt, Localization::Key(key), nullptr);
}

// Binds the building type into an action without arguments, which is what the tooltip stores. That
// action is never empty, so a warning's button shows; the inner check keeps an empty callback from
// throwing when it is pressed.
CityStatsBarTooltipRequest Warning(std::string_view title, std::string_view description, TooltipClickedDelegate callback,
                                   BuildingType helps) {
  std::function<void()> action = [callback = std::move(callback), helps] {
    if (callback) callback(helps);
  };
  return CityStatsBarTooltipRequest(Localization::Key(title), Localization::Key(description), std::move(action));
}

}  // namespace

// The shared gate for all providers: subclasses supply only the wording in GetWarningTooltip, and
// nothing is returned while HasWarning is false.
std::optional<CityStatsBarTooltipRequest> CityStatsBarDataProvider::TryGetWarningTooltip(
    const ICityStats& cityStats, TooltipClickedDelegate callback) const {
  if (!HasWarning(cityStats)) return std::nullopt;
  return GetWarningTooltip(std::move(callback));
}

CityStatsBarTooltipRequest CityStatsBarHappinessDataProvider::GetDescriptionTooltip() const {
  return Description("happiness.tooltip2");
}

CityStatsBarTooltipRequest CityStatsBarHappinessDataProvider::GetWarningTooltip(TooltipClickedDelegate callback) const {
  return Warning("need_more_happiness_title", "need_more_happiness_description", std::move(callback),
                 BuildingType::Community);
}

CityStatsBarTooltipRequest CityStatsBarHousingDataProvider::GetDescriptionTooltip() const {
  return Description("population.tooltip");
}

CityStatsBarTooltipRequest CityStatsBarHousingDataProvider::GetWarningTooltip(TooltipClickedDelegate callback) const {
  return Warning("need_more_citizens_title", "need_more_happiness_description", std::move(callback),
                 BuildingType::Community);
}

CityStatsBarTooltipRequest CityStatsBarJobsDataProvider::GetDescriptionTooltip() const {
  return Description("jobs.tooltip");
}

// Missing employees point to Residential buildings, while the other two warnings point to
// Community; the type decides which shop tab the button opens.
CityStatsBarTooltipRequest CityStatsBarJobsDataProvider::GetWarningTooltip(TooltipClickedDelegate callback) const {
  return Warning("need_more_employees_title", "need_more_citizens_description", std::move(callback),
                 BuildingType::Residential);
}

LocalizedString CityStatsBarHappinessDataProvider::GetValue(const ICityStats& cityStats) const {
  return Localization::Integer(cityStats.Happiness());
}

// Without housing the bar reads full, unlike the housing and jobs bars, which read empty at a zero
// divisor. The cap at 1 is applied here, so happiness 90 for housing 80 gives 1, not 1.125.
float CityStatsBarHappinessDataProvider::GetProgress(const ICityStats& cityStats) const {
  if (cityStats.Housing() == 0) return 1;
  return std::min(1.0f, Ratio(cityStats.Happiness(), cityStats.Housing()));
}

// The lower bound is inclusive: 60 of 80 is exactly 0.75 and gives the low sprite, 70 of 80
// (0.875) the medium one, and 80 of 80 the high one.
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

// Not capped: population 50 for housing 40 gives 1.25, and SetFill limits only what is drawn.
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

// With no jobs at all, 0 < 0 is false, so the bar is empty but does not warn.
bool CityStatsBarJobsDataProvider::HasWarning(const ICityStats& cityStats) const {
  return cityStats.Employees() < cityStats.Jobs();
}

// Sets the new target and either jumps to it or starts the animation. An inactive display must
// jump, because its Update would not run, and a duration of zero or less must jump because Update
// divides by it.
void CityStatsBarDisplay::UpdateValue(const LocalizedString& text, float progress, const engine::Sprite& icon,
                                      bool instant) {
  _progress = progress;
  if (_objects.valueText != nullptr) _objects.valueText->SetLocalizedString(text);
  if (_objects.icon != nullptr) _objects.icon->SetSprite(icon);
  if (instant || !isActiveAndEnabled() || _objects.animationSeconds <= 0) {
    _animationTime = -1;
    SetFill(progress);
  } else {
    // Starting from the fill now shown, not the old target, keeps the bar from jumping when a
    // change arrives in mid-animation.
    _fromFill = _shownFill;
    _animationTime = 0;
  }
}

// Each warning bar gets the warning fill, but the sign also needs isTopWarning, so several bars
// can be coloured while one carries the sign.
void CityStatsBarDisplay::UpdateWarning(bool hasWarning, bool isTopWarning) {
  if (_objects.warningIcon != nullptr) _objects.warningIcon->SetActive(hasWarning && isTopWarning);
  if (_objects.fill != nullptr) _objects.fill->SetSprite(hasWarning ? _objects.warningFill : _objects.normalFill);
}

void CityStatsBarDisplay::Update() {
  // A negative time means that no animation is running.
  if (_animationTime < 0) return;
  _animationTime += engine::Time::deltaTime();
  const float t = std::clamp(_animationTime / _objects.animationSeconds, 0.0f, 1.0f);
  // t * (2 - t) eases out: fast at first, slowing towards the target. From 0.2 to 0.6, half the
  // time gives 0.5 * 1.5 = 0.75 of the way, so the fill is already 0.5.
  SetFill(_fromFill + (_progress - _fromFill) * t * (2 - t));
  if (t >= 1) _animationTime = -1;
}

void CityStatsBarDisplay::OnDisable() {
  // An interrupted animation ends at its target.
  _animationTime = -1;
  SetFill(_progress);
}

// Keeping the unclamped value matters for the next animation: going from 1.5 to 0.5, the image
// stays full until the value drops below 1.
void CityStatsBarDisplay::SetFill(float fill) {
  _shownFill = fill;
  // More than full reads as full; the ratio itself is kept for what follows.
  if (_objects.fill != nullptr) _objects.fill->SetFillAmount(std::clamp(fill, 0.0f, 1.0f));
}

// A bar without a display or provider reports no warning, which leaves the top place open for the
// next bar.
bool CityStatsBar::UpdateValue(const ICityStats& cityStats, bool instant, bool isTopWarning) {
  if (_display == nullptr || _dataProvider == nullptr) return false;
  _display->UpdateValue(_dataProvider->GetValue(cityStats), _dataProvider->GetProgress(cityStats),
                        _dataProvider->GetIcon(cityStats), instant);
  const bool hasWarning = _dataProvider->HasWarning(cityStats);
  _display->UpdateWarning(hasWarning, isTopWarning);
  return hasWarning;
}

// May be called again with other statistics: the old subscription is removed first, or the old
// event would go on updating these bars. The first update is instant, so the bars don't animate up
// from stale values.
void CityStatsBarsGroup::Initialize(ICityStats& cityStats) {
  if (ICityStats* stats = Stats()) stats->StatsChangedEvent.Remove(_statsChangedHandle);
  _cityStats = &cityStats;
  _cityStatsGuard = cityStats.Guard();
  _statsChangedHandle = cityStats.StatsChangedEvent.Add([this] { UpdateBars(false); });
  UpdateBars(true);
}

// The subscription captures this, so it has to go before the group does. A second call finds no
// statistics and does nothing harmful.
void CityStatsBarsGroup::Deinitialize() {
  if (ICityStats* stats = Stats()) stats->StatsChangedEvent.Remove(_statsChangedHandle);
  _cityStats = nullptr;
  _cityStatsGuard = {};
}

// The order of the list is the priority. If happiness is fine but housing and jobs both fall
// short, housing gets the sign and jobs only the warning fill.
void CityStatsBarsGroup::UpdateBars(bool instant) {
  ICityStats* stats = Stats();
  if (stats == nullptr) return;
  bool warned = false;
  for (CityStatsBar* bar : _cityStatsBars) {
    if (bar->UpdateValue(*stats, instant, !warned)) warned = true;
  }
}

void CityStatsBarTooltip::Configure(TooltipDisplayHandler* displayHandler, LumoText* title, LumoText* description,
                                    engine::GameObject* buttonRoot) {
  if (TooltipDisplayHandler* old = _tooltipDisplayHandler) old->VisibilityStateChangedEvent.Remove(_stateHandle);
  _tooltipDisplayHandler = displayHandler;
  _title = title;
  _description = description;
  _buttonRoot = buttonRoot;
  if (displayHandler != nullptr) {
    // This is the second half of Show: when the old balloon reports Hidden, the waiting request
    // opens. A plain hide leaves nothing pending and so opens nothing.
    _stateHandle = displayHandler->VisibilityStateChangedEvent.Add([this](VisibilityStateMachine::VisibilityStatus status) {
      if (status == VisibilityStateMachine::VisibilityStatus::Hidden && _pendingRequest) ShowPendingRequest();
    });
  }
}

void CityStatsBarTooltip::OnDestroy() {
  if (TooltipDisplayHandler* handler = _tooltipDisplayHandler) handler->VisibilityStateChangedEvent.Remove(_stateHandle);
  _tooltipDisplayHandler = nullptr;
}

bool CityStatsBarTooltip::IsVisible() const {
  return _tooltipDisplayHandler != nullptr && _tooltipDisplayHandler->IsVisible();
}

// Holds one request at most; a further call while the balloon is closing replaces the one that
// waits.
void CityStatsBarTooltip::Show(CityStatsBarTooltipRequest request) {
  if (_tooltipDisplayHandler == nullptr) return;
  _pendingRequest = std::move(request);
  const auto state = _tooltipDisplayHandler->VisibilityState();
  if (state == VisibilityStateMachine::VisibilityStatus::Hidden || state == VisibilityStateMachine::VisibilityStatus::None) {
    ShowPendingRequest();
  } else {
    // The request follows once the balloon has closed.
    _tooltipDisplayHandler->Hide();
  }
}

void CityStatsBarTooltip::ShowPendingRequest() {
  if (!_pendingRequest || _tooltipDisplayHandler == nullptr) return;
  // Taken out and cleared before the balloon opens, so that a later Hidden event can't show the
  // same request again.
  const CityStatsBarTooltipRequest request = std::move(*_pendingRequest);
  _pendingRequest.reset();
  // A title whose translation is empty counts as no title, so no blank line is left active.
  const bool hasTitle = !Localization::IsNullOrEmpty(request.Title()) && !Localization::Translate(*request.Title()).empty();
  if (_title != nullptr) {
    if (hasTitle) _title->SetLocalizedString(*request.Title());
    _title->gameObject()->SetActive(hasTitle);
  }
  if (_description != nullptr) _description->SetLocalizedString(request.Description());
  _callToActionCallback = request.CallToAction();
  if (_buttonRoot != nullptr) _buttonRoot->SetActive(static_cast<bool>(_callToActionCallback));
  _tooltipDisplayHandler->Show();
}

void CityStatsBarTooltip::ForceHide(bool instant) {
  // Must come before hiding: otherwise the Hidden event would open the waiting request straight
  // away.
  _pendingRequest.reset();
  if (_tooltipDisplayHandler == nullptr) return;
  if (instant) {
    _tooltipDisplayHandler->HideInstant();
  } else {
    _tooltipDisplayHandler->Hide();
  }
}

void CityStatsBarTooltip::OnCallToActionClicked() {
  // The action may open a popup that closes this balloon; keep a copy while it runs.
  const std::function<void()> action = _callToActionCallback;
  if (action) action();
  if (_tooltipDisplayHandler != nullptr) _tooltipDisplayHandler->Hide();
}

// Restarts the tap sequence and closes the shared balloon at once, as it may still show text or an
// action from before.
void CityStatsBarTooltipHandler::Initialize(const ICityStats& cityStats, TooltipClickedDelegate warningClickedDelegate) {
  _cityStats = &cityStats;
  _cityStatsGuard = cityStats.Guard();
  _warningClickedDelegate = std::move(warningClickedDelegate);
  _tooltipIndex = 0;
  if (_tooltip != nullptr) _tooltip->ForceHide(true);
}

bool CityStatsBarTooltipHandler::HasWarning() const {
  const ICityStats* stats = Stats();
  return stats != nullptr && _dataProvider != nullptr && _dataProvider->HasWarning(*stats);
}

// Maps a tap position to a tooltip. With a warning, 0 is the warning and 1 the description;
// without one, 0 is the description. Everything beyond gives nothing, which OnBarClicked takes as
// the signal to close.
std::optional<CityStatsBarTooltipRequest> CityStatsBarTooltipHandler::TooltipAt(int index) const {
  const ICityStats* stats = Stats();
  if (stats == nullptr || _dataProvider == nullptr) return std::nullopt;
  const bool warning = HasWarning();
  if (index == 0) {
    if (warning) return _dataProvider->TryGetWarningTooltip(*stats, _warningClickedDelegate);
    return _dataProvider->GetDescriptionTooltip();
  }
  if (index == 1 && warning) return _dataProvider->GetDescriptionTooltip();
  return std::nullopt;
}

void CityStatsBarTooltipHandler::OnBarClicked() {
  if (_tooltip == nullptr) return;
  // The stored position counts only while the balloon is visible; otherwise the sequence starts
  // over. With a warning, three taps give warning (next 1), description (next 2), then close;
  // without one, the second tap closes.
  const int index = _tooltip->IsVisible() ? _tooltipIndex : 0;
  if (std::optional<CityStatsBarTooltipRequest> request = TooltipAt(index)) {
    _tooltip->Show(std::move(*request));
    _tooltipIndex = index + 1;
  } else {
    _tooltip->ForceHide(false);
  }
}

// Never replaces a balloon that is already open. The result tells the group whether the warning
// was really shown.
bool CityStatsBarTooltipHandler::TryAutoShowWarning() {
  if (_tooltip == nullptr || _tooltip->IsVisible() || !HasWarning()) return false;
  std::optional<CityStatsBarTooltipRequest> request = TooltipAt(0);
  if (!request) return false;
  // The warning counts as the first tap, so the player's next tap moves on to the description.
  _tooltipIndex = 1;
  _tooltip->Show(std::move(*request));
  return true;
}

void CityStatsBarTooltipHandlerGroup::Initialize(ICityStats& cityStats, const FeatureFlagProperties& featureFlagProperties,
                                                 TooltipClickedDelegate warningClickedDelegate) {
  // Drops the old subscription, a running delay and the memory of the last shown warning before
  // the new statistics are taken.
  Deinitialize();
  _cityStats = &cityStats;
  _cityStatsGuard = cityStats.Guard();
  _featureFlagProperties = &featureFlagProperties;
  // The handlers need the statistics before the check below, because their HasWarning is false
  // without them.
  for (CityStatsBarTooltipHandler* handler : _tooltips) handler->Initialize(cityStats, warningClickedDelegate);
  _statsChangedHandle = cityStats.StatsChangedEvent.Add([this] { TryAutoShowWarning(); });
  // A warning that already exists raises no change event, so it is checked for here.
  TryAutoShowWarning();
}

void CityStatsBarTooltipHandlerGroup::Deinitialize() {
  if (ICityStats* stats = Stats()) stats->StatsChangedEvent.Remove(_statsChangedHandle);
  _cityStats = nullptr;
  _cityStatsGuard = {};
  _featureFlagProperties = nullptr;
  _autoShowHandler = nullptr;
  _lastAutoShownWarningHandler = nullptr;
}

// Can run before Initialize, hence the check. A delay that OnDisable stopped starts again in full,
// but a warning already shown is still remembered and doesn't return.
void CityStatsBarTooltipHandlerGroup::OnEnable() {
  if (Stats() != nullptr) TryAutoShowWarning();
}

void CityStatsBarTooltipHandlerGroup::OnDisable() {
  // Like a routine of the object, the delay stops with it.
  _autoShowHandler = nullptr;
}

// Looks only at the first handler that warns. If it was not the last one shown, the delay starts,
// or starts afresh when another change arrives during the wait. A handler already waiting is not
// cancelled when its warning ends; it checks again itself when the time is up.
void CityStatsBarTooltipHandlerGroup::TryAutoShowWarning() {
  if (_featureFlagProperties == nullptr || !_featureFlagProperties->ShowTooltipOnBarWithWarningEnabled().Value) return;
  if (!gameObject()->activeInHierarchy()) return;
  for (CityStatsBarTooltipHandler* handler : _tooltips) {
    if (!handler->HasWarning()) continue;
    if (handler != _lastAutoShownWarningHandler) {
      _autoShowHandler = handler;
      _autoShowLeft = _autoShowWarningDelay;
    }
    return;
  }
  // With no warning left the memory is cleared, so the same bar can pop up again when it next
  // falls short.
  _lastAutoShownWarningHandler = nullptr;
}

void CityStatsBarTooltipHandlerGroup::Update() {
  if (_autoShowHandler == nullptr) return;
  _autoShowLeft -= engine::Time::deltaTime();
  if (_autoShowLeft > 0) return;
  CityStatsBarTooltipHandler* handler = _autoShowHandler;
  _autoShowHandler = nullptr;
  // Remembered only on success: if another balloon was open, the next statistics change can start
  // the delay again.
  if (handler->TryAutoShowWarning()) _lastAutoShownWarningHandler = handler;
}

// Fills the bars first, then hands the tooltips the same game state as their statistics.
void GlobalCityStatsBars::Initialize(GameState& gameState, PopupManager& popupManager,
                                     const FeatureFlagProperties& featureFlagProperties) {
  _popupManager = &popupManager;
  CityStatsBarsGroup::Initialize(gameState);
  if (_tooltipHandlerGroup != nullptr) {
    _tooltipHandlerGroup->Initialize(gameState, featureFlagProperties, [this](BuildingType buildingType) {
      // Deinitialize clears the popup manager, so a button pressed after that does nothing.
      if (_popupManager == nullptr) return;
      _popupManager->RequestInActiveSequence(
          std::make_shared<ShopPopupRequest>(ShopEnumExtensions::ToShopMenuTab(buildingType)));
    });
  }
}

// Only drops the pointer to the handler group, without calling it, so it doesn't matter which of
// the two is destroyed first.
void GlobalCityStatsBars::OnDestroy() {
  CityStatsBarsGroup::Deinitialize();
  _tooltipHandlerGroup = nullptr;
  _popupManager = nullptr;
}

// Hides the base method rather than overriding it: a call through a CityStatsBarsGroup pointer
// would leave the tooltip handlers subscribed.
void GlobalCityStatsBars::Deinitialize() {
  if (_tooltipHandlerGroup != nullptr) _tooltipHandlerGroup->Deinitialize();
  CityStatsBarsGroup::Deinitialize();
  _popupManager = nullptr;
}

}  // namespace isle
