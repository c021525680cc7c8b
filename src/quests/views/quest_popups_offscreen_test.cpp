// The quest popups and banners as a player meets them: drawn offscreen at 1280x720 over a game at the
// level that unlocks daily quests, pressed with scripted taps. Screenshots in English, German and
// Arabic go to ISLE_TEST_SCREENSHOTS, or to a temporary folder removed after the test.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include <nlohmann/json.hpp>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/testing/screenshot_folder.h"
#include "engine/render/sprite_library.h"
#include "sdk/ads/mobile_ads_sdk.h"
#include "src/foundations/acdt/anti_cheat_date_time.h"
#include "src/foundations/tweener/tweener.h"
#include "src/popups/collect_video_multiplied_reward_popup/collect_video_multiplied_reward_popup.h"
#include "src/buildings/properties/building_properties_list.h"
#include "src/citylife/asset_collections/views/particles_asset_collection.h"
#include "src/buildings/properties/road_properties.h"
#include "src/core/properties_root/properties.h"
#include "src/core/game_stats/game_stats.h"
#include "src/core/wallet/balance.h"
#include "src/economy/currencies/popup/reward_popup_builders.h"
#include "src/economy/currencies/reward/video_multiplied_reward.h"
#include "src/economy/xp_levels/xp_level.h"
#include "src/grid/island/island.h"
#include "src/grid/islands_manager/islands_manager.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/hud/hud_notifications.h"
#include "src/gui/purchase_buttons/purchase_buttons.h"
#include "src/gui/text/lumo_text.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/popups/testing/offscreen_popups_fixture.h"
#include "src/core/ads/ads.h"
#include "src/core/managers/fps_limiter.h"
#include "src/core/tracked_property/tracked_int_property.h"
#include "src/buildings/testing/fixed_live_ops.h"
#include "src/quests/achievements/ongoing_quests_manager.h"
#include "src/quests/daily_quests/daily_quests_manager.h"
#include "src/quests/model/quest.h"
#include "src/quests/model/quest_builder.h"
#include "src/quests/model/quest_progressor.h"
#include "src/quests/model/quest_properties.h"
#include "src/quests/model/quest_target.h"
#include "src/quests/model/quests_manager.h"
#include "src/quests/popups/quests_popup_requests.h"
#include "src/quests/views/quest_frame_styles.h"
#include "src/quests/views/quest_hud_notifications.h"
#include "src/quests/views/quest_icon_view.h"
#include "src/quests/views/quest_item_view.h"
#include "src/quests/views/quest_popup_builders.h"
#include "src/quests/views/quest_popups.h"
#include "src/services/localization/language_type.h"
#include "src/services/localization/localization.h"
#include "src/services/particles/spawned_particles.h"
#include "src/storage/storage_controller/storage_controller.h"

namespace isle {
namespace {

class QuestPopupsOffscreenTest : public testing::OffscreenPopupsFixture {
 protected:
  // The fixture's game again, saved at level 5 so that the day's quests are handed out.
  void StartAtLevel5() {
    model->StopGame();
    StorageDictionary xp = model->GetStorageController().GameRoot().GetStorageDict(Game::XPLevelKey);
    xp.Set(XPLevel::LevelKey, 5);
    xp.Set(XPLevel::LastRewardedLevelStorageKey, 5);
    game = &model->StartGame();
    // With the reward dialogs: a daily reward's claim opens the video offer.
    Build(popup_builders::RewardPopupTemplates(std::make_shared<const PopupStyle>(PopupStyle::Load())));
  }

  int PlaceRoads(int count) {
    Island& island = *game->IslandsManager().Islands().GetIsland(IslandId::IslandA);
    const RoadProperties& road = game->Properties().BuildingPropertiesList().RoadProperties();
    int placed = 0;
    for (std::int32_t u = 0; u < island.IsometricGrid().Size().u && placed < count; ++u) {
      for (std::int32_t v = 0; v < island.IsometricGrid().Size().v && placed < count; ++v) {
        if (!island.CanPlaceGridObject(GridArea(GridIndex(u, v), road.Size()), road.SurfaceType(), false, nullptr)) {
          continue;
        }
        if (island.PlaceRoad(road, GridIndex(u, v), nullptr) != nullptr) ++placed;
      }
    }
    return placed;
  }

