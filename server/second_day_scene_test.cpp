// A player's first two days, played through the real scenes against the game's server on a free port
// serving the sample live-ops timeline: a fresh data folder goes through the guided first steps, signs
// in, plays a day (the day's quests, a chest, the live sale, the wheel) and quits; the next day it opens
// the business it built and collects its profit, opens the day's present of the advent calendar,
// finishes a weekly challenge and visits a friend's town, and a second data folder signed in to the
// same account restores the town from the cloud. Each step checks the game and the server's tables;
// after the first day the older server's key is found only where the device keeps it.
// ISLE_SECOND_DAY_SCREENSHOTS names a folder for a picture of every step; without it no pixel is drawn.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/player_prefs.h"
#include "engine/core/testing/temp_folder.h"
#include "server/testing/sample_timeline_server.h"
#include "server/testing/scene_play.h"
#include "server/visiting/sqlite_visiting_storage.h"
#include "server/visiting/visiting_routes.h"
#include "sdk/ads/mobile_ads_sdk.h"
#include "src/adsanalytics/analytics/quenby/analytics.h"
#include "src/adsanalytics/analytics/quenby/quenby_analytics.h"
#include "src/adsanalytics/analytics/quenby/user_property_store.h"
#include "src/backend/cloud_storage/cloud_storage.h"
#include "src/backend/vardel/vardel_cloud_saving_api.h"
#include "src/backend/vardel/vardel_backend_instance.h"
#include "src/backend/vardel_server/game_profile_cache.h"
#include "src/backend/visiting/vardel_visiting_manager.h"
#include "src/backend/visiting/views/island_visiting_hud_view.h"
#include "src/backend/visiting/views/visiting_manager_view.h"
#include "src/backend/visiting/visiting_likes_manager.h"
#include "src/backend/visiting/visiting_manager.h"
#include "src/foundations/scheduling/routine_runner.h"
#include "src/grid/islands_manager/islands_manager.h"
#include "src/grid/overworld/overworld_manager.h"
#include "src/grid/overworld/overworld_manager_view.h"
#include "src/core/consent/korvel_consent_manager.h"
#include "src/core/model/device/user.h"
#include "src/core/model/device/user_details_cache.h"
#include "src/core/model/forever.h"
#include "src/core/model/game_server/tavik_server_url.h"
#include "src/core/model/game_server/game_server.h"
#include "src/core/scene_loading/scenes/testing/first_session_play.h"
#include "src/economy/xp_levels/xp_level_unlockable_feature_manager.h"
#include "src/liveops/advent_calendar_event/advent_calendar_event.h"
#include "src/liveops/advent_calendar_event/advent_calendar_event_manager.h"
#include "src/liveops/advent_calendar_event/views/advent_calendar_event_views.h"
#include "src/liveops/weekly_challenges_event/model/weekly_challenges_event.h"
#include "src/liveops/weekly_challenges_event/views/weekly_challenges_event_views.h"
#include "src/popups/advent_calendar_popup/advent_calendar_popups.h"
#include "src/popups/cloud_storage_conflict_popup/cloud_storage_conflict_popup.h"
#include "src/popups/collect_video_multiplied_reward_popup/collect_video_multiplied_reward_popup.h"
#include "src/popups/collect_video_multiplied_reward_popup/collect_video_multiplied_reward_popup_request.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/popups/settings_popup/settings_popup.h"
#include "src/popups/settings_popup/settings_popup_contents.h"
#include "src/popups/shop_popup/shop_treasure_chest_content.h"
#include "src/popups/weekly_challenges_popup/weekly_challenges_popup.h"
#include "src/quests/daily_quests/daily_quests_manager.h"
#include "src/quests/model/quest.h"
#include "src/quests/model/quests_manager.h"
#include "src/quests/treasure_chests/model/treasure_chest_manager.h"
#include "src/quests/treasure_chests/popup/treasure_chest_popup.h"
#include "src/quests/treasure_chests/popup/treasure_chest_popup_opening_view.h"
#include "src/quests/treasure_chests/model/treasure_chest_rewards.h"
#include "src/quests/treasure_chests/views/treasure_chest_buttons.h"
#include "src/quests/treasure_chests/views/treasure_chest_view.h"
#include "src/quests/views/quest_item_view.h"
#include "src/quests/views/quest_popups.h"
#include "src/services/exception_reporter/exception_reporter.h"
#include "src/storage/storage_controller/storage_controller.h"
#include "src/storage/storage_library/storage.h"
#include "src/storage/tagged_value/tagged_value_reader.h"
#include "src/gui/hud/city_stats_bars.h"
#include "src/gui/hud/hud_unlockable_feature_buttons.h"
#include "src/wheel_of_fortune/model/wheel_of_fortune.h"
#include "src/wheel_of_fortune/popup/wheel_of_fortune_popup.h"

namespace isle::server {
namespace {

using isle::testing::first_session::FirstSessionPlay;
using isle::testing::FindInScene;
using isle::testing::LoadedScenes;

// Within the shipped advent calendar's weeks, so that the calendar runs beside the sample timeline.
const engine::DateTime kFirstDay{2026, 12, 10, 8, 0, 0, engine::DateTimeKind::Utc};
constexpr const char* kPlayer = "Marit";

// Where a save tree holds the text, as "/"-joined keys and list positions.
void FindInTree(const StorageValue& value, const std::string& path, const std::string& text, std::vector<std::string>& found) {
  if (const StorageText* held = value.As<StorageText>()) {
    if (held->View().find(text) != std::string_view::npos) found.push_back(path);
  } else if (const StorageMapPtr* map = value.As<StorageMapPtr>()) {
    for (const auto& [key, child] : **map) FindInTree(child, path + "/" + key.String(), text, found);
  } else if (const StorageList* list = value.As<StorageList>()) {
    for (std::size_t i = 0; i < list->size(); ++i) FindInTree((*list)[i], path + "/" + std::to_string(i), text, found);
  }
}

std::string FileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The "table.column" of every value of an SQLite file that holds the text, read as bytes.
std::vector<std::string> FindInTables(const std::filesystem::path& file, const std::string& text) {
  std::vector<std::string> found;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return {"(unreadable) " + file.string()};
  }
  std::vector<std::string> tables;
  sqlite3_stmt* list = nullptr;
  sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table'", -1, &list, nullptr);
  while (sqlite3_step(list) == SQLITE_ROW) tables.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(list, 0)));
  sqlite3_finalize(list);
  for (const std::string& table : tables) {
    sqlite3_stmt* rows = nullptr;
    if (sqlite3_prepare_v2(db, ("SELECT * FROM \"" + table + "\"").c_str(), -1, &rows, nullptr) != SQLITE_OK) continue;
    while (sqlite3_step(rows) == SQLITE_ROW) {
      for (int column = 0; column < sqlite3_column_count(rows); ++column) {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(rows, column));
        const std::string value = bytes != nullptr ? std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(rows, column))) : "";
        if (value.find(text) != std::string::npos) found.push_back(table + "." + sqlite3_column_name(rows, column));
      }
    }
    sqlite3_finalize(rows);
  }
  sqlite3_close(db);
  return found;
}

