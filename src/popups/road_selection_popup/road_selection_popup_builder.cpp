/*
 * Builds the road toolbar's object tree in code and wires it to RoadSelectionPopup and
 * RoadSelectionButton. The template function loads the sizes, pictures and button styles once, and
 * the popup and its buttons share that one style. Building the popup lays out the toolbar, the row
 * for road buttons and the two action buttons, but no road button. Instead it hands the popup a
 * factory, which the popup calls for each road type when it opens. The built parts go to the views
 * through SetParts, and clicks reach the views through captured pointers.
 */
#include "src/popups/road_selection_popup/road_selection_popup_builder.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/foundations/tweener/transform_tweener_tracks.h"
#include "src/foundations/tweener/tweener.h"
#include "src/foundations/tweener/ui_tweener_tracks.h"
#include "src/foundations/utilities/enum_by_name.h"
#include "src/gui/buttons/button_style_type.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/buttons/lumo_button_builder.h"
#include "src/gui/level_views/level_views.h"
#include "src/gui/text/lumo_text.h"
#include "src/gui/text/lumo_text_builder.h"
#include "src/gui/tooltips/tooltip_display_handler.h"
#include "src/popups/popup_views/popup_layout.h"
#include "src/popups/road_selection_popup/road_selection_popup.h"
#include "src/popups/road_selection_popup/road_selection_popup_request.h"
#include "src/services/localization/localization.h"

namespace isle::popup_builders {

namespace {

using engine::RectTransform;
using engine::Vector2;
using popup_layout::Picture;
using popup_layout::Placed;
using popup_layout::Sized;
using popup_layout::Stretched;

// Holds the measures, picture keys and button styles of the toolbar. Each field can be overridden
// on its own by the JSON key of the same name, so a new field needs both a default here and a line
// in Load.
struct RoadSelectionStyle {
  float toolbarHeight = 150;
  float toolbarBottom = 18;
  std::string toolbarPicture = "ui/panels/cream";
  float padding = 20;
  float buttonSize = 112;
  float buttonSpacing = 12;
  std::string buttonPicture = "ui/buttons/Round_Empty";
  std::string selectedPicture = "ui/buttons/Round_Selected";
  float iconSize = 84;
  float selectedScale = 1.1f;
  float selectSeconds = 0.15f;
  std::string badgePicture = "ui/badges/new";
  float badgeSize = 56;
  std::string lockPicture = "icons/lock";
  std::string levelPicture = "ui/badges/dot";
  float levelSize = 44;
  Vector2 actionButtonSize{120, 104};
  float actionIconSize = 64;
  ButtonStyleType applyStyle = ButtonStyleType::RectangleLarge_Green;
  std::string applyIcon = "icons/check";
  ButtonStyleType cancelStyle = ButtonStyleType::RectangleLarge_Red;
  std::string cancelIcon = "icons/close";
  std::string tooltipPicture = "ui/tooltip";
  Vector2 tooltipSize{320, 118};

