/*
 * Exercises the login manager over real storage, server and popup objects, with an unsupported
 * bridge and a dummy implementation for platform sign-in. The fixture builds the whole chain in a
 * temporary folder. The tests call the manager directly, then close popups or run their button
 * actions as a player would. Results are read from the popup list, the busy flag, the
 * authentication setting and a counter fed by the manager's state event.
 */
#include "src/backend/social/social_login_manager.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/testing/temp_folder.h"
#include "sdk/social/platform_sign_in_sdk.h"
#include "src/backend/social/social_services_manager.h"
#include "src/backend/vardel_server/social_authentication_setting.h"
#include "src/backend/vardel_server/vardel_account_storage.h"
#include "src/backend/vardel_server/vardel_server.h"
#include "src/popups/generic_popup/generic_popup_request.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/popups/vardel_login_popup/vardel_login_popup_requests.h"
#include "src/services/localization/localization.h"
#include "src/storage/storage_controller/storage_controller.h"

namespace isle {
namespace {

engine::DateTime Now() { return engine::DateTime::FromUnixTimeSeconds(1'700'000'000); }

class SocialLoginManagerTest : public ::testing::Test {
 protected:
  // Members are built in the order they are declared below, not in the order of this list, so
  // folder must stay ahead of storage, and setting, storage and services ahead of server.
  SocialLoginManagerTest()
      : storage(folder.path() / "Storage", [] { return Now(); }),
        services(std::make_unique<GameCenterService>(std::make_shared<sdk::UnsupportedGameCenterBridge>(), "b"),
                 std::make_unique<GooglePlayGamesService>(std::make_unique<GooglePlayGamesDummyImplementation>())),
        server(storage.ForeverRoot().GetStorageDict("VardelServer"), setting, services, storage, [] { return Now(); },
               VardelAccountStorage(folder.path())),
        manager(server, popups, setting, services) {
    handle = manager.StateChangedEvent.Add([this] { ++changes; });
  }
  ~SocialLoginManagerTest() override {
    // The handler captures this fixture, so it is removed first; the manager is then released
    // before the server it was built over.
    manager.StateChangedEvent.Remove(handle);
    manager.Release();
    server.Release();
  }

  // Gives the first open request whose dynamic type is T, as the base pointer that ClosePopup is
  // called with, or null when there is none.
  template <class T>
  std::shared_ptr<PopupRequest> Open() {
    for (const auto& request : popups.OpenedPopupRequests()) {
      if (std::dynamic_pointer_cast<T>(request)) return request;
    }
    return nullptr;
  }

  engine::testing::TempFolder folder;
  MemorySocialAuthenticationSetting setting;
  StorageController storage;
  SocialServicesManager services;
  VardelServer server;
  PopupManager popups;
  SocialLoginManager manager;
  engine::EventHandle handle = 0;
  // Tests compare this with an earlier reading, so the exact number of events per action stays
  // free.
  int changes = 0;
};

TEST_F(SocialLoginManagerTest, LoginOpensOneFormAndIsBusyUntilThePlayerClosesIt) {
  manager.Login();
  const std::shared_ptr<PopupRequest> form = Open<VardelUserPassLoginPopupRequest>();
  ASSERT_NE(form, nullptr);
  EXPECT_TRUE(manager.IsBusy());
  const int afterFirst = changes;

  // A second call while the form is open adds no popup, yet it still raises the state event.
  manager.Login();
  EXPECT_EQ(popups.OpenedPopupRequests().size(), 1u);
  EXPECT_GT(changes, afterFirst);

  popups.ClosePopup(form, true);
  EXPECT_FALSE(manager.IsBusy());
  manager.Login();
  EXPECT_NE(Open<VardelUserPassLoginPopupRequest>(), nullptr);
}

TEST_F(SocialLoginManagerTest, TheSuccessPopupsOkClosesBothFormsAndFreesTheManager) {
  manager.Login();
  manager.Register();
  // The repeated call must not stack another form: the count below is two, one login and one
  // register form.
  manager.Register();
  ASSERT_NE(Open<VardelRegisterPopupRequest>(), nullptr);
  EXPECT_EQ(popups.OpenedPopupRequests().size(), 2u);

  manager.UsernameLoginSuccess(Localization::Key("login_user_success"));
  auto success = std::dynamic_pointer_cast<GenericPopupRequest>(popups.TopPopupRequest());
  ASSERT_NE(success, nullptr);
  EXPECT_EQ(success->AnalyticsScreenName(), "vardel_userpass_login_success");
  EXPECT_EQ(success->Dismissable(), PopupDismissableType::None);
  const int before = changes;
  // Stops the test before the call below if the button or its action is missing.
  ASSERT_TRUE(success->LeftButton() && success->LeftButton()->Action);
  success->LeftButton()->Action();
  EXPECT_EQ(Open<VardelUserPassLoginPopupRequest>(), nullptr);
  EXPECT_EQ(Open<VardelRegisterPopupRequest>(), nullptr);
  EXPECT_FALSE(manager.IsBusy());
  EXPECT_GT(changes, before);
}

TEST_F(SocialLoginManagerTest, ConfirmingLogoutSwitchesSocialSignInOff) {
  // Starts from on, so that the false read at the end proves a change.
  setting.ToggleSocialAuthenticationAllowed(true);
  manager.Logout();
  auto confirm = std::dynamic_pointer_cast<GenericPopupRequest>(popups.TopPopupRequest());
  ASSERT_NE(confirm, nullptr);
  EXPECT_EQ(confirm->AnalyticsScreenName(), "logout_confirm");
  ASSERT_TRUE(confirm->RightButton());
  EXPECT_FALSE(confirm->RightButton()->Action);  // staying only closes
  confirm->LeftButton()->Action();
  EXPECT_FALSE(setting.SocialAuthenticationAllowed());
  EXPECT_FALSE(manager.IsBusy());
}

}  // namespace
}  // namespace isle
