// The key deals popup in a whole game: opening it shows one card per deal and marks them all seen,
// a deal above the player's level shows its level and still its price, a bought deal turns grey
// behind its banner, and a paid renewal replaces the cards. Screenshots go to the screenshot folder
// as key-deals-*.png.
#include <gtest/gtest.h>

#include <memory>

#include "engine/base/random.h"
#include "engine/core/game_object.h"
#include "engine/core/testing/screenshot_folder.h"
#include "src/builder/building_renderer/building_image.h"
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
#include "src/popups/building_popup/building_popup_request.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/popups/testing/offscreen_popups_fixture.h"

namespace isle {
namespace {

class KeyDealsPopupOffscreenTest : public testing::OffscreenPopupsFixture {
 protected:
  KeyDealsPopupOffscreenTest() {
    engine::Random::InitState(77);
    Build({popup_builders::KeyDealsPopupTemplate(std::make_shared<const PopupStyle>(PopupStyle::Load()))});
    KeyDealsManager& deals = game->KeyDealsManager();
    const std::int32_t level = game->Properties().KeyDealsProperties().UnlockLevel();
    game->Balance().EarnCurrencies(Currency(CurrencyType::XP, game->XPLevel().GetXpRequiredForLevel(level)),
                                   CurrenciesEarnedReason::Unknown);
    for (int reached = game->XPLevel().LastRewardedLevel() + 1; reached <= level; ++reached) {
      game->XPLevel().EarnLevelUpReward(reached, {});
    }
    Run(2);
    EXPECT_TRUE(deals.UnlockableFeatureLevelRequirement().IsUnlocked());
  }

  KeyDealsPopup* Popup() const { return Shown<KeyDealsPopup>(); }
  engine::testing::ScreenshotFolder shots;
};

TEST_F(KeyDealsPopupOffscreenTest, OpeningMarksEveryDealSeenAndABoughtDealTurnsGrey) {
  KeyDealsManager& deals = game->KeyDealsManager();
  ASSERT_FALSE(deals.KeyDeals().empty());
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
    const BuildingProperties& building = card->Deal()->BuildingProperties();
    EXPECT_EQ(card->GetParts().unlockLevelText->gameObject()->activeSelf(), !building.IsUnlocked(game->XPLevel().Level()));
    EXPECT_TRUE(card->GetParts().priceButton->gameObject()->activeSelf());
    EXPECT_FALSE(card->GetParts().purchasedRoot->activeSelf());
    ASSERT_FALSE(card->GetParts().buildingImage->ChildImages().empty());
    EXPECT_EQ(card->GetParts().buildingImage->ChildImages().front()->Image()->sprite().name(),
              "buildings/" + building.PrefabName());
  }
  ASSERT_TRUE(renderer->Screenshot(shots / "key-deals.png"));

  // A bought deal shows grey behind its banner, without its price.
  KeyDealView* first = popup->Cards().front();
  StorageDictionary stored = first->Deal()->Serialize();
  stored.Set(KeyDeal::PurchasedKey, true);
  first->Initialize(KeyDeal::FromStorage(stored, game->GameStats(), game->Properties().BuildingPropertiesList()),
                    game->XPLevel(), deals);
  Run(2);
  EXPECT_FALSE(first->GetParts().priceButton->gameObject()->activeSelf());
  EXPECT_TRUE(first->GetParts().purchasedRoot->activeSelf());
  const auto grey = MaterialAssetCollection::GetAsset(MaterialType::UI_ClipGreyscale)->Material();
  EXPECT_EQ(first->GetParts().buildingImage->ChildImages().front()->Image()->material(), grey);
  EXPECT_NE(popup->Cards()[1]->GetParts().buildingImage->ChildImages().front()->Image()->material(), grey);
  ASSERT_TRUE(renderer->Screenshot(shots / "key-deals-bought.png"));

  // The price of another asks for that deal's building popup.
  ASSERT_GE(popup->Cards().size(), 2u);
  KeyDealView* second = popup->Cards()[1];
  const std::shared_ptr<KeyDeal> deal = second->Deal();
  std::shared_ptr<KeyDeal> asked;
  game->PopupManager().PopupOpenedEvent.Add([&asked](const std::shared_ptr<PopupRequest>& request) {
    if (auto* building = dynamic_cast<KeyDealBuildingPopupRequest*>(request.get())) asked = building->KeyDeal();
  });
  Tap(second->GetParts().priceButton);
  EXPECT_EQ(asked, deal);
}

TEST_F(KeyDealsPopupOffscreenTest, APaidRenewalReplacesTheCardsAndRestartsTheCountdown) {
  KeyDealsManager& deals = game->KeyDealsManager();
  game->Balance().EarnCurrencies(deals.RefreshCost(), CurrenciesEarnedReason::Unknown);
  deals.ShowKeysDeals();
  Run(40);
  KeyDealsPopup* popup = Popup();
  ASSERT_NE(popup, nullptr);
  const std::shared_ptr<KeyDeal> before = popup->Cards().front()->Deal();
  PassSeconds(60);
  Tap(popup->GetParts().refreshButton);
  Run(10);
  ASSERT_FALSE(popup->Cards().empty());
  EXPECT_NE(popup->Cards().front()->Deal(), before);
  const double period = game->Properties().KeyDealsProperties().RefreshTimeSeconds();
  EXPECT_GT(deals.RefreshTime(), trusted.UtcNow().AddSeconds(period - 1));
  EXPECT_LE(deals.RefreshTime(), trusted.UtcNow().AddSeconds(period));
  EXPECT_FALSE(deals.RequiresAttention());
}

}  // namespace
}  // namespace isle
