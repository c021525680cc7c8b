/*
 * Builds the two popups from nested rects whose sizes come from the layout file, with the numbers
 * in the code as defaults. A template function returns a request type's name and a closure that
 * builds the popup under a given parent. Each builder makes the window first, which creates the
 * popup component through a callback, then fills a Parts struct and hands it over with SetParts as
 * the last step. Info panels are not built at that time: the popup gets a function that makes one.
 */
#include "src/popups/info_panels_popup/event_help_popups_builder.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/builder/building_renderer/building_image_templates.h"
#include "src/economy/currencies/popup/reward_popup_builders.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/buttons/lumo_button_builder.h"
#include "src/gui/layout/culture_mirrored_rect.h"
#include "src/gui/layout/layout_numbers.h"
#include "src/gui/text/lumo_text.h"
#include "src/popups/end_of_event_popup/end_of_event_popup.h"
#include "src/popups/end_of_event_popup/end_of_event_popup_request.h"
#include "src/popups/info_panels_popup/info_panels_popup.h"
#include "src/popups/info_panels_popup/info_panels_popup_request.h"
#include "src/popups/popup_views/popup_layout.h"
#include "src/popups/popup_views/popup_style.h"
#include "src/popups/popup_views/popup_window.h"
#include "src/services/localization/localization.h"