class SecondDayTest : public FirstSessionPlay {
 protected:
  SecondDayTest() : FirstSessionPlay("ISLE_SECOND_DAY_SCREENSHOTS") {
    eventsFollowTheGuidance = true;
    device.clock = kFirstDay;
    run.emplace(device);
    VardelServerSettings backend;
    backend.BaseUrl = timeline.BaseUrl();
    backend.GameAPIKey = SampleTimelineServer::kApiKey;
    VardelServer::Configure(backend);
    // The same server answers the older server's pulls and takes the reports and the terms answers,
    // as the game's main points them.
    TavikServerUrl::Configure(timeline.BaseUrl());
    ExceptionReporter::Configure({timeline.BaseUrl() + "/reports/" + VardelServer::VardelGameShortCode + "/", ""});
    KorvelConsentManager::Configure(timeline.BaseUrl() + "/consent/");
    engine::Application::SetUrlOpener([this](const std::string& url) {
      openedUrls.push_back(url);
      return true;
    });
  }
  ~SecondDayTest() override {
    engine::Application::SetUrlOpener({});
    KorvelConsentManager::Configure({});
    ExceptionReporter::Configure({});
    TavikServerUrl::Configure("");
    friendPlayer.reset();
    if (auto model = GameBootstrapper::TryGetModelFromSceneRequest()) model->Release();
    run.reset();
    VardelServer::Configure(VardelServerSettings());
  }

  // The server's clock follows the game's, which the steps move.
  void SyncServerClock() { serverNow = run->clock.device->clock.ToUnixTimeMilliseconds(); }
  // Frames with a breath of real time between them, for the server's answers.
  template <class Done>
  bool Settle(Done done, int frames = 600) {
    SyncServerClock();
    return server::PlayUntil(run->clock, done, frames);
  }
  // The pictures the views render into textures come in over a few drawn frames.
  void Shot(const std::string& name) {
    Play(20);
    if (std::getenv("ISLE_SECOND_DAY_SCREENSHOTS") == nullptr || picturesPaused) return;
    run->renderer->SetRasterizing(true);
    Play(10);
    Screenshot(name);
  }
  VardelServer& Backend() const { return GetModel().GetForever().GetGameServer().VardelServer(); }
  PopupManagerView* Popups() const { return FindInScene<PopupManagerView>(GameScenes::Game); }
  engine::Component* TopPopup() const { return Popups() != nullptr ? Popups()->TopPopup() : nullptr; }
  // What opened by itself (announcements, offers, a feature's introduction) is put away.
  void PutAwayWhatOpened() {
    for (int i = 0; i < 20 && (GetGame().PopupManager().IsShowingPopup() || ActiveTutorial() != TutorialType::None); ++i) {
      if (ActiveTutorial() != TutorialType::None) GetGame().TutorialManager().QuitTutorial();
      GetGame().PopupManager().CloseAllPopups(true);
      Play(15);
    }
    Play(30);
  }
  // The reward's doubling offer, when it comes, is left with its plain collect.
  void TakeThePlainCollect() {
    if (!Settle([this] { return OpenPopup<CollectVideoMultipliedRewardPopup>() != nullptr; }, 60)) return;
    auto request = std::dynamic_pointer_cast<CollectVideoMultipliedRewardPopupRequest>(GetGame().PopupManager().TopPopupRequest());
    ASSERT_NE(request, nullptr);
    Play(20);
    request->OnCollect()();
    GetGame().PopupManager().ClosePopup(request, true);
    Play(30);
  }
  // The city bars' warning that popped up by itself is read and tapped away; a feature's introduction
  // that started meanwhile (it holds the display) is put away.
  void LeaveTheWarningBalloon() {
    for (int i = 0; i < 5 && ActiveTutorial() != TutorialType::None; ++i) {
      GetGame().TutorialManager().QuitTutorial();
      Play(15);
    }
    // A warning about to pop up is let come first.
    auto* group = FindInScene<CityStatsBarTooltipHandlerGroup>(GameScenes::Game);
    if (group != nullptr) PlayUntil([group] { return !group->IsAutoShowWaiting(); }, 150);
    Play(15);
    auto* balloon = FindInScene<CityStatsBarTooltip>(GameScenes::Game);
    if (balloon == nullptr || !balloon->IsVisible()) return;
    TapAt(engine::testing::Centre(balloon->TitleText()));
    Play(30);
  }
  // A button of the display tapped (again, as a player would, when a banner or balloon took the tap)
  // until its popup is open; the popup, or null.
  template <class TPopup>
  TPopup* OpenFromTheDisplay(const engine::Component* button) {
    for (int i = 0; i < 4 && OpenPopup<TPopup>() == nullptr; ++i) {
      LeaveTheWarningBalloon();
      if (GetGame().PopupManager().IsShowingPopup()) {
        // Something that showed itself meanwhile is left with the back key.
        run->script.KeyPress(run->script.frame() + 1, engine::KeyCode::Escape);
        Play(30);
        continue;
      }
      if (!Shown(button)) {
        Play(30);
        continue;
      }
      TapAt(engine::testing::Centre(button));
      PlayUntil([this] { return OpenPopup<TPopup>() != nullptr; }, 60);
    }
    Play(30);
    return OpenPopup<TPopup>();
  }
  std::int64_t Worth() const {
    const Balance& wallet = GetGame().Balance();
    return wallet.GetValue(CurrencyType::Cash) + wallet.GetValue(CurrencyType::Gold) * 100 +
           wallet.GetValue(CurrencyType::SilverKey) * 10 + wallet.GetValue(CurrencyType::Token) * 10;
  }
  std::string AccountId() {
    const std::optional<PasswordLogin> login = timeline.Storage().FindPasswordLogin(kPlayer);
    return login ? login->Account.Id : std::string();
  }

