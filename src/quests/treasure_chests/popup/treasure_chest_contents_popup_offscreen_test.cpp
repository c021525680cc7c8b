// The chest contents popup in a whole game: each chest lists what it can give in display order with
// the odds that its openings follow, pays with keys or a video, counts the video chest's cool-down down
// to "free", and a second opening shows only the second chest's items. Screenshots go to the
// screenshot folder as chest-contents-*.png.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/random.h"
#include "engine/core/game_object.h"
#include "engine/core/testing/screenshot_folder.h"
#include "sdk/ads/mobile_ads_sdk.h"
#include "src/builder/building_renderer/building_image.h"
#include "src/builder/building_renderer/building_pool_items.h"
#include "src/buildings/properties/building_properties.h"
#include "src/core/properties_root/properties.h"
#include "src/core/testing/new_game_scene.h"
#include "src/core/wallet/balance.h"
#include "src/economy/currencies/reward/reward.h"
#include "src/economy/xp_levels/xp_level.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/text/lumo_text.h"
#include "src/gui/timers/timer_views.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/popups/testing/offscreen_popups_fixture.h"
#include "src/quests/treasure_chests/model/treasure_chest.h"
#include "src/quests/treasure_chests/model/treasure_chest_generator.h"
#include "src/quests/treasure_chests/model/treasure_chest_manager.h"
#include "src/quests/treasure_chests/model/treasure_chest_properties.h"
#include "src/quests/treasure_chests/model/treasure_chest_rewards.h"
#include "src/quests/treasure_chests/popup/treasure_chest_contents_popup.h"
#include "src/quests/treasure_chests/popup/treasure_chest_contents_popup_builder.h"
#include "src/quests/treasure_chests/popup/treasure_chest_popup.h"
#include "src/quests/treasure_chests/popup/treasure_chest_popup_builder.h"
#include "src/quests/treasure_chests/treasure_chest_contents_popup_request.h"

namespace isle {
namespace {

class TreasureChestContentsPopupOffscreenTest : public testing::OffscreenPopupsFixture {
 protected:
  TreasureChestContentsPopupOffscreenTest() {
    engine::Random::InitState(4321);
    auto popupStyle = std::make_shared<const PopupStyle>(PopupStyle::Load());
    Build({popup_builders::TreasureChestContentsPopupTemplate(popupStyle),
           popup_builders::TreasureChestPopupTemplate(popupStyle)});
  }

  TreasureChestManager& Chests() { return game->TreasureChestManager(); }
  TreasureChestContentsPopup* Popup() const { return Shown<TreasureChestContentsPopup>(); }

  void ReachLevel(std::int32_t level) {
    const std::int64_t missing = game->XPLevel().GetXpRequiredForLevel(level) - game->XPLevel().CurrentXP();
    if (missing > 0) game->Balance().EarnCurrencies(Currency::XPCurrency(missing), CurrenciesEarnedReason::Unknown);
    testing::CollectReachedLevels(*game);
    // The offers that the levels open are not what these tests look at.
    game->PopupManager().CloseAllPopups(true);
    Run(10);
  }

  TreasureChestContentsPopup* ShowContents(TreasureChestType type) {
    TreasureChest* chest = Chests().GetTreasureChest(type);
    if (chest == nullptr) return nullptr;
    game->PopupManager().RequestSinglePopup(std::make_shared<TreasureChestContentsPopupRequest>(*chest));
    for (int i = 0; i < 10 && (Popup() == nullptr || !Popup()->IsOpened()); ++i) Run(20);
    return Popup();
  }

  void CloseContents() {
    if (TreasureChestContentsPopup* popup = Popup()) popup->ClosePopupRequest(true);
    Run(20);
  }

