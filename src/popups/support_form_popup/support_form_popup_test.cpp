// The support form as the player sees it: typed into, counted, sent to the mail app or cancelled.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/testing/screenshot_folder.h"
#include "engine/ui/input_field.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/text/lumo_text.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/popups/support_form_popup/support_form_popup.h"
#include "src/popups/support_form_popup/support_form_popup_request.h"
#include "src/popups/testing/offscreen_popups_fixture.h"

namespace isle {
namespace {

// Runs the form on real popups but catches the mail URL: the application's opener is replaced by
// one that records each URL in opened and reports success, so no mail app starts.
class SupportFormPopupTest : public testing::OffscreenPopupsFixture {
 protected:
  SupportFormPopupTest() {
    engine::Application::SetUrlOpener([this](const std::string& url) {
      opened.emplace_back(url);
      return true;
    });
    Build({});
  }
  // The opener captures this fixture, so it must be removed before the fixture goes.
  ~SupportFormPopupTest() override { engine::Application::SetUrlOpener(nullptr); }

  SupportFormPopupGame* Open() {
    game->PopupManager().RequestSinglePopup(std::make_shared<SupportFormPopupRequest>());
    // Gives the queue and the opening animation time to finish; the result is null if another type
    // of popup is showing.
    Run(40);
    return Shown<SupportFormPopupGame>();
  }
  template <class T>
  T* Named(const char* name) const {
    // Searches the top popup, so one must be open; the first object with the name wins.
    for (T* found : view->TopPopup()->gameObject()->GetComponentsInChildren<T>(false)) {
      if (found->gameObject()->name() == name) return found;
    }
    return nullptr;
  }

  std::vector<std::string> opened;
  engine::testing::ScreenshotFolder shots;
};

TEST_F(SupportFormPopupTest, OnlyAMessageOfFiftyCharactersGoesToTheMailApp) {
  SupportFormPopupGame* popup = Open();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(game->PopupManager().TopPopupRequest()->Dismissable(), PopupDismissableType::None);
  auto* field = Named<engine::InputField>("Message");
  auto* send = Named<LumoButton>("Send Button");
  auto* counter = Named<LumoText>("Character Count");
  ASSERT_NE(field, nullptr);
  ASSERT_NE(send, nullptr);
  ASSERT_NE(counter, nullptr);
  EXPECT_FALSE(send->IsInteractable());
  ASSERT_TRUE(renderer->Screenshot(shots / "support-form-empty.png"));

  struct Case {
    std::string text;
    bool sendable;
  };
  // The lengths sit on both sides of the limit of 50, and the last case shows that the button
  // comes back after a refusal.
  const Case cases[] = {
      {std::string(49, 'a'), false},
      {std::string(50, 'a'), true},
      {"   " + std::string(49, 'a') + "   ", false},  // blanks around do not count
      {std::string(60, ' '), false},
      {std::string(50, 'a'), true},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.text);
    field->SetText(test.text);
    Run(2);
    EXPECT_EQ(send->IsInteractable(), test.sendable);
    // size() counts bytes, which equals the form's character count only because the cases are
    // plain ASCII. The padded case expects 3 + 49 + 3 = 55.
    EXPECT_EQ(counter->text(), std::to_string(test.text.size()) + "/" + std::to_string(field->characterLimit()));
  }
  // 70 characters, so the button is enabled for the tap.
  field->SetText("My town lost its harbour after the update, please help me get it back.");
  Run(5);
  ASSERT_TRUE(renderer->Screenshot(shots / "support-form-written.png"));
  Tap(send);
  Run(40);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].rfind("mailto:", 0), 0u);
  // A single word is sought because URL encoding may change the spaces and punctuation but leaves
  // letters alone.
  EXPECT_NE(opened[0].find("harbour"), std::string::npos);
  EXPECT_FALSE(popup->IsOpen());

  // Cancelled, nothing is sent.
  popup = Open();
  ASSERT_NE(popup, nullptr);
  Tap(Named<LumoButton>("Cancel Button"));
  Run(40);
  EXPECT_FALSE(popup->IsOpen());
  // Still the one URL from the first round, so cancelling opened none.
  EXPECT_EQ(opened.size(), 1u);
}

}  // namespace
}  // namespace isle