  // --- The first day --------------------------------------------------------------------------

  // The first session's guided steps, as a new player meets them, their pictures left to that test.
  void AFreshFolderGoesThroughTheGuidedSteps() {
    picturesPaused = true;
    AFirstStartOpensTheTown();
    if (HasFatalFailure()) return;
    TheAdvisorWelcomesTheNewPlayer();
    if (HasFatalFailure()) return;
    TheFirstHouseIsBoughtInTheShopAndPlaced();
    if (HasFatalFailure()) return;
    TheFirstConstructionIsOpenedWithATap();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(PlayUntil([this] { return ActiveTutorial() == TutorialType::BuildRoad; }, 120));
    TheFirstRoadIsLaidTileByTile();
    if (HasFatalFailure()) return;
    ABusinessAndACommunityBuildingFollow();
    if (HasFatalFailure()) return;
    TheAdvisorExplainsTheCranesAndTheCityBars();
    picturesPaused = false;
    if (HasFatalFailure()) return;
    EXPECT_TRUE(GetGame().TutorialIntermediary().InitialTutorialFinished());
  }

  // Once the guided steps are over the timeline's events introduce themselves; the player reads each
  // and leaves it with the back key, and the introductions of the features they open are put away.
  void TheTimelinesEventsIntroduceThemselves() {
    Settle([] { return false; }, 60);
    int shown = 0;
    for (int i = 0; i < 15 && (GetGame().PopupManager().IsShowingPopup() || ActiveTutorial() != TutorialType::None); ++i) {
      if (ActiveTutorial() != TutorialType::None) {
        GetGame().TutorialManager().QuitTutorial();
        Play(15);
        continue;
      }
      Play(30);
      Screenshot("01-event-" + std::to_string(++shown));
      run->script.KeyPress(run->script.frame() + 1, engine::KeyCode::Escape);
      Play(30);
    }
    EXPECT_GT(shown, 0) << "the timeline's events are announced";
    EXPECT_FALSE(GetGame().PopupManager().IsShowingPopup());
    ExpectTheTownIsThePlayersAgain();
    ThePlayerZoomsOutOverTheTown();
    Shot("01-town-after-the-guided-steps");
  }

  // The rest of the first hour is more of the same play; its experience is given at once and the
  // level-ups collected up to where the wheel opens, each feature's introduction put away.
  void ThePlayerReachesTheDaysFeatures() {
    XPLevel& xp = GetGame().XPLevel();
    const std::int32_t wanted = GetGame().WheelOfFortune().UnlockableFeatureLevelRequirement().UnlockLevel();
    GetGame().Balance().EarnCurrencies(Currency::XPCurrency(xp.GetXpRequiredForLevel(wanted) - xp.CurrentXP()),
                                       CurrenciesEarnedReason::Unknown);
    picturesPaused = true;
    CollectTheLevelUps(wanted, "02");
    picturesPaused = false;
    if (HasFatalFailure()) return;
    PutAwayWhatOpened();
    ASSERT_EQ(xp.Level(), wanted);
    EXPECT_TRUE(Shown(Hud()->Objects().dailyQuestsButton));
    EXPECT_TRUE(Shown(Hud()->Objects().wheelOfFortuneButton));
    Shot("02-level-" + std::to_string(wanted));
  }

  void ThePlayerSignsInOnTheLocalServer() {
    SyncServerClock();
    SignInWithUserName(run->clock, Backend(), kPlayer);
    if (HasFatalFailure()) return;
    const std::optional<PasswordLogin> login = timeline.Storage().FindPasswordLogin(kPlayer);
    ASSERT_TRUE(login.has_value()) << "the account is in the server's table";
    EXPECT_EQ(login->Account.DisplayName, kPlayer);
    // The settings say who is signed in.
    auto* settings = OpenFromTheDisplay<SettingsPopup>(Hud()->Objects().settingsButton);
    ASSERT_NE(settings, nullptr);
    std::vector<std::string> texts;
    for (auto* text : settings->GetComponentsInChildren<LumoText>(false)) texts.push_back(text->text());
    EXPECT_THAT(texts, ::testing::Contains(std::string("Logged in as ") + kPlayer));
    Shot("03-signed-in");
    settings->Close(false);
    Play(30);
  }

