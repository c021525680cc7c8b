// A live event's how-to-play and end-of-event popups as a player meets them: three framed panels
// joined by arrows, a building panel that opens the building's information, the bottom button or
// the level that opens it, and the end of an event with and without its picture. Screenshots go to
// the screenshot folder as event-help-*.png.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/random.h"
#include "engine/core/game_object.h"
#include "engine/core/testing/log_capture.h"
#include "engine/core/testing/screenshot_folder.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"
#include "src/builder/building_renderer/building_image.h"
#include "src/builder/building_renderer/building_image_components.h"
#include "src/buildings/properties/building_properties.h"
#include "src/buildings/properties/building_properties_list.h"
#include "src/core/properties_root/properties.h"
#include "src/economy/currencies/reward/building_reward.h"
#include "src/economy/xp_levels/xp_level.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/frames/frame_styles.h"
#include "src/gui/text/lumo_text.h"
#include "src/liveops/events/gameplay_event/content_asset.h"
#include "src/popups/building_popup/building_popup_request.h"
#include "src/popups/end_of_event_popup/end_of_event_popup.h"
#include "src/popups/end_of_event_popup/end_of_event_popup_request.h"
#include "src/popups/info_panels_popup/event_help_popups_builder.h"
#include "src/popups/info_panels_popup/info_panels_popup.h"
#include "src/popups/info_panels_popup/info_panels_popup_request.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/popups/testing/offscreen_popups_fixture.h"
#include "src/services/localization/language_type.h"
#include "src/services/localization/localization.h"

namespace isle {
namespace {

// A minimal content asset for the tests: it knows a fixed map of picture keys and no texts, which
// lets a test choose exactly which panels find a picture.
class PictureContent final : public IContentAsset {
 public:
  explicit PictureContent(std::map<std::string, std::string> pictures) : _pictures(std::move(pictures)) {}
  ContentText TryGetText(const std::string& key) const override { return {{}, TextStyleType::None, MissingTextError(key)}; }
  // Reports an error text for an unknown key and not the picture itself, which ImageResource
  // gives.
  std::string TryFindImage(const std::string& key) const override {
    return _pictures.contains(key) ? "" : MissingImageError(key);
  }
  std::string ImageResource(const std::string& key) const override {
    // Uses find because operator[] would insert missing keys and cannot be called in a const
    // method.
    const auto found = _pictures.find(key);
    return found != _pictures.end() ? found->second : "";
  }

 private:
  std::map<std::string, std::string> _pictures;
};

class EventHelpPopupsOffscreenTest : public testing::OffscreenPopupsFixture {
 protected:
  engine::testing::ScreenshotFolder shots;
  EventHelpPopupsOffscreenTest() {
    // A fixed seed makes random choices repeat, so that screenshots of different runs can be
    // compared.
    engine::Random::InitState(5);
    auto popupStyle = std::make_shared<const PopupStyle>(PopupStyle::Load());
    Build({popup_builders::InfoPanelsPopupTemplate(popupStyle), popup_builders::EndOfEventPopupTemplate(popupStyle)});
    // Clears popups that came up while the game was built, so that a test's own request is the one
    // shown.
    game->PopupManager().CloseAllPopups(true);
    Run(10);
  }

