// The figures of a building as a column of lines (people, employees, happiness, profit, time until
// profit, boosts): which lines a kind shows and their texts, from the definition alone (the shop's
// first level) or from a placed building's live state. Plain data: the line views draw it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "src/buildings/properties/building_enums.h"
#include "src/buildings/properties/building_obtain_source.h"
#include "src/economy/currencies/currency_type.h"
#include "src/services/localization/localized_string.h"

namespace isle {

class Building;
class BuildingProperties;
class ITimingProcess;

// A line's picture: a statistic's own icon or a currency's sprite.
struct BuildingPropertyLineIcon {
  std::optional<isle::BuildingProperty> property;
  CurrencyType currency = CurrencyType::Unknown;

  friend bool operator==(const BuildingPropertyLineIcon&, const BuildingPropertyLineIcon&) = default;
};

class BuildingPropertyLine {
 public:
  explicit BuildingPropertyLine(LocalizedString nameText) : NameText(std::move(nameText)) {}

  BuildingPropertyLine& SetIcon(BuildingProperty property);
  // Experience lines may carry the extra-experience badge.
  BuildingPropertyLine& SetIcon(CurrencyType currencyType);
  BuildingPropertyLine& SetAmount(LocalizedString text);
  // The warning shows only while the process is paused.
  BuildingPropertyLine& SetAmount(const ITimingProcess& timingProcess, bool showWarning);
  BuildingPropertyLine& SetShowAmountWarning(bool showWarning);
  BuildingPropertyLine& SetActive(bool active);
  BuildingPropertyLine& SetUpgrade(std::optional<LocalizedString> text);
  BuildingPropertyLine& SetBoost(std::optional<LocalizedString> text);

  LocalizedString NameText;
  BuildingPropertyLineIcon Icon;
  LocalizedString AmountText;
  // When set, the amount is a live count-down of this process.
  const ITimingProcess* AmountTimingProcess = nullptr;
  bool ShowAmountWarning = false;
  bool AllowExtraXpIcon = false;
  bool Active = true;
  std::optional<LocalizedString> UpgradeAmountText;
  std::optional<LocalizedString> BoostAmountText;
};

class BuildingPropertyLines {
 public:
  // building may be null (the shop, rewards); a locked or expansion-locked one shows first-level values.
  static BuildingPropertyLines CollectBuildingPropertyLines(const BuildingProperties& buildingProperties,
                                                            const Building* building,
                                                            BuildingObtainSource buildingObtainSource, bool isNewBuilding);
  // None, logged, when the properties are not of the kind that has this figure.
  static std::optional<BuildingPropertyLine> GetPropertyLine(BuildingProperty buildingProperty,
                                                             const BuildingProperties& buildingProperties,
                                                             const Building* building,
                                                             BuildingObtainSource buildingObtainSource);
  // Live figures, upgrade and boost texts only for a building in use.
  static bool CanShowBuildingData(const Building* building);

  const std::vector<BuildingPropertyLine>& Lines() const { return _lines; }
  bool HasUpgradeAmount() const { return _hasUpgradeAmount; }
  bool HasBoostAmount() const { return _hasBoostAmount; }

 private:
  std::vector<BuildingPropertyLine> _lines;
  bool _hasUpgradeAmount = false;
  bool _hasBoostAmount = false;
};

// The values the property lines show, shared by every popup that builds such lines.
namespace property_line_values {

// The entry for a level, the last one past the end; the fallback for an empty list.
template <class T>
T At(const std::vector<T>& list, std::int32_t index, T fallback = T{}) {
  if (list.empty()) return fallback;
  const auto clamped = std::clamp<std::int64_t>(index, 0, static_cast<std::int64_t>(list.size()) - 1);
  return list[static_cast<std::size_t>(clamped)];
}

// A gain: shown only when positive.
std::optional<LocalizedString> Plus(std::int64_t delta);
std::optional<LocalizedString> PlusPercentage(std::int64_t delta);
LocalizedString Plain(std::int64_t value);
// "current/maximum".
LocalizedString Ratio(std::int32_t current, std::int32_t maximum);

}  // namespace property_line_values

}  // namespace isle
