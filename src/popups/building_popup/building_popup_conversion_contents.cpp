/*
 * Fills the conversion block and passes its clicks on to the building's currency converter. The
 * parent component switches between two contents, so that showing one hides the other: the offers,
 * one pooled button per available conversion, and the running conversion with its progress and
 * speed-ups. Clicking an offer starts that conversion; the running content looks up the
 * converter's current process again on each update and click. Buildings and converters are held as
 * plain pointers, so they must outlive their display, and hiding the running content drops its
 * converter. The parent's Initialize has to run before a conversion is shown, because it supplies
 * the popup manager the video button needs.
 */
#include "src/popups/building_popup/building_popup_conversion_contents.h"
#include "src/core/ads/base_ads_manager.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/core/wallet/balance.h"
#include "src/economy/currency_conversion/currency_conversion_manager.h"
#include "src/economy/currency_conversion/currency_converter.h"
#include "src/economy/xp_levels/xp_level.h"
#include "src/grid/island/i_city_stat_buildings.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/currency_views/currency_views.h"
#include "src/gui/level_views/level_views.h"
#include "src/gui/progress_bars/progress_bar.h"
#include "src/gui/purchase_buttons/purchase_buttons.h"
#include "src/gui/timers/timer_views.h"
#include "src/services/localization/localization.h"

