// The account forms as a player with a keyboard meets them: Tab goes from the user name down to the
// password and on to what lies below.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/input_field.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/popups/popup_views/popup.h"
#include "src/popups/testing/offscreen_popups_fixture.h"
#include "src/popups/vardel_login_popup/vardel_login_popup_requests.h"
#include "src/popups/vardel_login_popup/vardel_login_popups_builder.h"

namespace isle {
namespace {

class VardelLoginPopupsOffscreenTest : public testing::OffscreenPopupsFixture {
 protected:
  VardelLoginPopupsOffscreenTest() {
    Build(popup_builders::VardelLoginPopupTemplates(std::make_shared<const PopupStyle>(PopupStyle::Load())));
  }

  engine::InputField* Field(const char* name) const {
    for (engine::InputField* field : view->TopPopup()->gameObject()->GetComponentsInChildren<engine::InputField>()) {
      if (field->gameObject()->name() == name) return field;
    }
    return nullptr;
  }

  std::string Selected() const {
    const engine::GameObject* selected = engine::EventSystem::current()->currentSelectedGameObject();
    return selected != nullptr ? selected->name() : "nothing";
  }

  void PressTab() {
    script.KeyPress(script.frame() + 1, engine::KeyCode::Tab);
    Run(3);
  }
};

TEST_F(VardelLoginPopupsOffscreenTest, TabMovesDownTheFormFromTheUserNameToThePassword) {
  const PopupManager::RequestPtr requests[] = {std::make_shared<VardelUserPassLoginPopupRequest>(),
                                               std::make_shared<VardelRegisterPopupRequest>()};
  for (const PopupManager::RequestPtr& request : requests) {
    SCOPED_TRACE(request->PopupType().Name());
    game->PopupManager().RequestSinglePopup(request);
    Run(40);
    ASSERT_NE(view->TopPopup(), nullptr);
    engine::InputField* username = Field("Username");
    ASSERT_NE(username, nullptr);
    ASSERT_NE(Field("Password"), nullptr);
    engine::EventSystem::current()->SetSelectedGameObject(username->gameObject());
    PressTab();
    EXPECT_EQ(Selected(), "Password");
    PressTab();
    EXPECT_NE(Selected(), "Password") << "on below the password";
    EXPECT_NE(Selected(), "Username");
    game->PopupManager().ClosePopup(request, false);
    Run(60);
  }
}

}  // namespace
}  // namespace isle
