// Sharing the screen as the player does it: the picture is taken at the end of a frame with the
// screenshot-only elements shown, lands in the pictures folder, and the game looks as before.
#include "src/services/native_sharing/views/native_sharing_view.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <regex>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/testing/log_capture.h"
#include "engine/core/testing/screenshot_folder.h"
#include "engine/core/testing/temp_folder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "sdk/native/native_sharing_sdk.h"
#include "src/core/properties_root/properties.h"
#include "src/economy/currencies/popup/reward_popup_builders.h"
#include "src/economy/xp_levels/popup/level_up_popup.h"
#include "src/economy/xp_levels/popup/level_up_popup_request.h"
#include "src/economy/xp_levels/xp_level.h"
#include "src/economy/xp_levels/xp_levels_properties.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/popups/popup_views/popup_style.h"
#include "src/popups/testing/offscreen_popups_fixture.h"
#include "src/services/rating_requester/rating_requester.h"

namespace isle {
namespace {

// Notes what the screen held when the share sheet was asked.
class WatchingSharing : public sdk::DesktopNativeSharingPlugin {
 public:
  using DesktopNativeSharingPlugin::DesktopNativeSharingPlugin;
  // Runs inside the share, between the before-event and the after-event, so it sees the objects as
  // they were when the picture was taken. The flags are noted before the possible throw and stay
  // readable in a failing case.
  void ShareScreenshotAndText(std::string_view body, const std::filesystem::path& picture) override {
    onlyOnPictureWasShown = onlyOnPicture != nullptr && onlyOnPicture->activeSelf();
    hiddenOnPictureWasShown = hiddenOnPicture != nullptr && hiddenOnPicture->activeSelf();
    if (fail) throw std::runtime_error("the share sheet is gone");
    DesktopNativeSharingPlugin::ShareScreenshotAndText(body, picture);
  }
  engine::GameObject* onlyOnPicture = nullptr;
  engine::GameObject* hiddenOnPicture = nullptr;
  // Both flags start at the opposite of what the tests expect, so a share that never happens
  // cannot pass for a correct one.
  bool onlyOnPictureWasShown = false;
  bool hiddenOnPictureWasShown = true;
  bool fail = false;
};

class NativeSharingViewOffscreenTest : public testing::OffscreenPopupsFixture {
 protected:
  NativeSharingViewOffscreenTest() {
    Build(popup_builders::RewardPopupTemplates(std::make_shared<const PopupStyle>(PopupStyle::Load())));
    // Must come before Initialize, which fetches the registered plugin once and keeps it.
    sdk::NativeSharingPlugin::Set(sharing);
    NativeSharingView::Initialize(game->Properties().FeatureFlagProperties(),
                                  game->Properties().NativeSharingButtonProperties());
    // The view registers itself in Awake; without one, CreateAndShareScreenshot returns without
    // starting anything.
    engine::GameObject::Create("NativeSharing")->AddComponent<NativeSharingView>();
    sharing->onlyOnPicture = engine::GameObject::Create("OnlyOnPicture");
    sharing->onlyOnPicture->AddComponent<NativeSharingScreenshotToggle>()->Initialize(true);
    sharing->hiddenOnPicture = engine::GameObject::Create("HiddenOnPicture");
    sharing->hiddenOnPicture->AddComponent<NativeSharingScreenshotToggle>()->Initialize(false);
    // The toggles subscribe in Start, so they need frames before the first share. The same Start
    // hides OnlyOnPicture.
    Run(2);
  }
  // Lets go of the kept plugin and then unregisters it, so the next test does not share through
  // this one.
  ~NativeSharingViewOffscreenTest() override {
    NativeSharingView::Reset();
    sdk::NativeSharingPlugin::Set(nullptr);
  }

