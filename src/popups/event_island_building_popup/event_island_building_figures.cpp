/*
 * Turns an event building's definition, and the building itself if there is one, into the popup's
 * property lines. Collect drives a short-lived Collector: first the construction reward, then the
 * lines of the building's kind, then the boost it receives. Each step appends to the same list, so
 * the call order is the display order. A building in use shows live counts with upgrade and boost
 * amounts, others show figures from the definition. Result comes last, since it derives the two
 * summary flags from the finished lines.
 */
#include "src/popups/event_island_building_popup/event_island_building_figures.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "engine/base/time_span.h"
#include "src/eventislands/island/event_island_commercial_building.h"
#include "src/eventislands/island/event_island_community_building.h"
#include "src/eventislands/island/event_island_landmark_building.h"
#include "src/eventislands/island/event_island_residential_building.h"
#include "src/eventislands/properties/event_island_building_properties.h"
#include "src/services/localization/localization.h"

namespace isle {

namespace {

// Event data from old saves may name a level past a table: the last entry stands for it.
using property_line_values::At;
using property_line_values::Plain;
using property_line_values::Plus;
using property_line_values::PlusPercentage;
using property_line_values::Ratio;

// Only locked and expansion-locked buildings are ruled out, so one still under construction counts
// as live too.
bool Live(const EventIslandBuilding* building) {
  return building != nullptr && building->State() != BuildingState::Locked && !building->IsExpansionLocked();
}

std::int32_t LevelOf(const EventIslandBuilding* building) { return building != nullptr ? building->CurrentLevel() : 0; }

// What the building gains at the next level, shown only while it stands in use.
std::optional<LocalizedString> NextLevelGain(const EventIslandBuilding* building, const std::vector<std::int32_t>& table) {
  // With a table starting 6, 8, a building on level 0 gains 8 - 6 = 2, shown as +2. On the last
  // level At gives the same entry twice and the difference is 0, for which Plus leaves no text.
  // The subtraction is done in 64 bits so that it can't overflow.
  if (!Live(building)) return std::nullopt;
  const std::int32_t level = building->CurrentLevel();
  return Plus(std::int64_t{At(table, level + 1)} - At(table, level));
}

class Collector {
 public:
  Collector(const EventIslandBuildingProperties& properties, const EventIslandBuilding* building)
      : _properties(properties), _building(building), _live(Live(building)) {}

  void ConstructionReward(bool isNewBuilding) {
    // A building at hand decides by its own state and isNewBuilding is ignored: a locked one shows
    // the reward even when the flag is false. The flag counts only for a card without a building.
    const bool shows = _building != nullptr ? _building->State() == BuildingState::Locked : isNewBuilding;
    if (!shows || !_properties.CanReceiveConstructionReward(_building != nullptr ? _building->BuildingObtainSource() : BuildingObtainSource::Unknown)) return;
    const Currency& reward = _properties.ConstructionReward();
    Add(Localization::Key("construction")).SetIcon(reward.ToCurrencyType()).SetAmount(Plain(reward.Value()));
  }

