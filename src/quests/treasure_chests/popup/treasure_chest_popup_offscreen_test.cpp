// The chest-opening popup in a whole game: the chest is filmed into a texture that the popup shows;
// taps shake it until it opens, each counted tap then lets one reward fly out onto a card (hurried
// taps count once), the chest closes with the last one and leaves for the overview, where a wooden
// chest's currencies double once by video and collecting hands the rewards over. Screenshots go to
// the screenshot folder as chest-*.png.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/base/random.h"
#include "engine/core/game_object.h"
#include "engine/core/testing/screenshot_folder.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/ui/raw_image.h"
#include "sdk/ads/mobile_ads_sdk.h"
#include "src/core/wallet/balance.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/popups/testing/offscreen_popups_fixture.h"
#include "src/quests/treasure_chests/model/treasure_chest_manager.h"
#include "src/quests/treasure_chests/model/treasure_chest_rewards.h"
#include "src/quests/treasure_chests/popup/treasure_chest_popup.h"
#include "src/quests/treasure_chests/popup/treasure_chest_popup_builder.h"
#include "src/quests/treasure_chests/popup/treasure_chest_popup_opening_view.h"
#include "src/quests/treasure_chests/views/treasure_chest_renderer.h"
#include "src/quests/treasure_chests/views/treasure_chest_view.h"
#include "src/quests/treasure_chests/treasure_chest_popup_request.h"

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
  TreasureChestView* Chest() const { return Popup()->ChestView(); }
  const TreasureChestPopupOpeningView::Parts& Opening() const { return Popup()->GetParts().openingView->GetParts(); }
  bool CardShown() const { return Opening().cardRoot->activeInHierarchy(); }
  bool ContinueShown() const { return Opening().continueButton->gameObject()->activeInHierarchy(); }
  // A counted tap: past the cooldown, then the frames of the chest's answer.
  void TapChest(int frames = 40) {
    Tap(Popup()->GetParts().chestButton);
    Run(frames);
  }
  // Taps until the chest has opened and shown its first card.
  void OpenChest() {
    for (int i = 0; i < 6 && !Chest()->ChestOpened(); ++i) TapChest();
    Run(10);
    ASSERT_TRUE(Chest()->ChestOpened());
  }
  // The filmed chest shows in the popup where the chest's button takes the taps.
  bool ChestDrawn() const {
    const engine::Vector2 at = Centre(Popup()->GetParts().chestButton);
    const engine::Color32 chest = Pixel(at);
    const engine::Color32 beside = Pixel({at.x - 300, at.y});
    return chest.r != beside.r || chest.g != beside.g || chest.b != beside.b;
  }

  engine::testing::ScreenshotFolder shots;
};

TEST_F(TreasureChestPopupOffscreenTest, AWoodenChestIsFilmedOpenedCardByCardLeavesAndDoublesOnce) {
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
  ASSERT_NE(Chest(), nullptr);
  // The popup shows the renderer's texture, made at the screen's size.
  const std::shared_ptr<engine::Texture> texture = popup->Renderer()->ChestRenderTexture();
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(popup->GetParts().treasureChestImage->texture(), texture);
  EXPECT_EQ(texture->width(), kWidth);
  EXPECT_EQ(texture->height(), kHeight);
  EXPECT_TRUE(ChestDrawn());
  // A new screen size makes a new texture, and the popup shows it.
  engine::Screen::Set(1000, 600, 96);
  Run(1);
  const std::shared_ptr<engine::Texture> resized = popup->Renderer()->ChestRenderTexture();
  ASSERT_NE(resized, nullptr);
  EXPECT_NE(resized, texture);
  EXPECT_EQ(resized->width(), 1000);
  EXPECT_EQ(popup->GetParts().treasureChestImage->texture(), resized);
  Run(2);  // the offscreen screen keeps its size, so the texture follows it back
  EXPECT_EQ(popup->Renderer()->ChestRenderTexture()->width(), kWidth);
  EXPECT_EQ(popup->GetParts().treasureChestImage->texture(), popup->Renderer()->ChestRenderTexture());
  EXPECT_FALSE(CardShown());
  EXPECT_TRUE(Opening().tapToOpenRoot->activeInHierarchy());
  ASSERT_TRUE(renderer->Screenshot(shots / "chest-wooden-closed.png"));

  // The first taps only shake the closed chest.
  Tap(popup->GetParts().chestButton);
  Run(8);
  EXPECT_FALSE(Chest()->ChestOpened());
  ASSERT_TRUE(renderer->Screenshot(shots / "chest-wooden-shake.png"));
  Run(32);
  OpenChest();
  EXPECT_TRUE(CardShown());
  EXPECT_FALSE(Opening().tapToOpenRoot->activeInHierarchy());
  const int rewards = Chest()->RewardCount();
  ASSERT_GE(rewards, 1);
  EXPECT_EQ(Chest()->RewardIndex(), 1);
  ASSERT_TRUE(renderer->Screenshot(shots / "chest-wooden-open.png"));

  if (rewards > 1) {
    TapChest(2);
    EXPECT_EQ(Chest()->RewardIndex(), 2);
    // A tap within the cooldown of the last counted one brings nothing out.
    TapChest(2);
    EXPECT_EQ(Chest()->RewardIndex(), 2);
    Run(40);
  }
  while (Chest()->RewardIndex() < rewards) TapChest();
  Run(60);
  EXPECT_TRUE(ContinueShown());
  ASSERT_TRUE(renderer->Screenshot(shots / "chest-wooden-closed-again.png"));

  Tap(Opening().continueButton);
  EXPECT_FALSE(Chest()->InputActive());
  Run(60);
  ASSERT_EQ(popup->CurrentContent(), TreasureChestPopup::Content::Overview);
  EXPECT_FALSE(popup->GetParts().treasureChestImage->gameObject()->activeSelf());
  EXPECT_EQ(popup->OverviewEntries().size(), popup->Items().size());
  EXPECT_TRUE(popup->GetParts().videoButton->gameObject()->activeSelf());
  EXPECT_FALSE(popup->GetParts().multiplierBadge->activeSelf());
  ASSERT_TRUE(renderer->Screenshot(shots / "chest-overview-wooden.png"));

  const std::shared_ptr<TreasureChestRewards> kept = Chests().RewardDistributor().UnconsumedRewards().at(0);
  const std::int64_t cash = kept->Reward().Currencies().GetValue(CurrencyType::Cash);
  Tap(popup->GetParts().videoButton);
  ASSERT_TRUE(videos->FinishShowing());
  Run(10);
  EXPECT_TRUE(kept->IsDoubled());
  EXPECT_EQ(kept->Reward().Currencies().GetValue(CurrencyType::Cash), cash * 2);
  EXPECT_FALSE(popup->GetParts().videoButton->gameObject()->activeSelf());
  EXPECT_TRUE(popup->GetParts().multiplierBadge->activeSelf());
  ASSERT_TRUE(renderer->Screenshot(shots / "chest-overview-doubled.png"));

  const std::int64_t before = game->Balance().GetValue(CurrencyType::Cash);
  Tap(popup->GetParts().collectButton);
  Run(60);
  EXPECT_TRUE(Chests().RewardDistributor().UnconsumedRewards().empty());
  EXPECT_EQ(game->Balance().GetValue(CurrencyType::Cash), before + cash * 2);
  EXPECT_FALSE(game->PopupManager().IsShowingPopup());
  // The chest and its texture go with the popup.
  EXPECT_EQ(popup->Renderer()->ChestRenderTexture(), nullptr);
  EXPECT_EQ(popup->ChestView(), nullptr);
}

