// The quest popups and banners as a player meets them: drawn offscreen at 1280x720 over a game at the
// level that unlocks daily quests, pressed with scripted taps. Screenshots in English, German and
// Arabic go to ISLE_QUESTS_SCREENSHOT_DIR, or to the test's temporary folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/game_object.h"
#include "src/buildings/properties/building_properties_list.h"
#include "src/buildings/properties/road_properties.h"
#include "src/core/properties_root/properties.h"
#include "src/core/wallet/balance.h"
#include "src/economy/currencies/reward/video_multiplied_reward.h"
#include "src/economy/xp_levels/xp_level.h"
#include "src/grid/island/island.h"
#include "src/grid/islands_manager/islands_manager.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/hud/hud_notifications.h"
#include "src/gui/text/lumo_text.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/popups/testing/offscreen_popups_fixture.h"
#include "src/quests/achievements/ongoing_quests_manager.h"
#include "src/quests/daily_quests/daily_quests_manager.h"
#include "src/quests/model/quest.h"
#include "src/quests/model/quests_manager.h"
#include "src/quests/popups/quests_popup_requests.h"
#include "src/quests/views/quest_hud_notifications.h"
#include "src/quests/views/quest_item_view.h"
#include "src/quests/views/quest_popup_builders.h"
#include "src/quests/views/quest_popups.h"
#include "src/services/localization/language_type.h"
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
    Build({});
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

  void Screenshot(const std::string& name) {
    std::filesystem::path dir;
    if (const char* configured = std::getenv("ISLE_QUESTS_SCREENSHOT_DIR")) {
      dir = configured;
    } else {
      const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
      dir =
          std::filesystem::path(::testing::TempDir()) / (std::string(info->name()) + "-" + std::to_string(::getpid()));
    }
    std::filesystem::create_directories(dir);
    ASSERT_TRUE(renderer->Screenshot((dir / (name + ".png")).string()));
  }

  DailyQuestsManager& Daily() { return game->QuestsManager().DailyQuestsManager(); }
  static Quest* Find(DailyQuestsManager& daily, std::string_view identifier) {
    for (const auto& quest : daily.DailyQuests()) {
      if (quest->Identifier() == identifier) return quest.get();
    }
    return nullptr;
  }
  OngoingQuestsManager& Ongoing() { return game->QuestsManager().OngoingQuestsManager(); }
};

TEST_F(QuestPopupsOffscreenTest, TheDailyPopupShowsTheDayAndItsCollectButtonPaysOnce) {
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

  const std::int64_t cash = game->Balance().GetValue(CurrencyType::Cash);
  const std::int64_t half = roads->CurrentQuest()->Reward().Currency().Value();
  Tap(roads->CollectButton());
  EXPECT_EQ(game->Balance().GetValue(CurrencyType::Cash), cash + half);
  EXPECT_EQ(roads->CurrentQuest()->State(), QuestState::Completed);
  EXPECT_FALSE(roads->CollectButton()->gameObject()->activeInHierarchy());
  EXPECT_EQ(popup->AllDailyQuestsQuestItemView()->CurrentQuest()->Progress(), 1);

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

}  // namespace
}  // namespace isle