  engine::testing::ScreenshotFolder shots;
};

// Whether one generated reward holds the item that a frame stands for.
bool Holds(const Reward& reward, const TreasureChestItemProperties& item) {
  if (item.Kind() != TreasureChestItemKind::Building) return reward.Currencies().GetValue(item.Key()) > 0;
  const BuildingRarity rarity = item.Key() == TreasureChestContentProperties::BuildingCommonKey ? BuildingRarity::Common
                                : item.Key() == TreasureChestContentProperties::BuildingRareKey ? BuildingRarity::Rare
                                                                                                 : BuildingRarity::Legendary;
  for (const auto& building : reward.Buildings()) {
    if (building->BuildingProperties().BuildingRarity() == rarity) return true;
  }
  return false;
}

// Each chest's frames follow its content in display order, read the published odds, and those are
// the odds that openings of the same content by the generator give over many seeds.
TEST_F(TreasureChestContentsPopupOffscreenTest, EveryChestListsItsRewardsWithTheOddsItsOpeningsFollow) {
  ReachLevel(10);
  const TreasureChestBuildingsManager buildings(game->XPLevel(), game->Properties().BuildingPropertiesList());
  for (TreasureChestType type :
       {TreasureChestType::Wooden, TreasureChestType::Silver, TreasureChestType::Gold, TreasureChestType::Diamond}) {
    SCOPED_TRACE(static_cast<int>(type));
    TreasureChestContentsPopup* popup = ShowContents(type);
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->Chest(), nullptr);
    const TreasureChest& chest = *popup->Chest();
    ASSERT_EQ(chest.TreasureChestType(), type);
    EXPECT_EQ(popup->GetParts().titleText->text(), Localization::Translate(chest.LocalizedName()));
    EXPECT_EQ(popup->GetParts().keysRoot->activeSelf(), type != TreasureChestType::Wooden);
    EXPECT_EQ(popup->GetParts().videoRoot->activeSelf(), type == TreasureChestType::Wooden);

    const bool banner = chest.Content().ContainsGuaranteedLandmark();
    EXPECT_EQ(popup->GetParts().bannerRoot->activeSelf(), banner);
    std::vector<const TreasureChestItemProperties*> expected;
    for (const TreasureChestItemProperties* item : chest.Content().GetAllRewards()) {
      if (!(banner && item->Key() == TreasureChestContentProperties::BuildingLandmarkKey)) expected.push_back(item);
    }
    ASSERT_EQ(popup->ItemViews().size(), expected.size());
    ASSERT_FALSE(expected.empty());

    std::map<std::string, int> hits;
    constexpr int kSeeds = 300;
    for (int seed = 1; seed <= kSeeds; ++seed) {
      engine::Random::InitState(seed);
      const TreasureChestGenerator generator(game->Balance(), game->XPLevel(), buildings);
      const auto rewards = generator.GenerateTreasureChest(chest.Properties().ContentProperties());
      for (const TreasureChestItemProperties* item : expected) hits[item->Key()] += Holds(rewards->Reward(), *item);
    }
    for (std::size_t i = 0; i < expected.size(); ++i) {
      const TreasureChestContentsItemView& view = *popup->ItemViews()[i];
      const TreasureChestItemProperties& item = *expected[i];
      SCOPED_TRACE(item.Key());
      EXPECT_EQ(view.Item(), &item);
      const float odds = item.VisibleOdds().Odds;
      const TreasureChestContentsItemView::Parts& parts = view.GetParts();
      if (odds >= 1) {
        EXPECT_FALSE(view.ShownPercent().has_value());
        EXPECT_FALSE(parts.chanceBannerRoot->activeSelf());
      } else {
        ASSERT_TRUE(view.ShownPercent().has_value());
        EXPECT_TRUE(parts.chanceBannerRoot->activeSelf());
        EXPECT_EQ(parts.chanceBannerText->text(), std::to_string(*view.ShownPercent()) + "% chance");
      }
      const double shown = view.ShownPercent().value_or(100) / 100.0;
      EXPECT_NEAR(hits[item.Key()] / static_cast<double>(kSeeds), shown, 0.1);
      const bool building = item.Kind() == TreasureChestItemKind::Building;
      EXPECT_EQ(parts.buildingImage->gameObject()->activeSelf(), building);
      EXPECT_EQ(parts.currencyImage->gameObject()->activeSelf(), !building);
      if (building) {
        ASSERT_NE(view.CurrentBuilding(), nullptr);
        EXPECT_EQ(parts.buildingName->text(), Localization::Translate(view.CurrentBuilding()->LocalizedName()));
        ASSERT_FALSE(parts.buildingImage->ChildImages().empty());
        EXPECT_EQ(parts.buildingImage->ChildImages().front()->Image()->sprite().name(),
                  "buildings/" + view.CurrentBuilding()->PrefabName());
      }
    }
    const std::string name = type == TreasureChestType::Wooden   ? "wooden"
                             : type == TreasureChestType::Silver ? "silver"
                             : type == TreasureChestType::Gold   ? "gold"
                                                                 : "diamond";
    ASSERT_TRUE(renderer->Screenshot(shots / ("chest-contents-" + name + ".png")));
    CloseContents();
  }
}

// A building frame moves on to another building of its rarity as time passes, and a reopened popup
// holds only the new chest's frames.
TEST_F(TreasureChestContentsPopupOffscreenTest, BuildingFramesCycleAndAReopenedPopupShowsOnlyTheNewChest) {
  ReachLevel(10);
  TreasureChestContentsPopup* popup = ShowContents(TreasureChestType::Gold);
  ASSERT_NE(popup, nullptr);
  TreasureChestContentsItemView* common = nullptr;
  for (TreasureChestContentsItemView* view : popup->ItemViews()) {
    if (view->Item()->Key() == TreasureChestContentProperties::BuildingCommonKey) common = view;
  }
  ASSERT_NE(common, nullptr);
  const BuildingProperties* first = common->CurrentBuilding();
  Run(static_cast<int>(TreasureChestContentsItemView::SwapSeconds * 60) + 10);
  EXPECT_NE(common->CurrentBuilding(), first);
  EXPECT_EQ(common->CurrentBuilding()->BuildingRarity(), BuildingRarity::Common);
  CloseContents();

  popup = ShowContents(TreasureChestType::Wooden);
  ASSERT_NE(popup, nullptr);
  const std::size_t items = Chests().GetTreasureChest(TreasureChestType::Wooden)->Content().GetAllRewards().size();
  EXPECT_EQ(popup->ItemViews().size(), items);
  EXPECT_EQ(popup->GetParts().itemParent->transform()->childCount(), static_cast<int>(items));
}

// The wooden chest: free at first, its video opens it (this popup makes way for the opening), then
// on cool-down it counts down on the trusted clock and reads "free" again when it is over.
TEST_F(TreasureChestContentsPopupOffscreenTest, TheVideoChestOpensByVideoThenCountsItsCooldownDownToFree) {
  const std::shared_ptr<sdk::LocalMobileAdsSdk> network =
      std::dynamic_pointer_cast<sdk::LocalMobileAdsSdk>(sdk::MobileAdsSdk::Get());
  ASSERT_NE(network, nullptr);
  network->ScriptShow(sdk::RewardedVideoOutcome::Watched);
  ReachLevel(Chests().GetTreasureChest(TreasureChestType::Wooden)->LevelRequirement().UnlockLevel());
  TreasureChestContentsPopup* popup = ShowContents(TreasureChestType::Wooden);
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->GetParts().videoUpperText->gameObject()->activeSelf());
  EXPECT_EQ(popup->GetParts().videoUpperText->text(), "Free");
  EXPECT_TRUE(popup->GetParts().videoButton->IsInteractable());