TEST_F(TreasureChestPopupOffscreenTest, AGoldChestsTapAfterItsLastRewardLeadsToItsBuildingsWithoutAVideo) {
  Chests().EarnTreasureChest(TreasureChestType::Gold, 1);
  Run(40);
  TreasureChestPopup* popup = Popup();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(ChestDrawn());
  ASSERT_TRUE(renderer->Screenshot(shots / "chest-gold-closed.png"));
  OpenChest();
  // Buildings come out first.
  ASSERT_TRUE(renderer->Screenshot(shots / "chest-gold-open.png"));
  const int rewards = Chest()->RewardCount();
  while (Chest()->RewardIndex() < rewards) TapChest();
  ASSERT_TRUE(renderer->Screenshot(shots / "chest-gold-last.png"));
  TapChest(60);
  ASSERT_EQ(popup->CurrentContent(), TreasureChestPopup::Content::Overview);
  bool anyBuilding = false;
  for (const TreasureChestPopup::Item& item : popup->Items()) anyBuilding = anyBuilding || item.isBuilding;
  EXPECT_TRUE(anyBuilding);
  EXPECT_TRUE(popup->GetParts().buildingParent->gameObject()->activeSelf());
  EXPECT_FALSE(popup->GetParts().videoButton->gameObject()->activeSelf());
  ASSERT_TRUE(renderer->Screenshot(shots / "chest-overview-gold.png"));
}

// Each crane comes out alone; a currency the wallet cannot show yet comes out with no card, and
// when only such rewards are left the chest stays open until the next tap lets it leave.
TEST_F(TreasureChestPopupOffscreenTest, CranesComeOutOneByOneAndHiddenCurrenciesWithoutACard) {
  auto rewards = std::make_shared<TreasureChestRewards>(TreasureChestType::Silver);
  rewards->MutableReward().AddCurrency(Currency(CurrencyType::Crane, 3));
  CurrencyType hidden = CurrencyType::Unknown;
  for (CurrencyType type : {CurrencyType::LeaderboardEventIsland_Points, CurrencyType::WeeklyChallengeEventScore, CurrencyType::Token}) {
    if (hidden == CurrencyType::Unknown && !game->Balance().IsCurrencyAvailable(type)) hidden = type;
  }
  ASSERT_NE(hidden, CurrencyType::Unknown);
  rewards->MutableReward().AddCurrency(Currency(hidden, 2));
  game->PopupManager().RequestSinglePopup(std::make_shared<TreasureChestPopupRequest>(rewards, false));
  Run(40);
  ASSERT_NE(Popup(), nullptr);
  ASSERT_EQ(Chest()->RewardCount(), 4);
  OpenChest();
  EXPECT_EQ(Chest()->RewardIndex(), 1);
  TapChest();
  TapChest();
  EXPECT_EQ(Chest()->RewardIndex(), 3);
  // The hidden currency has no card: the tap skips them and the chest does not close.
  TapChest(60);
  EXPECT_EQ(Chest()->RewardIndex(), 4);
  EXPECT_FALSE(ContinueShown());
  TapChest(60);
  EXPECT_EQ(Popup()->CurrentContent(), TreasureChestPopup::Content::Overview);
}

}  // namespace
}  // namespace isle
