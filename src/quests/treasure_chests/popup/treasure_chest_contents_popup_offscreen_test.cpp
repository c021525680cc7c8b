// The chest contents popup in a whole game: each chest lists what it can give in display order with
// the odds that its openings follow, pays with keys or a video, counts the video chest's cool-down down
// to "free", and a second opening shows only the second chest's items. Screenshots go to the
// screenshot folder as chest-contents-*.png.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/random.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_library.h"
#include "engine/core/testing/screenshot_folder.h"
#include "sdk/ads/mobile_ads_sdk.h"
#include "src/builder/building_renderer/building_image.h"
#include "src/builder/building_renderer/building_pool_items.h"
#include "src/buildings/properties/building_properties.h"
#include "src/core/properties_root/properties.h"
#include "src/core/testing/new_game_scene.h"
#include "src/core/wallet/balance.h"
#include "src/citylife/asset_collections/views/currency_sprite_asset_collection.h"
#include "src/economy/currencies/views/currency_asset_settings.h"
#include "src/foundations/utilities/enum_by_name.h"
#include "src/gui/currency_views/currency_views.h"
#include "src/gui/frames/frame_styles.h"
#include "src/gui/purchase_buttons/purchase_buttons.h"
#include "src/services/localization/language_type.h"
#include "src/services/localization/localization.h"
#include "src/storage/properties/parsing/enum_names.h"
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
#include "src/quests/treasure_chests/views/treasure_chest_asset_settings.h"
#include "src/quests/treasure_chests/views/treasure_chest_buttons.h"

namespace isle {
namespace {

// Runs a whole game with both the contents popup and the opening popup registered, since paying
// for a chest leads from the first to the second. The helpers bring the player to a level, open or
// close the contents of one chest, and reach into the popup's parts for its buttons.
class TreasureChestContentsPopupOffscreenTest : public testing::OffscreenPopupsFixture {
 protected:
  // The random state is set before the game is built, so that the buildings picked for the frames
  // are the same on every run.
  TreasureChestContentsPopupOffscreenTest() {
    engine::Random::InitState(4321);
    auto popupStyle = std::make_shared<const PopupStyle>(PopupStyle::Load());
    Build({popup_builders::TreasureChestContentsPopupTemplate(popupStyle),
           popup_builders::TreasureChestPopupTemplate(popupStyle)});
  }

  TreasureChestManager& Chests() { return game->TreasureChestManager(); }
  TreasureChestContentsPopup* Popup() const { return Shown<TreasureChestContentsPopup>(); }

  // Grants just the experience still missing: at 120 with 500 required, it earns 380. A player who
  // is already there earns nothing, so the call is harmless when the level is reached. The levels
  // are then collected and the popups they raise are closed, or one of them could stand in the way
  // of the popup under test.
  void ReachLevel(std::int32_t level) {
    const std::int64_t missing = game->XPLevel().GetXpRequiredForLevel(level) - game->XPLevel().CurrentXP();
    if (missing > 0) game->Balance().EarnCurrencies(Currency::XPCurrency(missing), CurrenciesEarnedReason::Unknown);
    testing::CollectReachedLevels(*game);
    // The offers that the levels open are not what these tests look at.
    game->PopupManager().CloseAllPopups(true);
    Run(10);
  }

  // Returns null when the game has no chest of this type or no popup came up, so callers assert on
  // the result before using it. The wait ends as soon as the popup is open and gives up after ten
  // rounds of Run(20); a popup that is there but still opening is returned as it is.
  TreasureChestContentsPopup* ShowContents(TreasureChestType type) {
    TreasureChest* chest = Chests().GetTreasureChest(type);
    if (chest == nullptr) return nullptr;
    game->PopupManager().RequestSinglePopup(std::make_shared<TreasureChestContentsPopupRequest>(*chest));
    for (int i = 0; i < 10 && (Popup() == nullptr || !Popup()->IsOpened()); ++i) Run(20);
    return Popup();
  }

