// The balloons over the trader's building follow the trader: the level balloon, then the expansion
// balloon, then the countdown while an offer stands, its badge until the offer is seen.
#include "src/economy/currencies_trader/views/currencies_trader_icon_manager.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics2d/box_collider2d.h"
#include "src/economy/currencies_trader/currencies_trader.h"
#include "src/economy/currencies_trader/currencies_trader_properties.h"
#include "src/economy/testing/level_world.h"
#include "src/foundations/testing/fake_trusted_clock.h"
#include "src/grid/view/isometric_grid_view.h"
#include "src/gui/grid_tile_icons/currencies_trader_balloon.h"
#include "src/gui/grid_tile_icons/grid_tile_icon.h"
#include "src/gui/grid_tile_icons/grid_tile_icon_manager.h"
#include "src/gui/input/input_disable_request_handler.h"
#include "src/gui/level_views/level_views.h"
#include "src/gui/overlays/overlay_manager.h"
#include "src/gui/testing/kit_styles.h"
#include "src/gui/text/lumo_text.h"

namespace isle {
namespace {

using Type = GridTileIconType;

// A smaller trader than the real chain needs: 1000 cash is 900 beyond the threshold, half of it is
// asked, and no split offers are made. Equal refresh bounds fix the wait at 30 seconds.
constexpr const char* kTrader = R"(
currenciesTrader.unlockLevel = 2
currenciesTrader.currencyHierarchy = [Cash,Gold]
currenciesTrader.missingCurrencyAmountMultiplier = 0.5
currenciesTrader.excessCurrencyAmountMultiplier = 0.5
currenciesTrader.fromCurrencyOwnedAmountMultiplier = 1
currenciesTrader.offerDurationSeconds = 600
currenciesTrader.refreshIntervalSecondsMin = 30
currenciesTrader.refreshIntervalSecondsMax = 30
currenciesTrader.splitFromCurrenciesIterations = 0
currenciesTrader.Cash.type = currenciesTraderCurrency
currenciesTrader.Cash.conversionMultiplier = 0.01
currenciesTrader.Cash.excessCurrencyThreshold = 100
)";

class CurrenciesTraderIconManagerTest : public ::testing::Test {
 protected:
  // Builds the stall as a scene would. The overlay manager is ready before anything is linked to
  // it, and the icon manager has its link and is handed over before Initialize passes the overlays
  // on to it.
  CurrenciesTraderIconManagerTest() {
    overlays = engine::GameObject::Create("World Overlays")->AddComponent<OverlayManager>();
    overlays->Initialize(inputs);
    stall = engine::GameObject::Create("Stall");
    stall->transform()->SetPosition({200, 100, 0});
    auto* collider = stall->AddComponent<engine::BoxCollider2D>();
    collider->SetSize({100, 80});
    auto* link = stall->AddComponent<OverlayLinkCollider>();
    link->SetCollider(collider);
    icons = stall->AddComponent<GridTileIconManager>();
    icons->SetOverlayLink(link);
    manager = stall->AddComponent<CurrenciesTraderIconManager>();
    manager->SetGridTileIconManager(icons);
    manager->Initialize(*overlays);
  }
  // The objects are destroyed and one short frame is played while the clock and the world still
  // exist, since members go after this body. Hidden tiles are static state, so they are reset for
  // the next test.
  ~CurrenciesTraderIconManagerTest() override {
    engine::Destroy(stall);
    engine::Destroy(overlays->gameObject());
    trustedClock.Play(0.01);
    IsometricGridView::SetTilesHidden(false);
  }
  // The flag is the caller's, so a test can have a trader that is on beside one that is off. It is
  // declared before the trader and so outlives it.
  std::unique_ptr<CurrenciesTrader> Make(PersistentProperty<bool>& flag) {
    return std::make_unique<CurrenciesTrader>(StorageDictionary(), properties, world.popups, world.balance, *xpLevel,
                                              world.runner, flag, trusted);
  }
  void ReachLevel2() {
    world.balance.EarnCurrencies(Currency(CurrencyType::XP, 110), CurrenciesEarnedReason::Unknown);
    xpLevel->EarnLevelUpReward(2, {});
  }