  // The order matters to the tests, which expect icons in the first two panels and the building in
  // the third. The picture names are keys that the content asset turns into resources, so PanelOne
  // shows the gold currency.
  std::shared_ptr<InfoPanelsPopupRequest> ThreePanels() {
    auto request = std::make_shared<InfoPanelsPopupRequest>("weekly_challenges_event_help", GameContext::Default, nullptr);
    const IBuildingProperties* building = game->Properties().BuildingPropertiesList().GetAllBuildingProperties().front();
    request->AddPanel(InfoPanelData::WithIcon(InfoPanelFrames::Green, Localization::Key("how_to_play"), "PanelOne", false))
        .AddPanel(InfoPanelData::WithIcon(InfoPanelFrames::Gold, Localization::Key("play_now"), "PanelTwo", false))
        .AddPanel(InfoPanelData::WithBuilding(InfoPanelFrames::Purple, building->LocalizedName(),
                                              BuildingReward::WithDefaultAccessory(*building)))
        .WithContent(std::make_shared<PictureContent>(std::map<std::string, std::string>{
            {"PanelOne", "currencies/Gold_default"}, {"PanelTwo", "currencies/SilverKey_default"}}));
    return request;
  }
  InfoPanelsPopup* Help() const { return Shown<InfoPanelsPopup>(); }
};

TEST_F(EventHelpPopupsOffscreenTest, ThreePanelsJoinedByArrowsAndABuildingPanelThatOpensTheBuilding) {
  std::shared_ptr<InfoPanelsPopupRequest> request = ThreePanels();
  // The callbacks hold these by reference, so the popup has to be closed before the test returns;
  // the last part does that.
  int pressed = 0;
  int closed = 0;
  request->WithButtonCallback([&] { ++pressed; }).WithCloseCallback([&] { ++closed; });
  game->PopupManager().RequestSinglePopup(request);
  Run(60);
  InfoPanelsPopup* popup = Help();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->AnalyticsScreenName(), "weekly_challenges_event_help");
  const std::vector<InfoPanelFrameView*> panels = popup->ShownPanels();
  // Must stop the test on a mismatch, as the loop indexes the three-element contents array by
  // panel.
  ASSERT_EQ(panels.size(), 3u);
  using Content = InfoPanelFrameView::ContentType;
  const Content contents[] = {Content::Icon, Content::Icon, Content::Building};
  for (std::size_t i = 0; i < panels.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(panels[i]->Content(), contents[i]);
    // Arrows join a panel to the one after it: panels 0 and 1 show theirs, panel 2 has no
    // successor and hides it.
    EXPECT_EQ(panels[i]->GetParts().arrow->activeSelf(), i + 1 < panels.size());
    // The handler covers the whole panel, so it is active just where a tap has something to open.
    EXPECT_EQ(panels[i]->GetParts().clickHandler->activeSelf(), contents[i] == Content::Building);
    EXPECT_EQ(panels[i]->GetParts().buildingImage->IsInitialized(), contents[i] == Content::Building);
  }
  // The building is drawn from its parts, not as one flat picture.
  ASSERT_FALSE(panels[2]->GetParts().buildingImage->ChildImages().empty());
  // In the request's order, left to right.
  EXPECT_LT(Centre(panels[0]).x, Centre(panels[1]).x);
  EXPECT_LT(Centre(panels[1]).x, Centre(panels[2]).x);
  // No title given: "How to play"; no button text: "Play now".
  EXPECT_TRUE(popup->GetParts().buttonRoot->activeSelf());
  EXPECT_FALSE(popup->GetParts().levelRequirementRoot->activeSelf());
  EXPECT_EQ(popup->GetParts().button->mainText()->text(), Localization::Translate(Localization::Key("play_now")));
  ASSERT_TRUE(renderer->Screenshot(shots / "event-help.png"));

  // The building's information comes next in the sequence (this scene has no template for it).
  const auto info = RequestedBy<InfoBuildingPopupRequest>(
      [&] { Tap(panels[2]->GetParts().clickHandler->GetComponent<engine::RectTransform>()); });
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->Context(), GameContext::Default);
  // Asking for the building's information must leave the same help popup open, since its button is
  // pressed next.
  ASSERT_EQ(Help(), popup);

  // The button runs the event's callback once and closes the popup, which tells once.
  Tap(popup->GetParts().button);
  Run(60);
  // Exact counts, so that a callback run twice, once by the button and once by the closing, would
  // show up.
  EXPECT_EQ(pressed, 1);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(Help(), nullptr);
}

// A landmark's panel marks its boost; a house's does not. Drawn in English and Arabic.
class EventHelpLookTest : public EventHelpPopupsOffscreenTest, public ::testing::WithParamInterface<bool> {};

