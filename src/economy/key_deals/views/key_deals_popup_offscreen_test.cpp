// The key deals popup in a whole game: opening it shows one card per deal and marks them all seen,
// a deal above the player's level shows its level and still its price, a bought deal turns grey
// behind its banner, and a paid renewal replaces the cards. Screenshots in English and Arabic go to
// the screenshot folder as key-deals-*.png.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/base/decimal.h"
#include "engine/base/random.h"
#include "engine/core/game_object.h"
#include "engine/core/testing/screenshot_folder.h"
#include "src/builder/building_renderer/building_image.h"
#include "src/buildings/building_manager/buildings_manager.h"
#include "src/builder/building_renderer/building_pool_items.h"
#include "src/citylife/asset_collections/views/material_asset_collection.h"
#include "src/buildings/properties/building_properties_list.h"
#include "src/core/properties_root/properties.h"
#include "src/core/wallet/balance.h"
#include "src/economy/xp_levels/xp_level_unlockable_feature_manager.h"
#include "src/economy/currencies/currencies_earned_reason.h"
#include "src/economy/key_deals/key_deals_manager.h"
#include "src/economy/key_deals/key_deals_properties.h"
#include "src/economy/key_deals/views/key_deals_popup.h"
#include "src/economy/key_deals/views/key_deals_popup_builder.h"
#include "src/economy/xp_levels/xp_level.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/currency_views/currency_views.h"
#include "src/gui/hud/currency_bar_view.h"
#include "src/gui/text/lumo_text.h"
#include "src/popups/shop_popup/shop_building_content.h"
#include "src/services/localization/language_type.h"
#include "src/services/localization/localization.h"
#include "src/popups/building_popup/building_popup_request.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/popups/testing/offscreen_popups_fixture.h"

namespace isle {
namespace {

// Brings a fresh game to the level where key deals unlock, so each test starts with the feature
// open and the popup not yet asked for. A test opens it with ShowKeysDeals and then runs frames
// until the popup can be inspected.
class KeyDealsPopupOffscreenTest : public testing::OffscreenPopupsFixture {
 protected:
  KeyDealsPopupOffscreenTest() {
    // Seeded before the game is built, so that whatever draws from this generator while building
    // starts from the same state in each run.
    engine::Random::InitState(77);
    Build({popup_builders::KeyDealsPopupTemplate(std::make_shared<const PopupStyle>(PopupStyle::Load()))});
    KeyDealsManager& deals = game->KeyDealsManager();
    const std::int32_t level = game->Properties().KeyDealsProperties().UnlockLevel();
    game->Balance().EarnCurrencies(Currency(CurrencyType::XP, game->XPLevel().GetXpRequiredForLevel(level)),
                                   CurrenciesEarnedReason::Unknown);
    // The experience alone is not all that is done to reach the level: each level passed also has
    // its reward collected, in order. With level 1 rewarded last and an unlock level of 3, this
    // collects for 2 and 3; if the player is already that far, it does nothing.
    for (int reached = game->XPLevel().LastRewardedLevel() + 1; reached <= level; ++reached) {
      game->XPLevel().EarnLevelUpReward(reached, {});
    }
    Run(2);
    // An EXPECT, since the fatal ASSERT macros return from the function and cannot be used in a
    // constructor. If it fails, the test body still runs.
    EXPECT_TRUE(deals.UnlockableFeatureLevelRequirement().IsUnlocked());
  }

  // The popup's bars watch the wallet: as in the game, the popups go before the game does.
  ~KeyDealsPopupOffscreenTest() override {
    // The game belongs to the base fixture, whose destructor runs after this one, so it still
    // exists here. The frames that follow let the closing finish.
    game->PopupManager().CloseAllPopups(true);
    Run(5);
  }