  // The timeline's building sale takes a share off the houses' cash price: the shop shows both prices
  // and the purchase pays the lower one.
  void TheLiveSaleSellsAHouseForLess() {
    Settle([] { return false; }, 60);
    PutAwayWhatOpened();
    // A new road first, for the house to stand beside.
    picturesPaused = true;
    DrawingARoadLaysItOnApply();
    picturesPaused = false;
    if (HasFatalFailure()) return;
    Shot("04-new-road");
    auto* shop = OpenFromTheDisplay<ShopPopup>(Hud()->Objects().shopButton);
    ASSERT_NE(shop, nullptr);
    Tap(shop->GetTutorialTabTarget(ShopMenuTabs::Residential));
    Play(30);
    BuildingShopItemView* card = nullptr;
    for (auto* shown : shop->GetComponentsInChildren<BuildingShopItemView>(false)) {
      if (card == nullptr && shown->IsUnlocked() && shown->SaleEvent() != nullptr && shown->Building()->Size().u <= 2 &&
          shown->Building()->Size().v <= 2 && shown->ShownPrice().IsMatchingName(CurrencyType::Cash) &&
          GetGame().Balance().GetValue(CurrencyType::Cash) >= shown->ShownPrice().Value()) {
        card = shown;
      }
    }
    ASSERT_NE(card, nullptr) << "an affordable house on sale";
    const Currency normal = card->Price();
    const Currency paid = card->ShownPrice();
    EXPECT_LT(paid.Value(), normal.Value());
    const BuildingProperties& kind = *card->Building();
    Shot("04-sale-in-the-shop");
    const std::int64_t before = GetGame().Balance().GetValue(CurrencyType::Cash);
    Tap(card->GetParts().buyButton);
    Play(30);
    auto* purchase = OpenPopup<BuildingPopup>();
    ASSERT_NE(purchase, nullptr);
    Tap(purchase->GetParts().purchaseButtonsContent->GetParts().timedPurchaseButton->Button());
    Play(45);
    saleHouse = PlaceBesideTheRoad(kind, "05-sale-house");
    ASSERT_NE(saleHouse, nullptr);
    EXPECT_EQ(GetGame().Balance().GetValue(CurrencyType::Cash), before - paid.Value());
    WaitForTheConstructionAndOpen(*saleHouse, "05-sale-house");
    if (HasFatalFailure()) return;
    // Opening it may take the player to the next level.
    picturesPaused = true;
    CollectTheLevelUps(GetGame().XPLevel().Level(), "05");
    picturesPaused = false;
    PutAwayWhatOpened();
  }

  // A road drawn and a house built count towards the day's quests; the popup's collect pays them.
  void TheDaysQuestsAreCollected() {
    DailyQuestsManager& daily = GetGame().QuestsManager().DailyQuestsManager();
    ASSERT_FALSE(daily.DailyQuests().empty()) << "the day's quests are handed out";
    const Quest* roads = nullptr;
    for (const auto& quest : daily.DailyQuests()) {
      if (quest->Identifier() == "dailyBuildRoads") roads = quest.get();
    }
    ASSERT_NE(roads, nullptr) << "the first day asks for roads";
    // More roads until the day's roads quest is done.
    picturesPaused = true;
    for (int i = 0; i < 3 && roads->State() == QuestState::InProgress; ++i) {
      LeaveTheWarningBalloon();
      DrawingARoadLaysItOnApply();
      if (HasFatalFailure()) return;
    }
    picturesPaused = false;
    ASSERT_NE(roads->State(), QuestState::InProgress) << roads->Progress() << " roads";
    auto* popup = OpenFromTheDisplay<DailyQuestsPopup>(Hud()->Objects().dailyQuestsButton);
    ASSERT_NE(popup, nullptr);
    Shot("06-daily-quests");
    const std::int32_t before = daily.DailyQuestsCompleted();
    int collected = 0;
    for (QuestItemView* row : popup->DailyQuestItems()) {
      if (!Shown(row->CollectButton())) continue;
      const std::int64_t worth = Worth();
      Tap(row->CollectButton());
      TakeThePlainCollect();
      if (HasFatalFailure()) return;
      EXPECT_GT(Worth(), worth) << "a collected quest pays";
      ++collected;
    }
    EXPECT_GT(collected, 0) << "the roads finished a quest of the day";
    EXPECT_GE(daily.DailyQuestsCompleted(), before);
    Shot("07-daily-quests-collected");
    PutAwayWhatOpened();
  }

  // The wooden chest of the shop opens for a video; its taps bring the rewards out and collecting pays.
  void AChestIsOpened() {
    const auto videos = std::dynamic_pointer_cast<sdk::LocalMobileAdsSdk>(sdk::MobileAdsSdk::Get());
    ASSERT_NE(videos, nullptr);
    auto* shop = OpenFromTheDisplay<ShopPopup>(Hud()->Objects().shopButton);
    ASSERT_NE(shop, nullptr);
    Tap(shop->GetTutorialTabTarget(ShopMenuTabs::Chests));
    Play(30);
    auto* content = shop->GetShopContent<ShopPopupTreasureChestContent>(ShopMenuTabs::Chests);
    ASSERT_NE(content, nullptr);
    auto* card = dynamic_cast<VideoTreasureChestShopItemView*>(content->GetChestItem(TreasureChestType::Wooden));
    ASSERT_NE(card, nullptr);
    Shot("08-chests");
    Tap(card->GetVideoParts().buttons->GetParts().watchVideoButton);
    ASSERT_TRUE(videos->FinishShowing()) << "the chest's video plays";
    ASSERT_TRUE(Settle([this] { return OpenPopup<TreasureChestPopup>() != nullptr; }, 120));
    Play(40);
    auto* popup = OpenPopup<TreasureChestPopup>();
    ASSERT_NE(popup->ChestView(), nullptr);
    Shot("09-chest");
    for (int i = 0; i < 12 && !popup->ChestView()->ChestOpened(); ++i) {
      Tap(popup->GetParts().chestButton);
      Play(36);
    }
    ASSERT_TRUE(popup->ChestView()->ChestOpened());
    const int rewards = popup->ChestView()->RewardCount();
    for (int i = 0; i < 3 * rewards && popup->ChestView()->RewardIndex() < rewards; ++i) {
      Tap(popup->GetParts().chestButton);
      Play(36);
    }
    Play(60);
    Tap(popup->GetParts().openingView->GetParts().continueButton);
    Play(60);
    ASSERT_EQ(popup->CurrentContent(), TreasureChestPopup::Content::Overview);
    Shot("10-chest-rewards");
    const std::int64_t worth = Worth();
    Tap(popup->GetParts().collectButton);
    Play(60);
    EXPECT_TRUE(GetGame().TreasureChestManager().RewardDistributor().UnconsumedRewards().empty());
    EXPECT_GT(Worth(), worth) << "the chest's rewards are paid";
    PutAwayWhatOpened();
  }

