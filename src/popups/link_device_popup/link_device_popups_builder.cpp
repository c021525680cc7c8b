/*
 * Builds the object trees of the link popups and hands their widgets to the popup classes. Each
 * builder loads the layout numbers, makes the common window with the popup component on its root,
 * adds texts, fields and buttons, and passes the widgets on with SetParts where the popup has any.
 * Distances called top run down from the window's upper edge, and those called bottom run up from
 * the lower one. LinkDevicePopupTemplates ties each builder to the type name of its request.
 */
#include "src/popups/link_device_popup/link_device_popups_builder.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "src/economy/currencies/popup/reward_popup_builders.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/layout/layout_numbers.h"
#include "src/gui/text/lumo_text.h"
#include "src/popups/link_device_popup/link_device_popup_requests.h"
#include "src/popups/link_device_popup/link_device_popups.h"
#include "src/popups/popup_views/popup_layout.h"
#include "src/popups/popup_views/popup_style.h"
#include "src/popups/popup_views/popup_window.h"
#include "src/services/localization/localization.h"

namespace isle::popup_builders {

namespace {

using engine::RectTransform;
using engine::Vector2;
using popup_layout::Picture;
using popup_layout::Placed;
using popup_layout::Stretched;

struct LinkLayout {
  Vector2 windowSize;
  float bodyTop, bodyHeight, codeTop;
  Vector2 codeSize;
  float timerTop;
  Vector2 fieldSize;
  float fieldTop;
  Vector2 buttonSize;
  float buttonBottom;
  Vector2 choiceSize;
  float choiceTop, choiceSpacing;

