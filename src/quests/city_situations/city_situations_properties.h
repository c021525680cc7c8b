// The balance data of the city situations: the pause between any two, and per situation when it may
// happen, how long its phases last and how often it may come back.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "src/economy/currencies/currencies.h"
#include "src/foundations/utilities/range.h"
#include "src/services/localization/localized_string.h"
#include "src/storage/properties/parsing/enum_names.h"

namespace isle {

class IPropertyDictionary;
class IPropertyDictionaryRoot;

enum class CitySituationType : std::int32_t { CatchingCrooks = 0 };

template <>
struct EnumNames<CitySituationType> {
  using E = CitySituationType;
  static constexpr std::string_view kTypeName = "CitySituationType";
  static constexpr std::array<EnumName<E>, 1> kValues{{{"CatchingCrooks", E::CatchingCrooks}}};
};

class BaseCitySituationProperties {
 public:
  // Throws PropertiesException for a missing required key or a malformed value.
  BaseCitySituationProperties(const IPropertyDictionary& dictionary, CitySituationType eventType);
  virtual ~BaseCitySituationProperties() = default;

  std::string Identifier;
  bool IsEnabled = false;
  std::int32_t UnlockLevel = 0;
  bool WillSendNotification = false;
  std::optional<LocalizedString> NotificationLocalizationKey;
  std::int32_t NotificationTimeSeconds = 0;
  Range<std::int32_t> CooldownSeconds;
  float MinSessionTimeSeconds = 0;
  float PreStartDurationSeconds = 0;
  float EventPlayDurationSeconds = 0;
  std::int32_t TimespanDurationHours = 0;
  std::int32_t MaxEventsPerTimespan = 0;
  CitySituationType EventType;

 protected:
  // For tests: the values are set one by one.
  explicit BaseCitySituationProperties(CitySituationType eventType) : EventType(eventType) {}
};

class CatchingCrooksProperties final : public BaseCitySituationProperties {
 public:
  static constexpr std::string_view TypeName = "catchingCrooks";

  explicit CatchingCrooksProperties(const IPropertyDictionary& dictionary);
  CatchingCrooksProperties() : BaseCitySituationProperties(CitySituationType::CatchingCrooks) {}

  std::int32_t MinPaths = 0;
  std::int32_t MinBuildings = 0;
  Currencies RewardPerCaughtCrook;
  Range<std::int32_t> CrooksAmountRange;
};

class CitySituationsProperties {
 public:
  // Only the enabled situations, in the order of the balance data.
  explicit CitySituationsProperties(const IPropertyDictionaryRoot& root);
  CitySituationsProperties(Range<std::int32_t> cooldown,
                           std::vector<std::shared_ptr<const BaseCitySituationProperties>> situations)
      : CooldownBetweenCitySituationsSeconds(cooldown), CitySituations(std::move(situations)) {}

  Range<std::int32_t> CooldownBetweenCitySituationsSeconds;
  std::vector<std::shared_ptr<const BaseCitySituationProperties>> CitySituations;
};

}  // namespace isle
