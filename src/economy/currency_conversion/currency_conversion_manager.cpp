/*
 * Holds pointers to the registered offers, those in event currencies first, and filters them by
 * the wallet on request. The speed-up checks combine the configured mode with a count of the day's
 * videos, which the conversion processes raise and the lapse of a day clears. Because every
 * process asks the same manager, a video spent on one building counts against the others.
 */
#include "src/economy/currency_conversion/currency_conversion_manager.h"

#include <algorithm>
#include <utility>

#include "src/core/wallet/balance.h"
#include "src/economy/xp_levels/xp_level.h"

namespace isle {

CurrencyConversionManager::CurrencyConversionManager(StorageDictionary storage, Balance& balance, XPLevel& xpLevel,
                                                     const CurrencyConversionsProperties& properties,
                                                     RoutineRunner& routineRunner, const AntiCheatDateTime& clock)
    : DailyManager(std::move(storage), routineRunner, clock, 0),
      _balance(balance),
      _properties(properties),
      _levelRequirement(std::make_unique<XPLevelRequirement>(xpLevel, properties.UnlockLevel())) {
  // With the feature off the list merely starts empty; AddCurrencyConversions does not check the
  // switch and can still fill it.
  if (FeatureEnabled()) {
    std::vector<const CurrencyConversionProperties*> all;
    // The loop variable has to be a reference: its address goes into the list and must point into
    // the properties, not at a temporary copy.
    for (const CurrencyConversionProperties& entry : _properties.AllCurrencyConversionProperties()) {
      all.push_back(&entry);
    }
    AddCurrencyConversions(all);
  }
  // Day handling starts here and not in the base constructor, where a virtual call would not yet
  // reach this class's OnDayLapsed.
  TryLapseDay();
  StartLapseDayRoutine();
}

CurrencyConversionManager::~CurrencyConversionManager() { Release(); }

void CurrencyConversionManager::AddCurrencyConversions(
    const std::vector<const CurrencyConversionProperties*>& conversions) {
  // Nothing filters duplicates: an entry added twice is listed twice and needs two removals.
  _registeredConversionProperties.insert(_registeredConversionProperties.end(), conversions.begin(), conversions.end());
  // Offers in event currencies come first.
  const auto eventOffer = [](const CurrencyConversionProperties* entry) {
    return !Balance::IsDefaultCurrency(entry->FromCurrency().ToCurrencyType()) ||
           !Balance::IsDefaultCurrency(entry->ToCurrency().ToCurrencyType());
  };
  // Stable, so each group keeps its order of registration: default D1, event E1, default D2, event
  // E2 become E1, E2, D1, D2.
  std::stable_partition(_registeredConversionProperties.begin(), _registeredConversionProperties.end(), eventOffer);
  CurrencyConversionsChangedEvent.Fire();
}

void CurrencyConversionManager::RemoveCurrencyConversions(
    const std::vector<const CurrencyConversionProperties*>& conversions) {
  for (const CurrencyConversionProperties* entry : conversions) {
    // Entries are matched by address, so callers pass the same pointers they added; an equal copy
    // is not found and is skipped.
    const auto at = std::find(_registeredConversionProperties.begin(), _registeredConversionProperties.end(), entry);
    if (at != _registeredConversionProperties.end()) _registeredConversionProperties.erase(at);
  }
  CurrencyConversionsChangedEvent.Fire();
}

std::vector<const CurrencyConversionProperties*> CurrencyConversionManager::GetAvailableConversions() const {
  std::vector<const CurrencyConversionProperties*> available;
  for (const CurrencyConversionProperties* entry : _registeredConversionProperties) {
    if (_balance.IsCurrencyAvailable(entry->FromCurrency().ToCurrencyType()) &&
        _balance.IsCurrencyAvailable(entry->ToCurrency().ToCurrencyType())) {
      available.push_back(entry);
    }
  }
  return available;
}

bool CurrencyConversionManager::CanSpeedUpConversionWithVideo() const {
  // With a maximum of 3, counts 0 to 2 allow a video and 3 does not; a maximum of 0 allows none.
  // The Disabled mode switches off gold only, so videos stay possible under it.
  return _conversionsSpedUpWithVideosToday < _properties.MaximumAmountOfVideosPerDay() &&
         _properties.GoldSpeedUpType() != GoldSpeedUpType::GoldOnly;
}

bool CurrencyConversionManager::CanSpeedUpWithGold() const {
  switch (_properties.GoldSpeedUpType()) {
    case GoldSpeedUpType::Enabled:
    case GoldSpeedUpType::GoldOnly:
      return true;
    case GoldSpeedUpType::Addition:
      // Gold takes over once the videos are used up: with a maximum of 3 it opens after the third
      // video, with 0 it is open at once.
      return _conversionsSpedUpWithVideosToday >= _properties.MaximumAmountOfVideosPerDay();
    case GoldSpeedUpType::Disabled:
      return false;
  }
  return false;
}

void CurrencyConversionManager::OnDayLapsed(engine::TimeSpan /*timeSinceEnd*/) {
  _conversionsSpedUpWithVideosToday = 0;
}

void CurrencyConversionManager::Release() {
  DailyManager::Release();
  // The destructor calls Release as well, so after an explicit call this runs a second time on the
  // same requirement.
  if (_levelRequirement) _levelRequirement->Release();
}

}  // namespace isle
