// What a player sees of a warehouse read in either direction (from the right in Arabic): the head
// opens with the tabs, the new buildings' first, at the window's reading start and ends with the
// filter bar's buttons in order; the bar's panel hangs from the bar's far end and lists its choices in
// reading order; a card keeps its new banner and level on its starting side and its amount, info
// button and the picture's kind, footprint and rarity on the other.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <set>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"
#include "src/popups/building_warehouse_popup/building_warehouse_popup.h"
#include "src/popups/building_warehouse_popup/building_warehouse_popup_filter_view.h"

namespace isle::testing {

// A part's left and right edges on the screen.
inline std::array<float, 2> ScreenSpan(const engine::Component* part) {
  const auto corners = part->gameObject()->GetComponent<engine::RectTransform>()->GetWorldCorners();
  return {std::min(corners[0].x, corners[2].x), std::max(corners[0].x, corners[2].x)};
}

// How far the part stands from its room's edge where reading starts.
inline float FromReadingStart(const engine::Component* part, const engine::Component* room, bool rightToLeft) {
  const std::array<float, 2> at = ScreenSpan(part);
  const std::array<float, 2> edges = ScreenSpan(room);
  return rightToLeft ? edges[1] - at[1] : at[0] - edges[0];
}

// Each part stands wholly further along the reading than the one before it.
inline void ExpectPartsReadInOrder(const std::vector<const engine::Component*>& parts, bool rightToLeft,
                                   const std::string& what) {
  for (std::size_t i = 0; i < parts.size(); ++i) ASSERT_NE(parts[i], nullptr) << what << ": part " << i;
  for (std::size_t i = 1; i < parts.size(); ++i) {
    const std::array<float, 2> before = ScreenSpan(parts[i - 1]);
    const std::array<float, 2> after = ScreenSpan(parts[i]);
    if (rightToLeft) {
      EXPECT_LE(after[1], before[0] + 0.5f) << what << ": part " << i << " stands right of the one before";
    } else {
      EXPECT_GE(after[0], before[1] - 0.5f) << what << ": part " << i << " stands left of the one before";
    }
  }
}

inline void ExpectWarehouseHeadReadsFromItsStart(const BuildingWarehousePopupTabController& tabs,
                                                 const BuildingWarehousePopupFilterView& bar, bool rightToLeft) {
  const engine::Component* rewarded = tabs.GetTab(BuildingWarehouseTab::Rewarded);
  const engine::Component* stored = tabs.GetTab(BuildingWarehouseTab::Stored);
  ASSERT_NE(rewarded, nullptr);
  ASSERT_NE(stored, nullptr);
  const BuildingWarehousePopupFilterView::Parts& buttons = bar.GetParts();
  ExpectPartsReadInOrder({rewarded, stored, buttons.filterButton, buttons.sortByButton, buttons.resetButton}, rightToLeft,
                         "tabs, then the filter bar");
  const engine::Component* window = tabs.transform()->parent()->gameObject()->GetComponent<engine::RectTransform>();
  EXPECT_NEAR(FromReadingStart(rewarded, window, rightToLeft), 60, 1) << "the head opens at the window's start";
  EXPECT_NEAR(FromReadingStart(buttons.resetButton, window, !rightToLeft), 60, 1) << "and ends at its other end";
}

// The open panel: under the bar, flush with the bar's far end, its shown choices in reading order.
// Gives the number of choices it saw.
inline std::size_t ExpectFilterPanelReadsFromItsStart(const BuildingWarehousePopupFilterView& bar, bool rightToLeft) {
  const BuildingWarehousePopupFilterView::Parts& parts = bar.GetParts();
  EXPECT_TRUE(parts.mainContainer->activeInHierarchy()) << "a panel is open";
  const std::array<float, 2> panel = ScreenSpan(parts.mainContainer->GetComponent<engine::RectTransform>());
  const std::array<float, 2> row = ScreenSpan(&bar);
  const int end = rightToLeft ? 0 : 1;
  EXPECT_NEAR(panel[end], row[end], 0.5f) << "the panel hangs from the bar's far end";
  const auto shown = [](const auto& choices, auto keep) {
    std::vector<const engine::Component*> parts;
    for (const auto* choice : choices) {
      if (choice->gameObject()->activeInHierarchy() && keep(choice)) parts.push_back(choice);
    }
    return parts;
  };
  std::size_t seen = 0;
  if (parts.filterContainer->activeInHierarchy()) {
    const auto isType = [](const BuildingFilterToggleView* toggle) {
      return dynamic_cast<const BuildingTypeBuildingFilterToggleView*>(toggle) != nullptr;
    };
    const std::vector<const engine::Component*> types = shown(parts.buildingFilterToggles, isType);
    const std::vector<const engine::Component*> surfaces =
        shown(parts.buildingFilterToggles, [&isType](const BuildingFilterToggleView* toggle) { return !isType(toggle); });
    ExpectPartsReadInOrder(types, rightToLeft, "building types");
    ExpectPartsReadInOrder(surfaces, rightToLeft, "surfaces");
    seen += types.size() + surfaces.size();
  }
  if (parts.sortByContainer->activeInHierarchy()) {
    const std::vector<const engine::Component*> sorts = shown(parts.sortByBuildingFilter, [](const auto*) { return true; });
    ExpectPartsReadInOrder(sorts, rightToLeft, "sort choices");
    seen += sorts.size();
  }
  return seen;
}

// Checks the card's shown parts and names the ones it checked.
inline std::set<std::string> ExpectWarehouseCardReadsFromItsStart(const engine::Component* card, bool rightToLeft) {
  std::set<std::string> checked;
  const std::array<float, 2> edges = ScreenSpan(card);
  const float middle = (edges[0] + edges[1]) / 2;
  const auto shown = [card](const char* path) -> const engine::Component* {
    const engine::Transform* part = card->transform()->Find(path);
    if (part == nullptr || !part->gameObject()->activeInHierarchy()) return nullptr;
    return part->gameObject()->GetComponent<engine::RectTransform>();
  };
  const struct {
    const char* path;
    const char* name;
    bool startSide;
  } sides[] = {{"Image Bottom/New", "New", true},
               {"Image Bottom/Level", "Level", true},
               {"Image Bottom/Amount", "Amount", false},
               {"Image Bottom/Info", "Info", false},
               {"Building Frame/Building/Type Icon", "Type Icon", false},
               {"Building Frame/Building/Size", "Size", false}};
  for (const auto& side : sides) {
    const engine::Component* part = shown(side.path);
    if (part == nullptr) continue;
    const std::array<float, 2> at = ScreenSpan(part);
    const bool onTheRight = (at[0] + at[1]) / 2 > middle;
    EXPECT_EQ(onTheRight, side.startSide == rightToLeft) << side.name << " on the wrong side of the card";
    checked.insert(side.name);
  }
  // Two ribbons share the corner; the building's rarity shows one.
  if (const engine::Transform* box = card->transform()->Find("Building Frame/Building")) {
    for (int i = 0; i < box->childCount(); ++i) {
      const engine::Transform* child = box->GetChild(i);
      if (child->gameObject()->name() != "Rarity" || !child->gameObject()->activeInHierarchy()) continue;
      const std::array<float, 2> at = ScreenSpan(child->gameObject()->GetComponent<engine::RectTransform>());
      EXPECT_EQ((at[0] + at[1]) / 2 > middle, !rightToLeft) << "Rarity on the wrong side of the card";
      checked.insert("Rarity");
    }
  }
  if (shown("Building Frame/Building/Type Icon") != nullptr && shown("Building Frame/Building/Size") != nullptr) {
    ExpectPartsReadInOrder({shown("Building Frame/Building/Type Icon"), shown("Building Frame/Building/Size")},
                           rightToLeft, "kind, then footprint");
  }
  if (shown("Unlock/Price/Icon") != nullptr) {
    ExpectPartsReadInOrder({shown("Unlock/Price/Icon"), shown("Unlock/Price/Amount")}, rightToLeft, "the slot's price");
    checked.insert("Price");
  }
  return checked;
}

}  // namespace isle::testing