TEST_P(EventHelpLookTest, ALandmarksPanelMarksItsBoost) {
  const bool arabic = GetParam();
  // Set before the request, so that the popup is laid out and translated for this language.
  if (arabic) Localization::SetCulture(LanguageType::Arabic);
  const BuildingPropertiesList& list = game->Properties().BuildingPropertiesList();
  const BuildingProperties* landmark = nullptr;
  const BuildingProperties* house = nullptr;
  // The null tests keep the first building of each type and ignore later ones.
  for (const BuildingProperties* building : list.GetAllBuildingProperties()) {
    if (landmark == nullptr && building->BuildingType() == BuildingType::Landmark) landmark = building;
    if (house == nullptr && building->BuildingType() == BuildingType::Residential) house = building;
  }
  ASSERT_NE(landmark, nullptr);
  ASSERT_NE(house, nullptr);
  {
    auto request = std::make_shared<InfoPanelsPopupRequest>("weekly_challenges_event_help", GameContext::Default, nullptr);
    request->AddPanel(InfoPanelData::WithBuilding(InfoPanelFrames::Gold, landmark->LocalizedName(),
                                                  BuildingReward::WithDefaultAccessory(*landmark)))
        .AddPanel(InfoPanelData::WithBuilding(InfoPanelFrames::Green, house->LocalizedName(),
                                              BuildingReward::WithDefaultAccessory(*house)));
    game->PopupManager().RequestSinglePopup(request);
    Run(60);
    InfoPanelsPopup* popup = Help();
    ASSERT_NE(popup, nullptr);
    const std::vector<InfoPanelFrameView*> panels = popup->ShownPanels();
    ASSERT_EQ(panels.size(), 2u);
    for (std::size_t i = 0; i < panels.size(); ++i) {
      // Both panels may carry the boost component, so its presence is not enough: it counts when
      // its object is active. The cast yields null for other kinds of component.
      bool marked = false;
      for (BuildingImageComponent* component : panels[i]->GetParts().buildingImage->Components()) {
        marked = marked || (dynamic_cast<BuildingImageBoostIcon*>(component) != nullptr &&
                            component->gameObject()->activeSelf());
      }
      EXPECT_EQ(marked, i == 0) << i;
    }
    // The arrow between the two stands between them and points from the first to the second: the
    // white triangle's broad end, where most of its pixels lie, faces the first panel.
    const auto* arrow = panels[0]->GetParts().arrow->GetComponent<engine::RectTransform>();
    ASSERT_TRUE(arrow->gameObject()->activeInHierarchy());
    // Corners 0 and 2 lie diagonally opposite, so their mean is the centre even if mirroring has
    // swapped left and right.
    const auto centreX = [](const engine::Component* part) {
      const auto corners = part->GetComponent<engine::RectTransform>()->GetWorldCorners();
      return (corners[0].x + corners[2].x) / 2;
    };
    const float first = centreX(panels[0]), second = centreX(panels[1]), middle = centreX(arrow);
    // The min and max let one check serve both languages, whichever side the first panel stands
    // on.
    EXPECT_LT(std::min(first, second), middle);
    EXPECT_GT(std::max(first, second), middle);
    const auto corners = arrow->GetWorldCorners();
    int towardsFirst = 0, towardsSecond = 0;
    // A flipped rect can give its corners in reverse, which would leave the pixel loops empty; min
    // and max put the bounds in order.
    const int left = static_cast<int>(std::min(corners[0].x, corners[2].x));
    const int right = static_cast<int>(std::max(corners[0].x, corners[2].x));
    const int top = static_cast<int>(std::min(corners[0].y, corners[2].y));
    const int bottom = static_cast<int>(std::max(corners[0].y, corners[2].y));
    // A pixel counts for the first panel when it lies on the same side of the arrow's middle as
    // that panel. With the first at 300 and the middle at 470, x = 460 gives true == true;
    // mirrored, with the first at 700 and the middle at 530, x = 540 gives false == false.
    for (int y = top; y < bottom; ++y) {
      for (int x = left; x < right; ++x) {
        const engine::Color32 pixel = renderer->ReadPixel(x, y);
        // Keeps the nearly white pixels of the triangle: one channel under 235 is enough to drop a
        // pixel, so (240, 240, 200) is skipped.
        if (pixel.r < 235 || pixel.g < 235 || pixel.b < 235) continue;
        ((x < middle) == (first < middle) ? towardsFirst : towardsSecond)++;
      }
    }
    EXPECT_GT(towardsFirst, towardsSecond) << "the arrow points to the second panel";
    ASSERT_TRUE(renderer->Screenshot(shots / (arabic ? "event-help-landmark-ar.png" : "event-help-landmark-en.png")));
    game->PopupManager().CloseAllPopups(true);
    Run(30);
  }
}