  static LinkLayout Load() {
    const LayoutNumbers n = LayoutNumbers::Load(LinkDevicePopupsLayoutPath);
    // Values fill the fields by position, so this list must keep the declaration order; two
    // swapped floats would still compile and move the wrong element. The last argument of each
    // read is the built-in number for that entry, for example a 760 by 520 window.
    return {n.Size("window", "size", {760, 520}),       n.Number("window", "bodyTop", 90),
            n.Number("window", "bodyHeight", 150),      n.Number("window", "codeTop", 250),
            n.Size("window", "codeSize", {420, 90}),    n.Number("window", "timerTop", 350),
            n.Size("window", "fieldSize", {460, 84}),   n.Number("window", "fieldTop", 260),
            n.Size("window", "buttonSize", {300, 100}), n.Number("window", "buttonBottom", 36),
            n.Size("window", "choiceSize", {460, 96}),  n.Number("window", "choiceTop", 250),
            n.Number("window", "choiceSpacing", 16)};
  }
};

template <class TPopup>
TPopup* Window(const char* name, RectTransform& parent, const std::shared_ptr<const PopupStyle>& shared,
               const LinkLayout& layout, RectTransform*& window) {
  // Filled by the lambda while BuildWindow runs, which must happen before it returns because popup
  // is used right after.
  TPopup* popup = nullptr;
  reward_popup_builders::Window w = reward_popup_builders::BuildWindow(
      name, parent, *shared, shared, layout.windowSize, PopupWindowStyleType::Rounded_Purple,
      [&popup](RectTransform& root) {
        popup = root.gameObject()->AddComponent<TPopup>();
        return popup;
      },
      true);
  // Left out at compile time for LinkGetCodePopup, which derives from Popup directly.
  if constexpr (std::is_base_of_v<ToggleableInteractionPopup, TPopup>) {
    popup->SetCanvasGroup(w.root->gameObject()->GetComponent<engine::CanvasGroup>());
  }
  w.popupWindow->SetTitle(Localization::Key("link_device"));
  window = w.window;
  return popup;
}

// A centred line hung from the window's top edge. The position names the centre, so half the
// height is added to top: with the default body, top 90 and height 150 give y -165, covering 90 to
// 240 below the edge, and the width is 760 - 100 = 660.
LumoText* Line(const char* name, RectTransform* window, const LinkLayout& layout, float top, float height,
               FontSize size = FontSize::Size30) {
  return popup_layout::StyledText(Placed(name, window, {0.5f, 1}, {layout.windowSize.x - 100, height}, {0, -top - height / 2}),
                                  TextStyleType::Default_BlueDark, size, engine::TextAnchor::MiddleCenter, true,
                                  FontSize::Size20);
}

Popup* BuildChoice(RectTransform& parent, const std::shared_ptr<const PopupStyle>& shared) {
  const LinkLayout layout = LinkLayout::Load();
  RectTransform* window = nullptr;
  auto* popup = Window<LinkDevicePopup>("LinkDevicePopup", parent, shared, layout, window);
  Line("Body", window, layout, layout.bodyTop, layout.bodyHeight)->SetLocalizedString(Localization::Key("link_device_body"));
  // Turns a distance from the top into the distance from the bottom that BuildWideButton takes:
  // 520 - 250 - 96 = 174.
  const float bottom = layout.windowSize.y - layout.choiceTop - layout.choiceSize.y;
  reward_popup_builders::BuildWideButton(*window, layout.choiceSize, bottom, ButtonStyleType::RectangleLarge_Blue,
                                         Localization::Key("link_get_code"), [popup] { popup->OnGetCode(); });
  // One button height and one gap lower: 174 - 96 - 16 = 62 above the window's bottom. The choice
  // height counts twice here, so a taller button uses up that room quickly.
  reward_popup_builders::BuildWideButton(*window, layout.choiceSize, bottom - layout.choiceSize.y - layout.choiceSpacing,
                                         ButtonStyleType::RectangleLarge_Green, Localization::Key("link_use_code"),
                                         [popup] { popup->OnUseCode(); });
  return popup;
}

Popup* BuildGetCode(RectTransform& parent, const std::shared_ptr<const PopupStyle>& shared) {
  const LinkLayout layout = LinkLayout::Load();
  RectTransform* window = nullptr;
  auto* popup = Window<LinkGetCodePopup>("LinkGetCodePopup", parent, shared, layout, window);
  LinkGetCodePopup::Parts parts;
  parts.bodyText = Line("Body", window, layout, layout.bodyTop, layout.bodyHeight);
  // Same centre rule as Line: 250 + 90 / 2 puts the box at y -295, ending 340 below the top, 10
  // above the timer line at 350.
  RectTransform* code = Placed("Code", window, {0.5f, 1}, layout.codeSize, {0, -layout.codeTop - layout.codeSize.y / 2});
  Picture(code, "ui/panels/white");
  parts.codeLabel = popup_layout::StyledText(Stretched("Text", code, {10, 10, 6, 6}), TextStyleType::Default_Black,
                                             FontSize::Size50, engine::TextAnchor::MiddleCenter, true, FontSize::Size30);
  parts.timerLabel = Line("Timer", window, layout, layout.timerTop, 60);
  popup->SetParts(parts);
  return popup;
}

Popup* BuildUseCode(RectTransform& parent, const std::shared_ptr<const PopupStyle>& shared) {
  const LinkLayout layout = LinkLayout::Load();
  RectTransform* window = nullptr;
  auto* popup = Window<LinkUseCodePopup>("LinkUseCodePopup", parent, shared, layout, window);
  Line("Body", window, layout, layout.bodyTop, layout.bodyHeight)->SetLocalizedString(Localization::Key("link_use_code_body"));
  // The field's centre is at y -302 by default (260 + 84 / 2), so it ends at 344; the button, 100
  // high and 36 from the bottom, starts at 384.
  RectTransform* field = Placed("Code", window, {0.5f, 1}, layout.fieldSize, {0, -layout.fieldTop - layout.fieldSize.y / 2});
  Picture(field, "ui/panels/white");
  auto* input = field->gameObject()->AddComponent<engine::InputField>();
  LumoText* typed = popup_layout::StyledText(Stretched("Text", field, {24, 24, 10, 10}), TextStyleType::Default_Black,
                                             FontSize::Size30, engine::TextAnchor::MiddleCenter, true, FontSize::Size20);
  // Typed text and placeholder lie over the field, so they let taps through to the field beneath.
  typed->SetRaycastTarget(false);
  LumoText* hint = popup_layout::StyledText(Stretched("Placeholder", field, {24, 24, 10, 10}), TextStyleType::Default_Blue,
                                            FontSize::Size30, engine::TextAnchor::MiddleCenter, true, FontSize::Size20);
  hint->SetLocalizedString(Localization::Key("link_code_placeholder"));
  hint->SetRaycastTarget(false);
  input->SetTextComponent(typed);
  input->SetPlaceholder(hint);
  input->SetCharacterLimit(32);
  LumoButton* confirm = reward_popup_builders::BuildWideButton(*window, layout.buttonSize, layout.buttonBottom,
                                                               ButtonStyleType::RectangleLarge_Green, Localization::Key("ok"),
                                                               [popup] { popup->OnConfirmClicked(); });
  // Positional: inputField, then confirmButton. Initialize subscribes to the field, so this has to
  // be done before it runs.
  popup->SetParts({input, confirm});
  return popup;
}

Popup* BuildConfirm(RectTransform& parent, const std::shared_ptr<const PopupStyle>& shared) {
  const LinkLayout layout = LinkLayout::Load();
  RectTransform* window = nullptr;
  auto* popup = Window<LinkConfirmPopup>("LinkConfirmPopup", parent, shared, layout, window);
  Line("Body", window, layout, layout.bodyTop, 100)->SetLocalizedString(Localization::Key("link_confirm_body"));
  LinkConfirmPopup::Parts parts;
  // Rows are spaced from bodyTop by fixed steps: with 90 the name starts at 200 and the level at
  // 310, ending at 366, above the buttons that start at 384.
  parts.displayNameLabel = Line("Name", window, layout, layout.bodyTop + 110, 60, FontSize::Size36);
  Line("Level Caption", window, layout, layout.bodyTop + 180, 44, FontSize::Size24)
      ->SetLocalizedString(Localization::Key("link_level"));
  parts.levelLabel = Line("Level", window, layout, layout.bodyTop + 220, 56, FontSize::Size36);
  // Narrowed for two buttons side by side: 300 * 0.8 = 240.
  const Vector2 half{layout.buttonSize.x * 0.8f, layout.buttonSize.y};
  LumoButton* cancel = reward_popup_builders::BuildWideButton(*window, half, layout.buttonBottom, ButtonStyleType::RectangleLarge_Red,
                                                              Localization::Key("cancel"), [popup] { popup->OnCancel(); });
  LumoButton* ok = reward_popup_builders::BuildWideButton(*window, half, layout.buttonBottom, ButtonStyleType::RectangleLarge_Green,
                                                          Localization::Key("link_confirm"), [popup] { popup->OnConfirm(); });
  // Half a button plus 16 gives 120 + 16 = 136, which leaves a gap of 32 between the two.
  const float offset = half.x / 2 + 16;
  // Both buttons were built with the same size and bottom, so they are moved apart sideways; y is
  // read back to keep their height above the bottom edge.
  for (auto [button, x] : {std::pair{cancel, -offset}, std::pair{ok, offset}}) {
    auto* rect = button->gameObject()->GetComponent<RectTransform>();
    rect->SetAnchoredPosition({x, rect->anchoredPosition().y});
  }
  popup->SetParts(parts);
  return popup;
}

}  // namespace

// The keys have to equal the PopupTypeName of the requests. Each lambda copies the shared_ptr, so
// the style lives at least as long as any template.
std::vector<PopupManagerView::PopupTemplate> LinkDevicePopupTemplates(const std::shared_ptr<const PopupStyle>& style) {
  return {{std::string(LinkDevicePopupRequest::PopupTypeName), [style](RectTransform& p) { return BuildChoice(p, style); }},
          {std::string(LinkGetCodePopupRequest::PopupTypeName), [style](RectTransform& p) { return BuildGetCode(p, style); }},
          {std::string(LinkUseCodePopupRequest::PopupTypeName), [style](RectTransform& p) { return BuildUseCode(p, style); }},
          {std::string(LinkConfirmPopupRequest::PopupTypeName), [style](RectTransform& p) { return BuildConfirm(p, style); }}};
}

}  // namespace isle::popup_builders
