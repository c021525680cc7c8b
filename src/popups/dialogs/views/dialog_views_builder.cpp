/*
 * Loads the dialog style from JSON and builds the whole dialog display in code, as one tree under
 * a single canvas. The style supplies sizes, offsets, pictures and times. Build creates the
 * characters, then the bubble under the first character's dialog parent, then the buttons and the
 * banner, and hands the pieces to the views through SetParts and SetTextParts. Button clicks are
 * wired to the views on the way. The result has no dialog manager yet, so
 * DialogManagerView::Initialize has to follow before a dialog can be drawn.
 */
#include "src/popups/dialogs/views/dialog_views_builder.h"

#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/events/graphic_raycaster.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/economy/currencies/popup/reward_popup_builders.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/canvas_scaler/lumo_canvas_scaler.h"
#include "src/gui/layout/style_reader.h"
#include "src/gui/text/lumo_text.h"
#include "src/popups/dialogs/views/dialog_views.h"
#include "src/popups/popup_views/popup_layout.h"
#include "src/services/localization/localization.h"

namespace isle {

using engine::RectTransform;
using popup_layout::Picture;
using popup_layout::Placed;
using popup_layout::Stretched;

DialogViewStyle DialogViewStyle::Load() {
  DialogViewStyle style;
  const std::optional<std::string> text = engine::Resources::LoadText(AssetPath);
  // Parsing with exceptions off turns broken JSON into a discarded value, so a missing file, a
  // syntax error and a root that is not an object all end in the warning below and the default
  // style.
  const nlohmann::json root = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
  if (!text || root.is_discarded() || !root.is_object()) {
    engine::Log::Warning("[DialogViewStyle] " + std::string(AssetPath) + " is missing or not a JSON object; the defaults are used.");
    return style;
  }
  const StyleReader r(root, "[DialogViewStyle] ");
  // The bounds of both sorting orders are those of a signed 16-bit integer.
  r.Integer("sortingOrder", style.sortingOrder, -32768, 32767);
  r.Integer("sortingOrderUnderPopups", style.sortingOrderUnderPopups, -32768, 32767);
  r.Colour("dimColor", style.dimColor);
  r.Pair("characterSize", style.characterSize);
  r.Number("characterMargin", style.characterMargin, -1000, 1000);
  r.Number("characterBottom", style.characterBottom, -1000, 1000);
  r.Number("appearSeconds", style.appearSeconds, 0, 10);
  r.Text("balloonPicture", style.balloonPicture);
  r.Text("balloonTailPicture", style.balloonTailPicture);
  r.Pair("balloonSize", style.balloonSize);
  r.Quad("balloonTextInsets", style.balloonTextInsets);
  r.Number("balloonGap", style.balloonGap, -1000, 1000);
  r.Number("balloonRaise", style.balloonRaise, -1000, 1000);
  r.Pair("buttonSize", style.buttonSize);
  r.Number("buttonBottom", style.buttonBottom, 0, 1000);
  r.Text("namePicture", style.namePicture);
  r.Pair("nameSize", style.nameSize);
  r.Text("bannerPicture", style.bannerPicture);
  r.Colour("bannerColor", style.bannerColor);
  r.Pair("bannerSize", style.bannerSize);
  r.Number("bannerTop", style.bannerTop, -1000, 1000);
  r.Number("bannerSeconds", style.bannerSeconds, 0, 10);
  r.Pair("skipButtonSize", style.skipButtonSize);
  r.Pair("quitButtonSize", style.quitButtonSize);
  r.Number("buttonsTop", style.buttonsTop, -1000, 1000);
  r.Number("buttonsMargin", style.buttonsMargin, -1000, 1000);
  r.Text("quitIcon", style.quitIcon);
  r.Number("disableViewTime", style.disableViewTime, 0, 10);
  return style;
}

namespace {

// Adds a new canvas group on each call, so call it once per rect.
Tweener* Fading(RectTransform* rect, float seconds) {
  auto* group = rect->gameObject()->AddComponent<engine::CanvasGroup>();
  return popup_layout::FadeIn(rect, *group, seconds);
}

struct Place {
  DialogCharacterPositionType position;
  engine::Vector2 anchor;
  // -1 left of the middle, 1 right of it, 0 in it.
  float side;
  engine::TextAnchor nameAlignment;
};

FullDialogView::CharacterDataView BuildCharacter(RectTransform& parent, const Place& place, const DialogViewStyle& style) {
  const engine::Vector2 size = style.characterSize;
  // The sign is turned round so that a character at an edge moves inwards by the margin plus half
  // its width. With a width of 400 and a margin of 20, the left one sits 220 right of its anchor,
  // the right one 220 left of its anchor, and the middle one on it.
  const float x = place.side * -(style.characterMargin + size.x / 2);
  RectTransform* rect = Placed("Character", &parent, place.anchor, size, {x, style.characterBottom + size.y / 2});
  // The picture is a child of its own because the right-hand one is mirrored; mirroring the parent
  // would also turn the bubble and its text. The sprite named here stands until
  // DialogCharacterView::Initialize loads another.
  engine::Image* picture = Picture(Stretched("Picture", rect), "characters/Rudo");
  picture->SetPreserveAspect(true);
  picture->SetRaycastTarget(false);
  // Each character faces the middle of the screen.
  if (place.side > 0) picture->transform()->SetLocalScale({-1, 1, 1});
  // The bubble beside the speaker, or above the one in the middle.
  const float bubbleX = place.side == 0 ? 0 : -place.side * (size.x / 2 + style.balloonGap + style.balloonSize.x / 2);
  const float bubbleY = place.side == 0 ? size.y / 2 + style.balloonGap + style.balloonSize.y / 2 : style.balloonRaise - size.y / 2 + style.balloonSize.y / 2;
  // The offsets count from the character's centre. Take a character of 400 by 600, a balloon of
  // 600 by 200, a gap of 10 and a raise of 100. At the left x is 200 + 10 + 300 = 510, at the
  // right -510, and y is 100 - 300 + 100 = -100, so the balloon's lower edge is 100 above the
  // character's. In the middle x is 0 and y is 300 + 10 + 100 = 410.
  RectTransform* bubbleParent = Placed("Dialog Parent", rect, {0.5f, 0.5f}, style.balloonSize, {bubbleX, bubbleY});
  auto* view = rect->gameObject()->AddComponent<DialogCharacterView>();
  // characterTweenerDelay keeps its default of 0, so DialogCharacterView::Show passes an offset of
  // 0 on later lines too.
  DialogCharacterView::Parts parts;
  parts.characterImage = picture;
  parts.characterTweener = Fading(rect, style.appearSeconds);
  parts.dialogParent = bubbleParent;
  view->SetParts(parts);
  return {place.position, place.nameAlignment, view};
}

}  // namespace

namespace dialog_views_builder {

DialogManagerView* Build(engine::Scene& scene) {
  const DialogViewStyle style = DialogViewStyle::Load();
  engine::GameObject* rootObject = scene.CreateGameObject("Dialogs");
  auto* canvas = rootObject->AddComponent<engine::Canvas>();
  canvas->SetSortingOrder(style.sortingOrder);
  LumoCanvasScaler::AddScreenSizeScaler(*rootObject);
  rootObject->AddComponent<engine::GraphicRaycaster>();
  auto* root = rootObject->GetComponent<RectTransform>();
  auto* managerView = rootObject->AddComponent<DialogManagerView>();

  // Catches the touches that would reach what lies beneath the conversation; the chase's bars shade it.
  auto* dim = Stretched("Dim", root)->gameObject()->AddComponent<engine::Image>();
  dim->SetColor(style.dimColor);
  dim->SetRaycastTarget(true);

  RectTransform* viewRect = Stretched("Full Dialog", root);
  auto* full = viewRect->gameObject()->AddComponent<FullDialogView>();
  FullDialogView::Parts parts;
  const Place places[] = {{DialogCharacterPositionType::Left, {0, 0}, -1, engine::TextAnchor::MiddleLeft},
                          {DialogCharacterPositionType::Right, {1, 0}, 1, engine::TextAnchor::MiddleRight},
                          {DialogCharacterPositionType::Center, {0.5f, 0}, 0, engine::TextAnchor::MiddleCenter}};
  // The order matters twice: the front entry gives the bubble its first parent, and in
  // FullDialogView::Initialize a later talking place wins over an earlier one.
  for (const Place& place : places) parts.characterViews.push_back(BuildCharacter(*viewRect, place, style));

  // The speech bubble, moved under the speaker's dialog parent on every line.
  RectTransform* bubble = Stretched("Speech Bubble", parts.characterViews.front().dialogCharacterView->DialogParent());
  popup_layout::BalloonPicture(bubble, style.balloonPicture, style.balloonTailPicture)->SetRaycastTarget(true);
  LumoText* body = popup_layout::StyledText(Stretched("Text", bubble, style.balloonTextInsets), TextStyleType::Default_Black,
                                            FontSize::Size30, engine::TextAnchor::MiddleCenter, true, FontSize::Size20);
  LumoButton* next = reward_popup_builders::BuildWideButton(*bubble, style.buttonSize, style.buttonBottom,
                                                            ButtonStyleType::RectangleLarge_Green,
                                                            Localization::Key("continue"), nullptr);
  // The button lives in the subtree of the view it calls, which is what lets the handler hold a
  // plain pointer.
  next->onClick.Add([full] { full->OnContinueClicked(); });
  // Anchored to the bubble's top edge and raised by half its own height, the group rests on that
  // edge: a name height of 48 puts the centre 24 above it. A balloon 600 wide gives a group 560
  // wide.
  RectTransform* nameGroup = Placed("Name Group", bubble, {0.5f, 1}, {style.balloonSize.x - 40, style.nameSize.y},
                                    {0, style.nameSize.y / 2});
  // With size control and expansion off, the name panel keeps nameSize and the layout only
  // positions it. FullDialogView::Initialize looks this component up as a LayoutGroup to move the
  // name to the speaker's side.
  auto* layout = nameGroup->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
  layout->SetChildControlWidth(false);
  layout->SetChildControlHeight(false);
  layout->SetChildForceExpandWidth(false);
  layout->SetChildForceExpandHeight(false);
  RectTransform* namePanel = Placed("Name", nameGroup, {0.5f, 0.5f}, style.nameSize);
  engine::Image* nameBackground = Picture(namePanel, style.namePicture);
  nameBackground->SetRaycastTarget(false);
  LumoText* name = popup_layout::StyledText(Stretched("Text", namePanel, {12, 12, 4, 4}), TextStyleType::Default_White,
                                            FontSize::Size24, engine::TextAnchor::MiddleCenter, true, FontSize::Size20);
  parts.dialogTransform = bubble;
  parts.characterNameGroup = nameGroup;
  parts.characterNameBackground = nameBackground;

  // Skip and quit, at the top right below the cinematic bar.
  const float buttonY = -style.buttonsTop - style.skipButtonSize.y / 2;
  // Skip stands to the left of quit, one margin apart. With a margin of 10, a quit width of 80 and
  // a skip width of 200, skip is centred at -200 and spans -300 to -100, while quit is centred at
  // -50 and spans -90 to -10. Both use buttonY, so they share a centre line even when their
  // heights differ.
  parts.skipButton = Placed("Skip", viewRect, {1, 1}, style.skipButtonSize,
                            {-(style.buttonsMargin * 2 + style.quitButtonSize.x + style.skipButtonSize.x / 2), buttonY});
  LumoButton* skip = reward_popup_builders::BuildWideButton(*parts.skipButton, style.skipButtonSize, 0,
                                                            ButtonStyleType::RectangleLarge_Blue,
                                                            Localization::Key("dialog_skip"), nullptr);
  skip->onClick.Add([managerView] { managerView->OnSkipDialogClicked(); });
  // The fade sits on the container that HideButton switches off, so the button inside needs no
  // handling of its own.
  parts.skipDialogTween = Fading(parts.skipButton, style.appearSeconds);
  parts.quitButton = Placed("Quit", viewRect, {1, 1}, style.quitButtonSize,
                            {-(style.buttonsMargin + style.quitButtonSize.x / 2), buttonY});
  LumoButton* quit = reward_popup_builders::BuildWideButton(*parts.quitButton, style.quitButtonSize, 0,
                                                            ButtonStyleType::RectangleLarge_Red, std::nullopt, nullptr);
  // The button has no text, so the icon marks it; its square side is 0.6 of the button's height,
  // 36 for a height of 60.
  Picture(Placed("Icon", quit->gameObject()->GetComponent<RectTransform>(), {0.5f, 0.5f},
                 {style.quitButtonSize.y * 0.6f, style.quitButtonSize.y * 0.6f}),
          style.quitIcon)
      ->SetRaycastTarget(false);
  quit->onClick.Add([managerView] { managerView->OnQuitDialogClicked(); });
  parts.quitDialogTween = Fading(parts.quitButton, style.appearSeconds);
  // The parts are moved away here, so whatever is still needed from them has to be read earlier.
  full->SetParts(std::move(parts));
  BaseDialogView::TextParts texts;
  texts.nameText = name;
  texts.dialogText = body;
  // The label built with the continue key is replaced by each line's own button text in
  // BaseDialogView::Initialize.
  texts.buttonText = next->mainText();
  // This fade is on the root of the view, in addition to the separate fades of the characters and
  // buttons below it.
  texts.dialogTweener = Fading(viewRect, style.appearSeconds);
  full->SetTextParts(texts);

  RectTransform* bannerRect = Placed("Banner", root, {0.5f, 1}, style.bannerSize, {0, -style.bannerTop - style.bannerSize.y / 2});
  engine::Image* bannerPicture = Picture(bannerRect, style.bannerPicture);
  bannerPicture->SetColor(style.bannerColor);
  bannerPicture->SetRaycastTarget(false);
  LumoText* title = popup_layout::StyledText(Stretched("Title", bannerRect, {24, 24, 8, 8}), TextStyleType::Default_White,
                                             FontSize::Size36, engine::TextAnchor::MiddleCenter, true, FontSize::Size24);
  auto* banner = bannerRect->gameObject()->AddComponent<DialogBannerView>();
  // Without a close tweener DialogBannerView::Hide resets the banner at once. The end of the open
  // fade is what lets the first line's characters appear.
  banner->SetParts({Fading(bannerRect, style.bannerSeconds), nullptr, title});

  DialogManagerView::Parts managerParts;
  // Full is the one type registered, so a line of another type makes UpdateVisuals log an error
  // and return before drawing it.
  managerParts.dialogVisualisationTypeSettings.push_back({DialogVisualisationType::Full, full});
  managerParts.banner = banner;
  managerParts.disableViewTime = style.disableViewTime;
  managerParts.canvas = canvas;
  // The same order the canvas was given above, so LateUpdate changes nothing until a popup shows.
  managerParts.sortingOrder = style.sortingOrder;
  managerParts.sortingOrderUnderPopups = style.sortingOrderUnderPopups;
  managerView->SetParts(std::move(managerParts));
  return managerView;
}

}  // namespace dialog_views_builder
}  // namespace isle
