// The popup that explains why a building cannot stand on this island, for a building of two kinds of
// ground, drawn offscreen in English and Arabic. Screenshots go to the screenshot folder as
// unavailable-surface-en.png and unavailable-surface-ar.png.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/testing/screenshot_folder.h"
#include "src/buildings/properties/building_properties.h"
#include "src/buildings/properties/building_properties_list.h"
#include "src/builder/building_builder/building_builder_request_processor.h"
#include "src/core/game/game.h"
#include "src/core/properties_root/properties.h"
#include "src/gui/text/lumo_text.h"
#include "src/popups/generic_popup/generic_popup.h"
#include "src/popups/generic_popup/generic_popup_request.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/popups/testing/offscreen_popups_fixture.h"
#include "src/services/localization/language_type.h"
#include "src/services/localization/localization.h"

namespace isle {
namespace {

class UnavailableSurfacePopupOffscreenTest : public testing::OffscreenPopupsFixture {
 protected:
  // No templates of its own are passed in, so the GenericPopup looked for below has to come from
  // the fixture.
  UnavailableSurfacePopupOffscreenTest() { Build({}); }

  // Every text the open popup shows.
  std::vector<std::string> ShownTexts() const {
    std::vector<std::string> texts;
    for (const LumoText* text : view->TopPopup()->gameObject()->GetComponentsInChildren<LumoText>(false)) {
      texts.push_back(text->text());
    }
    return texts;
  }

  engine::testing::ScreenshotFolder shots;
};

TEST_F(UnavailableSurfacePopupOffscreenTest, ABuildingOfBeachOrSandNamesBothKindsOfGround) {
  const BuildingProperties* bungalow = game->Properties().BuildingPropertiesList().GetBuildingProperties("driftwoodBungalow");
  ASSERT_NE(bungalow, nullptr);
  const struct {
    LanguageType language;
    const char* shot;
  } cases[] = {{LanguageType::English, "unavailable-surface-en.png"}, {LanguageType::Arabic, "unavailable-surface-ar.png"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shot);
    // The language is set before the request is made, so that the popup builds its texts in it.
    Localization::SetCulture(c.language);
    game->PopupManager().RequestSinglePopup(
        game->BuildingBuilderRequestProcessor().GetBuildingBuilderUnavailablePopupRequest(*bungalow, nullptr));
    Run(40);
    ASSERT_NE(Shown<GenericPopup>(), nullptr);
    const std::string ground = Localization::Translate(Localization::Key("surface_type_beach_sand"));
    // The ground goes into the sentence as a key, not as translated text, so one Translate call
    // resolves both in the current language. The popup must show exactly this string.
    const std::string body = Localization::Translate(
        Localization::Format(Localization::Key("no_x_available_explore"), {Localization::Key("surface_type_beach_sand")}));
    bool bodyShown = false;
    for (const std::string& text : ShownTexts()) {
      // A key that was left untranslated, such as surface_type_beach_sand, would still carry this
      // prefix and fail here.
      EXPECT_EQ(text.find("surface_type"), std::string::npos) << text;
      bodyShown = bodyShown || text == body;
    }
    // One matching text is enough, and the ground's name is printed on failure to show which
    // translation was expected.
    EXPECT_TRUE(bodyShown) << ground;
    ASSERT_TRUE(renderer->Screenshot(shots / c.shot));
    // Closes the popup before the next language, so that Shown cannot find this one again in the
    // second round.
    game->PopupManager().CloseAllPopups(true);
    Run(20);
  }
  // The culture is static state that outlives the fixture, so it is put back for later tests.
  Localization::ResetForTests();
}

}  // namespace
}  // namespace isle
