// The city's bars may outlive the statistics they show: an event's island, with its statistics,
// goes with its event, and the display that showed it may be torn down later.
#include "src/gui/hud/city_stats_bars.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "src/core/feature_flags/feature_flag_properties.h"
#include "src/core/game_state/i_city_stats.h"
#include "src/gui/hud/hud_builder.h"
#include "src/gui/hud/hud_style.h"
#include "src/storage/properties/parsing/properties_file_parser.h"
#include "src/storage/properties/property_dictionary/property_dictionary.h"

namespace isle {
namespace {

// Unhappy and without homes: every bar warns.
class FixedCityStats final : public ICityStats {
 public:
  std::int32_t Happiness() const override { return 0; }
  std::int32_t Population() const override { return 10; }
  std::int32_t Housing() const override { return 2; }
  std::int32_t Employees() const override { return 10; }
  std::int32_t Jobs() const override { return 1; }
};

// Runs in three stages on one set of bars: taps while the statistics live, taps after they are
// destroyed but before Deinitialize, and a second Initialize with other statistics that ends by
// destroying the canvas.
TEST(CityStatsBarsTest, BarsWhoseStatisticsWentFirstLetGoOfThemAndShowNoMoreTooltips) {
  engine::Loop loop;
  engine::GameObject* canvas = engine::GameObject::Create("Canvas");
  canvas->AddComponent<engine::Canvas>();
  auto* rect = engine::RectTransform::Create("City Stats Bars", canvas->GetComponent<engine::RectTransform>());
  const HUDStyle style = HUDStyle::Load();
  const hud_parts::CityStatsBarsWithTooltips row = hud_parts::CityStatsBarsRowWithTooltips(rect, style);
  auto* bars = rect->gameObject()->AddComponent<CityStatsBarsGroup>();
  bars->SetCityStatsBars(row.bars);
  // The flags are built from text in the properties format, so the test needs no game data: the
  // buy button is None and every listed switch is false.
  std::string flagLines = "featureFlags.type = featureFlags\nfeatureFlags.craneBarBuyButton = None\n";
  for (const char* key : {"instantlyBuyTreasureChestEnabled", "currenciesTraderEnabled", "hudVideoEnabled",
                          "comeBackRewardNotificationsEnabled", "nativeSharingButtonsEnabled",
                          "sessionRestarterEnabled", "welcomeSceneEnabled",
                          "wheelOfFortuneDoubleRewardsWithVideoEnabled", "cutTimeInHalfIslandUnlockEnabled",
                          "simpleRateUsPopupEnabled", "cranesOverviewEnabled", "cranesOverviewIAPEnabled",
                          "cacheExpansionCostWhenViewed", "showTooltipOnBarWithWarningEnabled"}) {
    flagLines += std::string("featureFlags.") + key + " = false\n";
  }
  // The dictionary is declared before the flags made from it, so it is destroyed after them.
  const std::unique_ptr<PropertyDictionary> root = PropertiesFileParser::ParsePropertyFileFormat(flagLines, nullptr);
  const FeatureFlagProperties flags(*root);

  // Held by pointer so that the test can end the statistics' life in the middle, while the bars
  // are still initialised with them.
  auto stats = std::make_unique<FixedCityStats>();
  bars->Initialize(*stats);
  int clicked = 0;
  row.tooltips->Initialize(*stats, flags, [&clicked](BuildingType) { ++clicked; });
  auto* tooltip = rect->gameObject()->GetComponentInChildren<CityStatsBarTooltip>(true);
  ASSERT_NE(tooltip, nullptr);
  // Firing onClick directly stands in for a tap, so neither input nor drawing is needed; the step
  // then gives the tooltip half a second.
  row.bars[0]->GetComponent<engine::Button>()->onClick.Fire();
  loop.Step(0.5);
  EXPECT_TRUE(tooltip->IsVisible()) << "a tap on a bar explains it while its statistics live";
  // Start the next stage from a hidden tooltip, otherwise the later check could see the balloon
  // left from this tap.
  tooltip->ForceHide(true);
  loop.Step(0.5);

  // The island goes, with its statistics, before the bars are let go.
  stats.reset();
  loop.Step(0.5);
  // Every bar is tapped, since each one could reach for the statistics on its own.
  for (CityStatsBar* bar : row.bars) bar->GetComponent<engine::Button>()->onClick.Fire();
  loop.Step(0.5);
  EXPECT_FALSE(tooltip->IsVisible()) << "nothing is read from statistics that are gone";
  EXPECT_EQ(clicked, 0);
  // Letting go comes after the statistics have died, so both calls must cope without touching
  // them.
  row.tooltips->Deinitialize();
  bars->Deinitialize();

  // Bars initialised again show the new statistics, and their destruction lets go of those.
  FixedCityStats next;
  bars->Initialize(next);
  row.tooltips->Initialize(next, flags, [](BuildingType) {});
  row.bars[1]->GetComponent<engine::Button>()->onClick.Fire();
  loop.Step(0.5);
  EXPECT_TRUE(tooltip->IsVisible());
  // No Deinitialize this time: destroying the objects alone has to remove their listeners. The
  // statistics outlive the canvas, so their event can still be fired afterwards.
  engine::Destroy(canvas);
  loop.Step(0.5);
  EXPECT_NO_FATAL_FAILURE(next.StatsChangedEvent.Fire()) << "the destroyed bars no longer listen";
}

}  // namespace
}  // namespace isle