  void Commercial(const EventIslandCommercialBuildingProperties& properties) {
    // Null both without a building and for a building of another kind, so the live branches below
    // test it before use.
    const auto* commercial = dynamic_cast<const EventIslandCommercialBuilding*>(_building);
    const bool converting = commercial != nullptr && commercial->IsConverting();
    const CurrencyType type = properties.ProfitCurrencyType();
    const std::int32_t level = LevelOf(_building);
    const auto profitAt = [&properties, type](std::int32_t at) {
      // An empty profit table counts as 0 and At is not asked for an entry.
      return properties.ProfitPerLevel().empty() ? 0 : At(properties.ProfitPerLevel(), at).GetValue(type);
    };
    const std::int64_t profit = profitAt(level);
    // This reference points into the vector of lines and the next Add may move them, so the profit
    // line must be finished before the time line is added.
    BuildingPropertyLine& profitLine =
        Add(Localization::Key("profit")).SetIcon(type).SetAmount(Plain(profit)).SetActive(!converting);
    if (_live) {
      profitLine.SetUpgrade(Plus(profitAt(level + 1) - profit));
      // The boost is what the building earns now beyond its level's table value.
      if (commercial != nullptr) profitLine.SetBoost(Plus(commercial->CurrentProfit().GetValue(type) - profit));
    }

    BuildingPropertyLine& time = Add(Localization::Key("time_until_profit_label"));
    time.SetIcon(BuildingProperty::TimeUntilProfit).SetActive(!converting);
    const ITimingProcess* process = commercial != nullptr ? commercial->ProfitTimingProcess() : nullptr;
    if (_live && process != nullptr) {
      // Passing the process itself, not a fixed text, lets the line count down while the popup is
      // open.
      time.SetAmount(*process, converting);
    } else {
      // A live building without a running process shows zero; one not in use shows the full
      // duration from the definition.
      const std::int64_t seconds = _live ? 0 : properties.ProfitDurationSeconds();
      time.SetAmount(Localization::TimeSpan(engine::TimeSpan::FromSeconds(static_cast<double>(seconds)), false,
                                            TimeSpanFormatting::TwoParts));
    }

    const std::vector<std::int32_t>& jobs = properties.EmployeesPerLevel();
    BuildingPropertyLine& employees = Add(Localization::Key("employees"));
    employees.SetIcon(BuildingProperty::Employees);
    if (_live && commercial != nullptr) {
      // With 3 employees for 4 jobs this reads 3/4 and warns. The boost is measured on the jobs,
      // not on the people who fill them.
      employees.SetAmount(Ratio(commercial->Employees(), commercial->Jobs()))
          .SetShowAmountWarning(commercial->Employees() < commercial->Jobs())
          .SetUpgrade(NextLevelGain(_building, jobs))
          .SetBoost(Plus(std::int64_t{commercial->Jobs()} - At(jobs, level)));
    } else {
      employees.SetAmount(Plain(At(jobs, 0)));
    }
  }

  void Community(const EventIslandCommunityBuildingProperties& properties) {
    const auto* community = dynamic_cast<const EventIslandCommunityBuilding*>(_building);
    const std::vector<std::int32_t>& table = properties.HappinessPerLevel();
    BuildingPropertyLine& line = Add(Localization::Key("happiness"));
    line.SetIcon(BuildingProperty::Happiness);
    if (_live && community != nullptr) {
      // For a park on level 0 with a table starting 6, 8 and a live happiness of 9, the line reads
      // 9, upgrade +2 and boost +3. The warning here means a missing road, not a shortage.
      line.SetAmount(Plain(community->Happiness()))
          .SetShowAmountWarning(!_building->HasRoad())
          .SetUpgrade(NextLevelGain(_building, table))
          .SetBoost(Plus(std::int64_t{community->Happiness()} - At(table, _building->CurrentLevel())));
    } else {
      line.SetAmount(Plain(At(table, 0)));
    }
  }

  void Residential(const EventIslandResidentialBuildingProperties& properties) {
    const auto* residential = dynamic_cast<const EventIslandResidentialBuilding*>(_building);
    const std::vector<std::int32_t>& table = properties.PeoplePerLevel();
    BuildingPropertyLine& line = Add(Localization::Key("housing.people"));
    line.SetIcon(BuildingProperty::People);
    if (_live && residential != nullptr) {
      // The same pattern as the employees: the warning tells of free housing, and the boost is the
      // housing beyond the level's table value.
      line.SetAmount(Ratio(residential->People(), residential->Housing()))
          .SetShowAmountWarning(residential->People() < residential->Housing())
          .SetUpgrade(NextLevelGain(_building, table))
          .SetBoost(Plus(std::int64_t{residential->Housing()} - At(table, _building->CurrentLevel())));
    } else {
      line.SetAmount(Plain(At(table, 0)));
    }
  }

