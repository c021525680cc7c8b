/*
 * Builds the confirm bar's objects in code, with sizes taken from a JSON file over built-in
 * defaults. The template pairs the request's type name with a function that runs BuildBar under a
 * given parent. BuildBar reads the layout, places the buttons from the right edge inwards, and
 * gives the texts a width worked out from where the buttons ended. The widgets the popup needs
 * later are gathered in SceneObjects and handed over at the end, and from then on
 * BuildConfirmPopup decides what is shown.
 */
#include "src/popups/build_confirm_popup/build_confirm_popup_builder.h"

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/buttons/lumo_button_builder.h"
#include "src/gui/currency_views/currency_views.h"
#include "src/gui/text/lumo_text.h"
#include "src/gui/text/lumo_text_builder.h"
#include "src/popups/build_confirm_popup/build_confirm_popup.h"
#include "src/popups/build_confirm_popup/build_confirm_popup_request.h"
#include "src/popups/popup_views/popup_layout.h"
#include "src/popups/popup_views/popup_style.h"
#include "src/services/localization/localization.h"

namespace isle::popup_builders {

namespace {

using engine::RectTransform;
using engine::Vector2;
using popup_layout::Picture;
using popup_layout::Placed;

constexpr const char* kLayoutPath = "ui/build_confirm_popup.json";

// These values stand in for a missing file as a whole, and for single keys the file leaves out.
// The worked numbers in BuildBar use them.
struct BarLayout {
  Vector2 barSize{860, 150};
  float barBottom = 16;
  std::string barPicture = "ui/panels/cream";
  float buttonWidth = 104;
  float buttonHeight = 92;
  float buttonSpacing = 10;
  float padding = 22;
};

// Takes only an array of exactly two numbers. [860] or ["860", 150] gives the fallback for both
// parts, never a mix of the two.
Vector2 ReadVector(const nlohmann::json& json, const char* key, Vector2 fallback) {
  const auto it = json.find(key);
  if (it == json.end() || !it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number()) {
    return fallback;
  }
  return {(*it)[0].get<float>(), (*it)[1].get<float>()};
}

BarLayout LoadLayout() {
  BarLayout layout;
  const std::optional<std::string> text = engine::Resources::LoadText(kLayoutPath);
  // A missing file is accepted silently; only a file that is there but unusable is logged.
  if (!text) return layout;
  // The last argument turns exceptions off, so broken text gives a discarded value. That is no
  // object, and neither is a valid file holding just a list, so the one check below catches both.
  const nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
  if (!json.is_object()) {
    engine::Log::ErrorFormat("The build confirm bar's layout '{0}' could not be read.", kLayoutPath);
    return layout;
  }
  layout.barSize = ReadVector(json, "barSize", layout.barSize);
  layout.barBottom = json.value("barBottom", layout.barBottom);
  layout.barPicture = json.value("barPicture", layout.barPicture);
  layout.buttonWidth = json.value("buttonWidth", layout.buttonWidth);
  layout.buttonHeight = json.value("buttonHeight", layout.buttonHeight);
  layout.buttonSpacing = json.value("buttonSpacing", layout.buttonSpacing);
  layout.padding = json.value("padding", layout.padding);
  return layout;
}

LumoText* Text(RectTransform* rect, TextStyleType style, FontSize size, engine::TextAnchor alignment, bool bold) {
  return popup_layout::StyledText(rect, style, size, alignment, bold, FontSize::Size18);
}

// A square button with an icon, or with a short label when there is no icon.
LumoButton* Button(RectTransform* rect, ButtonStyleType style, const char* icon, const char* labelKey) {
  LumoButtonLook look;
  look.style = style;
  // The look the flip and warehouse buttons take on when the popup disables them.
  look.uninteractableStyle = ButtonStyleType::RectangleLarge_Gray;
  look.fontSize = FontSize::Size24;
  look.minFontSize = FontSize::Size18;
  look.textPadding = {10, 12};
  const std::optional<LocalizedString> label =
      labelKey != nullptr ? std::optional<LocalizedString>(Localization::Key(labelKey)) : std::nullopt;
  LumoButton* button = BuildLumoButton(*rect, look, label);
  if (icon != nullptr) {
    RectTransform* iconRect = Placed("Icon", rect, {0.5f, 0.5f}, {56, 56}, {0, 4});
    // The icon covers part of the button, so it is kept from catching taps itself.
    Picture(iconRect, icon)->SetRaycastTarget(false);
  }
  return button;
}

Popup* BuildBar(RectTransform& parent) {
  const BarLayout layout = LoadLayout();
  RectTransform* root = popup_layout::Stretched("BuildConfirmPopup", &parent);
  root->gameObject()->AddComponent<engine::CanvasGroup>();
  auto* popup = root->gameObject()->AddComponent<BuildConfirmPopup>();
  BuildConfirmPopup::SceneObjects objects;

  // Placed takes the centre, anchored here to the bottom middle of the screen: 16 + 150 / 2 = 91
  // puts the bar's lower edge 16 above the bottom.
  RectTransform* bar = Placed("Bar", root, {0.5f, 0}, layout.barSize, {0, layout.barBottom + layout.barSize.y / 2});
  Picture(bar, layout.barPicture);

  // The buttons, from the right edge: confirm, cancel, warehouse, flip.
  const float step = layout.buttonWidth + layout.buttonSpacing;
  // The distance from the bar's right edge to the centre of the next button. It starts at 22 + 52
  // = 74 and grows by 114 with each call of place, giving 74, 188, 302 and 416, so the order of
  // the calls below is the order on screen.
  float right = layout.padding + layout.buttonWidth / 2;
  auto place = [&](const char* name) {
    RectTransform* rect = Placed(name, bar, {1, 0.5f}, {layout.buttonWidth, layout.buttonHeight}, {-right, 0});
    right += step;
    return rect;
  };
  objects.confirmButton = Button(place("Confirm Button"), ButtonStyleType::RectangleLarge_Green, "icons/check", nullptr);
  objects.cancelButton = Button(place("Cancel Button"), ButtonStyleType::RectangleLarge_Red, "icons/close", nullptr);
  RectTransform* warehouse = place("Warehouse Button");
  // The root is the button's own object. Hiding it for a new building leaves its slot empty, and
  // the flip button does not move up.
  objects.warehouseButtonRoot = warehouse->gameObject();
  objects.warehouseButton = Button(warehouse, ButtonStyleType::RectangleLarge_Sky, nullptr, "build_confirm_warehouse");
  objects.flipButton = Button(place("Flip Button"), ButtonStyleType::RectangleLarge_Blue, nullptr, "build_confirm_flip");

  // The texts fill what the buttons leave free on the left.
  const float textWidth = layout.barSize.x - right - layout.padding + layout.buttonSpacing;
  const float left = layout.padding + textWidth / 2;
  // The name gives up 70 on its right for the counter: it spans 22 to 270, and the counter 270 to
  // 340. Moving by half of the 70 keeps the name's left edge in place.
  RectTransform* name = Placed("Name", bar, {0, 1}, {textWidth - 70, 50}, {left - 35, -42});
  objects.buildingNameText = Text(name, TextStyleType::Default_Black, FontSize::Size30, engine::TextAnchor::MiddleLeft, true);
  RectTransform* count = Placed("Build Count", bar, {0, 1}, {70, 50}, {layout.padding + textWidth - 35, -42});
  objects.buildCountRoot = count->gameObject();
  objects.buildCountText = Text(count, TextStyleType::Default_BlueDark, FontSize::Size30, engine::TextAnchor::MiddleRight, true);

  RectTransform* info = Placed("Info", bar, {0, 0}, {textWidth, 56}, {left, 44});
  objects.infoRoot = info->gameObject();
  const float half = textWidth / 2;
  // Takes the left half of the row, 159 wide, in the very place where Instant goes. The popup
  // shows only one of the two at a time.
  RectTransform* timed = Placed("Timed", info, {0, 0.5f}, {half, 56}, {half / 2, 0});
  objects.timedRoot = timed->gameObject();
  Picture(Placed("Timer", timed, {0, 0.5f}, {44, 44}, {22, 0}), "icons/timer")->SetRaycastTarget(false);
  // The timer picture fills 0 to 44, so the text starts at 54 and takes the remaining 105 up to
  // the end of the half.
  objects.durationText = Text(Placed("Duration", timed, {0, 0.5f}, {half - 54, 50}, {54 + (half - 54) / 2, 0}),
                              TextStyleType::Default_BlueDark, FontSize::Size30, engine::TextAnchor::MiddleLeft, false);
  RectTransform* instant = Placed("Instant", info, {0, 0.5f}, {half, 56}, {half / 2, 0});
  objects.instantRoot = instant->gameObject();
  // Set once here; the popup only shows or hides this text.
  Text(instant, TextStyleType::Default_BlueDark, FontSize::Size30, engine::TextAnchor::MiddleLeft, false)
      ->SetLocalizedString(Localization::Key("build_confirm_instant"));

  RectTransform* price = Placed("Price", info, {1, 0.5f}, {half, 56}, {-half / 2, 0});
  objects.priceRoot = price->gameObject();
  auto* icon = price->gameObject()->AddComponent<CurrencyIconView>();
  icon->Configure(Picture(Placed("Icon", price, {0, 0.5f}, {48, 48}, {24, 0}), "currencies/Cash_default"),
                  CurrencyViewSettings::SpriteType::Default);
  icon->Icon()->SetRaycastTarget(false);
  // The same scheme as the duration: the icon fills 0 to 48, and the amount starts at 58 and takes
  // the 101 left in its half.
  RectTransform* amountRect = Placed("Amount", price, {0, 0.5f}, {half - 58, 50}, {58 + (half - 58) / 2, 0});
  auto* amount = price->gameObject()->AddComponent<CurrencyAmountView>();
  amount->Configure(Text(amountRect, TextStyleType::Default_Black, FontSize::Size30, engine::TextAnchor::MiddleLeft, true),
                    NumberFormatting::None, CurrencyAmountView::ZeroHandling::Free);
  auto* currencyView = price->gameObject()->AddComponent<CurrencyView>();
  // The popup knows only this view, so the icon and the amount must be registered with it for a
  // price to reach them.
  currencyView->SetCurrencyComponents({icon, amount});
  objects.priceCurrencyView = currencyView;

  // Has to happen before the popup's Initialize, which adds the click handlers to the buttons it
  // finds in these objects.
  popup->SetSceneObjects(objects);
  return popup;
}

}  // namespace

// The name is the request's own constant, so template and request cannot drift apart. The style is
// not used, as the bar takes its look from the layout file and the styles named above.
PopupManagerView::PopupTemplate BuildConfirmPopupTemplate(std::shared_ptr<const PopupStyle> /*style*/) {
  return {std::string(BuildConfirmPopupRequest::PopupTypeName), [](RectTransform& parent) { return BuildBar(parent); }};
}

}  // namespace isle::popup_builders