// Bool() runs the test with false and true; the name generator makes these read English and Arabic
// in the test names in place of 0 and 1.
INSTANTIATE_TEST_SUITE_P(Languages, EventHelpLookTest, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Arabic" : "English"); });

TEST_F(EventHelpPopupsOffscreenTest, ThreeOrFourPanelsStayInsideTheWindowInEnglishAndArabic) {
  struct Case {
    int panels;
    LanguageType language;
    const char* shot;
  };
  const Case cases[] = {
      {3, LanguageType::English, "event-help-3.png"},
      {4, LanguageType::English, "event-help-4.png"},
      {3, LanguageType::Arabic, "event-help-3-ar.png"},
      {4, LanguageType::Arabic, "event-help-4-ar.png"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shot);
    Localization::SetCulture(c.language);
    std::shared_ptr<InfoPanelsPopupRequest> request = ThreePanels();
    // The fourth panel follows the building panel and reuses the PanelOne picture, so the content
    // asset needs no new key.
    if (c.panels == 4) {
      request->AddPanel(InfoPanelData::WithIcon(InfoPanelFrames::Green, Localization::Key("play_now"), "PanelOne", false));
    }
    game->PopupManager().RequestSinglePopup(request);
    Run(60);
    InfoPanelsPopup* popup = Help();
    ASSERT_NE(popup, nullptr);
    const std::vector<InfoPanelFrameView*> panels = popup->ShownPanels();
    ASSERT_EQ(panels.size(), static_cast<std::size_t>(c.panels));
    // The first panel stands where reading starts, the right in Arabic, and each arrow points on
    // to the next panel.
    const bool rightToLeft = c.language == LanguageType::Arabic;
    // The edges of the row bound the panels, with half a unit of slack for rounding. By the
    // builder's default numbers four panels at full pitch would need 3 * 340 + 270 = 1290, more
    // than the 1040 of the row, so four is the harder case.
    const auto row = popup->GetParts().infoPanelParent->GetWorldCorners();
    for (std::size_t i = 0; i < panels.size(); ++i) {
      SCOPED_TRACE(i);
      const auto corners = panels[i]->GetComponent<engine::RectTransform>()->GetWorldCorners();
      EXPECT_GE(corners[0].x, row[0].x - 0.5f);
      EXPECT_LE(corners[2].x, row[2].x + 0.5f);
      if (i == 0) continue;
      const auto before = panels[i - 1]->GetComponent<engine::RectTransform>()->GetWorldCorners();
      // In Arabic the panel's right edge must not pass the left edge of the one before; in English
      // its left edge must not fall short of the other's right edge.
      if (rightToLeft) {
        EXPECT_LE(corners[2].x, before[0].x + 0.5f) << "panels stand side by side from the right";
      } else {
        EXPECT_GE(corners[0].x, before[2].x - 0.5f) << "panels stand side by side from the left";
      }
      // The arrow in the gap belongs to the panel before.
      const engine::GameObject* arrow = panels[i - 1]->GetParts().arrow;
      const float arrowX = Centre(arrow->GetComponent<engine::RectTransform>()).x;
      EXPECT_GT(arrowX, std::min(Centre(panels[i]).x, Centre(panels[i - 1]).x));
      EXPECT_LT(arrowX, std::max(Centre(panels[i]).x, Centre(panels[i - 1]).x));
      // The flip shows as a negative x scale, expected in Arabic and absent in English.
      EXPECT_EQ(arrow->transform()->localScale().x < 0, rightToLeft) << "the arrow points along the reading";
    }
    ASSERT_TRUE(renderer->Screenshot(shots / c.shot));
    game->PopupManager().CloseAllPopups(true);
    Run(30);
  }
  // The culture is static and would carry over to the tests that run next.
  Localization::SetCulture(LanguageType::English);
}

TEST_F(EventHelpPopupsOffscreenTest, BelowTheRequiredLevelTheLevelShowsInsteadOfTheButton) {
  std::shared_ptr<InfoPanelsPopupRequest> request = ThreePanels();
  // The test relies on the fixture's game being below level 20; the same number is expected in the
  // shown text.
  auto requirement = std::make_shared<XPLevelRequirement>(game->XPLevel(), 20);
  request->WithLevelRequirement(requirement).WithTitle(Localization::Key("end_of_event_title"), std::nullopt);
  game->PopupManager().RequestSinglePopup(request);
  Run(60);
  InfoPanelsPopup* popup = Help();
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(popup->GetParts().buttonRoot->activeSelf());
  EXPECT_TRUE(popup->GetParts().levelRequirementRoot->activeSelf());
  EXPECT_EQ(popup->GetParts().levelText->text(),
            Localization::Translate(Localization::Format(Localization::Key("shop.unlock_level"), {Localization::Integer(20)})));
  ASSERT_TRUE(renderer->Screenshot(shots / "event-help-locked.png"));
  game->PopupManager().CloseAllPopups(true);
  Run(10);
  // Released after the popup has closed, so that it is not let go while still on display.
  requirement->Release();
}

TEST_F(EventHelpPopupsOffscreenTest, APanelWithoutPictureOrBuildingShowsItsTextAndSaysSo) {
  // Created before the popup opens, as it can catch just what is logged while it exists.
  engine::testing::LogCapture log;
  auto request = std::make_shared<InfoPanelsPopupRequest>("help", GameContext::Default, nullptr);
  // No content asset is attached, so nothing can turn this key into a picture. The panel is still
  // shown, with content type None.
  request->AddPanel(InfoPanelData::WithIcon(InfoPanelFrames::Green, Localization::Key("how_to_play"), "Missing", false));
  game->PopupManager().RequestSinglePopup(request);
  Run(60);
  ASSERT_NE(Help(), nullptr);
  ASSERT_EQ(Help()->ShownPanels().size(), 1u);
  EXPECT_EQ(Help()->ShownPanels()[0]->Content(), InfoPanelFrameView::ContentType::None);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Cannot show infoPanelData, as it does not contain a building or icon."));
  // A request without panels never opens.
  EXPECT_FALSE(InfoPanelsPopupRequest("help", GameContext::Default, nullptr).IsValid());
}

TEST_F(EventHelpPopupsOffscreenTest, TheEndOfAnEventWithAndWithoutItsPicture) {
  const struct {
    const char* picture;
    bool shown;
    const char* shot;
  } cases[] = {{"", false, "event-help-end.png"}, {"buildings/expansionChestDriftwood", true, "event-help-end-picture.png"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shot);
    // The callback refers to this round's counter, which dies at the end of the loop body; the
    // popup is therefore closed within the round.
    int closed = 0;
    game->PopupManager().RequestSinglePopup(std::make_shared<EndOfEventPopupRequest>(
        Localization::Format(Localization::Key("challenges_event_end_popup_body"), {Localization::Key("how_to_play")}),
        [&] { ++closed; }, c.picture));
    Run(60);
    auto* popup = Shown<EndOfEventPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->AnalyticsScreenName(), "end_of_event");
    EXPECT_EQ(popup->GetParts().largeImageContainer->activeSelf(), c.shown);
    ASSERT_TRUE(renderer->Screenshot(shots / c.shot));
    // Calls the same method as the popup's ok button.
    popup->OnCloseClicked();
    Run(60);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Shown<EndOfEventPopup>(), nullptr);
  }
}

}  // namespace
}  // namespace isle