  // Does nothing but run on when no contents popup is shown. The Run lets the closing finish, so
  // that the next ShowContents waits for a new showing rather than finding the old one.
  void CloseContents() {
    if (TreasureChestContentsPopup* popup = Popup()) popup->ClosePopupRequest(true);
    Run(20);
  }

  static const TreasureChestButtons& Buttons(const TreasureChestContentsPopup& popup) {
    return *popup.GetParts().chestFrameView->GetParts().treasureChestButtons;
  }
  // The parts for keys and for video exist on every contents popup, whichever way the chest is
  // paid. Tests can therefore also check that the other way's root is inactive.
  static const KeysTreasureChestButtons::Parts& KeysButtons(const TreasureChestContentsPopup& popup) {
    return Buttons(popup).KeysButtons()->GetParts();
  }
  static const VideoTreasureChestButtons::Parts& VideoButtons(const TreasureChestContentsPopup& popup) {
    return Buttons(popup).VideoButtons()->GetParts();
  }
  static LumoButton* VideoButton(const TreasureChestContentsPopup& popup) {
    return VideoButtons(popup).watchVideoButton->GetComponent<LumoButton>();
  }
  // The expected frame style, which is also the file name of the frame's picture. Any type not
  // named here falls through to the diamond look, so a new kind of chest needs a case of its own.
  static std::string ChestFrameStyle(TreasureChestType type) {
    return type == TreasureChestType::Wooden   ? "Currency_WoodenChest"
           : type == TreasureChestType::Silver ? "Currency_SilverChest"
           : type == TreasureChestType::Gold   ? "Currency_GoldChest"
                                               : "Currency_DiamondChest";
  }