  engine::testing::TempFolder pictures;
  // Declared after pictures because it is built from that folder's path; members are initialised
  // in order of declaration.
  std::shared_ptr<WatchingSharing> sharing = std::make_shared<WatchingSharing>(pictures.path());
};

TEST_F(NativeSharingViewOffscreenTest, TheSharedPictureShowsTheScreenshotOnlyElementsAndLandsInThePicturesFolder) {
  game->RatingRequester().RequestRating();
  Run(40);
  EXPECT_FALSE(sharing->onlyOnPicture->activeSelf());
  EXPECT_TRUE(sharing->hiddenOnPicture->activeSelf());

  // The store's link goes on the picture; the game sets none, so a test does.
  auto* link = engine::RectTransform::Create("Store Link")->gameObject()->AddComponent<engine::Text>();
  link->gameObject()->AddComponent<NativeSharingStoreURLFetcher>()->Initialize(link);
  NativeSharingView::StoreDownloadURL = "https://store.example/pinewick";
  // The link's component also subscribes in Start and would miss a before-event fired earlier.
  Run(2);

  NativeSharingView::CreateAndShareScreenshot("12:00");
  Run(3);
  // The link is static and would carry over into other tests. Clearing it leaves the text alone,
  // because only a before-event writes to it.
  NativeSharingView::StoreDownloadURL.clear();
  EXPECT_EQ(link->text(), "https://store.example/pinewick");
  ASSERT_EQ(sharing->Shares().size(), 1u);
  const sdk::SharedPicture shared = sharing->Shares().front();
  EXPECT_EQ(shared.body, "12:00");
  EXPECT_TRUE(sharing->onlyOnPictureWasShown);
  EXPECT_FALSE(sharing->hiddenOnPictureWasShown);
  // The after-event has put both objects back to how they stood before the share.
  EXPECT_FALSE(sharing->onlyOnPicture->activeSelf());
  EXPECT_TRUE(sharing->hiddenOnPicture->activeSelf());

  EXPECT_EQ(shared.picture.parent_path(), NativeSharing::ScreenshotFolder());
  // The game's title, an underscore and the fourteen digits of the local time, as in
  // "Pinewick_20261231170509.png".
  EXPECT_TRUE(std::regex_match(shared.picture.filename().string(), std::regex(R"(Pinewick_\d{14}\.png)")));
  // The plugin saves its copy under the same file name, in the folder it was constructed with.
  EXPECT_EQ(shared.saved, pictures.path() / shared.picture.filename());
  std::ifstream file(shared.saved, std::ios::binary);
  std::string magic(8, '\0');
  file.read(magic.data(), 8);
  EXPECT_EQ(magic, std::string("\x89PNG\r\n\x1a\n", 8));
  engine::testing::ScreenshotFolder shots;
  std::filesystem::copy_file(shared.saved, shots / "shared-picture.png");
}

TEST_F(NativeSharingViewOffscreenTest, AFailedShareIsAWarningAndTheInterfaceIsRestored) {
  // The picture is still written; the throw comes from the plugin call that follows and is caught
  // in the screenshot routine.
  sharing->fail = true;
  engine::testing::LogCapture log;
  NativeSharingView::CreateAndShareScreenshot("12:00");
  Run(3);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Failed to share screenshot:\nthe share sheet is gone"));
  // Both objects being back proves that the after-event fires even though the share failed.
  EXPECT_FALSE(sharing->onlyOnPicture->activeSelf());
  EXPECT_TRUE(sharing->hiddenOnPicture->activeSelf());
}

TEST_F(NativeSharingViewOffscreenTest, ButtonsShowOnlyForEnabledKindsAndNoneWithoutSharing) {
  // A copy, so turning one kind off does not touch the game's own properties.
  NativeSharingButtonProperties buttons = game->Properties().NativeSharingButtonProperties();
  buttons.ButtonEnabledStatus[NativeSharingButtonType::Levelup] = false;
  // Replaces the switches the fixture set, before any button below asks for them.
  NativeSharingView::Initialize(game->Properties().FeatureFlagProperties(), buttons);
  auto place = [](NativeSharingButtonType type) {
    engine::GameObject* object = engine::GameObject::Create("Share");
    object->AddComponent<NativeSharingButton>()->Initialize(type);
    return object;
  };
  engine::GameObject* wheel = place(NativeSharingButtonType::WheelOfFortune);
  engine::GameObject* levelUp = place(NativeSharingButtonType::Levelup);
  // Gives the buttons' Start a chance to run, where each one shows or hides its object by its
  // kind.
  Run(2);
  EXPECT_TRUE(wheel->activeSelf());
  EXPECT_FALSE(levelUp->activeSelf());

  // A game without a share sheet hides every button and shares nothing.
  NativeSharingView::Reset();
  engine::GameObject* chest = place(NativeSharingButtonType::TreasureChest);
  Run(2);
  EXPECT_FALSE(chest->activeSelf());
  // This kind was allowed a moment ago, so the false comes from the missing sharing and not from
  // its switch.
  EXPECT_FALSE(NativeSharingView::IsButtonEnabled(NativeSharingButtonType::WheelOfFortune));
  // Returns at the IsEnabled() check although the view is still registered, so no coroutine
  // starts.
  NativeSharingView::CreateAndShareScreenshot("12:00");
  Run(3);
  EXPECT_TRUE(sharing->Shares().empty());
}

TEST_F(NativeSharingViewOffscreenTest, ARewardDialogsShareButtonSharesTheScreenWithoutItself) {
  // The popup announces the level after the current one. The pointer is null if there is none,
  // hence the assertion before it is dereferenced.
  const XPLevelProperties* next = game->XPLevel().GetLevelProperties(game->XPLevel().Level() + 1);
  ASSERT_NE(next, nullptr);
  game->PopupManager().RequestSinglePopup(std::make_shared<LevelUpPopupRequest>(*next));
  Run(40);
  auto* popup = Shown<LevelUpPopup>();
  ASSERT_NE(popup, nullptr);
  auto* share = popup->gameObject()->GetComponentInChildren<NativeSharingButton>();
  ASSERT_NE(share, nullptr);
  engine::testing::ScreenshotFolder shots;
  ASSERT_TRUE(renderer->Screenshot(shots / "level-up-with-share.png"));
  // Points the watcher at the dialog's real button in place of the fixture's object, so the noted
  // flag now tells whether that button was on the picture.
  sharing->hiddenOnPicture = share->gameObject();

  // Goes the whole way through the button's click handler, which supplies the text itself.
  Tap(share);
  Run(3);
  ASSERT_EQ(sharing->Shares().size(), 1u);
  EXPECT_FALSE(sharing->Shares().front().body.empty());  // the local time
  EXPECT_FALSE(sharing->hiddenOnPictureWasShown);
  // The button's own toggle switched it back on, and OnEnable let it stay because its kind is
  // allowed.
  EXPECT_TRUE(share->gameObject()->activeSelf());
  // The same popup is still shown, so sharing neither closed nor rebuilt it.
  EXPECT_EQ(Shown<LevelUpPopup>(), popup);
}

TEST(NativeSharingTest, PicturesOfOneSecondShareOneFileName) {
  // Single-digit minutes and seconds show the padding: 5 and 9 become "05" and "09".
  const engine::DateTime at(2026, 12, 31, 17, 5, 9, engine::DateTimeKind::Local);
  EXPECT_EQ(NativeSharing::ScreenshotFileName(at), "Pinewick_20261231170509.png");
  // Half a second later is still second 9, and the name carries no fraction, so both pictures
  // would use one file.
  EXPECT_EQ(NativeSharing::ScreenshotFileName(at.AddMilliseconds(500)), NativeSharing::ScreenshotFileName(at));
}

}  // namespace
}  // namespace isle