  Tap(popup->GetParts().videoButton);
  ASSERT_TRUE(network->FinishShowing());
  Run(60);
  auto* opening = Shown<TreasureChestPopup>();
  ASSERT_NE(opening, nullptr) << "the opening popup follows the contents";
  while (opening->CurrentContent() == TreasureChestPopup::Content::Opening) {
    Run(40);
    Tap(opening->GetParts().chestButton);
  }
  Run(10);
  Tap(opening->GetParts().collectButton);
  Run(60);
  EXPECT_TRUE(Chests().RewardDistributor().UnconsumedRewards().empty());

  popup = ShowContents(TreasureChestType::Wooden);
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(popup->GetParts().videoUpperText->gameObject()->activeSelf());
  EXPECT_TRUE(popup->GetParts().timer->gameObject()->activeSelf());
  EXPECT_FALSE(popup->GetParts().videoButton->IsInteractable());
  ASSERT_TRUE(renderer->Screenshot(shots / "chest-contents-wooden-cooldown.png"));

  // The cool-down ends on the trusted clock: the label reads free.
  trustedClock.Play(4 * 3600 + 2);
  Run(2);
  EXPECT_TRUE(popup->GetParts().videoUpperText->gameObject()->activeSelf());
  EXPECT_TRUE(popup->GetParts().videoButton->IsInteractable());
}

}  // namespace
}  // namespace isle
