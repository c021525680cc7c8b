// The newsletter's sign-up as a player meets it, against the real server on a loopback port: the
// send button waits for an at sign, a refused address and an unreachable server keep the popup
// open with an error, and a sign-up closes it, thanks the player and hands out the first
// subscription's gift once. The popup's picture goes to the test's screenshot folder.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/testing/screenshot_folder.h"
#include "engine/core/testing/temp_folder.h"
#include "engine/ui/input_field.h"
#include "server/game_server.h"
#include "server/storage/sqlite_storage.h"
#include "server/web_service/web_service_routes.h"
#include "src/core/model/game_server/tavik_server_url.h"
#include "src/economy/currencies/popup/receive_reward_popup_request.h"
#include "src/economy/currencies/popup/reward_popup_builders.h"
#include "src/economy/newsletter/newsletter_manager.h"
#include "src/economy/newsletter/newsletter_popup_request.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/text/lumo_text.h"
#include "src/popups/generic_popup/generic_popup_request.h"
#include "src/popups/newsletter_popup/newsletter_popup.h"
#include "src/popups/newsletter_popup/newsletter_popup_builder.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/popups/testing/offscreen_popups_fixture.h"

namespace isle::server {
namespace {

// Runs the popup against a server living in this process. The server is declared after its folder,
// so it is destroyed before the folder is removed.
class NewsletterPopupSceneTest : public isle::testing::OffscreenPopupsFixture {
 protected:
  // The order counts: the server has to run before its base URL is read, and the game is pointed
  // at that URL before Build sets up the popups.
  NewsletterPopupSceneTest() {
    ServerSettings settings;
    settings.DataFolder = serverFolder.path();
    settings.GameAPIKey = "0123456789abcdef0123456789abcdef";
    std::filesystem::create_directories(serverFolder.path() / WebServiceRoutes::FolderName);
    // The server's clock stands still at one moment, so no result here depends on the day the test
    // runs.
    server = std::make_unique<GameServer>(settings, std::make_shared<SqliteStorage>(serverFolder.path() / "db.sqlite3"),
                                          [] { return std::int64_t{1'700'000'000'000}; });
    server->Start();
    TavikServerUrl::Configure(server->BaseUrl());
    const auto popupStyle = std::make_shared<const PopupStyle>(PopupStyle::Load());
    // The gift arrives in a reward popup, so those templates are needed beside the newsletter's
    // own.
    std::vector<PopupManagerView::PopupTemplate> templates = popup_builders::RewardPopupTemplates(popupStyle);
    templates.push_back(popup_builders::NewsletterPopupTemplate(popupStyle));
    Build(std::move(templates));
  }
  // The address is kept outside the fixture and would outlive it; clearing it keeps a later test
  // in the same process from calling a server that is gone.
  ~NewsletterPopupSceneTest() override { TavikServerUrl::Configure(""); }