  // The wheel turns for the token the level-ups paid (or a video) and its prize is collected.
  void TheWheelIsSpun() {
    WheelOfFortune& wheel = GetGame().WheelOfFortune();
    // The advent calendar shows itself first; the player leaves its present for tomorrow.
    PutAwayWhatOpened();
    // At 1280x720 the running events' buttons in the left column cover the wheel's, so the popup is
    // opened as its button would open it.
    EXPECT_TRUE(Shown(Hud()->Objects().wheelOfFortuneButton));
    wheel.ShowWheelOfFortune();
    Play(40);
    auto* popup = OpenPopup<WheelOfFortunePopup>();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->CurrentState(), WheelOfFortunePopup::State::WaitingForSpin);
    Shot("11-wheel");
    if (GetGame().Balance().GetValue(CurrencyType::Token) >= wheel.NormalCost().Value()) {
      Tap(popup->GetParts().normalSpinButton);
    } else {
      const auto videos = std::dynamic_pointer_cast<sdk::LocalMobileAdsSdk>(sdk::MobileAdsSdk::Get());
      ASSERT_NE(videos, nullptr);
      Tap(popup->GetParts().freeSpinButton);
      ASSERT_TRUE(videos->FinishShowing());
    }
    ASSERT_NE(wheel.PendingReward(), nullptr) << "the spin draws its prize";
    for (int i = 0; i < 900 && popup->CurrentState() != WheelOfFortunePopup::State::CollectReward; ++i) Play(1);
    ASSERT_EQ(popup->CurrentState(), WheelOfFortunePopup::State::CollectReward);
    Shot("12-wheel-won");
    Tap(ButtonLabelled(*popup, "collect"));
    TakeThePlainCollect();
    if (HasFatalFailure()) return;
    EXPECT_EQ(wheel.PendingReward(), nullptr) << "the prize is paid";
    Play(60);
    PutAwayWhatOpened();
  }

  // The save reaches the cloud under the account before the player quits.
  void TheDayEndsWithTheTownInTheCloud(const std::string& shot) {
    Shot(shot);
    GetModel().GetStorageController().Save();
    CloudStorage& cloud = Backend().CloudStorage();
    ASSERT_TRUE(Settle([&] { return !cloud.IsPushing(); }));
    const std::optional<CloudSaveRecord> saved = timeline.Storage().GetCloudSave(AccountId(), VardelServer::VardelGameShortCode);
    ASSERT_TRUE(saved.has_value()) << "the town is in the server's table";
    EXPECT_EQ(saved->PlayerLevel, GetGame().XPLevel().Level());
    EXPECT_EQ(saved->SaveGuid, cloud.SaveGuid);
    EXPECT_EQ(saved->DisplayName, kPlayer);
    left = TownShown();
  }

  // What the day reported reaches the game's own collector on the server: the guided steps, the
  // quests, the chest and the wheel, each once it was played.
  void TheDaysEventsAreInTheServersTables() {
    const std::vector<std::string> expected = {"first_open", "tutorial_begin", "tutorial_complete", "level_up",
                                               "quest_reward_claimed", "purchase_treasure_chest",
                                               "wheel_of_fortune_earned"};
    std::set<std::string> kept;
    const auto collected = [&] {
      kept.clear();
      for (const CollectedAnalyticsEvent& event : timeline.Analytics().Events(0, 1000000)) kept.insert(event.EventName);
      return std::all_of(expected.begin(), expected.end(), [&](const std::string& name) { return kept.contains(name); });
    };
    // The client sends a batch every ten seconds.
    EXPECT_TRUE(Settle(collected, 1200)) << ::testing::PrintToString(kept);
    const std::vector<CollectedAnalyticsEvent> events = timeline.Analytics().Events(0, 1000000);
    EXPECT_TRUE(std::all_of(events.begin(), events.end(),
                            [](const CollectedAnalyticsEvent& event) { return event.TablePrefix == "isletown"; }));
  }

  // The older server's key is the player's credential there: after the day it is found only where
  // the device keeps it (the prefs' and the save's "UserKey", and the older server's last answer that
  // handed it out). Analytics, the reports, the terms answers, the links and every other file and table
  // carry the player id in its place.
  void ThePlayersKeyStaysWhereTheDeviceKeepsIt() {
    const User& user = GetModel().GetDevice().GetUser();
    const std::string key = user.UserKey();
    ASSERT_EQ(key.size(), 32u) << "the older server gave the player a key";
    const std::string playerId = UserDetailsCache::PlayerIdOf(key);
    // A report of the day, and the gift-code page the settings open.
    engine::Log::Error("A report of the first day");
    ASSERT_TRUE(Settle([&] { return !timeline.CrashReports().Reports(0, 100).empty(); }));
    const nlohmann::json report = nlohmann::json::parse(timeline.CrashReports().Reports(0, 100).back().Fields);
    EXPECT_EQ(report.value("userKey", ""), playerId);
    auto* settings = OpenFromTheDisplay<SettingsPopup>(Hud()->Objects().settingsButton);
    ASSERT_NE(settings, nullptr);
    std::vector<SettingsPopupCommunityContent*> community =
        settings->gameObject()->GetComponentsInChildren<SettingsPopupCommunityContent>(true);
    ASSERT_FALSE(community.empty());
    community.front()->OnRedeemGiftCodeClicked();
    settings->Close(false);
    Play(30);
    ASSERT_FALSE(openedUrls.empty());
    EXPECT_NE(openedUrls.back().find("friendcode=" + playerId), std::string::npos) << openedUrls.back();
    for (const std::string& url : openedUrls) EXPECT_EQ(url.find(key), std::string::npos) << url;
    // The terms answer, when the day sent one, names the player by the id.
    for (const ConsentRecordRow& row : timeline.Consents().Records(0, 100)) {
      EXPECT_EQ(nlohmann::json::parse(row.Ids).value("FriendCode", playerId), playerId);
    }
    GetModel().GetStorageController().Save();
    engine::PlayerPrefs::Save();

    namespace fs = std::filesystem;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(timeline.DataFolder())) {
      if (!entry.is_regular_file()) continue;
      const std::string name = entry.path().filename().string();
      if (name.ends_with(".sqlite3")) {
        const std::vector<std::string> columns = FindInTables(entry.path(), key);
        EXPECT_TRUE(columns.empty()) << entry.path() << ": " << ::testing::PrintToString(columns);
      } else if (!name.ends_with("-wal") && !name.ends_with("-shm")) {
        EXPECT_EQ(FileBytes(entry.path()).find(key), std::string::npos) << entry.path();
      }
    }
    // What went up to the cloud is the game's branch, in its text form, compressed.
    const std::optional<CloudSaveRecord> cloud = timeline.Storage().GetCloudSave(AccountId(), VardelServer::VardelGameShortCode);
    ASSERT_TRUE(cloud.has_value());
    std::string pushedText;
    ASSERT_TRUE(TryDecompressSaveData(cloud->PayloadBase64, pushedText));
    const std::optional<StorageDictionary> pushed = StorageController::StringToStorage(pushedText);
    ASSERT_TRUE(pushed.has_value());
    std::vector<std::string> found;
    for (const auto& [name, value] : pushed->InternalDictionary()) FindInTree(value, "cloud/" + name.String(), key, found);
    EXPECT_TRUE(found.empty()) << ::testing::PrintToString(found);

    const fs::path data = engine::Application::persistentDataPath();
    const fs::path saves = StorageController::StoragePath();
    int savesRead = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(data)) {
      if (!entry.is_regular_file()) continue;
      const std::string bytes = FileBytes(entry.path());
      if (entry.path() == data / "prefs.json") {
        // Its entries by kind ("strings", "ints", ...), each kind by name.
        const nlohmann::json prefs = nlohmann::json::parse(bytes);
        for (const auto& [kind, entries] : prefs.items()) {
          for (const auto& [name, value] : entries.items()) {
            if (kind != "strings" || name != "UserKey") {
              EXPECT_EQ(value.dump().find(key), std::string::npos) << "prefs " << kind << " " << name;
            }
          }
        }
      } else if (entry.path().parent_path() == saves && entry.path().filename().string().starts_with(Storage::DataFilename)) {
        const std::vector<std::uint8_t> tree(bytes.begin(), bytes.end());
        found.clear();
        FindInTree(TaggedValueReader::Read(tree, Storage::Limits()), "", key, found);
        for (const std::string& path : found) {
          EXPECT_TRUE(path == "/DeviceRoot/Device/UserKey" || path.ends_with("/WebService/LastResponse"))
              << entry.path().filename() << path;
        }
        ++savesRead;
      } else {
        EXPECT_EQ(bytes.find(key), std::string::npos) << entry.path();
      }
    }
    EXPECT_GT(savesRead, 0);
    // What the recording stand-ins of analytics and the crash reports were told.
    for (const auto& [name, value] : services.analytics->UserPropertyCalls()) EXPECT_NE(value, key) << name;
    for (const auto& [name, value] : services.crashReporter->CustomKeys()) EXPECT_NE(value, key) << name;
    for (const auto& [name, value] : services.nativeBindings->UserMetadata()) EXPECT_NE(value, key) << name;
    // The platform hears only of properties set once its services run; the game's own client keeps each.
    quenby::Analytics* client = QuenbyAnalytics::Instance();
    ASSERT_NE(client, nullptr);
    const quenby::StoredValues properties = client->UserProperties().GetPropertiesCopy(QuenbyUserPropertyType::User);
    ASSERT_NE(properties.Find("tavik_id"), nullptr);
    EXPECT_EQ(properties.Find("tavik_id")->StringValue, playerId);
  }

  // --- The next day ----------------------------------------------------------------------------

  void TheNextDayTheTownIsAsItWasLeft() {
    const GridIndex businessAt = shop->Area().Index();
    serverNow = run->clock.device->clock.AddHours(24).ToUnixTimeMilliseconds();
    Restart("14-welcome-next-day", 24 * 3600);
    if (HasFatalFailure()) return;
    SyncServerClock();
    EXPECT_TRUE(Backend().IsAuthenticated() || Settle([this] { return Backend().IsAuthenticated(); }))
        << "still signed in";
    const Town town = TownShown();
    EXPECT_EQ(town.buildings, left.buildings);
    EXPECT_EQ(town.level, left.level);
    EXPECT_EQ(town.roads, left.roads);
    Shot("15-town-next-day");
    PutAwayWhatOpened();
    shop = dynamic_cast<Building*>(IslandShown().IsometricGrid().GetGridObject(businessAt));
    ASSERT_NE(shop, nullptr);
  }

  // The business the guided steps built has waited for its opening: the player opens it (putting away
  // the introduction of what it opens) and collects what it earns.
  void TheBusinessIsOpenedAndItsProfitCollected() {
    ASSERT_NE(shop, nullptr);
    WaitForTheConstructionAndOpen(*shop, "15b-business");
    if (HasFatalFailure()) return;
    PutAwayWhatOpened();
    CollectTheProfitOf(*shop, "15c-business-profit", [this] { PutAwayWhatOpened(); });
    Play(90);
  }

  // The calendar's present of the day drops into its popup, opens by taps and pays once.
  void TheAdventDayIsFinished() {
    AdventCalendarEvent* calendar = GetGame().AdventCalendarEventManager().CurrentEvent();
    ASSERT_NE(calendar, nullptr) << "the winter calendar runs in December";
    ASSERT_NE(Hud()->Objects().adventCalendarEventView->HudButton(), nullptr);
    auto* popup = OpenFromTheDisplay<AdventCalendarEventPopup>(Hud()->Objects().adventCalendarEventView->HudButton());
    ASSERT_NE(popup, nullptr);
    const AdventCalendarPresentItem* today = nullptr;
    for (const AdventCalendarPresentItem& item : popup->Items()) {
      if (today == nullptr && !item.opened && item.button->interactable()) today = &item;
    }
    ASSERT_NE(today, nullptr) << "today's present waits";
    Shot("16-advent-calendar");
    const std::int32_t index = today->index;
    Tap(today->button);
    Play(80);
    auto* claim = OpenPopup<AdventCalendarEventClaimRewardPopup>();
    ASSERT_NE(claim, nullptr);
    const std::int64_t worth = Worth();
    for (int i = 0; i < 3; ++i) {
      Tap(claim->GetParts().openButton);
      Play(30);
    }
    EXPECT_FALSE(calendar->CanClaimReward()) << "the day's present is claimed";
    EXPECT_NE(Worth(), worth) << "the present pays";
    Shot("17-advent-present");
    GetGame().PopupManager().ClosePopup(GetGame().PopupManager().TopPopupRequest(), true);
    Play(40);
    popup = OpenPopup<AdventCalendarEventPopup>();
    ASSERT_NE(popup, nullptr);
    for (const AdventCalendarPresentItem& item : popup->Items()) {
      if (item.index == index) {
        EXPECT_TRUE(item.opened);
      }
    }
    PutAwayWhatOpened();
  }

  // A challenge of the week is finished (collected when the first day's play did it, else skipped for
  // gold) and its points count towards the week.
  void AWeeklyChallengeIsFinished() {
    WeeklyChallengesEvent* event = GetGame().WeeklyChallengesEventManager().CurrentEvent();
    ASSERT_NE(event, nullptr) << "the timeline's week of challenges runs";
    ASSERT_NE(Hud()->Objects().weeklyChallengesEventView->HUDButton(), nullptr);
    auto* popup = OpenFromTheDisplay<WeeklyChallengesEventPopup>(Hud()->Objects().weeklyChallengesEventView->HUDButton());
    ASSERT_NE(popup, nullptr);
    Shot("18-weekly-challenges");
    const std::int64_t points = event->Progress();
    LumoButton* finish = nullptr;
    for (const WeeklyChallengeSlotParts& slot : popup->GetParts().slots) {
      if (finish == nullptr && Shown(slot.collect)) finish = slot.collect;
    }
    if (finish == nullptr) {
      GetGame().Balance().EarnCurrencies(Currency::GoldCurrency(10), CurrenciesEarnedReason::Unknown);
      for (const WeeklyChallengeSlotParts& slot : popup->GetParts().slots) {
        if (finish == nullptr && Shown(slot.skip)) finish = slot.skip;
      }
    }
    ASSERT_NE(finish, nullptr);
    Tap(finish);
    TakeThePlainCollect();
    if (HasFatalFailure()) return;
    Play(60);
    EXPECT_GT(event->Progress(), points) << "the challenge's points count";
    Shot("19-weekly-challenge-done");
    PutAwayWhatOpened();
  }

  // A friend plays elsewhere: her own client, on this loop, pushes the town the player visits.
  struct FriendPlayer {
    std::unique_ptr<VardelBackendInstance> backend;
    std::unique_ptr<GameProfileCache> profiles;
    std::unique_ptr<VardelVisitingManager> connector;
    std::string userId;
    engine::DateTime now;  // her device's clock
  };
  void AFriendsTownIsVisited() {
    SyncServerClock();
    const engine::DateTime now = run->clock.device->clock;
    friendPlayer = std::make_unique<FriendPlayer>();
    VardelBackendSettings settings;
    settings.BaseUrl = timeline.BaseUrl();
    settings.GameId = VardelServer::VardelGameShortCode;
    settings.GameVersion = "1.4.1";
    settings.GameAPIKey = SampleTimelineServer::kApiKey;
    friendPlayer->backend = std::make_unique<VardelBackendInstance>(settings, std::make_shared<RoutineRunner>("FriendRunner"),
                                                                    [now] { return now; });
    bool registered = false;
    friendPlayer->backend->UsersAPI().RegisterAccountWithUsernamePassword(
        "Ana", "password-Ana", [&](const auto&) { registered = true; }, [](const auto& e) { ADD_FAILURE() << e.ErrorMessage; });
    ASSERT_TRUE(Settle([&] { return registered; }));
    friendPlayer->backend->AuthenticationAPI().GetAuthenticator<VardelUsernamePasswordAuthentication>()->Authenticate(
        "Ana", "password-Ana", [&](const auto& reply, auto) { friendPlayer->userId = reply.MasterAccountUserId; },
        [](const auto& e) { ADD_FAILURE() << e.ErrorMessage; });
    ASSERT_TRUE(Settle([&] { return !friendPlayer->userId.empty(); }));
    friendPlayer->profiles = std::make_unique<GameProfileCache>(StorageDictionary(), now);
    friendPlayer->now = now;
    FriendPlayer* player = friendPlayer.get();
    friendPlayer->connector = std::make_unique<VardelVisitingManager>(
        friendPlayer->backend->VisitingAPI(), *friendPlayer->profiles, [] { return true; }, [player] { return player->now; });
    // Her first upload waits for the instant after her game started.
    friendPlayer->now = now.AddSeconds(1);
    friendPlayer->connector->TryPushIslandVisitingData(GetGame().IslandsManager(), 12, "ana-save");
    ASSERT_TRUE(friendPlayer->connector->IsPushing()) << "her town goes up";
    ASSERT_TRUE(Settle([&] { return !friendPlayer->connector->IsPushing(); }));
    SqliteVisitingStorage visits(timeline.DataFolder() / VisitingRoutes::FileName);
    ASSERT_TRUE(visits.FindVisitingData(friendPlayer->userId).has_value()) << "her town is in the server's table";

    const std::size_t ownObjects = IslandShown().GridObjectCollection().GridObjects().size();
    auto* visitingView = FindInScene<VisitingManagerView>(GameScenes::Game);
    ASSERT_NE(visitingView, nullptr);
    GetGame().VisitingManager().StartVisiting(friendPlayer->userId);
    ASSERT_TRUE(Settle([&] {
      auto* overworld = FindInScene<OverworldManagerView>(GameScenes::Game);
      return GetGame().OverworldManager().IsVisiting() && overworld != nullptr && !overworld->IsLoading() &&
             visitingView->HUDInstance() != nullptr;
    })) << "visiting " << GetGame().OverworldManager().IsVisiting() << " popup " << GetGame().PopupManager().IsShowingPopup();
    Play(45);
    const IslandVisitingHUDHeader::SceneObjects& header = visitingView->HUDInstance()->Objects().header->Objects();
    EXPECT_EQ(header.playerNameLabel->text(), "Ana");
    Tap(header.likeButton);
    ASSERT_TRUE(Settle([&] { return GetGame().VisitingManager().VisitingLikesManager().HasLikedUser(friendPlayer->userId); }));
    Play(10);
    EXPECT_EQ(header.likeCountLabel->text(), "1");
    Shot("20-friends-town");
    Tap(header.closeButton);
    ASSERT_TRUE(Settle([&] { return !GetGame().OverworldManager().IsVisiting() && IslandViewShown() != nullptr; }));
    Play(30);
    EXPECT_EQ(IslandShown().GridObjectCollection().GridObjects().size(), ownObjects) << "home again, as it was";
  }

  // A second data folder on another device: a new player's start, then the same account; the cloud's
  // town is chosen in the conflict popup and is what this device plays.
  void TheCloudSaveRestoresOnASecondDevice() {
    const engine::DateTime now = run->clock.device->clock;
    run->clock.loop.RequestQuit();
    Play(1);
    if (auto model = GameBootstrapper::TryGetModelFromSceneRequest()) model->Release();
    run.reset();
    engine::Application::SetPersistentDataPath(secondFolder.path());
    Loader::ResetForTests();
    Localization::ResetForTests();
    engine::PlayerPrefs::ReloadForTests();
    isle::testing::FakeDevice other;
    other.clock = now.AddHours(1);
    run.emplace(other);
    serverNow = other.clock.ToUnixTimeMilliseconds();
    picturesPaused = true;
    AFirstStartOpensTheTown();
    picturesPaused = false;
    if (HasFatalFailure()) return;
    EXPECT_EQ(GetGame().XPLevel().Level(), 1) << "a new town of its own";
    Backend().CloudStorage().EnablePullOnAuthenticationChange();
    SignInWithUserName(run->clock, Backend(), kPlayer, false);
    if (HasFatalFailure()) return;
    CloudStorageConflictPopup* conflict = nullptr;
    ASSERT_TRUE(Settle([&] { return (conflict = OpenPopup<CloudStorageConflictPopup>()) != nullptr; }));
    Play(30);
    LumoButton* loadCloud = nullptr;
    for (LumoButton* button : conflict->gameObject()->GetComponentsInChildren<LumoButton>()) {
      if (button->gameObject()->name() == "Load Cloud") loadCloud = button;
    }
    Shot("22-second-device-conflict");
    Tap(loadCloud);
    Play(30);
    auto* confirmation = OpenPopup<GenericPopup>();
    ASSERT_NE(confirmation, nullptr);
    std::vector<GenericPopupButton*> answers = confirmation->gameObject()->GetComponentsInChildren<GenericPopupButton>();
    ASSERT_EQ(answers.size(), 2u);
    Tap(answers[0]->ShownButton());
    ASSERT_TRUE(Settle([this] {
      return !Loader::IsLoading() && LoadedScenes() == std::vector<std::string>{"Game"} && IslandViewShown() != nullptr &&
             GetGame().XPLevel().Level() == left.level;
    }, 1200)) << "the cloud's town loads";
    Play(120);
    PutAwayWhatOpened();
    ExpectTheTownAsLeft(TownShown());
    Shot("23-second-device-town");
    const std::optional<CloudSaveRecord> saved = timeline.Storage().GetCloudSave(AccountId(), VardelServer::VardelGameShortCode);
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(Backend().CloudStorage().SaveGuid, saved->SaveGuid) << "this device carries the first one's save on";
  }

  std::atomic<std::int64_t> serverNow{kFirstDay.ToUnixTimeMilliseconds()};
  SampleTimelineServer timeline{[this] { return serverNow.load(); }};
  engine::testing::TempFolder secondFolder;
  std::unique_ptr<FriendPlayer> friendPlayer;
  Building* saleHouse = nullptr;
  std::vector<std::string> openedUrls;
};