  // A missing or broken file keeps the defaults above, which are the shipped look.
  static RoadSelectionStyle Load(std::string_view path = "ui/road_selection.json") {
    RoadSelectionStyle style;
    const std::optional<std::string> text = engine::Resources::LoadText(path);
    // A missing file is accepted silently, while text that does not parse to an object is logged.
    if (!text) return style;
    // With exceptions switched off, broken text yields a discarded value, which is no object and
    // so falls into the check below.
    const nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
    if (!json.is_object()) {
      engine::Log::Error(std::string("The road selection layout '") + std::string(path) + "' is no JSON object.");
      return style;
    }
    // The readers write only when the key exists with the right kind of value, so one bad entry
    // keeps its own default and leaves the others alone. Whole numbers count too: 150 is read as
    // 150.0f.
    const auto number = [&json](const char* key, float& out) {
      if (const auto it = json.find(key); it != json.end() && it->is_number()) out = it->get<float>();
    };
    const auto string = [&json](const char* key, std::string& out) {
      if (const auto it = json.find(key); it != json.end() && it->is_string()) out = it->get<std::string>();
    };
    // Takes an array of exactly two numbers, such as [120, 104]; any other length or kind keeps
    // the default pair whole, never half of it.
    const auto pair = [&json](const char* key, Vector2& out) {
      const auto it = json.find(key);
      if (it != json.end() && it->is_array() && it->size() == 2 && (*it)[0].is_number() && (*it)[1].is_number()) {
        out = {(*it)[0].get<float>(), (*it)[1].get<float>()};
      }
    };
    // The style is given by its enumerator's name; a name EnumByName does not know keeps the
    // default.
    const auto buttonStyle = [&json](const char* key, ButtonStyleType& out) {
      const auto it = json.find(key);
      if (it == json.end() || !it->is_string()) return;
      if (const auto parsed = EnumByName<ButtonStyleType>(it->get<std::string>())) out = *parsed;
    };
    number("toolbarHeight", style.toolbarHeight);
    number("toolbarBottom", style.toolbarBottom);
    string("toolbarPicture", style.toolbarPicture);
    number("padding", style.padding);
    number("buttonSize", style.buttonSize);
    number("buttonSpacing", style.buttonSpacing);
    string("buttonPicture", style.buttonPicture);
    string("selectedPicture", style.selectedPicture);
    number("iconSize", style.iconSize);
    number("selectedScale", style.selectedScale);
    number("selectSeconds", style.selectSeconds);
    string("badgePicture", style.badgePicture);
    number("badgeSize", style.badgeSize);
    string("lockPicture", style.lockPicture);
    string("levelPicture", style.levelPicture);
    number("levelSize", style.levelSize);
    pair("actionButtonSize", style.actionButtonSize);
    number("actionIconSize", style.actionIconSize);
    buttonStyle("applyStyle", style.applyStyle);
    string("applyIcon", style.applyIcon);
    buttonStyle("cancelStyle", style.cancelStyle);
    string("cancelIcon", style.cancelIcon);
    string("tooltipPicture", style.tooltipPicture);
    pair("tooltipSize", style.tooltipSize);
    return style;
  }
};

// Road types, the removal tool, apply and cancel: at most this many buttons side by side.
constexpr int kMostRoadButtons = 6;

LumoText* Text(RectTransform* rect, TextStyleType style, FontSize size, bool bold,
               engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter) {
  LumoTextLook look;
  look.style = style;
  look.fontSize = size;
  look.minFontSize = FontSize::Size18;
  look.bold = bold;
  look.alignment = alignment;
  return BuildLumoText(*rect, look);
}

// Decoration only: it keeps the picture's proportions and takes no raycasts, so presses go to the
// button it lies on.
engine::Image* Icon(RectTransform* rect, const std::string& key) {
  engine::Image* image = Picture(rect, key);
  image->SetPreserveAspect(true);
  image->SetRaycastTarget(false);
  return image;
}

// Makes one road button whose type is not yet known. The root keeps its size for the row and
// carries the view and the tooltip, while the body below it holds what grows on selection. The
// type's icon, badge state and level are filled in by RoadSelectionButton::Initialize.
RoadSelectionButton* BuildRoadButton(RectTransform& parent, const RoadSelectionStyle& style) {
  RectTransform* rect = RectTransform::Create("RoadButton", &parent);
  Sized(rect, style.buttonSize, style.buttonSize);
  auto* view = rect->gameObject()->AddComponent<RoadSelectionButton>();
  RoadSelectionButton::Parts parts;
  // The root rather than the body, so the mask's own rectangle is not scaled by the selection
  // animation.
  parts.tutorialMask = rect;

  RectTransform* body = Stretched("Body", rect);
  engine::Image* background = Picture(body, style.buttonPicture);
  auto* button = body->gameObject()->AddComponent<LumoButton>();
  button->SetTargetGraphic(background);
  engine::ColorBlock colors = button->colors();
  // The selected button is disabled as well, so the disabled tint is white and leaves the
  // picture's colours unchanged; the greying of locked types comes from the uninteractable
  // material instead.
  colors.disabledColor = engine::Color::White();
  button->SetColors(colors);
  button->SetButtonImage(background);
  // The view sits on the body's parent, in the same object tree as the button that holds this
  // handler.
  button->onClick.Add([view] { view->OnClicked(); });
  parts.button = button;

  // The ring of the selected type fades in as the button grows a little.
  RectTransform* ring = Stretched("Selected", body);
  Icon(ring, style.selectedPicture);
  auto* ringGroup = ring->gameObject()->AddComponent<engine::CanvasGroup>();
  // Matches the start of the fade, so the ring is invisible until the tweener first plays.
  ringGroup->SetAlpha(0);
  ringGroup->SetBlocksRaycasts(false);
  parts.tweener = rect->gameObject()->AddComponent<Tweener>();
  auto* fade = rect->gameObject()->AddComponent<CanvasGroupAlphaTweenerTrack>();
  fade->SetComponent(ringGroup);
  fade->SetFrom(0);
  fade->SetTo(1);
  // Both tracks take selectSeconds, so ring and growth end together, forwards and in reverse.
  fade->SetDuration(style.selectSeconds);
  parts.tweener->AddTrack(fade);
  auto* grow = rect->gameObject()->AddComponent<TransformScaleTweenerTrack>();
  grow->SetComponent(body->transform());
  // Scales the body only. At 1.1 a body of 112 grows to 123.2, while the root stays at 112 and the
  // neighbours in the row do not move.
  grow->SetFromAndToScale({1, 1, 1}, {style.selectedScale, style.selectedScale, 1});
  grow->SetDuration(style.selectSeconds);
  parts.tweener->AddTrack(grow);

  RectTransform* iconRect = Placed("Icon", body, {0.5f, 0.5f}, {style.iconSize, style.iconSize});
  // Has no sprite yet; ShowIndex sets it once the type's icons are known.
  parts.icon = iconRect->gameObject()->AddComponent<engine::Image>();
  parts.icon->SetPreserveAspect(true);
  parts.icon->SetRaycastTarget(false);
  // A locked type's icon turns grey with the button.
  button->SetIcons({parts.icon});

  // The "new" star in the top right corner.
  RectTransform* badge = Placed("NewBadge", body, {1, 1}, {style.badgeSize, style.badgeSize}, {-8, -8});
  Icon(badge, style.badgePicture);
  Text(Stretched("Text", badge, {4, 4, 10, 10}), TextStyleType::Default_White, FontSize::Size18, true)
      ->SetLocalizedString(Localization::Key("new_badge"));
  // Hidden until UpdateBadge finds the type to be new.
  badge->gameObject()->SetActive(false);
  parts.newBadge = badge->gameObject();

  // The tooltip over the button: the road's name and when it opens.
  RectTransform* tooltipRoot = Placed("Tooltip", rect, {0.5f, 1}, style.tooltipSize, {0, style.tooltipSize.y / 2 + 8});
  RectTransform* bubble = Stretched("Bubble", tooltipRoot);
  Picture(bubble, style.tooltipPicture)->SetRaycastTarget(false);
  // Title and description share the bubble around its middle. With a height of 118, one leaves 59
  // free and the other 59 - 6 = 53, so their boxes overlap by 6.
  LumoText* title = Text(Stretched("Title", bubble, {18, 18, 14, style.tooltipSize.y / 2}), TextStyleType::Default_Black,
                         FontSize::Size24, true, engine::TextAnchor::MiddleLeft);
  LumoText* description = Text(Stretched("Description", bubble, {18, 18, style.tooltipSize.y / 2 - 6, 18}),
                               TextStyleType::Default_Blue, FontSize::Size20, false, engine::TextAnchor::UpperLeft);
  auto* tooltip = tooltipRoot->gameObject()->AddComponent<TooltipDisplayHandler>();
  TooltipDisplayHandler::Parts tooltipParts;
  tooltipParts.anchorTransform = bubble;
  tooltip->SetParts(tooltipParts);
  tooltip->SetDirection(TooltipDisplayHandler::TooltipDirection::Down);
  auto* titleDescription = tooltipRoot->gameObject()->AddComponent<TooltipTitleDescription>();
  titleDescription->Configure(tooltip, title, description);
  // Starts hidden and is toggled by the level icon's button below.
  tooltipRoot->gameObject()->SetActive(false);
  parts.tooltipDisplayHandler = tooltip;

  // The level a locked type opens at, with its lock; a press shows the tooltip.
  RectTransform* level = Placed("LevelIcon", body, {1, 0}, {style.levelSize, style.levelSize}, {-10, 10});
  Picture(level, style.levelPicture);
  // Sized and shifted in proportion to the badge, so it follows a changed levelSize: at 44 the
  // lock is 35.2 wide and moved 15.4 to the left.
  Icon(Placed("Lock", level, {0, 0.5f}, {style.levelSize * 0.8f, style.levelSize * 0.8f}, {-style.levelSize * 0.35f, 0}),
       style.lockPicture);
  auto* levelIcon = level->gameObject()->AddComponent<LevelIconView>();
  levelIcon->SetLevelText(Text(Stretched("Level", level, {4, 4, 4, 4}), TextStyleType::Default_White, FontSize::Size20, true));
  auto* levelWithTooltip = level->gameObject()->AddComponent<LevelIconViewWithTooltip>();
  levelWithTooltip->Configure(levelIcon, titleDescription);
  // A locked type's main button is not interactable, so the level icon needs a button of its own
  // to explain the lock.
  auto* levelButton = level->gameObject()->AddComponent<engine::Button>();
  levelButton->SetTransition(engine::Selectable::Transition::None);
  // Toggles the same handler that titleDescription was configured with, so the text set for the
  // locked type is what appears.
  levelButton->onClick.Add([tooltip] { tooltip->OnToggleClicked(); });
  parts.levelIconView = levelWithTooltip;
  view->SetParts(parts);
  return view;
}

// Anchored to the middle of the toolbar's right edge, so the callers pass negative x offsets to
// move inwards.
LumoButton* BuildActionButton(RectTransform* parent, const char* name, Vector2 anchorOffset, ButtonStyleType buttonStyle,
                              const std::string& icon, const RoadSelectionStyle& style) {
  RectTransform* rect = Placed(name, parent, {1, 0.5f}, style.actionButtonSize, anchorOffset);
  LumoButtonLook look;
  look.style = buttonStyle;
  look.uninteractableStyle = ButtonStyleType::RectangleLarge_Gray;
  LumoButton* button = BuildLumoButton(*rect, look, std::nullopt);
  Icon(Placed("Icon", rect, {0.5f, 0.55f}, {style.actionIconSize, style.actionIconSize}), icon);
  return button;
}

// Lays out the toolbar from the style and connects the popup's handlers. The road row stays empty
// here, since the road types are known only when the popup opens.
Popup* BuildRoadSelectionPopup(RectTransform& parent, const std::shared_ptr<const RoadSelectionStyle>& style) {
  RectTransform* root = Stretched("RoadSelectionPopup", &parent);
  auto* popup = root->gameObject()->AddComponent<RoadSelectionPopup>();
  auto* tooltipGroup = root->gameObject()->AddComponent<TooltipDisplayGroup>();

  // Room for apply and cancel, each with one gap: 2 * (120 + 12) = 264 with the defaults.
  const float actionWidth = 2 * (style->actionButtonSize.x + style->buttonSpacing);
  // Fixed for the largest number of buttons rather than the actual one: 2 * 20 + 6 * (112 + 12) +
  // 264 = 1048. A higher button count needs kMostRoadButtons raised, or the row runs into the
  // action buttons.
  const float width = 2 * style->padding + kMostRoadButtons * (style->buttonSize + style->buttonSpacing) + actionWidth;
  // The y offset adds half the height to the bottom margin: 18 + 75 = 93.
  RectTransform* toolbar = Placed("Toolbar", root, {0.5f, 0}, {width, style->toolbarHeight},
                                  {0, style->toolbarBottom + style->toolbarHeight / 2});
  Picture(toolbar, style->toolbarPicture);

  // The right inset keeps the row clear of the action buttons. With the defaults, 1048 - 20 - 284
  // leaves 744, which is six buttons of 112 with a gap of 12 each.
  RectTransform* roads = Stretched("Roads", toolbar, {style->padding, style->padding + actionWidth, 0, 0});
  auto* row = roads->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
  row->SetSpacing(style->buttonSpacing);
  row->SetChildAlignment(engine::TextAnchor::MiddleLeft);
  // The row only positions its children. Taking over or stretching their size would undo the
  // square set in BuildRoadButton.
  row->SetChildControlWidth(false);
  row->SetChildControlHeight(false);
  row->SetChildForceExpandWidth(false);
  row->SetChildForceExpandHeight(false);

  // Apply stands left of cancel, one button and one gap further in: with the defaults its offset
  // is -(20 + 12 + 180) = -212 against -80 for cancel, so 132 apart, which is 120 + 12.
  LumoButton* apply = BuildActionButton(toolbar, "Apply", {-(style->padding + style->buttonSpacing + style->actionButtonSize.x * 1.5f), 0},
                                        style->applyStyle, style->applyIcon, *style);
  apply->onClick.Add([popup] { popup->OnConfirmRoadBuildClicked(); });
  LumoButton* cancel = BuildActionButton(toolbar, "Cancel", {-(style->padding + style->actionButtonSize.x * 0.5f), 0},
                                         style->cancelStyle, style->cancelIcon, *style);
  cancel->onClick.Add([popup] { popup->OnCancelRoadClicked(); });

  RoadSelectionPopup::Parts parts;
  parts.tooltipGroup = tooltipGroup;
  // Captures the shared style by value, because the popup calls this long after the builder has
  // returned.
  parts.roadButtonTemplate = [style](RectTransform& buttonParent) { return BuildRoadButton(buttonParent, *style); };
  parts.roadButtonParent = roads;
  // Read from the finished button, so the mask covers the whole apply button.
  parts.applyButtonTutorialMask = apply->GetComponent<RectTransform>();
  popup->SetParts(std::move(parts));
  return popup;
}

}  // namespace

// Reads the layout file once, when the template is made. Popups built from it share that style, so
// later edits to the file take effect only with a new template.
PopupManagerView::PopupTemplate RoadSelectionPopupTemplate(std::shared_ptr<const PopupStyle> /*style*/) {
  auto style = std::make_shared<const RoadSelectionStyle>(RoadSelectionStyle::Load());
  return {std::string(RoadSelectionPopupRequest::PopupTypeName),
          [style](RectTransform& parent) { return BuildRoadSelectionPopup(parent, style); }};
}

}  // namespace isle::popup_builders
