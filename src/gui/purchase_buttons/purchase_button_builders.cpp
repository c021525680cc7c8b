/*
 * Turns the JSON look into button hierarchies. Load reads the asset text and hands it to Parse,
 * which starts from the default member values and lets the Read helpers overwrite one field at a
 * time, so a bad entry does not spoil the others. The two Build functions create the button on the
 * given rectangle, add child rectangles and texts sized by the look, attach the view component,
 * hand it its parts through Configure and bind the click to it. The views come out without a
 * product, so their Initialize has to run before a press can buy anything.
 */
#include "src/gui/purchase_buttons/purchase_button_builders.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/vertical_layout_group.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/buttons/lumo_button_builder.h"
#include "src/gui/purchase_buttons/purchase_buttons.h"
#include "src/gui/text/lumo_text.h"
#include "src/gui/text/lumo_text_builder.h"

namespace isle {

namespace {

using nlohmann::json;

void Bad(std::string_view key) {
  engine::Log::ErrorFormat("{0}: bad value of '{1}', the built-in one stays", PurchaseButtonLook::AssetPath, key);
}

// Matches the exact, case-sensitive name against EnumNames<E>::kValues, so an enum read here needs
// such a table. An absent key returns silently, while a number or an unknown name falls through to
// Bad; either way the field keeps its earlier value. The other readers follow the same pattern.
template <class E>
void ReadEnum(const json& root, const char* key, E& into) {
  const auto found = root.find(key);
  if (found == root.end()) return;
  if (found->is_string()) {
    for (const auto& entry : EnumNames<E>::kValues) {
      if (entry.name == found->get_ref<const std::string&>()) {
        into = entry.value;
        return;
      }
    }
  }
  Bad(key);
}

// The accepted range runs from min up to, but not including, 10000, and is tested as a double
// before narrowing to float. With min 0, a height of 0 passes, while -1 and 10000 are logged and
// dropped.
void ReadFloat(const json& root, const char* key, float& into, float min) {
  const auto found = root.find(key);
  if (found == root.end()) return;
  if (found->is_number() && found->get<double>() >= min && found->get<double>() < 10000) {
    into = found->get<float>();
    return;
  }
  Bad(key);
}

// Wants an array of exactly two numbers, such as [24, 12], for x and y. The size test must come
// before the indexing, since reading past the end of a const json array is undefined. The numbers
// have no range limit, so negative offsets pass.
void ReadVector(const json& root, const char* key, engine::Vector2& into) {
  const auto found = root.find(key);
  if (found == root.end()) return;
  if (found->is_array() && found->size() == 2 && (*found)[0].is_number() && (*found)[1].is_number()) {
    into = {(*found)[0].get<float>(), (*found)[1].get<float>()};
    return;
  }
  Bad(key);
}

// An empty string counts as a bad value, so a picture path cannot be blanked from the file.
void ReadString(const json& root, const char* key, std::string& into) {
  const auto found = root.find(key);
  if (found == root.end()) return;
  if (found->is_string() && !found->get_ref<const std::string&>().empty()) {
    into = found->get<std::string>();
    return;
  }
  Bad(key);
}

// The anchors follow the parent's corners and the offsets pull each side in by the padding: {24,
// 12} in a 200 by 100 parent leaves 152 by 76. The child keeps following the parent when that is
// resized.
engine::RectTransform* Stretch(const char* name, engine::RectTransform& parent, engine::Vector2 padding) {
  engine::RectTransform* rect = engine::RectTransform::Create(name, &parent);
  rect->SetAnchors({0, 0}, {1, 1});
  rect->SetOffsetMin({padding.x, padding.y});
  rect->SetOffsetMax({-padding.x, -padding.y});
  return rect;
}

// Serves the badge's text as well as the prices; bold is fixed here and cannot be set from the
// look.
LumoText* Price(engine::RectTransform& rect, TextStyleType style, FontSize size, FontSize minSize) {
  LumoTextLook look;
  look.style = style;
  look.fontSize = size;
  look.minFontSize = minSize;
  look.bold = true;
  return BuildLumoText(rect, look);
}

LumoButton* Button(engine::RectTransform& rect, const PurchaseButtonLook& look) {
  LumoButtonLook buttonLook;
  buttonLook.style = look.style;
  buttonLook.fontSize = look.priceFontSize;
  buttonLook.minFontSize = look.minFontSize;
  buttonLook.textPadding = look.textPadding;
  return BuildLumoButton(rect, buttonLook, std::nullopt);
}

}  // namespace

PurchaseButtonLook PurchaseButtonLook::Load() {
  const std::optional<std::string> text = engine::Resources::LoadText(AssetPath);
  if (!text) {
    engine::Log::ErrorFormat("{0} is missing: the built-in look of the purchase buttons applies", AssetPath);
    return {};
  }
  return Parse(*text);
}

PurchaseButtonLook PurchaseButtonLook::Parse(std::string_view text) {
  PurchaseButtonLook look;
  // With exceptions turned off, malformed text yields a discarded value, which is not an object.
  // Broken JSON and a valid but wrong top level, such as an array, therefore end in the same
  // branch.
  const json root = json::parse(text, nullptr, false);
  if (!root.is_object()) {
    engine::Log::ErrorFormat("{0} is not a JSON object: the built-in look of the purchase buttons applies", AssetPath);
    return look;
  }
  ReadEnum(root, "style", look.style);
  ReadEnum(root, "priceTextStyle", look.priceTextStyle);
  ReadEnum(root, "priceFontSize", look.priceFontSize);
  ReadEnum(root, "minFontSize", look.minFontSize);
  ReadVector(root, "textPadding", look.textPadding);
  ReadFloat(root, "oldPriceHeight", look.oldPriceHeight, 0);
  ReadEnum(root, "oldPriceTextStyle", look.oldPriceTextStyle);
  ReadEnum(root, "oldPriceFontSize", look.oldPriceFontSize);
  ReadString(root, "strikePicture", look.strikePicture);
  ReadFloat(root, "strikeThickness", look.strikeThickness, 0);
  ReadString(root, "badgePicture", look.badgePicture);
  ReadVector(root, "badgeSize", look.badgeSize);
  ReadVector(root, "badgeOffset", look.badgeOffset);
  ReadEnum(root, "badgeTextStyle", look.badgeTextStyle);
  ReadEnum(root, "badgeFontSize", look.badgeFontSize);
  return look;
}

IAPButton* BuildIAPButton(engine::RectTransform& rect, const PurchaseButtonLook& look) {
  LumoButton* button = Button(rect, look);
  LumoText* price = Price(*Stretch("Price", rect, look.textPadding), look.priceTextStyle, look.priceFontSize,
                          look.minFontSize);
  button->SetTexts({price});
  auto* view = rect.gameObject()->AddComponent<IAPButton>();
  view->Configure(price);
  // The handler holds a bare pointer to the view, which is attached to the same rectangle the
  // button was built on.
  button->onClick.Add([view] { view->OnClicked(); });
  return view;
}

IAPSaleButton* BuildIAPSaleButton(engine::RectTransform& rect, const PurchaseButtonLook& look) {
  LumoButton* button = Button(rect, look);

  // The old price over the new one, crossed out by a line as wide as its text; while it is hidden
  // the layout centres the price alone.
  engine::RectTransform* content = Stretch("Content", rect, look.textPadding);
  auto* layout = content->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
  layout->SetChildAlignment(engine::TextAnchor::MiddleCenter);
  layout->SetChildControlWidth(true);
  layout->SetChildControlHeight(true);
  layout->SetChildForceExpandWidth(true);
  // Spare height is not shared out among the rows, so each keeps the preferred height set by its
  // LayoutElement and the group stays centred.
  layout->SetChildForceExpandHeight(false);
  // What remains after the padding and the old price's row: a height of 120 with the built-in look
  // gives 120 - 24 - 30 = 66. A rectangle too low for both gets 0 rather than a negative height.
  // The height comes from sizeDelta, so it must be set before this call.
  const float priceHeight = std::max(0.0f, rect.sizeDelta().y - 2 * look.textPadding.y - look.oldPriceHeight);

  engine::RectTransform* oldRoot = engine::RectTransform::Create("OldPrice", content);
  oldRoot->gameObject()->AddComponent<engine::LayoutElement>()->SetPreferredHeight(look.oldPriceHeight);
  // Centred in what the badge over the corner leaves of the row, so a long price is not hidden under it.
  const float badgeReach = std::max(0.0f, look.badgeOffset.x + look.badgeSize.x / 2 - look.textPadding.x);
  // With the built-in look the badge extends 6 + 104 / 2 = 58 in from the button's right edge; 24
  // of that is padding already, so the area gives up the other 34.
  engine::RectTransform* oldArea = engine::RectTransform::Create("Area", oldRoot);
  oldArea->SetAnchors({0, 0}, {1, 1});
  oldArea->SetOffsetMin({0, 0});
  oldArea->SetOffsetMax({-badgeReach, 0});
  engine::RectTransform* oldTextRect = engine::RectTransform::Create("Text", oldArea);
  // Both horizontal anchors sit in the middle, so the fitter below can set the width from the text
  // and the row grows evenly to both sides.
  oldTextRect->SetAnchors({0.5f, 0}, {0.5f, 1});
  oldTextRect->SetSizeDelta({0, 0});
  LumoText* oldPrice = Price(*oldTextRect, look.oldPriceTextStyle, look.oldPriceFontSize, FontSize::None);
  auto* fitter = oldTextRect->gameObject()->AddComponent<engine::ContentSizeFitter>();
  fitter->SetHorizontalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
  engine::RectTransform* strike = engine::RectTransform::Create("Strike", oldTextRect);
  strike->SetAnchors({0, 0.5f}, {1, 0.5f});
  // The horizontal anchors span the text, so 8 is added to its fitted width; the vertical ones
  // coincide, so the second number is the line's actual height.
  strike->SetSizeDelta({8, look.strikeThickness});
  auto* line = strike->gameObject()->AddComponent<engine::Image>();
  line->SetSprite(engine::SpriteLibrary::Load(look.strikePicture));
  line->SetType(engine::Image::Type::Sliced);
  line->SetRaycastTarget(false);

  engine::RectTransform* priceRect = engine::RectTransform::Create("Price", content);
  priceRect->gameObject()->AddComponent<engine::LayoutElement>()->SetPreferredHeight(priceHeight);
  LumoText* price = Price(*priceRect, look.priceTextStyle, look.priceFontSize, look.minFontSize);
  button->SetTexts({price, oldPrice});

  // The badge sits over the button's upper-right corner.
  engine::RectTransform* badgeRect = engine::RectTransform::Create("SaleBadge", &rect);
  badgeRect->SetAnchors({1, 1}, {1, 1});
  badgeRect->SetPivot({0.5f, 0.5f});
  badgeRect->SetAnchoredPosition({-look.badgeOffset.x, -look.badgeOffset.y});
  badgeRect->SetSizeDelta(look.badgeSize);
  auto* badgeImage = badgeRect->gameObject()->AddComponent<engine::Image>();
  badgeImage->SetSprite(engine::SpriteLibrary::Load(look.badgePicture));
  badgeImage->SetType(engine::Image::Type::Sliced);
  badgeImage->SetRaycastTarget(false);
  LumoText* badgeText = Price(*Stretch("Text", *badgeRect, {8, 4}), look.badgeTextStyle, look.badgeFontSize,
                              FontSize::Size18);
  auto* badge = badgeRect->gameObject()->AddComponent<TextBadge>();
  // This badge has no tweeners, which TextBadge allows: it then just appears and disappears.
  badge->Configure(badgeRect->gameObject(), badgeText, nullptr, nullptr);
  // Badge and old price start hidden; IAPSaleButton::Initialize decides whether a sale brings them
  // out.
  badgeRect->gameObject()->SetActive(false);
  oldRoot->gameObject()->SetActive(false);

  auto* view = rect.gameObject()->AddComponent<IAPSaleButton>();
  view->Configure(price, oldRoot->gameObject(), oldPrice, badge);
  button->onClick.Add([view] { view->OnClicked(); });
  return view;
}

}  // namespace isle