namespace isle {

namespace {

// Lets the callers pass parts that were never set.
void SetActive(engine::GameObject* object, bool active) {
  if (object != nullptr) object->SetActive(active);
}

}  // namespace

void CurrencyConversionLine::Show(const Currency& from, const Currency& to) {
  if (_parts.fromCurrencyView != nullptr) _parts.fromCurrencyView->Initialize(from);
  if (_parts.toCurrencyView != nullptr) _parts.toCurrencyView->Initialize(to);
}

// Sets up a button that may have served another offer before, so each path sets the active state
// anew. The conversion is copied, as the caller's list may not last, while the building is kept by
// pointer. An offer that yields 0 or less is hidden but keeps its conversion, so
// GetConversionButton can still find it.
void CurrencyConversionButton::Initialize(const Balance& balance, ICurrencyConversionBuilding& building,
                                          const CurrencyConversion& conversion,
                                          const XPLevelRequirement& levelRequirement) {
  _building = &building;
  _conversion = std::make_unique<CurrencyConversion>(conversion);
  if (conversion.ToCurrency.Value() <= 0) {
    gameObject()->SetActive(false);
    return;
  }
  gameObject()->SetActive(true);
  if (_parts.button != nullptr) {
    _parts.button->SetInteractableStyle(conversion.ButtonStyle);
    // Both conditions are needed: with the level reached but 80 in the wallet against a price of
    // 100, the button stays disabled. This is worked out once per Initialize, so a changed balance
    // takes effect at the next Show.
    _parts.button->SetInteractable(levelRequirement.IsUnlocked() && balance.CanAfford(conversion.FromCurrency));
  }
  if (_parts.line != nullptr) _parts.line->Show(conversion.FromCurrency, conversion.ToCurrency);
}

void CurrencyConversionButton::Deinitialize() {
  _building = nullptr;
  _conversion.reset();
}

void CurrencyConversionButton::OnClicked() {
  // After Deinitialize, or before the first Initialize, a click does nothing.
  if (_building == nullptr || _conversion == nullptr) return;
  if (CurrencyConverter* converter = _building->CurrencyConverter()) {
    // A copy: starting may show the popup anew and hand this button back to its pool.
    const CurrencyConversion conversion = *_conversion;
    converter->StartCurrencyConversion(conversion);
  }
}

// Can be called repeatedly: the pool is created once and kept. The parent calls this up front, and
// Show calls it again so that it works without that.
void BuildingPopupCurrencyConversionsContent::Initialize() {
  if (_pool == nullptr)
    _pool = std::make_unique<GameObjectPool<CurrencyConversionButton>>(_parts.buttonTemplate, transform());
}

void BuildingPopupCurrencyConversionsContent::Show(const Balance& balance, const XPLevelRequirement& levelRequirement,
                                                   ICurrencyConversionBuilding& building,
                                                   const std::vector<CurrencyConversion>& availableConversions) {
  gameObject()->SetActive(true);
  Initialize();
  // Earlier buttons go back first, so a repeated Show replaces the offers: after three offers,
  // showing two leaves two in the list, not five. An empty list leaves the title with no buttons.
  ReturnButtons();
  engine::Transform* parent = _parts.buttonParent != nullptr ? _parts.buttonParent->transform() : transform();
  for (const CurrencyConversion& conversion : availableConversions) {
    CurrencyConversionButton* button = _pool->Pop(parent);
    button->Initialize(balance, building, conversion, levelRequirement);
    _buttons.push_back(button);
  }
}

void BuildingPopupCurrencyConversionsContent::Hide() {
  gameObject()->SetActive(false);
  ReturnButtons();
}

// Both steps belong together: a button left in the list after its return to the pool could be
// handed out by GetConversionButton as if it were on show. Without a pool there is nothing to
// return, so Hide may come before the first Show.
void BuildingPopupCurrencyConversionsContent::ReturnButtons() {
  if (_pool != nullptr) _pool->PushAll();
  _buttons.clear();
}

// Compares the currency and amount to be paid, not the yield. If two offers cost the same, the one
// shown first is returned; null means that no offer matches.
CurrencyConversionButton* BuildingPopupCurrencyConversionsContent::GetConversionButton(
    const CurrencyConversionProperties& properties) const {
  for (CurrencyConversionButton* button : _buttons) {
    const CurrencyConversion* conversion = button->Conversion();
    if (conversion != nullptr && conversion->FromCurrency.Name() == properties.FromCurrency().Name() &&
        conversion->FromCurrency.Value() == properties.FromCurrency().Value()) {
      return button;
    }
  }
  return nullptr;
}

void BuildingPopupCurrencyConversionsContent::OnDestroy() {
  // The list points at the pool's buttons, so it is emptied before the pool releases them.
  _buttons.clear();
  if (_pool != nullptr) _pool->Release();
  _pool.reset();
}

// Takes a snapshot of the running process: amounts, cost and the choice of speed-ups are read
// here, and Update then moves the bar alone. The converter is stored before the check for a
// process, so Update and the click handlers can ask it again later.
void BuildingPopupActiveCurrencyConversionContent::Show(CurrencyConverter& converter) {
  gameObject()->SetActive(true);
  _converter = &converter;
  CurrencyConversionProcess* process = converter.CurrencyConversionProcess();
  if (process == nullptr) return;
  if (_parts.durationTimerView != nullptr) _parts.durationTimerView->StartTimer(*process);
  if (_parts.line != nullptr) {
    // The line has room for one currency per side, so the first key stands for the whole set; an
    // empty set gives Currency::Invalid.
    const auto first = [](const Currencies& currencies) {
      const std::vector<std::string> keys = currencies.Keys();
      return keys.empty() ? Currency::Invalid : currencies.GetCurrency(keys.front());
    };
    _parts.line->Show(first(process->FromCurrencies()), first(process->ToCurrencies()));
  }
  if (_parts.progressBar != nullptr) _parts.progressBar->SetProgress(process->CompletionPercentage());
  const bool video = process->CanSpeedupWithVideo();
  const bool currency = process->CanSpeedUpWithCurrency();
  // Both containers are set on each call, so a speed-up offered for the previous process does not
  // linger.
  SetActive(_parts.videoButtonContainer, video);
  SetActive(_parts.currencyButtonContainer, currency);
  if (video && _parts.watchVideoButton != nullptr && _popupManager != nullptr) {
    _parts.watchVideoButton->Initialize(process->VideoAdsManager(), *_popupManager,
                                        [this] { return OnVideoSpeedup(); });
    _parts.watchVideoButton->Show();
  }
  if (currency && _parts.currencyButtonCurrencyView != nullptr) {
    _parts.currencyButtonCurrencyView->Initialize(process->UpspeedCost());
  }
}

void BuildingPopupActiveCurrencyConversionContent::Update() {
  if (_converter == nullptr || _parts.progressBar == nullptr) return;
  // The process is fetched anew because it may have ended since the last update; the bar then
  // keeps its last value.
  if (const CurrencyConversionProcess* process = _converter->CurrencyConversionProcess()) {
    _parts.progressBar->SetProgress(process->CompletionPercentage());
  }
}

void BuildingPopupActiveCurrencyConversionContent::OnCurrencySpeedupClicked() {
  if (_converter == nullptr) return;
  // If the conversion ended between showing and clicking, there is no process and the click has no
  // effect.
  if (CurrencyConversionProcess* process = _converter->CurrencyConversionProcess()) process->PaidSpeedup();
}

// Tells the video button whether the speed-up took place; false also covers a hidden content and a
// conversion that has ended.
bool BuildingPopupActiveCurrencyConversionContent::OnVideoSpeedup() {
  if (_converter == nullptr) return false;
  CurrencyConversionProcess* process = _converter->CurrencyConversionProcess();
  return process != nullptr && process->VideoSpeedup();
}

void BuildingPopupActiveCurrencyConversionContent::Hide() {
  gameObject()->SetActive(false);
  if (_parts.durationTimerView != nullptr) _parts.durationTimerView->StopTimer();
  if (_parts.watchVideoButton != nullptr) {
    _parts.watchVideoButton->Hide();
    _parts.watchVideoButton->Deinitialize();
  }
  // With the converter cleared, Update and both speed-up handlers return at once until the next
  // Show.
  _converter = nullptr;
}

void BuildingPopupCurrencyConversionsContentParent::Initialize(PopupManager* popupManager) {
  if (_parts.conversionsContent != nullptr) _parts.conversionsContent->Initialize();
  if (_parts.activeConversionContent != nullptr) _parts.activeConversionContent->Initialize(popupManager);
}

// The level lock concerns starting a conversion, so it is taken off here and a running one is
// shown whatever the level.
void BuildingPopupCurrencyConversionsContentParent::ShowActiveConversions(CurrencyConverter& converter) {
  SetActive(_parts.root, true);
  if (_parts.levelLockOverlay != nullptr) _parts.levelLockOverlay->Deinitialize();
  if (_parts.activeConversionContent != nullptr) _parts.activeConversionContent->Show(converter);
  if (_parts.conversionsContent != nullptr) _parts.conversionsContent->Hide();
}

// Without a converter the whole block is hidden. Otherwise the lock and the buttons use the same
// requirement from the converter's manager, so the overlay and the disabled buttons agree.
void BuildingPopupCurrencyConversionsContentParent::ShowAvailableConversions(
    ICurrencyConversionBuilding& building, const std::vector<CurrencyConversion>& availableConversions) {
  CurrencyConverter* converter = building.CurrencyConverter();
  if (converter == nullptr) {
    Hide();
    return;
  }
  SetActive(_parts.root, true);
  const XPLevelRequirement& requirement = converter->Manager().LevelRequirement();
  if (_parts.levelLockOverlay != nullptr) {
    _parts.levelLockOverlay->Initialize(
        &requirement, TooltipTitleDescription::TooltipData(Localization::Key("currency_exchange"),
                                                           Localization::Key("currency_exchange_tooltip_description")));
  }
  if (_parts.activeConversionContent != nullptr) _parts.activeConversionContent->Hide();
  if (_parts.conversionsContent != nullptr) {
    _parts.conversionsContent->Show(converter->Wallet(), requirement, building, availableConversions);
  }
}

// Switching off the root alone would not be enough: the contents' own Hide returns the buttons to
// the pool, stops the timer and lets go of the converter.
void BuildingPopupCurrencyConversionsContentParent::Hide() {
  if (_parts.levelLockOverlay != nullptr) _parts.levelLockOverlay->Deinitialize();
  if (_parts.conversionsContent != nullptr) _parts.conversionsContent->Hide();
  if (_parts.activeConversionContent != nullptr) _parts.activeConversionContent->Hide();
  SetActive(_parts.root, false);
}

}  // namespace isle
