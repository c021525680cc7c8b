/*
 * Builds the scene objects of the event building popup and offers them as a template under the
 * request's type name. The picture and the action row stand on the left; the figures, the warning
 * or exchanges, and the purchase block share a column on the right. Positions are worked out from
 * the loaded style, and button presses are wired to the popup's click methods. The finished parts
 * are handed to the popup in one step at the end.
 */
#include "src/popups/event_island_building_popup/event_island_building_popup_builder.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/vertical_layout_group.h"
#include "engine/ui/rect_transform.h"
#include "src/builder/building_property_lines/building_property_line_view.h"
#include "src/builder/building_property_lines/building_property_line_view_builder.h"
#include "src/eventislands/island/event_island_building.h"
#include "src/gui/layout/culture_mirrored_rect.h"
#include "src/popups/building_popup/building_popup_conversion_builder.h"
#include "src/popups/building_popup/building_popup_parts.h"
#include "src/popups/building_popup/building_popup_style.h"
#include "src/popups/event_island_building_popup/event_island_building_popup.h"
#include "src/popups/popup_views/popup_layout.h"
#include "src/popups/popup_views/popup_style.h"

namespace isle::popup_builders {

namespace {

using engine::RectTransform;
using namespace building_popup_parts;

Popup* BuildEventIslandBuildingPopup(RectTransform& parent, const std::shared_ptr<const PopupStyle>& style) {
  const BuildingPopupStyle look = BuildingPopupStyle::Load();
  RectTransform* root = popup_layout::Stretched("EventIslandBuildingPopup", &parent);
  auto* popup = root->gameObject()->AddComponent<EventIslandBuildingPopup>();
  popup->SetStyle(look);
  RectTransform* window = nullptr;
  EventIslandBuildingPopup::Parts parts;
  // Besides its return value, BuildWindow fills in the window's rect, in which all later blocks
  // are placed, so it has to come first.
  parts.popupWindow = BuildWindow(*root, *popup, style, look.windowSize, &window);
  const engine::Vector2 size = look.windowSize;
  const float top = 104;
  const float left = 40;

  RectTransform* imageBox = BuildPicturePanel(window, left, top, look.imageSize);
  parts.buildingImage = BuildPictureBuilding(imageBox, look.imageSize.x - 48);

  parts.buttonsContent = BuildActionButtons(
      window, left, top + look.imageSize.y + 18, look.imageSize.x, [popup] { popup->OnMoveClicked(); },
      [popup] { popup->OnWarehouseClicked(); }, [popup] { popup->OnDemolishClicked(); });

  // The column takes the width left beside the picture: with a window 1000 wide and a picture 400
  // wide it starts at 476 and is 484 wide.
  const float columnX = left + look.imageSize.x + 36;
  const float columnWidth = size.x - columnX - 40;
  // The figures, one line under the other; a shop has the most of them.
  constexpr int kLines = 5;
  // There is one gap fewer than there are lines: at a line height of 40 and a spacing of 8 this is
  // 5 * 40 + 4 * 8 = 232.
  const float linesHeight = kLines * look.lineHeight + (kLines - 1) * look.lineSpacing;
  RectTransform* linesRect = popup_layout::TopLeft("Property Lines", window, columnX, top, columnWidth, linesHeight);
  // Right-to-left languages read the column from the other side, as on the town's popup.
  linesRect->gameObject()->AddComponent<CultureMirroredRect>();
  auto* column = linesRect->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
  column->SetSpacing(look.lineSpacing);
  column->SetChildAlignment(engine::TextAnchor::UpperCenter);
  column->SetChildControlWidth(true);
  column->SetChildControlHeight(true);
  column->SetChildForceExpandWidth(true);
  // Lines keep their own height, so two shown lines stay together at the top instead of spreading
  // over the column.
  column->SetChildForceExpandHeight(false);
  const ObjectTemplate<BuildingPropertyLineView> line = BuildingPropertyLineViewTemplate({columnWidth, look.lineHeight});
  for (int i = 0; i < kLines; ++i) {
    BuildingPropertyLineView* view = line.Instantiate(linesRect->transform());
    // Lines start hidden, and ShowFigures switches on those it fills. The order of creation is the
    // order from top to bottom that it relies on.
    view->gameObject()->SetActive(false);
    parts.propertyLines.push_back(view);
  }
  parts.warning = BuildWarningStrips(window, columnX, top + linesHeight + 10, columnWidth,
                                     [popup] { popup->OnBuildRoadsClicked(); },
                                     [popup] { popup->OnUnlockExpansionClicked(); });
  parts.purchaseButtonsContent = BuildPurchaseBlock(window, columnX, size.y - 36, columnWidth, look.priceButtonSize);
  // A stall's exchanges stand under its figures, where the warning would; a running one covers the
  // purchase block too, which it hides.
  const float conversionsTop = top + linesHeight + 6;
  // The height reaches down to size.y - 36, the same value the purchase block is given: in a
  // window 800 high with the exchanges starting at 342 it is 422.
  parts.currencyConversionsContentParent =
      BuildCurrencyConversions(window, columnX, conversionsTop, columnWidth, size.y - 36 - conversionsTop);
  // SetParts copies the struct, so every part must be filled in before this call.
  popup->SetParts(parts);
  return popup;
}

}  // namespace

PopupManagerView::PopupTemplate EventIslandBuildingPopupTemplate(std::shared_ptr<const PopupStyle> style) {
  // The closure owns a share of the style, which therefore lives as long as the template can still
  // build popups.
  return {std::string(EventIslandBuildingPopupRequest::PopupTypeName),
          [style = std::move(style)](RectTransform& parent) { return BuildEventIslandBuildingPopup(parent, style); }};
}

}  // namespace isle::popup_builders
