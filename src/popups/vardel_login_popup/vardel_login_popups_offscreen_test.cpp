// The account forms as a player with a keyboard meets them: Tab goes from the user name down to the
// password and on to what lies below; and as a reader from the right meets them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/testing/screenshot_folder.h"
#include "engine/render/renderer.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/popups/popup_views/popup.h"
#include "src/popups/testing/offscreen_popups_fixture.h"
#include "src/popups/vardel_login_popup/vardel_login_popup_requests.h"
#include "src/popups/vardel_login_popup/vardel_login_popups_builder.h"
#include "src/services/localization/localization.h"

namespace isle {
namespace {

// Builds the account forms once from the style loaded on disk. The helpers read whatever popup is
// on top, so a test has to request a form and let frames run before it calls Field.
class VardelLoginPopupsOffscreenTest : public testing::OffscreenPopupsFixture {
 protected:
  VardelLoginPopupsOffscreenTest() {
    Build(popup_builders::VardelLoginPopupTemplates(std::make_shared<const PopupStyle>(PopupStyle::Load())));
  }

  // Compares the names of the game objects that carry the input fields and gives null when none
  // matches, which the test asserts on before it uses a field.
  engine::InputField* Field(const char* name) const {
    for (engine::InputField* field : view->TopPopup()->gameObject()->GetComponentsInChildren<engine::InputField>()) {
      if (field->gameObject()->name() == name) return field;
    }
    return nullptr;
  }

  // An empty selection reads as "nothing", so a lost focus shows up as a readable word in a failed
  // comparison instead of a null access.
  std::string Selected() const {
    const engine::GameObject* selected = engine::EventSystem::current()->currentSelectedGameObject();
    return selected != nullptr ? selected->name() : "nothing";
  }

  void PressTab() {
    // The press is set for the frame after the current one, so it falls within the run that
    // follows and the selection has moved by the time the helper returns.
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
    // The starting point is set by hand, so the result does not depend on what a form selects when
    // it opens.
    engine::EventSystem::current()->SetSelectedGameObject(username->gameObject());
    PressTab();
    EXPECT_EQ(Selected(), "Password");
    PressTab();
    // What follows the password is left open; the focus just must not stay there or wrap back to
    // the user name.
    EXPECT_NE(Selected(), "Password") << "on below the password";
    EXPECT_NE(Selected(), "Username");
    // The form is closed and given time to leave, so that the next round finds its own form on
    // top.
    game->PopupManager().ClosePopup(request, false);
    Run(60);
  }
}

// The register form with the language given from its start, as a change of language loads the town
// and its forms again.
class VardelRegisterPopupLanguageTest : public testing::OffscreenPopupsFixture,
                                        public ::testing::WithParamInterface<LanguageType> {
 protected:
  VardelRegisterPopupLanguageTest() {
    // The language is set before Build, so the forms are laid out under it from the start.
    Localization::SetCulture(GetParam());
    Build(popup_builders::VardelLoginPopupTemplates(std::make_shared<const PopupStyle>(PopupStyle::Load())));
  }
  // The culture is static and outlives the fixture, so it goes back to English for the tests that
  // follow.
  ~VardelRegisterPopupLanguageTest() override { Localization::SetCulture(LanguageType::English); }

  engine::RectTransform* Rect(const char* name) const {
    for (engine::RectTransform* rect : view->TopPopup()->gameObject()->GetComponentsInChildren<engine::RectTransform>()) {
      if (rect->gameObject()->name() == name) return rect;
    }
    return nullptr;
  }
};

TEST_P(VardelRegisterPopupLanguageTest, TheTermsBoxStandsBeforeItsWords) {
  engine::testing::ScreenshotFolder shots;
  const bool rightToLeft = GetParam() == LanguageType::Arabic;
  game->PopupManager().RequestSinglePopup(std::make_shared<VardelRegisterPopupRequest>());
  Run(40);
  ASSERT_NE(view->TopPopup(), nullptr);
  const engine::RectTransform* terms = Rect("Terms");
  const engine::RectTransform* box = Rect("Box");
  ASSERT_NE(terms, nullptr);
  ASSERT_NE(box, nullptr);
  // Corner 0 serves as the left edge and corner 2 as the right. For a row from 100 to 500 the
  // middle is 300: the Arabic box must begin beyond 300, the English one must end before it.
  const auto row = terms->GetWorldCorners();
  const float middle = (row[0].x + row[2].x) / 2;
  if (rightToLeft) {
    EXPECT_GT(box->GetWorldCorners()[0].x, middle) << "on the right, where the words begin";
  } else {
    EXPECT_LT(box->GetWorldCorners()[2].x, middle);
  }
  // Each language has its own file name, so one run does not overwrite the other's picture.
  ASSERT_TRUE(renderer->Screenshot(shots / (rightToLeft ? "account-register-ar.png" : "account-register-en.png")));
}

INSTANTIATE_TEST_SUITE_P(Languages, VardelRegisterPopupLanguageTest,
                         ::testing::Values(LanguageType::English, LanguageType::Arabic),
                         [](const auto& info) { return std::string(info.param == LanguageType::Arabic ? "Arabic" : "English"); });

}  // namespace
}  // namespace isle