  void Screenshot(const std::string& name) { ASSERT_TRUE(renderer->Screenshot(shots / (name + ".png"))); }

  DailyQuestsManager& Daily() { return game->QuestsManager().DailyQuestsManager(); }
  static Quest* Find(DailyQuestsManager& daily, std::string_view identifier) {
    for (const auto& quest : daily.DailyQuests()) {
      if (quest->Identifier() == identifier) return quest.get();
    }
    return nullptr;
  }
  OngoingQuestsManager& Ongoing() { return game->QuestsManager().OngoingQuestsManager(); }
  // The video offer a claim opens, answered with its plain collect.
  // The daily popup of a level-5 town with enough roads for any drawn target of its roads quest,
  // and that quest's row; null when either is missing.
  QuestItemView* OpenDailyAtTheRoadsRow() {
    StartAtLevel5();
    PlaceRoads(15);
    Daily().RequestPopup();
    Run(40);
    auto* popup = Shown<DailyQuestsPopup>();
    if (popup == nullptr) return nullptr;
    for (QuestItemView* row : popup->DailyQuestItems()) {
      if (row->CurrentQuest() != nullptr && row->CurrentQuest()->Identifier() == "dailyBuildRoads") return row;
    }
    return nullptr;
  }

  // The collect's burst under the row's reward, while it plays.
  static bool Bursts(const QuestItemView& row) {
    return !row.GetParts().rewardRoot->gameObject()->GetComponentsInChildren<SpawnedCurrencyParticles>(false).empty();
  }

  void CollectThroughTheOffer() {
    Run(40);
    auto* offer = Shown<CollectVideoMultipliedRewardPopup>();
    ASSERT_NE(offer, nullptr);
    LumoButton* collect = ButtonLabelled(*offer, "collect");
    ASSERT_NE(collect, nullptr);
    Tap(collect);
  }