  // Null when the popup is not on show after 40 frames, so callers assert on the result before
  // they use it.
  NewsletterPopup* Open() {
    game->PopupManager().RequestSinglePopup(std::make_shared<NewsletterPopupRequest>());
    Run(40);
    return Shown<NewsletterPopup>();
  }
  // Sets the field's text directly, without the keyboard, and gives the popup two frames to react.
  void Type(NewsletterPopup* popup, const std::string& text) {
    popup->GetParts().emailInputField->SetText(text);
    Run(2);
  }
  // Frames with a breath of real time, so the server's answer comes in.
  template <class Done>
  bool RunUntil(Done done, int frames = 300) {
    // The condition is asked before each frame, so one that already holds costs no frame. With the
    // default 300 frames the sleeps alone leave the server at least 600 ms.
    for (int i = 0; i < frames && !done(); ++i) {
      Run(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Asked once more, so a condition met in the very last frame still counts.
    return done();
  }
  // Null when the top request is of another kind, which lets a test tell an answer popup from the
  // sign-up itself.
  std::shared_ptr<GenericPopupRequest> GenericOnTop() const {
    return std::dynamic_pointer_cast<GenericPopupRequest>(game->PopupManager().TopPopupRequest());
  }

  engine::testing::TempFolder serverFolder;
  engine::testing::ScreenshotFolder shots;
  std::unique_ptr<GameServer> server;
};

TEST_F(NewsletterPopupSceneTest, TheSendButtonWaitsForAnAtSignAndTheTypedAddressShows) {
  NewsletterPopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->AnalyticsScreenName(), "popup_newsletter");
  LumoButton* send = popup->GetParts().sendButton;
  struct Case {
    const char* typed;
    bool enabled;
  };
  // The button looks for the at sign alone: "player@" enables it, although the server would refuse
  // that address for having nothing after the sign.
  const Case cases[] = {{"", false}, {"player.example.org", false}, {"player@", true}, {"player@example.org", true}};
  for (const Case& c : cases) {
    Type(popup, c.typed);
    EXPECT_EQ(send->interactable(), c.enabled) << c.typed;
  }
  // Typed through the keyboard, as a player does.
  popup->GetParts().emailInputField->SetText("");
  // The tap gives the field the focus; without it the scripted keys would have nowhere to go.
  Tap(popup->GetParts().emailInputField);
  // Scheduled for the coming frame, so nothing is typed until Run plays the script.
  script.TypeText(script.frame() + 1, "annika@example.org");
  Run(4);
  EXPECT_EQ(popup->GetParts().emailInputField->text(), "annika@example.org");
  EXPECT_TRUE(send->interactable());
  Run(20);
  ASSERT_TRUE(renderer->Screenshot(shots / "newsletter.png"));
}

TEST_F(NewsletterPopupSceneTest, ASignUpThanksThePlayerAndGivesTheGiftOnce) {
  NewsletterPopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  Type(popup, "annika@example.org");
  Tap(popup->GetParts().sendButton);
  // Checked straight after the tap, while the request is still under way: the popup must be locked
  // so that a second tap cannot send it again.
  EXPECT_TRUE(popup->WaitingForCallback());
  EXPECT_FALSE(popup->Interactable());
  ASSERT_TRUE(RunUntil([&] { return !popup->WaitingForCallback(); }));
  Run(40);
  // The reward counts as claimed as soon as the sign-up succeeds, before the player has seen or
  // collected the gift.
  EXPECT_TRUE(game->NewsletterManager().HasClaimedReward());
  std::shared_ptr<GenericPopupRequest> thanks = GenericOnTop();
  ASSERT_NE(thanks, nullptr);
  EXPECT_EQ(thanks->AnalyticsScreenName(), "newsletter_success");
  EXPECT_EQ(Localization::Translate(thanks->Body()), "You are signed up with annika@example.org. Thank you!");
  EXPECT_EQ(Shown<NewsletterPopup>(), nullptr);
  ASSERT_TRUE(renderer->Screenshot(shots / "newsletter-thanks.png"));

  // Its OK brings the gift.
  ASSERT_TRUE(thanks->LeftButton().has_value());
  // Calls the button's action without a tap, so the popup has to be closed by hand afterwards for
  // the gift to come to the top.
  thanks->LeftButton()->Action();
  game->PopupManager().ClosePopup(thanks, true);
  Run(40);
  auto gift = std::dynamic_pointer_cast<ReceiveRewardPopupRequest>(game->PopupManager().TopPopupRequest());
  ASSERT_NE(gift, nullptr);
  EXPECT_EQ(gift->Reward().Currencies().GetValue(CurrencyType::Gold), 10);
  // Collecting is also done through the request's callback, with the very reward it offered.
  gift->OnCollect()(gift->Reward());
  game->PopupManager().ClosePopup(gift, true);
  Run(40);

  // A second sign-up thanks again and gives nothing.
  popup = Open();
  ASSERT_NE(popup, nullptr);
  Type(popup, "annika@example.org");
  // The server answers SUCCESS for a known address too, so it is the game's own record of the
  // claimed reward that must hold back a second gift.
  Tap(popup->GetParts().sendButton);
  ASSERT_TRUE(RunUntil([&] { return !popup->WaitingForCallback(); }));
  Run(40);
  thanks = GenericOnTop();
  ASSERT_NE(thanks, nullptr);
  thanks->LeftButton()->Action();
  game->PopupManager().ClosePopup(thanks, true);
  Run(40);
  // The cast gives null for no popup as well as for one of another kind; either way no gift is on
  // top.
  EXPECT_EQ(std::dynamic_pointer_cast<ReceiveRewardPopupRequest>(game->PopupManager().TopPopupRequest()), nullptr);
}

TEST_F(NewsletterPopupSceneTest, ARefusalOrAnUnreachableServerKeepsThePopupOpenWithAnError) {
  struct Case {
    const char* name;
    const char* typed;
    bool serverDown;
    const char* bodyKey;
  };
  // The order matters, as the second case stops the server for good. "not an address@" holds an at
  // sign, so the button lets it through, but the sign is its last character and the server answers
  // "Invalid email address".
  const Case cases[] = {
      {"a refused address", "not an address@", false, "register_enter_emailaddress"},
      {"no server", "annika@example.org", true, "QVP_ERROR"},
  };
  for (const Case& c : cases) {
    // Stopped before the popup opens, so the request finds nobody listening and the popup must
    // come out of its waiting state by itself.
    if (c.serverDown) server->Stop();
    NewsletterPopup* popup = Open();
    ASSERT_NE(popup, nullptr) << c.name;
    Type(popup, c.typed);
    Tap(popup->GetParts().sendButton);
    ASSERT_TRUE(RunUntil([&] { return !popup->WaitingForCallback(); })) << c.name;
    Run(40);
    std::shared_ptr<GenericPopupRequest> error = GenericOnTop();
    ASSERT_NE(error, nullptr) << c.name;
    EXPECT_EQ(error->AnalyticsScreenName(), "newsletter_error") << c.name;
    EXPECT_EQ(Localization::Translate(error->Body()), Localization::Translate(Localization::Key(c.bodyKey))) << c.name;
    // A failed attempt must not use up the one gift.
    EXPECT_FALSE(game->NewsletterManager().HasClaimedReward()) << c.name;
    if (!c.serverDown) {
      ASSERT_TRUE(renderer->Screenshot(shots / "newsletter-refused.png"));
    }
    game->PopupManager().ClosePopup(error, true);
    Run(40);
    // The sign-up is still open, ready for another try.
    ASSERT_EQ(Shown<NewsletterPopup>(), popup) << c.name;
    EXPECT_TRUE(popup->Interactable()) << c.name;
    // Clears the sign-up as well, so the next case opens a popup of its own.
    game->PopupManager().CloseAllPopups(true);
    Run(40);
  }
}

}  // namespace
}  // namespace isle::server