  testing::FakeTrustedClock trustedClock;
  AntiCheatDateTime& trusted = trustedClock.Started();
  testing::KitStyles styles;
  testing::LevelWorld world;
  std::unique_ptr<XPLevel> xpLevel = world.MakeXPLevel();
  std::unique_ptr<PropertyDictionary> root = PropertiesFileParser::ParsePropertyFileFormat(kTrader, nullptr);
  CurrenciesTraderProperties properties{*root};
  PersistentProperty<bool> enabled{true};
  std::shared_ptr<InputDisableRequestHandler> inputs = std::make_shared<InputDisableRequestHandler>();
  // Plain pointers into engine objects: destroying the stall and the overlay object in the
  // destructor ends their components too.
  OverlayManager* overlays = nullptr;
  engine::GameObject* stall = nullptr;
  GridTileIconManager* icons = nullptr;
  CurrenciesTraderIconManager* manager = nullptr;
};

TEST_F(CurrenciesTraderIconManagerTest, TheBalloonsFollowTheTraderFromLevelToLandToOffers) {
  auto trader = Make(enabled);
  int presses = 0;
  manager->InitializeCurrenciesTrader(trader.get(), [&] { ++presses; });
  EXPECT_TRUE(icons->HasIcon(Type::UnlockLevelBalloon));
  EXPECT_FALSE(icons->HasIcon(Type::ExpansionBalloon));
  // The balloon's star tells the trader's own level.
  auto* levelBalloon = dynamic_cast<UnlockAtLevelBalloon*>(icons->GetIcon(Type::UnlockLevelBalloon));
  ASSERT_NE(levelBalloon, nullptr);
  ASSERT_NE(levelBalloon->GetLevelIconView(), nullptr);
  const LumoText* level = levelBalloon->GetLevelIconView()->gameObject()->GetComponentInChildren<LumoText>(true);
  ASSERT_NE(level, nullptr);
  EXPECT_TRUE(levelBalloon->GetLevelIconView()->gameObject()->activeSelf());
  // The 2 is the unlockLevel of the data above, passed on through the level requirement.
  EXPECT_EQ(level->text(), "2");

  ReachLevel2();
  // No frame is played: the unlock event redraws the balloons during the level up itself.
  EXPECT_FALSE(icons->HasIcon(Type::UnlockLevelBalloon));
  EXPECT_TRUE(icons->HasIcon(Type::ExpansionBalloon));
  dynamic_cast<ButtonGridTileIcon*>(icons->GetIcon(Type::ExpansionBalloon))->OnClicked();
  EXPECT_EQ(presses, 1);

  // Earned before the land is opened, so that the first frame afterwards finds excess cash to make
  // an offer from.
  world.balance.EarnCurrencies(Currency(CurrencyType::Cash, 1000), CurrenciesEarnedReason::Unknown);
  trader->SetExpansionUnlocked();
  EXPECT_FALSE(icons->HasIcon(Type::ExpansionBalloon));
  EXPECT_FALSE(icons->HasIcon(Type::CurrenciesTraderBalloon));  // waiting for its first offer
  trustedClock.Play(0.1);
  ASSERT_NE(trader->CurrentOffer(), nullptr);
  auto* balloon = dynamic_cast<CurrenciesTraderBalloon*>(icons->GetIcon(Type::CurrenciesTraderBalloon));
  ASSERT_NE(balloon, nullptr);
  EXPECT_TRUE(balloon->IsBadgeShown());
  trader->CurrentOffer()->SetOfferViewed();
  // The same balloon is read again: viewing raises the attention event, and the redraw hands the
  // existing balloon its new badge state.
  EXPECT_FALSE(balloon->IsBadgeShown());

  // Bought: the balloon goes, and comes back with the next offer.
  trader->CurrentOffer()->Purchase(nullptr);
  EXPECT_FALSE(icons->HasIcon(Type::CurrenciesTraderBalloon));
  // 31 steps of one second cross the 30 second wait. The purchase took 450 of the 1000 cash, and
  // the 550 left is still beyond 100, so a next offer can be made.
  for (int i = 0; i < 31; ++i) trustedClock.Play(1);
  EXPECT_TRUE(icons->HasIcon(Type::CurrenciesTraderBalloon));
  // The trader is a local and dies before the fixture destroys the stall. Without this call
  // OnDestroy would remove handlers from a trader that no longer exists.
  manager->DeinitializeCurrenciesTrader();
}

TEST_F(CurrenciesTraderIconManagerTest, ASwitchedOffTraderIsDrawnOnceAndAnotherTraderTakesOver) {
  // Declared before the trader that reads it, so it is still there when that trader is destroyed.
  PersistentProperty<bool> off{false};
  auto dormant = Make(off);
  manager->InitializeCurrenciesTrader(dormant.get(), [] {});
  EXPECT_TRUE(icons->HasIcon(Type::UnlockLevelBalloon));
  ReachLevel2();
  dormant->SetExpansionUnlocked();
  // By now the trader has its level and its land, yet the balloon drawn at the start remains, as
  // no handler redraws it.
  EXPECT_TRUE(icons->HasIcon(Type::UnlockLevelBalloon));  // not followed

  auto live = Make(enabled);
  manager->InitializeCurrenciesTrader(live.get(), [] {});
  // Taking over redraws all balloons from the new trader, which was built after level 2 was
  // reached, so the stale level balloon goes and the expansion balloon comes.
  EXPECT_FALSE(icons->HasIcon(Type::UnlockLevelBalloon));
  EXPECT_TRUE(icons->HasIcon(Type::ExpansionBalloon));
  // Destroyed while the manager is still in use: the manager now points to the live trader, and
  // the events below do not touch this one.
  dormant.reset();  // the first is no longer observed
  live->SetExpansionUnlocked();
  EXPECT_FALSE(icons->HasIcon(Type::ExpansionBalloon));
  manager->DeinitializeCurrenciesTrader();
}

}  // namespace
}  // namespace isle