TEST_F(SecondDayTest, AFirstDayANextDayAndTheTownOnASecondDevice) {
  AFreshFolderGoesThroughTheGuidedSteps();
  if (HasFatalFailure()) return;
  TheTimelinesEventsIntroduceThemselves();
  if (HasFatalFailure()) return;
  ThePlayerReachesTheDaysFeatures();
  if (HasFatalFailure()) return;
  ThePlayerSignsInOnTheLocalServer();
  if (HasFatalFailure()) return;
  TheLiveSaleSellsAHouseForLess();
  if (HasFatalFailure()) return;
  TheDaysQuestsAreCollected();
  if (HasFatalFailure()) return;
  AChestIsOpened();
  if (HasFatalFailure()) return;
  TheWheelIsSpun();
  if (HasFatalFailure()) return;
  TheDayEndsWithTheTownInTheCloud("13-first-day-over");
  if (HasFatalFailure()) return;
  TheDaysEventsAreInTheServersTables();
  if (HasFatalFailure()) return;
  ThePlayersKeyStaysWhereTheDeviceKeepsIt();
  if (HasFatalFailure()) return;
  TheNextDayTheTownIsAsItWasLeft();
  if (HasFatalFailure()) return;
  TheBusinessIsOpenedAndItsProfitCollected();
  if (HasFatalFailure()) return;
  TheAdventDayIsFinished();
  if (HasFatalFailure()) return;
  AWeeklyChallengeIsFinished();
  if (HasFatalFailure()) return;
  AFriendsTownIsVisited();
  if (HasFatalFailure()) return;
  TheDayEndsWithTheTownInTheCloud("21-second-day-over");
  if (HasFatalFailure()) return;
  TheCloudSaveRestoresOnASecondDevice();
}

}  // namespace
}  // namespace isle::server
