/*
 * Turns a building kind, and optionally a standing building, into the list of figures shown for
 * it. CollectBuildingPropertyLines picks the properties that fit the kind and asks GetPropertyLine
 * for each, which hands over to a helper that fills a BuildingPropertyLine. With a building whose
 * data may be shown, the helpers read live values and work out the gains from the next level and
 * from boosts; without one they mostly fall back to the kind's per-level tables. Empty results are
 * left out, and the finished list records whether some line has an upgrade or a boost text.
 */
#include "src/builder/building_property_lines/building_property_lines.h"

#include <algorithm>
#include <cstdint>

#include "engine/base/time_span.h"
#include "engine/core/log.h"
#include "src/buildings/building/building.h"
#include "src/buildings/currency_buildings/currency_conversion_building.h"
#include "src/buildings/kinds/commercial_building.h"
#include "src/buildings/kinds/happiness_building.h"
#include "src/buildings/kinds/landmark_building.h"
#include "src/buildings/kinds/residential_building.h"
#include "src/buildings/properties/commercial_building_properties.h"
#include "src/buildings/properties/happiness_building_properties.h"
#include "src/buildings/properties/landmark_building_properties.h"
#include "src/buildings/properties/residential_building_properties.h"
#include "src/buildings/upspeedable_process/i_timing_process.h"
#include "src/services/localization/localization.h"
#include "src/storage/properties/parsing/enum_names.h"

