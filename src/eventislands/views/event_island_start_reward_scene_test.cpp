// An event island that starts while the town is on screen: its start reward is paid before the
// island's display is set up, so the display's cash bar must start from the wallet and not count
// the reward's flying icons a second time when they land.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>

#include "src/core/game/game.h"
#include "src/core/testing/scene_queries.h"
#include "src/core/wallet/balance.h"
#include "src/eventislands/leaderboard_event_island_event_manager.h"
#include "src/eventislands/testing/event_island_scene.h"
#include "src/eventislands/testing/sample_event_island.h"
#include "src/eventislands/views/event_island_event_view.h"
#include "src/eventislands/views/event_island_hud_view.h"
#include "src/eventislands/views/event_island_view.h"
#include "src/eventislands/views/leaderboard_event_island_event_view.h"
#include "src/gui/hud/currency_bar_view.h"
#include "src/popups/popup_manager/popup_manager.h"

namespace isle {
namespace {

using testing::FindInScene;

struct StartCase {
  const char* eventType;
  CurrencyType cash;
};
void PrintTo(const StartCase& startCase, std::ostream* out) { *out << startCase.eventType; }

class EventIslandStartRewardSceneTest : public testing::EventIslandSceneFixture,
                                        public ::testing::WithParamInterface<StartCase> {
 protected:
  // The sample's event of the case's type, running from an hour ago, added to the running game.
  bool AddEvent(Game& game) { return testing::SampleEventIsland(GetParam().eventType).AddTo(game, clock.clock(), 72); }
  EventIslandHUDView* IslandHUD() {
    if (auto* view = FindInScene<LeaderboardEventIslandEventView>(GameScenes::Game); view && view->HUDInstance()) {
      return view->HUDInstance();
    }
    auto* view = FindInScene<EventIslandEventView>(GameScenes::Game);
    return view != nullptr ? view->HUDInstance() : nullptr;
  }
};

TEST_P(EventIslandStartRewardSceneTest, TheIslandsCashBarShowsTheStartRewardOnce) {
  model = testing::LoadNewGameScene(clock, {}, true);
  Run(3);
  Game& game = GetGame();
  game.PopupManager().CloseAllPopups(true);
  Run(1);
  ASSERT_EQ(game.Balance().GetValue(GetParam().cash), 0);

  ASSERT_TRUE(AddEvent(game));
  // Long enough for every flying icon of the reward to land.
  Run(6);
  const std::int64_t paid = game.Balance().GetValue(GetParam().cash);
  EXPECT_EQ(paid, 300) << "the start reward was paid";
  EventIslandHUDView* hud = IslandHUD();
  ASSERT_NE(hud, nullptr) << "the island's display is set up with the event";
  CurrencyBarView* cash = hud->Objects().cashBar->BarView();
  ASSERT_EQ(cash->CurrencyType(), GetParam().cash);
  EXPECT_EQ(cash->EndValue(), engine::Decimal(paid));
  EXPECT_EQ(cash->CurrentValue(), engine::Decimal(paid));

  // The bar still follows the wallet afterwards.
  game.Balance().EarnCurrencies(Currency(GetParam().cash, 25), CurrenciesEarnedReason::ServerGift);
  Run(3);
  EXPECT_EQ(cash->EndValue(), engine::Decimal(paid + 25));
}

INSTANTIATE_TEST_SUITE_P(BothEventIslands, EventIslandStartRewardSceneTest,
                         ::testing::Values(StartCase{.eventType = "EventIslandV1Event",
                                                     .cash = CurrencyType::EventIsland_Currency1},
                                           StartCase{.eventType = "LeaderboardEventIsland",
                                                     .cash = CurrencyType::LeaderboardEventIsland_Cash}),
                         [](const ::testing::TestParamInfo<StartCase>& info) {
                           return std::string(info.param.eventType);
                         });

}  // namespace
}  // namespace isle