  // Tests check the result for null before using it, as they do after running the frames that
  // opening takes.
  KeyDealsPopup* Popup() const { return Shown<KeyDealsPopup>(); }
  // Relies on the builder putting the amount view on the label's own object. If the view moved to
  // a parent, GetComponent would find no LumoText there.
  static std::string AmountText(const CurrencyView& view) {
    return view.GetCurrencyComponent<CurrencyAmountView>()->gameObject()->GetComponent<LumoText>()->text();
  }
  // Reads the sprite now on the image, not the one the builder started with, so comparing it with
  // IconFor shows that the icon follows the currency.
  static std::string IconName(const CurrencyView& view) {
    return view.GetCurrencyComponent<CurrencyIconView>()->Icon()->sprite().name();
  }
  // Asks for the Default sprite type, the same one the builder configures its icon views with; the
  // names would not have to match otherwise.
  static std::string IconFor(const Currency& currency) {
    return CurrencyViewSettings::GetCurrencySprite(currency.ToCurrencyType(), CurrencyViewSettings::SpriteType::Default)
        .name();
  }
  engine::testing::ScreenshotFolder shots;
};

// Goes through one popup in three stages: the cards as opened, the first card given a bought deal,
// and a press on the second card's price.
TEST_F(KeyDealsPopupOffscreenTest, OpeningMarksEveryDealSeenAndABoughtDealTurnsGrey) {
  KeyDealsManager& deals = game->KeyDealsManager();
  ASSERT_FALSE(deals.KeyDeals().empty());
  // Checked before opening as well as after, since the later EXPECT_FALSE would prove nothing if
  // the deals had never asked for attention.
  EXPECT_TRUE(deals.RequiresAttention());
  deals.ShowKeysDeals();
  Run(40);
  KeyDealsPopup* popup = Popup();
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(popup->IsOpened());
  EXPECT_EQ(popup->AnalyticsScreenName(), "key_deals");
  ASSERT_EQ(popup->Cards().size(), deals.KeyDeals().size());
  EXPECT_FALSE(deals.RequiresAttention());
  for (const KeyDealView* card : popup->Cards()) {
    const KeyDealView::Parts& parts = card->GetParts();
    const BuildingProperties& building = card->Deal()->BuildingProperties();
    const bool unlocked = building.IsUnlocked(game->XPLevel().Level());
    // The two roots share one place on the card, so exactly one of them has to be active.
    EXPECT_EQ(parts.levelLockedRoot->activeSelf(), !unlocked);
    EXPECT_EQ(parts.unlockedRoot->activeSelf(), unlocked);
    if (unlocked) {
      const Currency cost = game->BuildingsManager().GetConstructionCost(building);
      EXPECT_EQ(AmountText(*parts.constructionCostView), std::to_string(cost.Value())) << building.BaseKey();
      EXPECT_EQ(IconName(*parts.constructionCostView), IconFor(cost)) << building.BaseKey();
    } else {
      EXPECT_EQ(parts.unlockLevelText->text(), std::to_string(building.UnlockLevels().front())) << building.BaseKey();
    }
    // Holds for locked and unlocked buildings alike: the level needed replaces the construction
    // cost, not the price in keys.
    EXPECT_TRUE(parts.priceButton->gameObject()->activeSelf());
    EXPECT_TRUE(parts.priceButton->IsInteractable());
    const CurrencyView& price = *parts.priceButton->gameObject()->GetComponent<CurrencyView>();
    EXPECT_EQ(parts.priceButton->mainText()->text(), std::to_string(card->Deal()->Price().Value()));
    EXPECT_EQ(IconName(price), IconFor(card->Deal()->Price()));
    EXPECT_TRUE(parts.infoButton->gameObject()->activeSelf());
    EXPECT_TRUE(parts.propertyBadges->gameObject()->activeSelf());
    EXPECT_FALSE(parts.purchasedRoot->activeSelf());
    // Fatal, because the next check takes the front image, which an empty list does not have.
    ASSERT_FALSE(card->GetParts().buildingImage->ChildImages().empty());
    EXPECT_EQ(card->GetParts().buildingImage->ChildImages().front()->Image()->sprite().name(),
              "buildings/" + building.PrefabName());
  }
  ASSERT_TRUE(renderer->Screenshot(shots / "key-deals.png"));

  // A bought deal shows grey behind its banner, without its price.
  KeyDealView* first = popup->Cards().front();
  // Nothing is bought through the manager. The deal is written to storage, marked as purchased and
  // read back as another deal, and the card already on screen is initialized with it. This also
  // shows that Initialize can be called again on a card in use and hides what the earlier deal had
  // shown.
  StorageDictionary stored = first->Deal()->Serialize();
  stored.Set(KeyDeal::PurchasedKey, true);
  first->Initialize(KeyDeal::FromStorage(stored, game->GameStats(), game->Properties().BuildingPropertiesList()),
                    game->XPLevel(), &game->BuildingsManager(),
                    &game->Properties().BuildingPreviewBadgeProperties(), deals, &game->PopupManager());
  Run(2);
  EXPECT_FALSE(first->GetParts().priceButton->gameObject()->activeSelf());
  EXPECT_FALSE(first->GetParts().infoButton->gameObject()->activeSelf());
  EXPECT_FALSE(first->GetParts().propertyBadges->gameObject()->activeSelf());
  EXPECT_TRUE(first->GetParts().purchasedRoot->activeSelf());
  const auto grey = MaterialAssetCollection::GetAsset(MaterialType::UI_ClipGreyscale)->Material();
  EXPECT_EQ(first->GetParts().buildingImage->ChildImages().front()->Image()->material(), grey);
  // The neighbour must keep its own material, which shows that the grey is set for one card and
  // not for all.
  EXPECT_NE(popup->Cards()[1]->GetParts().buildingImage->ChildImages().front()->Image()->material(), grey);
  ASSERT_TRUE(renderer->Screenshot(shots / "key-deals-bought.png"));

  // The price of another asks for that deal's building popup.
  ASSERT_GE(popup->Cards().size(), 2u);
  KeyDealView* second = popup->Cards()[1];
  const std::shared_ptr<KeyDeal> deal = second->Deal();
  std::shared_ptr<KeyDeal> asked;
  game->PopupManager().PopupOpenedEvent.Add([&asked](const std::shared_ptr<PopupRequest>& request) {
    // The cast gives null for other kinds of request, so those leave the result as it was.
    if (auto* building = dynamic_cast<KeyDealBuildingPopupRequest*>(request.get())) asked = building->KeyDeal();
  });
  Tap(second->GetParts().priceButton);
  // Compares the pointers, so the request has to carry the card's very deal and not an equal copy.
  EXPECT_EQ(asked, deal);
}

// Compares what is on screen with the wallet and the manager instead of with fixed numbers, so a
// change in the balance data does not break it.
TEST_F(KeyDealsPopupOffscreenTest, TheWalletsBarsAndTheRenewalShowWhatThePlayerHasAndPays) {
  KeyDealsManager& deals = game->KeyDealsManager();
  // Earned before the popup opens, so the silver bar has an amount above zero to show.
  game->Balance().EarnCurrencies(Currency(CurrencyType::SilverKey, 7), CurrenciesEarnedReason::Unknown);
  deals.ShowKeysDeals();
  Run(40);
  KeyDealsPopup* popup = Popup();
  ASSERT_NE(popup, nullptr);
  const KeyDealsPopup::Parts& parts = popup->GetParts();
  ASSERT_EQ(parts.currencyBars.size(), 3u);
  for (const CurrencyBarView* bar : parts.currencyBars) {
    // Looks at the value a bar ends on, so a count still running on screen cannot fail the check.
    // The currency's number is printed to tell which bar was wrong.
    EXPECT_EQ(bar->EndValue(), engine::Decimal(game->Balance().GetCurrency(bar->CurrencyType()).Value()))
        << static_cast<int>(bar->CurrencyType());
  }
  // The renewal's price, in whatever currency the balance data asks.
  const CurrencyView& refresh = *parts.refreshButton->gameObject()->GetComponent<CurrencyView>();
  EXPECT_EQ(parts.refreshButton->mainText()->text(), std::to_string(deals.RefreshCost().Value()));
  EXPECT_EQ(IconName(refresh), IconFor(deals.RefreshCost()));
  EXPECT_TRUE(parts.refreshButton->IsInteractable());

  // The info button shows the building as a key deal brings it.
  KeyDealView* card = popup->Cards().front();
  std::shared_ptr<InfoBuildingPopupRequest> info;
  game->PopupManager().PopupOpenedEvent.Add([&info](const std::shared_ptr<PopupRequest>& request) {
    // Keeps a share of the request, so it can still be read after the frames below have run.
    if (auto typed = std::dynamic_pointer_cast<InfoBuildingPopupRequest>(request)) info = typed;
  });
  Tap(card->GetParts().infoButton);
  Run(10);
  ASSERT_NE(info, nullptr);
  // Compares addresses: the popup must show the same properties object that the deal refers to.
  EXPECT_EQ(&info->BuildingProperties(), &card->Deal()->BuildingProperties());
  EXPECT_EQ(info->BuildingObtainSource(), BuildingObtainSource::Keydeal);
}

TEST_F(KeyDealsPopupOffscreenTest, IsDrawnInArabic) {
  // Set before the popup opens, so its texts are made in Arabic from the start. The test itself
  // only asks for cards and a saved picture; the layout is there to be judged by eye.
  Localization::SetCulture(LanguageType::Arabic);
  game->KeyDealsManager().ShowKeysDeals();
  Run(40);
  ASSERT_NE(Popup(), nullptr);
  ASSERT_FALSE(Popup()->Cards().empty());
  ASSERT_TRUE(renderer->Screenshot(shots / "key-deals-ar.png"));
}

TEST_F(KeyDealsPopupOffscreenTest, APaidRenewalReplacesTheCardsAndRestartsTheCountdown) {
  KeyDealsManager& deals = game->KeyDealsManager();
  // Adds exactly the price of one renewal, read before the renewal takes place.
  game->Balance().EarnCurrencies(deals.RefreshCost(), CurrenciesEarnedReason::Unknown);
  deals.ShowKeysDeals();
  Run(40);
  KeyDealsPopup* popup = Popup();
  ASSERT_NE(popup, nullptr);
  // Holding the old deal keeps it alive, so a new deal cannot be created at the same address and
  // pass for the old one.
  const std::shared_ptr<KeyDeal> before = popup->Cards().front()->Deal();
  // Makes a restart visible. With a period of 3600 seconds, a countdown that was not restarted
  // would now end at most 3540 seconds ahead and fail the check for more than 3599.
  PassSeconds(60);
  Tap(popup->GetParts().refreshButton);
  Run(10);
  ASSERT_FALSE(popup->Cards().empty());
  EXPECT_NE(popup->Cards().front()->Deal(), before);
  const double period = game->Properties().KeyDealsProperties().RefreshTimeSeconds();
  EXPECT_GT(deals.RefreshTime(), trusted.UtcNow().AddSeconds(period - 1));
  EXPECT_LE(deals.RefreshTime(), trusted.UtcNow().AddSeconds(period));
  // The new deals arrive while the popup is open, so they have to count as seen at once.
  EXPECT_FALSE(deals.RequiresAttention());
}

}  // namespace
}  // namespace isle