  void Landmark(const EventIslandLandmarkBuildingProperties& properties) {
    const auto* landmark = dynamic_cast<const EventIslandLandmarkBuilding*>(_building);
    const bool live = _live && landmark != nullptr;
    BuildingPropertyLine& reach = Add(Localization::Key("boost_range"));
    reach.SetIcon(BuildingProperty::BoostReach);
    if (live) {
      reach.SetAmount(Plain(landmark->BoostTiles())).SetUpgrade(NextLevelGain(_building, properties.BoostTilesPerLevel()));
    } else {
      reach.SetAmount(Plain(At(properties.BoostTilesPerLevel(), 0)));
    }
    const std::vector<std::int32_t>& percentages = properties.BoostPercentagePerLevel();
    BuildingPropertyLine& boost = Add(Localization::Key("boost"));
    boost.SetIcon(BuildingProperty::BoostPercentage);
    if (live) {
      const std::int32_t level = _building->CurrentLevel();
      // The gain is worked out here because NextLevelGain formats plain numbers and this one needs
      // a percentage. The live check above already guarantees a building.
      boost.SetAmount(Localization::Percentage(landmark->BoostPercentage()))
          .SetShowAmountWarning(!_building->HasRoad())
          .SetUpgrade(PlusPercentage(std::int64_t{At(percentages, level + 1)} - At(percentages, level)));
    } else {
      boost.SetAmount(Plain(At(percentages, 0)));
    }
  }

  // The boost a landmark nearby gives this building.
  void Boosted() {
    // Landmarks get no such line: their own boost line tells what they give, while this one tells
    // what a building receives.
    if (_building == nullptr || dynamic_cast<const EventIslandLandmarkBuildingProperties*>(&_properties) != nullptr) {
      return;
    }
    const std::int32_t boost = _building->ClampedBoostPercentage();
    if (boost < 1) return;
    Add(Localization::Key("boost"))
        .SetIcon(BuildingProperty::BoostedPercentage)
        .SetAmount(Localization::Percentage(boost));
  }

  // Callable only on an expiring collector, because it moves the figures out and leaves nothing to
  // collect into.
  EventIslandBuildingFigures Result() && {
    for (const BuildingPropertyLine& line : _figures.lines) {
      // A missing text and an empty one both count as no amount.
      if (!Localization::IsNullOrEmpty(line.UpgradeAmountText)) _figures.hasUpgradeAmount = true;
      if (!Localization::IsNullOrEmpty(line.BoostAmountText)) _figures.hasBoostAmount = true;
    }
    return std::move(_figures);
  }

 private:
  // The returned reference holds only until the next call, as growing the vector can relocate its
  // lines.
  BuildingPropertyLine& Add(LocalizedString name) { return _figures.lines.emplace_back(std::move(name)); }

  const EventIslandBuildingProperties& _properties;
  const EventIslandBuilding* _building;
  bool _live;
  EventIslandBuildingFigures _figures;
};

}  // namespace

EventIslandBuildingFigures EventIslandBuildingFigures::Collect(const EventIslandBuildingProperties& properties,
                                                                const EventIslandBuilding* building,
                                                                bool isNewBuilding) {
  Collector collector(properties, building);
  collector.ConstructionReward(isNewBuilding);
  // The kind is read from the definition, not from the building, so that a warehouse card without
  // a building gets its lines too. A definition of none of these four kinds can still show the
  // reward and the received boost.
  if (const auto* commercial = dynamic_cast<const EventIslandCommercialBuildingProperties*>(&properties)) {
    collector.Commercial(*commercial);
  } else if (const auto* community = dynamic_cast<const EventIslandCommunityBuildingProperties*>(&properties)) {
    collector.Community(*community);
  } else if (const auto* residential = dynamic_cast<const EventIslandResidentialBuildingProperties*>(&properties)) {
    collector.Residential(*residential);
  } else if (const auto* landmark = dynamic_cast<const EventIslandLandmarkBuildingProperties*>(&properties)) {
    collector.Landmark(*landmark);
  }
  collector.Boosted();
  return std::move(collector).Result();
}

}  // namespace isle