  engine::testing::ScreenshotFolder shots;
  // The collect's burst.
  std::unique_ptr<ParticlesAssetCollection> particles = [] {
    std::unique_ptr<ParticlesAssetCollection> loaded = ParticlesAssetCollection::Load();
    loaded->Initialize();
    return loaded;
  }();
};

// The day's quests as the player claims them: a reward that a video can still double offers the video
// first, the row shows the doubled amount once it is watched, and the collect pays once.
struct ClaimCase {
  const char* name;
  bool watch;
};

class QuestClaimOffscreenTest : public QuestPopupsOffscreenTest, public ::testing::WithParamInterface<ClaimCase> {};

TEST_P(QuestClaimOffscreenTest, ADailyRewardOffersItsVideoAndIsPaidOnce) {
  const ClaimCase c = GetParam();
  const std::shared_ptr<sdk::LocalMobileAdsSdk> network =
      std::dynamic_pointer_cast<sdk::LocalMobileAdsSdk>(sdk::MobileAdsSdk::Get());
  ASSERT_NE(network, nullptr);
  StartAtLevel5();
  PlaceRoads(15);  // enough for any drawn target of the roads quest
  Daily().RequestPopup();
  Run(40);
  auto* popup = Shown<DailyQuestsPopup>();
  ASSERT_NE(popup, nullptr);
  ASSERT_EQ(popup->DailyQuestItems().size(), 3u);
  QuestItemView* roads = nullptr;
  for (QuestItemView* row : popup->DailyQuestItems()) {
    ASSERT_TRUE(row->gameObject()->activeInHierarchy());
    ASSERT_NE(row->CurrentQuest(), nullptr);
    if (row->CurrentQuest()->Identifier() == "dailyBuildRoads") roads = row;
  }
  ASSERT_NE(roads, nullptr);
  EXPECT_TRUE(roads->CollectButton()->gameObject()->activeInHierarchy());
  EXPECT_FALSE(roads->GoToButton()->gameObject()->activeInHierarchy());
  Quest& quest = *roads->CurrentQuest();
  ASSERT_FALSE(quest.Reward().IsMultiplied());
  const Currency half = quest.Reward().DividedCurrency();
  const Currency full = quest.Reward().MultipliedCurrency();
  ASSERT_LT(half.Value(), full.Value());
  EXPECT_EQ(roads->GetParts().rewardText->text(), Localization::Translate(Localization::Integer(half.Value())));

  Tap(roads->CollectButton());
  Run(40);
  auto* offer = Shown<CollectVideoMultipliedRewardPopup>();
  ASSERT_NE(offer, nullptr) << "the video offer opens over the day's quests";
  EXPECT_EQ(quest.State(), QuestState::Achieved) << "nothing is paid before the offer answers";
  // A second tap while the offer is open asks for nothing more.
  roads->OnClaimRewardClicked();
  Run(5);
  EXPECT_EQ(Shown<CollectVideoMultipliedRewardPopup>(), offer);
  EXPECT_EQ(game->PopupManager().OpenedPopupRequests().size(), 2u);

  const std::int64_t cash = game->Balance().GetValue(half.Name());
  if (c.watch) {
    LumoButton* watch = ButtonLabelled(*offer, "watch_video");
    ASSERT_NE(watch, nullptr);
    network->ScriptShow(sdk::RewardedVideoOutcome::Watched);
    Tap(watch);
    ASSERT_TRUE(network->FinishShowing());
    Run(120);
    ASSERT_TRUE(quest.Reward().IsMultiplied());
    EXPECT_EQ(roads->GetParts().rewardText->text(), Localization::Translate(Localization::Integer(full.Value())))
        << "the row shows the doubled reward before it is collected";
  }
  LumoButton* collect = ButtonLabelled(*offer, "collect");
  ASSERT_NE(collect, nullptr);
  EXPECT_FALSE(Bursts(*roads));
  Tap(collect);
  bool burst = false;
  for (int i = 0; i < 60 && !burst; ++i) {
    Run(1);
    burst = Bursts(*roads);
  }
  EXPECT_TRUE(burst) << "the reward bursts from the row as it is collected";
  EXPECT_EQ(quest.State(), QuestState::Completed);
  Run(60);
  EXPECT_EQ(Shown<DailyQuestsPopup>(), popup);
  EXPECT_EQ(quest.State(), QuestState::Completed);
  EXPECT_EQ(game->Balance().GetValue(half.Name()), cash + (c.watch ? full : half).Value());
  EXPECT_FALSE(roads->CollectButton()->gameObject()->activeInHierarchy());
  EXPECT_TRUE(roads->GetParts().completedMark->activeInHierarchy());
  roads->OnClaimRewardClicked();
  Run(40);
  EXPECT_EQ(game->Balance().GetValue(half.Name()), cash + (c.watch ? full : half).Value()) << "paid once";
  EXPECT_EQ(Shown<DailyQuestsPopup>(), popup);
  EXPECT_EQ(popup->AllDailyQuestsQuestItemView()->ShowingProgress(), 1) << "the row's star landed";

  // A quest still in progress leads where it is worked on: the shop opens over the closed popup.
  QuestItemView* other = nullptr;
  for (QuestItemView* row : popup->DailyQuestItems()) {
    if (row->GoToButton()->gameObject()->activeInHierarchy()) other = row;
  }
  ASSERT_NE(other, nullptr);
  Tap(other->GoToButton());
  Run(40);
  EXPECT_EQ(Shown<DailyQuestsPopup>(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Claims, QuestClaimOffscreenTest,
                         ::testing::Values(ClaimCase{"watched", true}, ClaimCase{"declined", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The day ends while the video offer of its quest is open: the offer goes with the quest, and nothing
// is paid.
TEST_F(QuestPopupsOffscreenTest, TheDayEndingWhileTheVideoOfferIsOpenTakesTheOfferAway) {
  QuestItemView* roads = OpenDailyAtTheRoadsRow();
  ASSERT_NE(roads, nullptr);
  const std::int32_t claimed = game->GameStats().QuestRewardsClaimed();
  Tap(roads->CollectButton());
  Run(40);
  ASSERT_NE(Shown<CollectVideoMultipliedRewardPopup>(), nullptr);
  ASSERT_TRUE(Daily().EndTimestampUTC().has_value());
  const double untilMidnight = (*Daily().EndTimestampUTC() - AntiCheatDateTime::RunUtcNow()).TotalSeconds();
  trustedClock.Play(untilMidnight + 1);
  Run(40);
  EXPECT_EQ(Shown<CollectVideoMultipliedRewardPopup>(), nullptr);
  EXPECT_EQ(game->GameStats().QuestRewardsClaimed(), claimed);
  EXPECT_EQ(Daily().AllDailyQuestsQuest().Progress(), 0) << "a new day";
}

// The row of all the day's quests at two of three: two stars filled as it opens; the third collected
// quest sends a star that fills the last one, and only then may the day's reward be claimed.
TEST_F(QuestPopupsOffscreenTest, ACollectedDailyQuestsStarFliesToTheDaysRow) {
  StartAtLevel5();
  Quest* roadsQuest = Find(Daily(), "dailyBuildRoads");
  ASSERT_NE(roadsQuest, nullptr);
  for (const auto& quest : Daily().DailyQuests()) {
    if (quest.get() != roadsQuest) quest->ForceCollect();
  }
  ASSERT_EQ(Daily().AllDailyQuestsQuest().Progress(), 2);
  PlaceRoads(15);
  ASSERT_EQ(roadsQuest->State(), QuestState::Achieved);
  Daily().RequestPopup();
  Run(40);
  auto* popup = Shown<DailyQuestsPopup>();
  ASSERT_NE(popup, nullptr);
  AllDailyQuestsQuestItemView* all = popup->AllDailyQuestsQuestItemView();
  const auto& stars = all->Stars();
  EXPECT_TRUE(stars[0]->Filled());
  EXPECT_TRUE(stars[1]->Filled());
  EXPECT_FALSE(stars[2]->Filled());
  EXPECT_FALSE(stars[0]->FillTweener()->IsPlaying()) << "a star filled at opening does not play its fill";
  EXPECT_FALSE(all->CollectButton()->gameObject()->activeInHierarchy());
  QuestItemView* roads = nullptr;
  for (QuestItemView* row : popup->DailyQuestItems()) {
    if (row->CurrentQuest() == roadsQuest) roads = row;
  }
  ASSERT_NE(roads, nullptr);

  Tap(roads->CollectButton());
  CollectThroughTheOffer();
  for (int i = 0; i < 120 && popup->FlyingStarCount() == 0; ++i) Run(1);
  ASSERT_EQ(popup->FlyingStarCount(), 1u);
  // The day's quest is achieved, but its row waits for the star.
  EXPECT_EQ(Daily().AllDailyQuestsQuest().State(), QuestState::Achieved);
  EXPECT_FALSE(stars[2]->Filled());
  EXPECT_FALSE(all->CollectButton()->gameObject()->activeInHierarchy());
  Run(12);
  Screenshot("quests-daily-star-flying-en");

  for (int i = 0; i < 120 && popup->FlyingStarCount() > 0; ++i) Run(1);
  ASSERT_EQ(popup->FlyingStarCount(), 0u);
  EXPECT_TRUE(stars[2]->Filled());
  EXPECT_TRUE(stars[2]->FillTweener()->IsPlaying());
  EXPECT_FALSE(all->CollectButton()->gameObject()->activeInHierarchy()) << "the last star's fill ends first";
  Run(40);
  EXPECT_TRUE(all->CollectButton()->gameObject()->activeInHierarchy());
  Screenshot("quests-daily-all-done-en");
}

// Closing the popup while a star flies ends the star; opened again, the row shows the real progress.
TEST_F(QuestPopupsOffscreenTest, ClosingThePopupWhileAStarFliesShowsTheRealProgressNextTime) {
  QuestItemView* roads = OpenDailyAtTheRoadsRow();
  ASSERT_NE(roads, nullptr);
  auto* popup = Shown<DailyQuestsPopup>();
  Tap(roads->CollectButton());
  CollectThroughTheOffer();
  for (int i = 0; i < 120 && popup->FlyingStarCount() == 0; ++i) Run(1);
  ASSERT_EQ(popup->FlyingStarCount(), 1u);
  game->PopupManager().CloseAllPopups(true);
  Run(60);
  EXPECT_EQ(Daily().AllDailyQuestsQuest().Progress(), 1);

  Daily().RequestPopup();
  Run(40);
  popup = Shown<DailyQuestsPopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->FlyingStarCount(), 0u);
  const auto& stars = popup->AllDailyQuestsQuestItemView()->Stars();
  EXPECT_TRUE(stars[0]->Filled());
  EXPECT_FALSE(stars[0]->FillTweener()->IsPlaying());
  EXPECT_FALSE(stars[1]->Filled());
}

// Every kind of quest has its picture, and the pictures it names are drawn.
TEST_F(QuestPopupsOffscreenTest, EveryQuestKindHasItsPictures) {
  const std::shared_ptr<const QuestIconTable> icons = QuestIconTable::Load();
  const std::optional<std::string> manifestText = engine::Resources::LoadText(engine::SpriteLibrary::ManifestPath);
  ASSERT_TRUE(manifestText.has_value());
  const nlohmann::json pictures = nlohmann::json::parse(*manifestText)["pictures"];
  for (const auto& entry : EnumNames<QuestType>::kValues) {
    if (entry.value == QuestType::Unknown) continue;
    SCOPED_TRACE(std::string(entry.name));
    const QuestIconSettings* settings = icons->Find(entry.value);
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(pictures.contains(settings->mainSprite)) << settings->mainSprite;
    if (!settings->childSprite.empty()) {
      EXPECT_TRUE(pictures.contains(settings->childSprite)) << settings->childSprite;
    }
  }
  // A broken entry is left out; the others stay.
  const QuestIconTable parsed = QuestIconTable::Parse(
      R"({"icons": {"BuildRoads": {"main": "road_icons/Road"}, "NoSuchKind": {"main": "x"}, "Collect": {"child": "y"}}})");
  EXPECT_EQ(parsed.Icons().size(), 1u);
  EXPECT_TRUE(QuestIconTable::Parse("not json").Icons().empty());
}

// An experience event shows its multiplier on a row that pays experience, and only there.
TEST_F(QuestPopupsOffscreenTest, TheExtraExperienceBadgeShowsOnExperienceRewardsDuringAnEvent) {
  StartAtLevel5();
  Daily().RequestPopup();
  Run(40);
  auto* popup = Shown<DailyQuestsPopup>();
  ASSERT_NE(popup, nullptr);
  QuestItemView* row = popup->DailyQuestItems().front();
  engine::GameObject* badge = row->GetParts().extraXpBadge->gameObject();
  struct Case {
    const char* name;
    engine::Decimal multiplier;
    Currency reward;
    bool shown;
  };
  const Case cases[] = {
      {"no event", engine::Decimal::One, Currency::XPCurrency(50), false},
      {"an event, an experience reward", engine::Decimal(2), Currency::XPCurrency(50), true},
      {"an event, a cash reward", engine::Decimal(2), Currency::CashCurrency(400), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    isle::testing::FixedLiveOps liveOps;
    liveOps.xpMultiplier = c.multiplier;
    const QuestDependencies dependencies{.Balance = &game->Balance(),
                                         .GameStats = &game->GameStats(),
                                         .XPLevel = &game->XPLevel(),
                                         .VideoAdsManager = &game->Ads().VideoAds2Manager(),
                                         .LiveOpsEventQueryManager = &liveOps,
                                         .FacebookEvents = nullptr};
    const OngoingQuestProperties properties("roads", QuestType::BuildRoads, {10}, 0, {c.reward}, Currency::Invalid);
    TrackedIntProperty roads;
    const TrackedIntQuestBuilder builder(roads, QuestDescription([](std::int64_t) { return Localization::Literal("roads"); }),
                                         nullptr);
    StorageDictionary storage;
    Quest quest(storage, properties,
                std::make_unique<OngoingQuestTarget>(storage.GetStorageDict(Quest::TargetKey), properties, dependencies,
                                                     VideoSource::DoubleOngoingQuestReward),
                builder.CreateQuestProgressor(storage.GetStorageDict(Quest::ProgressorKey), QuestProgressOriginType::Zero),
                builder.QuestDescription(), nullptr, dependencies);
    row->Initialize(quest, nullptr, &liveOps);
    Run(2);
    EXPECT_EQ(badge->activeInHierarchy(), c.shown);
    if (c.shown) {
      EXPECT_EQ(row->GetParts().extraXpBadge->GetComponentInChildren<LumoText>()->text(), "2x");
      Screenshot("quests-daily-extra-xp-en");
    }
    row->Deinitialize();
  }
}

// Each state has its own look: the reward's backing and text change as the quest is done and
// collected, and a collected quest's goal fades.
TEST_F(QuestPopupsOffscreenTest, ARowTakesTheLookOfItsQuestsState) {
  QuestItemView* roads = OpenDailyAtTheRoadsRow();
  ASSERT_NE(roads, nullptr);
  QuestItemView* inProgress = nullptr;
  auto* popup = Shown<DailyQuestsPopup>();
  for (QuestItemView* row : popup->DailyQuestItems()) {
    if (row->CurrentQuest()->State() == QuestState::InProgress) inProgress = row;
  }
  ASSERT_NE(inProgress, nullptr);
  const auto look = [](const QuestItemView& row) {
    const QuestItemView::Parts& parts = row.GetParts();
    return std::tuple(parts.rewardGradient->frameGradientSettings(), parts.rewardText->color(),
                      parts.description->color().a);
  };
  const auto achieved = look(*roads);
  const auto working = look(*inProgress);
  EXPECT_NE(std::get<0>(achieved), std::get<0>(working)) << "a reward to collect stands out";
  EXPECT_NE(std::get<1>(achieved), std::get<1>(working));
  EXPECT_FLOAT_EQ(std::get<2>(working), 1);

  Tap(roads->CollectButton());
  CollectThroughTheOffer();
  Run(90);
  ASSERT_EQ(roads->CurrentQuest()->State(), QuestState::Completed);
  const auto collected = look(*roads);
  EXPECT_NE(std::get<0>(collected), std::get<0>(achieved));
  EXPECT_NE(std::get<0>(collected), std::get<0>(working));
  EXPECT_LT(std::get<2>(collected), 1) << "a collected quest's goal fades";
  Screenshot("quests-daily-states-en");

  // A broken entry is left out and its state keeps the row as it is; the others stay.
  const QuestFrameStyleTable parsed = QuestFrameStyleTable::Parse(R"({"styles": {
      "Achieved": {"descriptionSprite": "ui/panels/white", "rewardSprite": "ui/panels/white",
                   "descriptionTextStyle": "Default_Black", "rewardTextStyle": "Default_White"},
      "Lost": {"descriptionSprite": "a", "rewardSprite": "b", "descriptionTextStyle": "Default_Black",
               "rewardTextStyle": "Default_White"},
      "Completed": {"descriptionSprite": "ui/panels/white", "descriptionTextStyle": "NoSuchStyle"}}})");
  EXPECT_EQ(parsed.Size(), 1u);
  EXPECT_NE(parsed.Find(QuestState::Achieved), nullptr);
  EXPECT_EQ(parsed.Find(QuestState::Completed), nullptr);
  EXPECT_EQ(QuestFrameStyleTable::Parse("[1, 2]").Size(), 0u);
  EXPECT_EQ(QuestFrameStyleTable::Load()->Size(), 3u) << "the shipped table has every state";
}

// The achievements list keeps the game at its full frame rate while it is open, and gives it back.
TEST_F(QuestPopupsOffscreenTest, TheAchievementsHoldTheFullFrameRateWhileOpen) {
  // The game's first scene sets the limit; this fixture starts past it.
  FPSLimiter::ResetForTests();
  FPSLimiter::Initialize();
  StartAtLevel5();
  Run(60);
  ASSERT_EQ(engine::Application::targetFrameRate(), FPSLimiter::LimitedFPS());
  Ongoing().RequestPopup();
  Run(60);
  auto* popup = Shown<OngoingQuestsPopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(engine::Application::targetFrameRate(), FPSLimiter::UnlimitedFPS());
  popup->ClosePopupRequest(true);
  Run(60);
  EXPECT_EQ(Shown<OngoingQuestsPopup>(), nullptr);
  EXPECT_EQ(engine::Application::targetFrameRate(), FPSLimiter::LimitedFPS());
}

class QuestPopupsLanguageTest : public QuestPopupsOffscreenTest, public ::testing::WithParamInterface<LanguageType> {};

// The popups built in the player's language: texts, the right-to-left rows of Arabic, nothing clipped.
TEST_P(QuestPopupsLanguageTest, ThePopupsReadInThePlayersLanguage) {
  const LanguageType language = GetParam();
  Localization::SetCulture(language);
  const std::string suffix = language == LanguageType::German ? "de" : language == LanguageType::Arabic ? "ar" : "en";
  StartAtLevel5();
  PlaceRoads(12);
  Daily().RequestPopup();
  Run(40);
  auto* daily = Shown<DailyQuestsPopup>();
  ASSERT_NE(daily, nullptr);
  const std::string roadsText = Localization::Translate(Find(Daily(), "dailyBuildRoads")->Description());
  bool shown = false;
  for (LumoText* text : daily->gameObject()->GetComponentsInChildren<LumoText>(false)) {
    shown = shown || text->text() == roadsText;
  }
  EXPECT_TRUE(shown) << roadsText;
  // The row of all the day's quests has nowhere to lead: it is this popup.
  EXPECT_FALSE(daily->AllDailyQuestsQuestItemView()->GoToButton()->gameObject()->activeInHierarchy());
  // Each row shows its kind's picture, with the smaller one only where the kind has one.
  const std::shared_ptr<const QuestIconTable> icons = QuestIconTable::Load();
  std::vector<QuestItemView*> rows = daily->DailyQuestItems();
  rows.push_back(daily->AllDailyQuestsQuestItemView());
  for (QuestItemView* row : rows) {
    const QuestIconSettings* settings = icons->Find(row->CurrentQuest()->Type());
    ASSERT_NE(settings, nullptr);
    const QuestIconView* icon = row->GetParts().questIcon;
    EXPECT_EQ(icon->MainImage()->sprite().name(), settings->mainSprite);
    EXPECT_EQ(icon->ChildImage()->gameObject()->activeSelf(), !settings->childSprite.empty());
    if (!settings->childSprite.empty()) {
      EXPECT_EQ(icon->ChildImage()->sprite().name(), settings->childSprite);
    }
  }
  // The row reads from the side its language starts: the kind's picture before the goal, the
  // button after the reward.
  for (QuestItemView* row : rows) {
    const QuestItemView::Parts& parts = row->GetParts();
    const float icon = Centre(parts.questIcon).x;
    const float goal = Centre(parts.description).x;
    const float reward = Centre(parts.rewardIcon).x;
    const float button = Centre(parts.collectButton).x;
    if (language == LanguageType::Arabic) {
      EXPECT_GT(icon, goal);
      EXPECT_GT(goal, reward);
      EXPECT_GT(reward, button);
    } else {
      EXPECT_LT(icon, goal);
      EXPECT_LT(goal, reward);
      EXPECT_LT(reward, button);
    }
  }
  Screenshot("quests-daily-" + suffix);
  daily->ClosePopupRequest(true);
  Run(10);

  Ongoing().RequestPopup();
  Run(40);
  auto* ongoing = Shown<OngoingQuestsPopup>();
  ASSERT_NE(ongoing, nullptr);
  ASSERT_EQ(ongoing->Rows().size(), Ongoing().OngoingQuests().size());
  // The roads achievement is done and sorts first, with its collect button.
  EXPECT_EQ(ongoing->Rows().front()->CurrentQuest()->Identifier(), "buildRoads");
  EXPECT_TRUE(ongoing->Rows().front()->CollectButton()->gameObject()->activeInHierarchy());
  Screenshot("quests-achievements-" + suffix);
  Localization::SetCulture(LanguageType::English);
}

INSTANTIATE_TEST_SUITE_P(Languages, QuestPopupsLanguageTest,
                         ::testing::Values(LanguageType::English, LanguageType::German, LanguageType::Arabic));

TEST_F(QuestPopupsOffscreenTest, AnAchievedQuestIsAnnouncedAndItsBannerOpensThePopup) {
  StartAtLevel5();
  engine::RectTransform* layer =
      engine::RectTransform::Create("Notifications", view->GetComponent<engine::RectTransform>());
  layer->SetAnchors({0, 0}, {1, 1});
  layer->SetSizeDelta({0, 0});
  auto* queue = layer->gameObject()->AddComponent<HUDNotificationsQueue>();
  queue->SetNotificationParent(layer);
  auto* trigger = layer->gameObject()->AddComponent<QuestsHUDNotificationsTrigger>();
  trigger->Initialize(Ongoing(), *queue, "ui/buttons/Misc_OngoingQuest");
  auto* dailyTrigger = layer->gameObject()->AddComponent<QuestsHUDNotificationsTrigger>();
  dailyTrigger->Initialize(Daily(), *queue, "ui/buttons/Misc_DailyQuest");
  Run(2);

  PlaceRoads(15);  // the roads achievement and the day's roads quest, in one go
  Run(30);
  auto* banner = dynamic_cast<QuestCompletedHUDNotificationView*>(queue->CurrentlyShowingNotification());
  ASSERT_NE(banner, nullptr);
  EXPECT_EQ(queue->QueuedCount(), 1u);
  Screenshot("quests-banner-en");
  // The banner shows its kind's picture, and the roads kind has no smaller one on it.
  EXPECT_EQ(banner->Icon()->MainImage()->sprite().name(), "road_icons/Road");
  EXPECT_FALSE(banner->Icon()->ChildImage()->gameObject()->activeSelf());
  // Both quests are done in one go, so either banner may come first; its tap opens its own popup.
  const bool achievementFirst = banner->TitleText()->text().find("Achievement") != std::string::npos;
  EXPECT_TRUE(achievementFirst || banner->TitleText()->text().find("Daily quest") != std::string::npos)
      << banner->TitleText()->text();

  Tap(banner->DisplayHandler());
  Run(40);
  if (achievementFirst) {
    EXPECT_NE(Shown<OngoingQuestsPopup>(), nullptr);
  } else {
    EXPECT_NE(Shown<DailyQuestsPopup>(), nullptr);
  }
  // The other banner waits while this popup is open, and shows once the first banner has gone.
  PassSeconds(2);
  EXPECT_NE(dynamic_cast<QuestCompletedHUDNotificationView*>(queue->CurrentlyShowingNotification()), nullptr);
}

// A banner waits its turn in the queue, and the goal may have moved on by then (an achievement
// collected meanwhile aims at its next level): it says the goal as it stands when it shows.
TEST_F(QuestPopupsOffscreenTest, ABannerSaysTheGoalAsItStandsWhenItShows) {
  StartAtLevel5();
  engine::RectTransform* layer =
      engine::RectTransform::Create("Notifications", view->GetComponent<engine::RectTransform>());
  PlaceRoads(15);
  Run(2);
  Quest* roads = nullptr;
  for (const auto& quest : Ongoing().OngoingQuests()) {
    if (quest->Identifier() == "buildRoads") roads = quest.get();
  }
  ASSERT_NE(roads, nullptr);
  ASSERT_EQ(roads->State(), QuestState::Achieved);
  const std::string queued = Localization::Translate(roads->Description());
  QuestHUDNotificationRequest request(&BuildQuestCompletedHUDNotification, Ongoing(), *roads, "ui/buttons/Misc_OngoingQuest");
  roads->Collect();
  const std::string shown = Localization::Translate(roads->Description());
  ASSERT_NE(queued, shown) << "the next level has another target";
  auto* banner = dynamic_cast<QuestCompletedHUDNotificationView*>(request.Instantiate(*layer));
  ASSERT_NE(banner, nullptr);
  EXPECT_EQ(banner->DescriptionText()->text(), shown);
}

}  // namespace
}  // namespace isle