namespace isle::popup_builders {

namespace {

using engine::RectTransform;
using engine::Vector2;
using popup_layout::Decoration;
using popup_layout::Picture;
using popup_layout::Placed;
using popup_layout::Stretched;

LumoText* Text(RectTransform* rect, TextStyleType style, FontSize size) {
  return popup_layout::StyledText(rect, style, size, engine::TextAnchor::MiddleCenter, true, FontSize::Size18);
}

InfoPanelFrameView* BuildPanel(RectTransform& parent, Vector2 size, float pictureSize, float spacing) {
  RectTransform* panel = Placed("Info Panel", &parent, {0.5f, 0.5f}, size);
  InfoPanelFrameView::Parts parts;
  parts.frameImage = Picture(panel, "ui/frames/InfoPanel_Green");
  parts.frameImage->SetRaycastTarget(false);
  // Measured from the panel's centre so that the picture's top stays 24 below the panel's top:
  // with the default 330 high panel and a 170 picture, 165 - 24 - 85 = 56. Rays, icon and building
  // share this spot.
  const Vector2 pictureOffset{0, size.y / 2 - 24 - pictureSize / 2};
  RectTransform* rays = Placed("Rays", panel, {0.5f, 0.5f}, {pictureSize + 40, pictureSize + 40}, pictureOffset);
  Decoration(rays, "ui/building_image/rays");
  parts.particlesRoot = rays->gameObject();
  RectTransform* icon = Placed("Icon", panel, {0.5f, 0.5f}, {pictureSize, pictureSize}, pictureOffset);
  parts.iconRoot = icon->gameObject();
  parts.icon = Decoration(icon, "icons/info");
  RectTransform* building = Placed("Building", panel, {0.5f, 0.5f}, {pictureSize, pictureSize}, pictureOffset);
  parts.buildingRoot = building->gameObject();
  // The panel's own rays follow its data; the picture adds a landmark's boost.
  BuildingImageCardCues cues;
  cues.landmarkBoostIcon = true;
  parts.buildingImage = BuildingImageTemplates::BuildCardImage(building, cues);
  // The 56 is the 24 above the picture plus 16 between picture and text and 16 under the text. By
  // default the text is 330 - 170 - 56 = 104 high and its centre stands 16 + 52 = 68 above the
  // bottom edge.
  parts.text = Text(Placed("Text", panel, {0.5f, 0}, {size.x - 32, size.y - pictureSize - 56}, {0, 16 + (size.y - pictureSize - 56) / 2}),
                    TextStyleType::Default_BlueDark, FontSize::Size24);
  // A building panel takes taps over its whole frame to open the building's information.
  RectTransform* click = Stretched("Click Handler", panel);
  LumoButtonLook look;
  look.style = ButtonStyleType::None;
  look.uninteractableStyle = ButtonStyleType::None;
  LumoButton* button = BuildLumoButton(*click, look, std::nullopt);
  // Alpha 0 hides the button's image but leaves it in place over the panel.
  if (auto* frame = click->gameObject()->GetComponent<engine::Image>()) frame->SetColor({1, 1, 1, 0});
  parts.clickHandler = click->gameObject();
  // The arrow's centre lies half the spacing past the right edge, the middle of the gap: with 70
  // between panels and 56 of arrow, 7 stay free on either side.
  RectTransform* arrow = Placed("Arrow", panel, {1, 0.5f}, {56, 56}, {spacing / 2, 0});
  Decoration(arrow, "ui/buttons/Misc_GoTo");
  // Between this panel and the next one, pointing the way the row reads.
  arrow->gameObject()->AddComponent<CultureMirroredRect>()->SetFlipsPicture(true);
  parts.arrow = arrow->gameObject();
  auto* view = panel->gameObject()->AddComponent<InfoPanelFrameView>();
  view->SetParts(parts);
  button->onClick.Add([view] { view->OnClicked(); });
  return view;
}

Popup* BuildInfoPanelsPopup(RectTransform& parent, const std::shared_ptr<const PopupStyle>& shared) {
  const LayoutNumbers layout = LayoutNumbers::Load(EventHelpPopupsLayoutPath);
  const Vector2 windowSize = layout.Size("infoPanels", "size", {1080, 620});
  const Vector2 panelSize = layout.Size("infoPanels", "panelSize", {270, 330});
  const float spacing = layout.Number("infoPanels", "panelSpacing", 70);
  const float panelsTop = layout.Number("infoPanels", "panelsTop", 120);
  const float pictureSize = layout.Number("infoPanels", "pictureSize", 170);
  const Vector2 buttonSize = layout.Size("infoPanels", "buttonSize", {300, 96});
  const float buttonBottom = layout.Number("infoPanels", "buttonBottom", 30);

  // Null until BuildWindow runs the callback, which writes through the reference. Lambdas that
  // copy the pointer, such as the button's below, must therefore be made after that call, or they
  // would keep null.
  InfoPanelsPopup* popup = nullptr;
  reward_popup_builders::Window w = reward_popup_builders::BuildWindow(
      "InfoPanelsPopup", parent, *shared, shared, windowSize, PopupWindowStyleType::Rounded_Gold,
      [&popup](RectTransform& root) {
        popup = root.gameObject()->AddComponent<InfoPanelsPopup>();
        return popup;
      },
      true);
  InfoPanelsPopup::Parts parts;
  parts.popupWindow = w.popupWindow;
  parts.infoPanelParent =
      Placed("Info Panels", w.window, {0.5f, 1}, {windowSize.x - 40, panelSize.y}, {0, -panelsTop - panelSize.y / 2});
  // The distance from one panel's centre to the next, 270 + 70 = 340 by default; three panels then
  // take 2 * 340 + 270 = 950 of the row's 1040.
  parts.panelPitch = panelSize.x + spacing;
  // Captures by value, because the popup keeps this function after the locals here are gone.
  parts.makePanel = [panelSize, pictureSize, spacing](RectTransform& panels) {
    return BuildPanel(panels, panelSize, pictureSize, spacing);
  };
  RectTransform* buttonRoot = Stretched("Button Root", w.window);
  parts.buttonRoot = buttonRoot->gameObject();
  parts.button = reward_popup_builders::BuildWideButton(*buttonRoot, buttonSize, buttonBottom, ButtonStyleType::RectangleLarge_Green,
                                                        Localization::Key("play_now"), [popup] { popup->OnPlayNowClicked(); });
  // Same size and place as the button, whose bottom edge is buttonBottom: the two stand in for
  // each other, and this one starts hidden.
  RectTransform* levelRoot = Placed("Level Requirement", w.window, {0.5f, 0}, buttonSize, {0, buttonBottom + buttonSize.y / 2});
  parts.levelRequirementRoot = levelRoot->gameObject();
  Decoration(Placed("Lock", levelRoot, {0, 0.5f}, {64, 64}, {40, 0}), "icons/lock");
  // The lock covers 8 to 72 from the left edge, so the text begins at 80 to clear it.
  parts.levelText = Text(Stretched("Level", levelRoot, {80, 0, 8, 0}), TextStyleType::Default_BlueDark, FontSize::Size36);
  levelRoot->gameObject()->SetActive(false);
  popup->SetParts(std::move(parts));
  return popup;
}

Popup* BuildEndOfEventPopup(RectTransform& parent, const std::shared_ptr<const PopupStyle>& shared) {
  const LayoutNumbers layout = LayoutNumbers::Load(EventHelpPopupsLayoutPath);
  const Vector2 windowSize = layout.Size("endOfEvent", "size", {720, 460});
  const Vector2 withPicture = layout.Size("endOfEvent", "sizeWithPicture", {720, 620});
  const Vector2 pictureSize = layout.Size("endOfEvent", "pictureSize", {420, 220});
  EndOfEventPopup* popup = nullptr;
  reward_popup_builders::Window w = reward_popup_builders::BuildWindow(
      "EndOfEventPopup", parent, *shared, shared, windowSize, PopupWindowStyleType::Rounded_Gold,
      [&popup](RectTransform& root) {
        popup = root.gameObject()->AddComponent<EndOfEventPopup>();
        return popup;
      },
      true);
  w.popupWindow->SetTitle(Localization::Key("end_of_event_title"));
  const float top = shared->generic.headerSize.y / 2 + 20;
  EndOfEventPopup::Parts parts;
  RectTransform* pictureRect = Placed("Large Image", w.window, {0.5f, 1}, pictureSize, {0, -top - pictureSize.y / 2});
  parts.largeImageContainer = pictureRect->gameObject();
  parts.largeImage = Decoration(pictureRect, "icons/info");
  const float textHeight = 160;
  parts.bodyText = Text(Placed("Body", w.window, {0.5f, 0.5f}, {windowSize.x - 100, textHeight}), TextStyleType::Default_BlueDark,
                        FontSize::Size30);
  parts.window = w.window;
  parts.windowSize = windowSize;
  parts.windowSizeWithPicture = withPicture;
  // Puts the text 10 below the picture, measured from the centre of the taller window. With the
  // default sizes, 310 - top - 220 - 10 - 80 comes to -top.
  parts.textOffsetWithPicture = withPicture.y / 2 - top - pictureSize.y - 10 - textHeight / 2;
  reward_popup_builders::BuildWideButton(*w.window, {300, 90}, 26, ButtonStyleType::RectangleLarge_Green,
                                         Localization::Key("ok"), [popup] { popup->OnCloseClicked(); });
  popup->SetParts(parts);
  return popup;
}

}  // namespace

PopupManagerView::PopupTemplate InfoPanelsPopupTemplate(std::shared_ptr<const PopupStyle> style) {
  // The closure shares ownership of the style, which so lives as long as the template can still
  // build.
  return {std::string(InfoPanelsPopupRequest::PopupTypeName),
          [style](RectTransform& parent) { return BuildInfoPanelsPopup(parent, style); }};
}

PopupManagerView::PopupTemplate EndOfEventPopupTemplate(std::shared_ptr<const PopupStyle> style) {
  return {std::string(EndOfEventPopupRequest::PopupTypeName),
          [style](RectTransform& parent) { return BuildEndOfEventPopup(parent, style); }};
}

}  // namespace isle::popup_builders
