/*
 * Turns the citySituations section of the balance data into typed, checked values. The section's
 * constructor reads the shared pause first, then builds one object per nested dictionary of the
 * chase type, and each of these runs the common base constructor before it reads its own fields.
 * Every range is checked right after reading. A failure throws out of the constructor, so a caller
 * gets either a complete set or none.
 */
#include "src/quests/city_situations/city_situations_properties.h"

#include <stdexcept>

#include "src/economy/currencies/currency_property_kinds.h"
#include "src/services/localization/localization.h"
#include "src/storage/properties/property_dictionary/i_property_dictionary.h"
#include "src/storage/properties/property_dictionary/i_property_dictionary_root.h"

namespace isle {

BaseCitySituationProperties::BaseCitySituationProperties(const IPropertyDictionary& dictionary,
                                                         CitySituationType eventType)
    : Identifier(dictionary.GetOptionalProperty<std::string>("identifier", dictionary.BaseKey())),
      IsEnabled(dictionary.GetProperty<bool>("isEnabled")),
      UnlockLevel(dictionary.GetProperty<std::int32_t>("unlockLevel")),
      WillSendNotification(dictionary.GetProperty<bool>("willSendNotification")),
      NotificationTimeSeconds(dictionary.GetProperty<std::int32_t>("notificationTimeSeconds")),
      CooldownSeconds(dictionary.GetProperty<Range<std::int32_t>>("cooldownSeconds")),
      MinSessionTimeSeconds(dictionary.GetOptionalProperty<float>("minSessionTimeSeconds", 0.0f)),
      PreStartDurationSeconds(dictionary.GetProperty<float>("preStartDurationSeconds")),
      EventPlayDurationSeconds(dictionary.GetProperty<float>("eventPlayDurationSeconds")),
      TimespanDurationHours(dictionary.GetProperty<std::int32_t>("timespanDurationHours")),
      MaxEventsPerTimespan(dictionary.GetProperty<std::int32_t>("maxEventsPerTimespan")),
      EventType(eventType) {
  // The text is taken whenever its key is present, even with notifications switched off. Only the
  // pair of willSendNotification true and no key is refused.
  if (dictionary.HasProperty("notificationLocalizationKey")) {
    NotificationLocalizationKey = Localization::Key(dictionary.GetProperty<std::string>("notificationLocalizationKey"));
  } else if (WillSendNotification) {
    // The notification would have no text.
    throw PropertiesException("Property does not exist '" + dictionary.GetFullKey("notificationLocalizationKey") + "'");
  }
  // A reversed range would make every random pick meaningless.
  if (!CooldownSeconds.IsValid()) {
    throw PropertiesException("Failed to parse property key '" + dictionary.GetFullKey("cooldownSeconds") + "'");
  }
}

CatchingCrooksProperties::CatchingCrooksProperties(const IPropertyDictionary& dictionary)
    : BaseCitySituationProperties(dictionary, CitySituationType::CatchingCrooks),
      MinPaths(dictionary.GetProperty<std::int32_t>("minPaths")),
      MinBuildings(dictionary.GetOptionalProperty<std::int32_t>("minBuildings", 0)),
      RewardPerCaughtCrook(dictionary.GetProperty<Currencies>("rewardPerCaughtCrook")),
      CrooksAmountRange(dictionary.GetProperty<Range<std::int32_t>>("crooksAmountRange")) {
  // The base constructor has already run, so if cooldownSeconds is reversed as well, the exception
  // names that key and this check is not reached.
  if (!CrooksAmountRange.IsValid()) {
    throw PropertiesException("Failed to parse property key '" + dictionary.GetFullKey("crooksAmountRange") + "'");
  }
}

CitySituationsProperties::CitySituationsProperties(const IPropertyDictionaryRoot& root) {
  const IPropertyDictionary& section = root.GetPropertyDictionary("citySituations");
  CooldownBetweenCitySituationsSeconds =
      section.GetProperty<Range<std::int32_t>>("cooldownBetweenCitySituationsSeconds");
  if (!CooldownBetweenCitySituationsSeconds.IsValid()) {
    throw PropertiesException("Failed to parse property key '" +
                              section.GetFullKey("cooldownBetweenCitySituationsSeconds") + "'");
  }
  // Switched-off situations are built here too, and only then left out. A missing key or reversed
  // range in one of them therefore still fails the whole load.
  std::vector<std::shared_ptr<const CatchingCrooksProperties>> crooks = section.GetAllNestedPropertyDictionariesWithType(
      CatchingCrooksProperties::TypeName,
      [](const IPropertyDictionary& nested) { return std::make_shared<const CatchingCrooksProperties>(nested); });
  for (auto& situation : crooks) {
    // IsEnabled has to be read before the move, which leaves the entry in crooks null. That list
    // is not used again.
    if (situation->IsEnabled) CitySituations.push_back(std::move(situation));
  }
}

}  // namespace isle
