/*
 * Builds the object tree of one property line in code and hands its pieces to the view. Build
 * creates the strip, places icon, warning mark, name, amount, two pill columns and the experience
 * badge by arithmetic on the given size, collects them in Parts and attaches the view last.
 * FromLeft, Picture and Text are the shared steps for placing a rectangle, drawing a sprite and
 * adding a label. The sprites and styles chosen for the icon and the amount are only starting
 * values, since the view sets both again when it receives a line.
 */
#include "src/builder/building_property_lines/building_property_line_view_builder.h"

#include "engine/core/game_object.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"
#include "src/builder/building_property_lines/building_property_line_view.h"
#include "src/gui/layout/culture_mirrored_rect.h"
#include "src/gui/text/lumo_text.h"
#include "src/gui/text/lumo_text_builder.h"

namespace isle {

namespace {

using engine::RectTransform;
using engine::Vector2;

// A rectangle from the line's left edge, centred on its height; from the right edge while the
// language is read right to left, so that icon, name and amount read in the language's order.
RectTransform* FromLeft(const char* name, engine::Transform* parent, float x, Vector2 size, float y = 0) {
  // Anchor and pivot both sit at the left middle, so x is the distance between left edges and y
  // the offset of the centre from the line's middle, positive upwards.
  RectTransform* rect = RectTransform::Create(name, parent);
  rect->SetAnchors({0, 0.5f}, {0, 0.5f});
  rect->SetPivot({0, 0.5f});
  rect->SetSizeDelta(size);
  // Placed before it follows the language: it mirrors what it finds.
  rect->SetAnchoredPosition({x, y});
  rect->gameObject()->AddComponent<CultureMirroredRect>();
  return rect;
}

engine::Image* Picture(RectTransform* rect, const char* key) {
  auto* image = rect->gameObject()->AddComponent<engine::Image>();
  image->SetSprite(engine::SpriteLibrary::Load(key));
  // Sprites with a border are sliced so that their corners keep their shape when the panel is
  // stretched.
  if (image->sprite().hasBorder()) image->SetType(engine::Image::Type::Sliced);
  // The pictures are decoration and must not catch taps meant for what lies around them.
  image->SetRaycastTarget(false);
  return image;
}

LumoText* Text(RectTransform* rect, TextStyleType style, FontSize size, engine::TextAnchor alignment, bool bold) {
  LumoTextLook look;
  look.style = style;
  look.fontSize = size;
  look.minFontSize = FontSize::Size18;
  look.alignment = alignment;
  look.bold = bold;
  return BuildLumoText(*rect, look);
}

BuildingPropertyLineView* Build(engine::Transform* parent, Vector2 size) {
  RectTransform* root = RectTransform::Create("Building Property Line", parent);
  root->SetSizeDelta(size);
  // The preferred size repeats the size delta for a parent layout group, which works from the
  // layout element.
  auto* element = root->gameObject()->AddComponent<engine::LayoutElement>();
  element->SetPreferredWidth(size.x);
  element->SetPreferredHeight(size.y);
  Picture(root, "ui/panels/cream");
  auto* group = root->gameObject()->AddComponent<engine::CanvasGroup>();

  // With a size of 400 by 50 the icon spans x 10 to 50, the name 60 to 156, the amount 162 to 262,
  // the upgrade column 268 to 332 and the boost column 334 to 394. Changing one width or gap
  // shifts its neighbours, so check the sums together.
  const float h = size.y;
  const float iconSize = h - 10;
  BuildingPropertyLineView::Parts parts;
  parts.canvasGroup = group;
  RectTransform* icon = FromLeft("Icon", root->transform(), 10, {iconSize, iconSize});
  parts.icon = Picture(icon, "properties/People");
  parts.icon->SetPreserveAspect(true);
  // Overlaps the icon's lower right corner: at height 50 it spans x 32 to 58 with its centre 9
  // below the middle, ending just before the name.
  RectTransform* warning = FromLeft("Warning", root->transform(), 10 + iconSize - 18, {26, 26}, -h / 2 + 16);
  Picture(warning, "icons/warning")->SetPreserveAspect(true);
  parts.warningIconRoot = warning->gameObject();

  // Columns from the right: boost, upgrade, then the amount.
  const float column = size.x * 0.16f;
  const float amountWidth = size.x * 0.25f;
  const float nameX = 20 + iconSize;
  // The amount is placed from the right, and the name takes whatever width remains between the
  // icon and it, less a gap of 6.
  const float amountX = size.x - 2 * column - amountWidth - 10;
  parts.name = Text(FromLeft("Name", root->transform(), nameX, {amountX - nameX - 6, h - 8}), TextStyleType::Default_BlueDark,
                    FontSize::Size24, engine::TextAnchor::MiddleLeft, false);
  parts.amount = Text(FromLeft("Amount", root->transform(), amountX, {amountWidth, h - 8}), TextStyleType::Default_BlueDark,
                      FontSize::Size30, engine::TextAnchor::MiddleRight, true);

  // Each column holds a pill (picture, mark and text) that shows only with a text.
  const auto pill = [&](const char* name, float x, float width, const char* mark, TextStyleType style,
                        engine::GameObject** columnOut, engine::GameObject** pillOut) {
    // The column is the outer object and the pill its child, so the view can switch a whole column
    // or just one line's pill.
    RectTransform* columnRect = FromLeft(name, root->transform(), x, {width, h - 12});
    RectTransform* pillRect = RectTransform::Create("Pill", columnRect);
    // Full-stretch anchors with a zero size delta make the pill fill its column.
    pillRect->SetAnchors({0, 0}, {1, 1});
    pillRect->SetSizeDelta({0, 0});
    Picture(pillRect, "ui/panels/white");
    Picture(FromLeft("Mark", pillRect->transform(), 4, {22, 22}), mark)->SetPreserveAspect(true);
    // Starts where the mark ends, at 4 + 22 = 26, and leaves 4 free at the right edge.
    LumoText* text = Text(FromLeft("Text", pillRect->transform(), 26, {width - 30, h - 16}), style, FontSize::Size24,
                          engine::TextAnchor::MiddleCenter, true);
    *columnOut = columnRect->gameObject();
    *pillOut = pillRect->gameObject();
    return text;
  };
  parts.upgradeAmount = pill("Upgrade", size.x - 2 * column - 4, column, "grid_tile_icons/UpgradeArrowIcon",
                             TextStyleType::Default_Green, &parts.upgradeAmountRoot, &parts.upgradeAmountPill);
  parts.boostAmount = pill("Boost", size.x - column - 2, column - 4, "properties/BoostedPercentage",
                           TextStyleType::Default_Purple, &parts.boostAmountRoot, &parts.boostAmountPill);

  // Hangs in the upper left corner: at height 50 its centre is 11 above the middle, so its top
  // edge stays 2 below the strip's.
  RectTransform* badge = FromLeft("Extra XP", root->transform(), 2, {40, 24}, h / 2 - 14);
  Picture(badge, "ui/badges/text");
  parts.extraXpText = Text(RectTransform::Create("Text", badge->transform()), TextStyleType::Default_White, FontSize::Size18,
                           engine::TextAnchor::MiddleCenter, true);
  // The label has no position of its own; it fills the badge and is centred by its alignment.
  parts.extraXpText->rectTransform()->SetAnchors({0, 0}, {1, 1});
  parts.extraXpText->rectTransform()->SetSizeDelta({0, 0});
  parts.extraXpIcon = badge->gameObject();

  auto* view = root->gameObject()->AddComponent<BuildingPropertyLineView>();
  view->SetParts(parts);
  return view;
}

}  // namespace

ObjectTemplate<BuildingPropertyLineView> BuildingPropertyLineViewTemplate(Vector2 size) {
  // size is captured by value because the template may call the function after this one has
  // returned.
  return ObjectTemplate<BuildingPropertyLineView>("BuildingPropertyLineView",
                                                  [size](engine::Transform* parent) { return Build(parent, size); });
}

}  // namespace isle