namespace isle {

BuildingPropertyLine& BuildingPropertyLine::SetIcon(BuildingProperty property) {
  Icon = {property, CurrencyType::Unknown};
  return *this;
}

BuildingPropertyLine& BuildingPropertyLine::SetIcon(CurrencyType currencyType) {
  Icon = {std::nullopt, currencyType};
  // Only the XP currency can carry the extra-experience badge; the view still checks the
  // multiplier before showing it.
  AllowExtraXpIcon = currencyType == CurrencyType::XP;
  return *this;
}

BuildingPropertyLine& BuildingPropertyLine::SetAmount(LocalizedString text) {
  AmountText = std::move(text);
  return *this;
}

// Keeps the address, not a copy, so the process must outlive the line and any view counting it
// down. The warning is decided once, here: a process that pauses later does not change it until
// the line is built again.
BuildingPropertyLine& BuildingPropertyLine::SetAmount(const ITimingProcess& timingProcess, bool showWarning) {
  AmountTimingProcess = &timingProcess;
  ShowAmountWarning = showWarning && timingProcess.Paused();
  return *this;
}

BuildingPropertyLine& BuildingPropertyLine::SetShowAmountWarning(bool showWarning) {
  ShowAmountWarning = showWarning;
  return *this;
}

BuildingPropertyLine& BuildingPropertyLine::SetActive(bool active) {
  Active = active;
  return *this;
}

// No value means no gain to show, and the view then hides the pill.
BuildingPropertyLine& BuildingPropertyLine::SetUpgrade(std::optional<LocalizedString> text) {
  UpgradeAmountText = std::move(text);
  return *this;
}

BuildingPropertyLine& BuildingPropertyLine::SetBoost(std::optional<LocalizedString> text) {
  BoostAmountText = std::move(text);
  return *this;
}

namespace property_line_values {

// Differences of zero or less give no text, so callers can subtract without checking: 150 - 100
// shows a gain of 50, while 100 - 100 shows nothing.
std::optional<LocalizedString> Plus(std::int64_t delta) {
  if (delta <= 0) return std::nullopt;
  return Localization::Integer(delta, NumberFormatting::PlusX);
}

std::optional<LocalizedString> PlusPercentage(std::int64_t delta) {
  if (delta <= 0) return std::nullopt;
  return Localization::Integer(delta, NumberFormatting::PlusPercentage);
}

LocalizedString Plain(std::int64_t value) { return Localization::Integer(value); }

// Both numbers go through the localization, so they are formatted like the plain amounts; 3 of 5
// reads "3/5".
LocalizedString Ratio(std::int32_t current, std::int32_t maximum) {
  return Localization::Format("{0}/{1}", {Plain(current), Plain(maximum)});
}

}  // namespace property_line_values

namespace {

using property_line_values::At;
using property_line_values::Plain;
using property_line_values::Plus;
using property_line_values::PlusPercentage;
using property_line_values::Ratio;

// A kind without a profit table counts as earning 0, which keeps At from being called on an empty
// list.
std::int64_t ProfitAt(const CommercialBuildingProperties& properties, std::int32_t level, CurrencyType type) {
  const auto& perLevel = properties.ProfitPerLevel();
  if (perLevel.empty()) return 0;
  return At(perLevel, level).GetValue(type);
}

LocalizedString Span(std::int64_t seconds) {
  return Localization::TimeSpan(engine::TimeSpan::FromSeconds(static_cast<double>(seconds)), false,
                                TimeSpanFormatting::TwoParts);
}

// Without a building the level is 0, so a kind that is not yet bought shows its first-level
// figures.
std::int32_t LevelOf(const Building* building) { return building != nullptr ? building->CurrentLevel() : 0; }

// Also false for a null building, since the cast of a null pointer gives null.
bool IsConverting(const Building* building) {
  const auto* conversion = dynamic_cast<const CurrencyConversionBuilding*>(building);
  return conversion != nullptr && conversion->IsConverting();
}

std::optional<BuildingPropertyLine> ConstructionRewardLine(const BuildingProperties& properties, const Building* building,
                                                           BuildingObtainSource obtainSource) {
  // The reward is of interest only before the building is put up: with no building yet, or with
  // one that is still locked. Any other state gets no line.
  if (building != nullptr && building->State() != BuildingState::Locked) return std::nullopt;
  if (!properties.CanReceiveConstructionReward(obtainSource)) return std::nullopt;
  const Currency& reward = properties.ConstructionReward();
  BuildingPropertyLine line(Localization::Key("construction"));
  line.SetIcon(reward.ToCurrencyType()).SetAmount(Plain(reward.Value()));
  return line;
}

// The amount is the table value without boosts; the boost part stands beside it. With a table of
// 100 and 150, level 0 and a current profit of 120, the line shows 100, an upgrade gain of 50 and
// a boost of 20. The employee, happiness and people lines differ: their amounts are live values.
BuildingPropertyLine ProfitLine(const CommercialBuildingProperties& properties, const Building* building,
                                CurrencyType type) {
  const std::int32_t level = LevelOf(building);
  const std::int64_t value = ProfitAt(properties, level, type);
  BuildingPropertyLine line(Localization::Key("profit"));
  // Faded while the building converts currency. Without a building it stays active.
  line.SetIcon(type).SetAmount(Plain(value)).SetActive(!IsConverting(building));
  // Level, value and fading apply in every case; only the gains wait for a building whose data may
  // be shown.
  if (BuildingPropertyLines::CanShowBuildingData(building)) {
    line.SetUpgrade(Plus(ProfitAt(properties, level + 1, type) - value));
    if (const auto* commercial = dynamic_cast<const CommercialBuilding*>(building)) {
      line.SetBoost(Plus(commercial->CurrentProfit().GetValue(type) - value));
    }
  }
  return line;
}

std::optional<BuildingPropertyLine> ProfitXpLine(const CommercialBuildingProperties& properties,
                                                 const Building* building) {
  // A level that gives no experience gets no line at all, rather than a line showing 0.
  if (ProfitAt(properties, LevelOf(building), CurrencyType::XP) <= 0) return std::nullopt;
  return ProfitLine(properties, building, CurrencyType::XP);
}

// There are three cases: a running process is counted down live, a building without a process
// shows a zero span, and a kind without showable building data shows the full profit duration.
BuildingPropertyLine TimeUntilProfitLine(const CommercialBuildingProperties& properties, const Building* building) {
  BuildingPropertyLine line(Localization::Key("time_until_profit_label"));
  line.SetIcon(BuildingProperty::TimeUntilProfit);
  const bool converting = IsConverting(building);
  if (BuildingPropertyLines::CanShowBuildingData(building)) {
    const auto* commercial = dynamic_cast<const ICommercialBuilding*>(building);
    const ITimingProcess* process = commercial != nullptr ? commercial->ProfitTimingProcess() : nullptr;
    if (process != nullptr) {
      // The warning look needs both a conversion in progress and a paused process; a pause for
      // another reason leaves the normal look.
      line.SetAmount(*process, converting);
    } else {
      line.SetAmount(Span(0));
    }
  } else {
    line.SetAmount(Span(properties.ProfitDurationSeconds()));
  }
  line.SetActive(!converting);
  return line;
}

// With a table of 4 and 6, level 0, 3 employees and 5 jobs, the line shows 3/5 in the warning
// look, an upgrade gain of 2 and a boost of 1. The boost is measured on the jobs, not on the
// people filling them.
BuildingPropertyLine EmployeesLine(const CommercialBuildingProperties& properties, const Building* building) {
  BuildingPropertyLine line(Localization::Key("employees"));
  line.SetIcon(BuildingProperty::Employees);
  const auto& perLevel = properties.EmployeesPerLevel();
  const auto* commercial = dynamic_cast<const ICommercialBuilding*>(building);
  if (BuildingPropertyLines::CanShowBuildingData(building) && commercial != nullptr) {
    const std::int32_t level = building->CurrentLevel();
    // In the gains below, one operand is widened first so that the subtraction is done in 64 bits.
    line.SetAmount(Ratio(commercial->Employees(), commercial->Jobs()))
        .SetShowAmountWarning(commercial->Employees() < commercial->Jobs())
        .SetUpgrade(Plus(std::int64_t{At(perLevel, level + 1)} - At(perLevel, level)))
        .SetBoost(Plus(std::int64_t{commercial->Jobs()} - At(perLevel, level)));
  } else {
    // Nobody works there yet, so the first level's capacity stands alone instead of a ratio.
    line.SetAmount(Plain(At(perLevel, 0)));
  }
  return line;
}

// The amount is the building's current happiness, boosts included: 13 against a table value of 10
// shows 13 with a boost of 3. If it drops below the table value, the difference is negative and no
// boost is shown.
BuildingPropertyLine HappinessLine(const HappinessBuildingProperties& properties, const Building* building) {
  BuildingPropertyLine line(Localization::Key("happiness"));
  line.SetIcon(BuildingProperty::Happiness);
  const auto& perLevel = properties.HappinessPerLevel();
  const auto* happiness = dynamic_cast<const IHappinessBuilding*>(building);
  if (BuildingPropertyLines::CanShowBuildingData(building) && happiness != nullptr) {
    const std::int32_t level = building->CurrentLevel();
    line.SetAmount(Plain(happiness->Happiness()))
        .SetShowAmountWarning(!building->HasRoad())
        .SetUpgrade(Plus(std::int64_t{At(perLevel, level + 1)} - At(perLevel, level)))
        .SetBoost(Plus(std::int64_t{happiness->Happiness()} - At(perLevel, level)));
  } else {
    line.SetAmount(Plain(At(perLevel, 0)));
  }
  return line;
}

// Follows the employees line, with residents against housing: 3 people in housing for 5 gives 3/5
// and the warning. The boost is the housing above the level's table value, so it does not depend
// on how many have moved in.
BuildingPropertyLine PeopleLine(const ResidentialBuildingProperties& properties, const Building* building) {
  BuildingPropertyLine line(Localization::Key("housing.people"));
  line.SetIcon(BuildingProperty::People);
  const auto& perLevel = properties.PeoplePerLevel();
  const auto* residential = dynamic_cast<const IResidentialBuilding*>(building);
  if (BuildingPropertyLines::CanShowBuildingData(building) && residential != nullptr) {
    const std::int32_t level = building->CurrentLevel();
    line.SetAmount(Ratio(residential->People(), residential->Housing()))
        .SetShowAmountWarning(residential->People() < residential->Housing())
        .SetUpgrade(Plus(std::int64_t{At(perLevel, level + 1)} - At(perLevel, level)))
        .SetBoost(Plus(std::int64_t{residential->Housing()} - At(perLevel, level)));
  } else {
    line.SetAmount(Plain(At(perLevel, 0)));
  }
  return line;
}

// Has neither a warning nor a boost part; the upgrade gain compares table values only, for example
// 3 and 5 tiles give 2.
BuildingPropertyLine BoostReachLine(const LandmarkBuildingProperties& properties, const Building* building) {
  BuildingPropertyLine line(Localization::Key("boost_range"));
  line.SetIcon(BuildingProperty::BoostReach);
  const auto& perLevel = properties.BoostTilesPerLevel();
  const auto* landmark = dynamic_cast<const LandmarkBuilding*>(building);
  if (BuildingPropertyLines::CanShowBuildingData(building) && landmark != nullptr) {
    const std::int32_t level = building->CurrentLevel();
    line.SetAmount(Plain(landmark->BoostTiles()))
        .SetUpgrade(Plus(std::int64_t{At(perLevel, level + 1)} - At(perLevel, level)));
  } else {
    line.SetAmount(Plain(At(perLevel, 0)));
  }
  return line;
}

// The gain is in percentage points: a table of 10 and 20 at level 0 gives a gain of 10. Like
// happiness, the line warns when the building has no road.
BuildingPropertyLine BoostPercentageLine(const LandmarkBuildingProperties& properties, const Building* building) {
  BuildingPropertyLine line(Localization::Key("boost"));
  line.SetIcon(BuildingProperty::BoostPercentage);
  const auto& perLevel = properties.BoostPercentagePerLevel();
  const auto* landmark = dynamic_cast<const LandmarkBuilding*>(building);
  if (BuildingPropertyLines::CanShowBuildingData(building) && landmark != nullptr) {
    const std::int32_t level = building->CurrentLevel();
    line.SetAmount(Localization::Percentage(landmark->BoostPercentage()))
        .SetShowAmountWarning(!building->HasRoad())
        .SetUpgrade(PlusPercentage(std::int64_t{At(perLevel, level + 1)} - At(perLevel, level)));
  } else {
    line.SetAmount(Plain(At(perLevel, 0)));
  }
  return line;
}

// This is the boost a building receives, whereas BoostPercentageLine shows the one a landmark
// gives. Both use the same label, and landmark kinds are turned away here, so a landmark does not
// list it twice.
std::optional<BuildingPropertyLine> BoostedPercentageLine(const BuildingProperties& properties,
                                                          const Building* building) {
  if (building == nullptr || dynamic_cast<const LandmarkBuildingProperties*>(&properties) != nullptr) {
    return std::nullopt;
  }
  const std::int32_t boost = building->ClampedBoostPercentage();
  // No boost, or a negative one, gives no line.
  if (boost < 1) return std::nullopt;
  BuildingPropertyLine line(Localization::Key("boost"));
  line.SetIcon(BuildingProperty::BoostedPercentage).SetAmount(Localization::Percentage(boost));
  return line;
}

}  // namespace

// The shared test for reading live values. When it fails, for no building, a locked one or one
// behind a locked expansion, the helpers use the kind's own figures and leave out the gains.
bool BuildingPropertyLines::CanShowBuildingData(const Building* building) {
  return building != nullptr && building->State() != BuildingState::Locked && !building->IsExpansionLocked();
}

std::optional<BuildingPropertyLine> BuildingPropertyLines::GetPropertyLine(BuildingProperty buildingProperty,
                                                                           const BuildingProperties& buildingProperties,
                                                                           const Building* building,
                                                                           BuildingObtainSource buildingObtainSource) {
  // The kind is tested through its properties because building may be null. At most the casts that
  // fit succeed; the rest give null and guard the cases below.
  const auto* commercial = dynamic_cast<const CommercialBuildingProperties*>(&buildingProperties);
  const auto* happiness = dynamic_cast<const HappinessBuildingProperties*>(&buildingProperties);
  const auto* residential = dynamic_cast<const ResidentialBuildingProperties*>(&buildingProperties);
  const auto* landmark = dynamic_cast<const LandmarkBuildingProperties*>(&buildingProperties);
  switch (buildingProperty) {
    case BuildingProperty::People:
      if (residential != nullptr) return PeopleLine(*residential, building);
      break;
    case BuildingProperty::Employees:
      if (commercial != nullptr) return EmployeesLine(*commercial, building);
      break;
    case BuildingProperty::Profit:
      if (commercial != nullptr) return ProfitLine(*commercial, building, commercial->ProfitCurrencyType());
      break;
    case BuildingProperty::ProfitXp:
      if (commercial != nullptr) return ProfitXpLine(*commercial, building);
      break;
    case BuildingProperty::TimeUntilProfit:
      if (commercial != nullptr) return TimeUntilProfitLine(*commercial, building);
      break;
    case BuildingProperty::Happiness:
      if (happiness != nullptr) return HappinessLine(*happiness, building);
      break;
    // This property and BoostedPercentage apply to any kind, so they return without a cast check,
    // and an empty result from them is not logged.
    case BuildingProperty::ConstructionReward:
      return ConstructionRewardLine(buildingProperties, building, buildingObtainSource);
    case BuildingProperty::BoostPercentage:
      if (landmark != nullptr) return BoostPercentageLine(*landmark, building);
      break;
    case BuildingProperty::BoostReach:
      if (landmark != nullptr) return BoostReachLine(*landmark, building);
      break;
    case BuildingProperty::BoostedPercentage:
      return BoostedPercentageLine(buildingProperties, building);
  }
  // Reached when the property does not belong to the kind, such as People asked of a shop. A
  // helper that finds nothing to show returns earlier, without this message.
  engine::Log::ErrorFormat("Can't create {0} for {1} {2}", "BuildingPropertyLine", "BuildingProperty",
                           NameOf(buildingProperty));
  return std::nullopt;
}

// The order of the calls to add is the order of the lines: the construction reward first, then the
// kind's own figures, then the received boost.
BuildingPropertyLines BuildingPropertyLines::CollectBuildingPropertyLines(const BuildingProperties& buildingProperties,
                                                                          const Building* building,
                                                                          BuildingObtainSource buildingObtainSource,
                                                                          bool isNewBuilding) {
  BuildingPropertyLines result;
  const auto add = [&](BuildingProperty property) {
    // Properties with nothing to show are dropped here, so the list holds only filled lines.
    if (auto line = GetPropertyLine(property, buildingProperties, building, buildingObtainSource)) {
      result._lines.push_back(std::move(*line));
    }
  };
  // Asked for only on request; the helper may still refuse it because of the building's state or
  // the way it was obtained.
  if (isNewBuilding) add(BuildingProperty::ConstructionReward);
  // The first kind that matches decides the lines, so a properties class that fitted two branches
  // would get only the earlier one's.
  if (dynamic_cast<const CommercialBuildingProperties*>(&buildingProperties) != nullptr) {
    for (BuildingProperty property : {BuildingProperty::Profit, BuildingProperty::ProfitXp,
                                      BuildingProperty::TimeUntilProfit, BuildingProperty::Employees}) {
      add(property);
    }
  } else if (dynamic_cast<const HappinessBuildingProperties*>(&buildingProperties) != nullptr) {
    add(BuildingProperty::Happiness);
  } else if (dynamic_cast<const ResidentialBuildingProperties*>(&buildingProperties) != nullptr) {
    add(BuildingProperty::People);
  } else if (dynamic_cast<const LandmarkBuildingProperties*>(&buildingProperties) != nullptr) {
    add(BuildingProperty::BoostReach);
    add(BuildingProperty::BoostPercentage);
  }
  // Asked for every kind; it comes back empty for landmarks, without a building and without a
  // boost.
  add(BuildingProperty::BoostedPercentage);
  // A currency conversion's own profit and count-down lines are not listed here.
  for (const BuildingPropertyLine& line : result._lines) {
    // One line with a gain is enough to set the flag for the whole list, and a present but empty
    // text does not count. The flags can serve as the column switches of the view's Initialize.
    if (!Localization::IsNullOrEmpty(line.UpgradeAmountText)) result._hasUpgradeAmount = true;
    if (!Localization::IsNullOrEmpty(line.BoostAmountText)) result._hasBoostAmount = true;
  }
  return result;
}

}  // namespace isle
