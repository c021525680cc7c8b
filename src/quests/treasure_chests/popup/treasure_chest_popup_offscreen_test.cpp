// The chest-opening popup in a whole game: a chest earned shows closed, taps bring out one card
// each (hurried taps count once), the tap after the last card shows the overview, a wooden chest's
// currencies double once by video, and collecting hands the rewards over. Screenshots go to the
// screenshot folder as chest-*.png.
#include <gtest/gtest.h>

#include <memory>

#include "engine/base/random.h"
#include "engine/core/game_object.h"
#include "engine/core/testing/screenshot_folder.h"
#include "sdk/ads/mobile_ads_sdk.h"
#include "src/core/wallet/balance.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/popups/testing/offscreen_popups_fixture.h"
#include "src/quests/treasure_chests/model/treasure_chest_manager.h"
#include "src/quests/treasure_chests/model/treasure_chest_rewards.h"
#include "src/quests/treasure_chests/popup/treasure_chest_popup.h"
#include "src/quests/treasure_chests/popup/treasure_chest_popup_builder.h"

namespace isle {
namespace {

class TreasureChestPopupOffscreenTest : public testing::OffscreenPopupsFixture {
 protected:
  TreasureChestPopupOffscreenTest() {
    engine::Random::InitState(1234);
    Build({popup_builders::TreasureChestPopupTemplate(std::make_shared<const PopupStyle>(PopupStyle::Load()))});
  }

  TreasureChestManager& Chests() { return game->TreasureChestManager(); }
  TreasureChestPopup* Popup() const { return Shown<TreasureChestPopup>(); }
  void TapChest() { Tap(Popup()->GetParts().chestButton); }

  engine::testing::ScreenshotFolder shots;
};

TEST_F(TreasureChestPopupOffscreenTest, AWoodenChestOpensCardByCardThenDoublesOnceAndIsCollected) {
  const std::shared_ptr<sdk::LocalMobileAdsSdk> videos =
      std::dynamic_pointer_cast<sdk::LocalMobileAdsSdk>(sdk::MobileAdsSdk::Get());
  ASSERT_NE(videos, nullptr);
  Chests().EarnTreasureChest(TreasureChestType::Wooden, 1);
  Run(40);
  TreasureChestPopup* popup = Popup();
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(popup->IsOpened());
  EXPECT_EQ(popup->CurrentContent(), TreasureChestPopup::Content::Opening);
  EXPECT_FALSE(popup->CanCloseManually());
  EXPECT_FALSE(popup->GetParts().cardRoot->activeSelf());
  ASSERT_TRUE(renderer->Screenshot(shots / "chest-closed.png"));
  const std::size_t items = popup->Items().size();
  ASSERT_GE(items, 1u);

  TapChest();
  EXPECT_EQ(popup->RevealedCount(), 1u);
  EXPECT_TRUE(popup->GetParts().cardRoot->activeSelf());
  ASSERT_TRUE(renderer->Screenshot(shots / "chest-card.png"));
  // A tap within half a second of the last counted one shows nothing new.
  TapChest();
  EXPECT_EQ(popup->RevealedCount(), 1u);
  while (popup->CurrentContent() == TreasureChestPopup::Content::Opening) {
    Run(40);
    TapChest();
  }
  EXPECT_EQ(popup->RevealedCount(), items);
  ASSERT_EQ(popup->CurrentContent(), TreasureChestPopup::Content::Overview);
  EXPECT_EQ(popup->OverviewEntries().size(), items);
  Run(10);
  EXPECT_TRUE(popup->GetParts().videoButton->gameObject()->activeSelf());
  EXPECT_FALSE(popup->GetParts().multiplierBadge->activeSelf());
  ASSERT_TRUE(renderer->Screenshot(shots / "chest-overview-wooden.png"));

  const std::shared_ptr<TreasureChestRewards> rewards = Chests().RewardDistributor().UnconsumedRewards().at(0);
  const std::int64_t cash = rewards->Reward().Currencies().GetValue(CurrencyType::Cash);
  Tap(popup->GetParts().videoButton);
  ASSERT_TRUE(videos->FinishShowing());
  Run(10);
  EXPECT_TRUE(rewards->IsDoubled());
  EXPECT_EQ(rewards->Reward().Currencies().GetValue(CurrencyType::Cash), cash * 2);
  EXPECT_FALSE(popup->GetParts().videoButton->gameObject()->activeSelf());
  EXPECT_TRUE(popup->GetParts().multiplierBadge->activeSelf());
  ASSERT_TRUE(renderer->Screenshot(shots / "chest-overview-doubled.png"));

  const std::int64_t before = game->Balance().GetValue(CurrencyType::Cash);
  Tap(popup->GetParts().collectButton);
  Run(60);
  EXPECT_TRUE(Chests().RewardDistributor().UnconsumedRewards().empty());
  EXPECT_EQ(game->Balance().GetValue(CurrencyType::Cash), before + cash * 2);
  EXPECT_FALSE(game->PopupManager().IsShowingPopup());
}

TEST_F(TreasureChestPopupOffscreenTest, AGoldChestListsItsBuildingsBelowItsCurrenciesWithoutAVideo) {
  Chests().EarnTreasureChest(TreasureChestType::Gold, 1);
  Run(40);
  TreasureChestPopup* popup = Popup();
  ASSERT_NE(popup, nullptr);
  while (popup->CurrentContent() == TreasureChestPopup::Content::Opening) {
    TapChest();
    Run(40);
  }
  bool anyBuilding = false;
  for (const TreasureChestPopup::Item& item : popup->Items()) anyBuilding = anyBuilding || item.isBuilding;
  EXPECT_TRUE(anyBuilding);
  EXPECT_TRUE(popup->GetParts().buildingParent->gameObject()->activeSelf());
  EXPECT_FALSE(popup->GetParts().videoButton->gameObject()->activeSelf());
  ASSERT_TRUE(renderer->Screenshot(shots / "chest-overview-gold.png"));
}

}  // namespace
}  // namespace isle