  engine::testing::ScreenshotFolder shots;
};

// Whether one generated reward holds the item that a frame stands for.
bool Holds(const Reward& reward, const TreasureChestItemProperties& item) {
  // A currency counts as held with any amount above zero, as the odds speak of getting the item at
  // all and not of how much.
  if (item.Kind() != TreasureChestItemKind::Building) return reward.Currencies().GetValue(item.Key()) > 0;
  // Only the common and rare keys are told apart; every other building key, the landmark's
  // included, is taken as legendary.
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
  // Built from the game's own level and building list, so the simulated openings draw on the same
  // buildings as the game.
  const TreasureChestBuildingsManager buildings(game->XPLevel(), game->Properties().BuildingPropertiesList());
  for (TreasureChestType type :
       {TreasureChestType::Wooden, TreasureChestType::Silver, TreasureChestType::Gold, TreasureChestType::Diamond}) {
    SCOPED_TRACE(static_cast<int>(type));
    TreasureChestContentsPopup* popup = ShowContents(type);
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->Chest(), nullptr);
    const TreasureChest& chest = *popup->Chest();
    ASSERT_EQ(chest.TreasureChestType(), type);
    const TreasureChestContentsChestFrameView::Parts& frame = popup->GetParts().chestFrameView->GetParts();
    EXPECT_EQ(frame.titleText->text(), Localization::Translate(chest.LocalizedName()));
    EXPECT_EQ(KeysButtons(*popup).root->activeSelf(), type != TreasureChestType::Wooden);
    EXPECT_EQ(VideoButtons(*popup).root->activeSelf(), type == TreasureChestType::Wooden);
    EXPECT_EQ(frame.frame.frameImage->sprite().name(), "ui/frames/" + ChestFrameStyle(type));

    // A guaranteed landmark is shown in the banner instead of the grid, so its item is left out of
    // the expected frames below. Without a banner every reward must have a frame.
    const bool banner = chest.Content().ContainsGuaranteedLandmark();
    EXPECT_EQ(popup->GetParts().bannerFrameView->GetParts().root->activeSelf(), banner);
    std::vector<const TreasureChestItemProperties*> expected;
    for (const TreasureChestItemProperties* item : chest.Content().GetAllRewards()) {
      if (!(banner && item->Key() == TreasureChestContentProperties::BuildingLandmarkKey)) expected.push_back(item);
    }
    // The sizes are asserted, not just expected, because the loop further down uses one index for
    // both lists.
    ASSERT_EQ(popup->ItemViews().size(), expected.size());
    ASSERT_FALSE(expected.empty());

    std::map<std::string, int> hits;
    // At 300 openings the share of an item with even odds has a standard error of about 0.029, so
    // the tolerance of 0.1 used below is more than three times that. The seeds are fixed, so the
    // counts do not vary from run to run.
    constexpr int kSeeds = 300;
    for (int seed = 1; seed <= kSeeds; ++seed) {
      // Setting the state again for each opening ties its reward to the seed alone. The popup has
      // already picked its buildings by now, so this does not disturb what it shows.
      engine::Random::InitState(seed);
      const TreasureChestGenerator generator(game->Balance(), game->XPLevel(), buildings);
      const auto rewards = generator.GenerateTreasureChest(chest.Properties().ContentProperties());
      // The bool adds 0 or 1, so this counts the openings that held the item. An opening with two
      // common buildings still counts once.
      for (const TreasureChestItemProperties* item : expected) hits[item->Key()] += Holds(rewards->Reward(), *item);
    }
    for (std::size_t i = 0; i < expected.size(); ++i) {
      const TreasureChestContentsItemFrameView& view = *popup->ItemViews()[i];
      const TreasureChestItemProperties& item = *expected[i];
      SCOPED_TRACE(item.Key());
      // Compares addresses: the frame must point to this very item of the chest's content, at the
      // same place in the order.
      EXPECT_EQ(view.Item(), &item);
      const float odds = item.VisibleOdds().Odds;
      const TreasureChestContentsItemFrameView::Parts& parts = view.GetParts();
      // A sure reward has no per cent and no ribbon; anything below 1 must have both, and the
      // ribbon must read the same number as ShownPercent.
      if (odds >= 1) {
        EXPECT_FALSE(view.ShownPercent().has_value());
        EXPECT_FALSE(parts.chanceBannerRoot->activeSelf());
      } else {
        ASSERT_TRUE(view.ShownPercent().has_value());
        EXPECT_TRUE(parts.chanceBannerRoot->activeSelf());
        EXPECT_EQ(parts.chanceBannerText->text(), std::to_string(*view.ShownPercent()) + "% chance");
      }
      // A reward without a shown per cent is counted as 100. An item shown at 25% passes with
      // roughly 45 to 105 hits in 300, that is 0.15 to 0.35.
      const double shown = view.ShownPercent().value_or(100) / 100.0;
      EXPECT_NEAR(hits[item.Key()] / static_cast<double>(kSeeds), shown, 0.1);
      // Exactly one of the two contents may be active. A frame reused from another chest would
      // fail here if it still showed its former kind.
      const bool building = item.Kind() == TreasureChestItemKind::Building;
      EXPECT_EQ(parts.buildingImage->gameObject()->activeSelf(), building);
      EXPECT_EQ(parts.currencyView->gameObject()->activeSelf(), !building);
      if (building) {
        ASSERT_NE(view.CurrentBuilding(), nullptr);
        EXPECT_EQ(parts.buildingName->text(), Localization::Translate(view.CurrentBuilding()->LocalizedName()));
        // Asserted because front() on an empty list is undefined.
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
    // Each chest's popup is closed before the next one is requested. Otherwise the wait in
    // ShowContents could end at once on the popup still open, and the checks would read the
    // previous chest.
    CloseContents();
  }
}

// A building frame moves on to another building of its rarity as time passes, and a reopened popup
// holds only the new chest's frames.
TEST_F(TreasureChestContentsPopupOffscreenTest, BuildingFramesCycleAndAReopenedPopupShowsOnlyTheNewChest) {
  ReachLevel(10);
  TreasureChestContentsPopup* popup = ShowContents(TreasureChestType::Gold);
  ASSERT_NE(popup, nullptr);
  TreasureChestContentsItemFrameView* common = nullptr;
  // The frame is looked up by its key, so the test does not depend on where the balance data
  // places common buildings.
  for (TreasureChestContentsItemFrameView* view : popup->ItemViews()) {
    if (view->Item()->Key() == TreasureChestContentProperties::BuildingCommonKey) common = view;
  }
  ASSERT_NE(common, nullptr);
  const BuildingProperties* first = common->CurrentBuilding();
  // The shipped layout shows each building for a little over two seconds.
  Run(4 * 60);
  // With 2.2 seconds shown and 0.3 to shrink, the first swap comes after about 2.5 seconds and the
  // second after more than five. Four seconds therefore hold one change, and the frame cannot have
  // come round to its first building again.
  EXPECT_NE(common->CurrentBuilding(), first);
  EXPECT_EQ(common->CurrentBuilding()->BuildingRarity(), BuildingRarity::Common);
  CloseContents();

  popup = ShowContents(TreasureChestType::Wooden);
  ASSERT_NE(popup, nullptr);
  const std::size_t items = Chests().GetTreasureChest(TreasureChestType::Wooden)->Content().GetAllRewards().size();
  EXPECT_EQ(popup->ItemViews().size(), items);
  // Counts the objects under the grid and not just the popup's list, so a frame of the gold chest
  // left behind there would show up.
  EXPECT_EQ(popup->GetParts().itemFrameViewParent->transform()->childCount(), static_cast<int>(items));
  // The gold chest's frames came back from the pool: no more were made than one opening needs.
  const std::size_t goldItems = Chests().GetTreasureChest(TreasureChestType::Gold)->Content().GetAllRewards().size();
  // If gold needed six frames and wooden four, the limit would be six, while making new ones for
  // each opening would come to ten.
  EXPECT_LE(popup->PooledFrames(), static_cast<int>(std::max(goldItems, items)));
  for (const TreasureChestContentsItemFrameView* view : popup->ItemViews()) EXPECT_NE(view->Item(), nullptr);
}

// The wooden chest: free at first, its video opens it (this popup makes way for the opening), then
// on cool-down it counts down on the trusted clock and reads "free" again when it is over.
TEST_F(TreasureChestContentsPopupOffscreenTest, TheVideoChestOpensByVideoThenCountsItsCooldownDownToFree) {
  // The cast gives null unless the local ad network is in use, the one whose outcome a test can
  // script. Without it there would be no way to finish the video here.
  const std::shared_ptr<sdk::LocalMobileAdsSdk> network =
      std::dynamic_pointer_cast<sdk::LocalMobileAdsSdk>(sdk::MobileAdsSdk::Get());
  ASSERT_NE(network, nullptr);
  // The outcome has to be scripted before the button is tapped, because the tap starts the video.
  network->ScriptShow(sdk::RewardedVideoOutcome::Watched);
  // The level is read from the chest's own requirement, so the test still holds when the balance
  // data moves the unlock.
  ReachLevel(Chests().GetTreasureChest(TreasureChestType::Wooden)->LevelRequirement().UnlockLevel());
  TreasureChestContentsPopup* popup = ShowContents(TreasureChestType::Wooden);
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(VideoButtons(*popup).buttonUpperText->gameObject()->activeSelf());
  EXPECT_EQ(VideoButtons(*popup).buttonUpperText->text(), "Free");
  EXPECT_TRUE(VideoButton(*popup)->IsInteractable());

  Tap(VideoButton(*popup));
  // Ends the video that the tap began. The assertion also proves that one was being shown, so a
  // dead button fails here and not later at the missing opening popup.
  ASSERT_TRUE(network->FinishShowing());
  Run(60);
  auto* opening = Shown<TreasureChestPopup>();
  ASSERT_NE(opening, nullptr) << "the opening popup follows the contents";
  // The number of taps depends on what the chest gave, so the loop goes by the popup's content and
  // not by a count. The Run before each tap gives the step in progress time to play.
  while (opening->CurrentContent() == TreasureChestPopup::Content::Opening) {
    Run(40);
    Tap(opening->GetParts().chestButton);
  }
  Run(10);
  Tap(opening->GetParts().collectButton);
  Run(60);
  // Collecting must have used up the reward. One left in the distributor would still be waiting to
  // be handed out.
  EXPECT_TRUE(Chests().RewardDistributor().UnconsumedRewards().empty());

  // The chest has now been opened once, so the same request shows it on cool-down: the timer takes
  // the place of the free label and the button cannot be pressed.
  popup = ShowContents(TreasureChestType::Wooden);
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(VideoButtons(*popup).buttonUpperText->gameObject()->activeSelf());
  EXPECT_TRUE(VideoButtons(*popup).timer->gameObject()->activeSelf());
  EXPECT_FALSE(VideoButton(*popup)->IsInteractable());
  ASSERT_TRUE(renderer->Screenshot(shots / "chest-contents-wooden-cooldown.png"));

  // The cool-down ends on the trusted clock: the label reads free.
  trustedClock.Play(4 * 3600 + 2);
  // The clock has jumped 4 * 3600 + 2 = 14402 seconds, two seconds past four hours. The popup
  // stays open meanwhile, so this checks that the label and button change by themselves, without a
  // new showing.
  Run(2);
  EXPECT_TRUE(VideoButtons(*popup).buttonUpperText->gameObject()->activeSelf());
  EXPECT_TRUE(VideoButton(*popup)->IsInteractable());
}

// Every frame takes the look of what it shows: a building its rarity's (or its surface's when
// common), a currency its own, and a currency frame names the currency as for many of it.
TEST_F(TreasureChestContentsPopupOffscreenTest, FramesTakeTheLookOfWhatTheyShowAndCurrenciesAreNamedAsMany) {
  ReachLevel(10);
  TreasureChestContentsPopup* popup = ShowContents(TreasureChestType::Silver);
  ASSERT_NE(popup, nullptr);
  // Counts the currency frames met, because the checks for them would pass unseen if the chest had
  // none.
  int currencies = 0;
  for (const TreasureChestContentsItemFrameView* view : popup->ItemViews()) {
    SCOPED_TRACE(view->Item()->Key());
    const std::string frame = view->GetParts().frame.frameImage->sprite().name();
    if (view->Item()->Kind() == TreasureChestItemKind::Building) {
      ASSERT_NE(view->CurrentBuilding(), nullptr);
      const BuildingRarity rarity = view->CurrentBuilding()->BuildingRarity();
      // Only rare and common are checked for their look; a building of another rarity passes
      // without a check of its frame.
      if (rarity == BuildingRarity::Rare) {
        EXPECT_EQ(frame, "ui/frames/Rarity_Rare");
      } else if (rarity == BuildingRarity::Common) {
        // Searching backwards from position 0 can match only at the very start, so this asks
        // whether the name begins with the prefix. Which surface follows depends on the building
        // picked, so it is left open.
        EXPECT_EQ(frame.rfind("ui/frames/Surface_", 0), 0u) << frame;
      }
      continue;
    }
    ++currencies;
    const auto settings = CurrencySpriteAssetCollection::GetAsset(view->Item()->Key());
    ASSERT_NE(settings, nullptr);
    // The name of the enum value is also the file name of the picture, so the two must be kept
    // alike when a style is added.
    EXPECT_EQ(frame, "ui/frames/" + std::string(NameOf(settings->FrameStyle())));
    const auto* name = view->GetParts().currencyView->GetCurrencyComponent<CurrencyNameView>();
    ASSERT_NE(name, nullptr);
    // The name is the only text that the builder puts under the currency view, so the first label
    // found is the right one. Another text added before it would break this lookup.
    const auto* text = view->GetParts().currencyView->gameObject()->GetComponentInChildren<LumoText>();
    ASSERT_NE(text, nullptr);
    // The amount of 99 stands for many and selects the plural form. A frame that named its
    // currency as for one would differ wherever the two forms do.
    EXPECT_EQ(text->text(), Localization::Translate(settings->GetLocalization(std::int64_t{99})));
  }
  EXPECT_GT(currencies, 0);
}

// The landmark banner fills both its slots with different buildings, swaps them as time passes, and
// never picks one of the last three it showed while others remain. No chest of the balance data
// offers a landmark yet (the game has two, neither given by chests), so the banner cycles through the
// common buildings here.
TEST_F(TreasureChestContentsPopupOffscreenTest, TheLandmarkBannerCyclesItsSlotsAvoidingWhatItShowedLately) {
  ReachLevel(10);
  TreasureChestContentsPopup* popup = ShowContents(TreasureChestType::Diamond);
  ASSERT_NE(popup, nullptr);
  // The banner belongs to the popup and not to the chest's content, so it can be taken from any
  // chest's popup and filled by hand.
  TreasureChestContentsBannerFrameView& banner = *popup->GetParts().bannerFrameView;
  const std::vector<const BuildingProperties*> candidates =
      TreasureChestBuildingsManager::GetTreasureChestBuildings(game->Properties().BuildingPropertiesList(),
                                                               BuildingRarity::Common);
  // Leaving out the last three shown takes at least four candidates, or the banner would have to
  // repeat one. Five leave it a choice of two.
  ASSERT_GE(candidates.size(), 5u);
  // This overload takes the candidates directly and so bypasses the chest, which has no landmark
  // to offer. The rest of the banner works as it would for one.
  banner.Initialize(candidates);
  Run(2);
  EXPECT_TRUE(banner.GetParts().root->activeSelf());
  EXPECT_EQ(banner.GetParts().frame.frameImage->sprite().name(), "ui/frames/Rarity_Legendary");
  const std::vector<const BuildingProperties*> first = banner.ShownBuildings();
  ASSERT_EQ(first.size(), 2u);
  ASSERT_NE(first[0], nullptr);
  ASSERT_NE(first[1], nullptr);
  EXPECT_NE(first[0], first[1]);
  for (std::size_t slot = 0; slot < first.size(); ++slot) {
    EXPECT_EQ(banner.GetParts().buildings[slot].name->text(), Localization::Translate(first[slot]->LocalizedName()));
  }
  ASSERT_TRUE(renderer->Screenshot(shots / "chest-contents-banner.png"));
  // Six seconds are enough for both slots: with 2.2 seconds shown, the second one waits 3.3 and is
  // gone after 3.6.
  Run(6 * 60);
  const std::vector<const BuildingProperties*> later = banner.ShownBuildings();
  EXPECT_NE(later[0], first[0]);
  EXPECT_NE(later[1], first[1]);

  std::vector<const BuildingProperties*> shown;
  // Draws forty buildings straight from the picker, far more than could be seen by waiting for the
  // slots to swap.
  for (int i = 0; i < 40; ++i) shown.push_back(banner.GetBuilding());
  // Starts at 3 so that i - back stays at 0 or above; the index is unsigned and would wrap round
  // otherwise. The remaining 37 draws are each compared with the three before them.
  for (std::size_t i = 3; i < shown.size(); ++i) {
    for (std::size_t back = 1; back <= 3; ++back) EXPECT_NE(shown[i], shown[i - back]) << i;
  }
  // Closing hides it again.
  CloseContents();
  // Read through the reference taken before closing, which works because closing hides the popup
  // without destroying it.
  EXPECT_FALSE(banner.GetParts().root->activeSelf());
}

// Read right to left, the chest's frame stands on the right of its rewards, which read in Arabic.
TEST_F(TreasureChestContentsPopupOffscreenTest, InArabicTheChestStandsOnTheRightOfItsRewards) {
  ReachLevel(10);
  // The language is changed before the popup is requested, so its texts and mirrored places are
  // set for Arabic from the start.
  Localization::SetCulture(LanguageType::Arabic);
  // One chest paid by video and one paid by keys, so both kinds of buttons appear in the
  // screenshots.
  for (TreasureChestType type : {TreasureChestType::Wooden, TreasureChestType::Diamond}) {
    TreasureChestContentsPopup* popup = ShowContents(type);
    ASSERT_NE(popup, nullptr);
    Run(2);
    // A larger x lies further right. The centres are compared, so the check does not depend on the
    // widths in the layout.
    EXPECT_GT(Centre(popup->GetParts().chestFrameView).x, Centre(popup->GetParts().itemFrameViewParent).x);
    const TreasureChestContentsChestFrameView::Parts& frame = popup->GetParts().chestFrameView->GetParts();
    // Translate uses the language set at the moment, so the expected title is the Arabic one as
    // well.
    EXPECT_EQ(frame.titleText->text(), Localization::Translate(popup->Chest()->LocalizedName()));
    ASSERT_TRUE(renderer->Screenshot(shots / (std::string("chest-contents-ar-") +
                                              (type == TreasureChestType::Wooden ? "wooden" : "diamond") + ".png")));
    CloseContents();
  }
  // The language is set for the whole process and not for this fixture, so it is put back for
  // tests that compare English texts such as "Free".
  Localization::SetCulture(LanguageType::English);
}

// Every kind of chest has its look in the shipped data, and its pictures are there.
TEST_F(TreasureChestContentsPopupOffscreenTest, EveryChestKindHasItsLookAndPictures) {
  for (TreasureChestType type :
       {TreasureChestType::Wooden, TreasureChestType::Silver, TreasureChestType::Gold, TreasureChestType::Diamond}) {
    SCOPED_TRACE(std::string(NameOf(type)));
    // Asserted before the settings are fetched, so a kind without an entry fails under its own
    // name in the trace.
    ASSERT_TRUE(TreasureChestAssetSettingsAssetCollection::ContainsAsset(type));
    const TreasureChestAssetSettingsPtr settings = TreasureChestAssetSettingsAssetCollection::GetAsset(type);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->FrameStyle(false), EnumByName<FrameStyleType>(ChestFrameStyle(type)));
    // The locked look is one and the same for all kinds, unlike the open look above.
    EXPECT_EQ(settings->FrameStyle(true), FrameStyleType::Locked_Curved);
    const std::string& chest = settings->TreasureChestPopupSettings().treasureChestPrefab;
    // The opening popup's chest is drawn in pieces whose names are the prefab name with an ending:
    // a prefab "x" needs "x_body", "x_lid" and "x_inside". Renaming the prefab means renaming all
    // three pictures.
    for (const std::string& picture : {settings->Icon(), chest + "_body", chest + "_lid", chest + "_inside"}) {
      // A width above zero is taken as the sign that the picture was really loaded.
      EXPECT_GT(engine::SpriteLibrary::Load(picture).rect().width, 0) << picture;
    }
  }
}

// A keys chest's keys button pays at once, without asking, and the chest's opening follows.
TEST_F(TreasureChestContentsPopupOffscreenTest, TheKeysButtonPaysAtOnceAndTheOpeningFollows) {
  ReachLevel(10);
  // Gives null if the silver chest were no longer paid with keys, which stops the test before it
  // reads a cost.
  auto* chest = dynamic_cast<KeysTreasureChest*>(Chests().GetTreasureChest(TreasureChestType::Silver));
  ASSERT_NE(chest, nullptr);
  const Currency cost = chest->KeysProperties().Cost();
  // Earning the exact cost makes the chest affordable whatever the player held. The balance is
  // read after that: someone with 3 keys and a cost of 10 has 13 before the tap and must have 3
  // after it.
  game->Balance().EarnCurrencies(cost, CurrenciesEarnedReason::Unknown);
  const std::int64_t before = game->Balance().GetValue(cost.ToCurrencyType());
  TreasureChestContentsPopup* popup = ShowContents(TreasureChestType::Silver);
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(KeysButtons(*popup).root->activeInHierarchy());
  // A single tap is all the test gives. If a question came up in between, the balance would be
  // unchanged and the opening popup missing.
  Tap(KeysButtons(*popup).currencyButton->GetComponent<LumoButton>());
  Run(60);
  EXPECT_EQ(game->Balance().GetValue(cost.ToCurrencyType()), before - cost.Value());
  EXPECT_NE(Shown<TreasureChestPopup>(), nullptr) << "the opening follows the contents";
}

}  // namespace
}  // namespace isle
