/*
 * Switches the top bar between one and two rows by its own width. Configure records where things
 * stand in one row and what two rows need; LateUpdate compares the wanted row count with the
 * current one and calls Arrange only on a change. Arrange works from the recorded positions
 * instead of shifting the current ones, so repeated calls cause no drift.
 */
#include "src/gui/hud/hud_top_bar_layout.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "src/gui/hud/hud_button_column.h"

namespace isle {

void HUDTopBarLayout::Configure(const Settings& settings, const std::vector<WalletBar>& wallet,
                                const std::vector<engine::RectTransform*>& below,
                                const std::vector<HUDButtonColumn*>& belowColumns) {
  _settings = settings;
  _placed.clear();
  _columns.clear();
  for (const WalletBar& bar : wallet) {
    if (bar.rect == nullptr) continue;
    // The current position is taken as the one-row place, so calling this while two rows are shown
    // would record the moved positions.
    _placed.push_back({.rect = bar.rect, .oneRow = bar.rect->anchoredPosition(), .twoRows = bar.twoRowPosition});
  }
  for (engine::RectTransform* rect : below) {
    if (rect == nullptr) continue;
    const engine::Vector2 at = rect->anchoredPosition();
    // Everything below hangs from the top edge, so down is negative.
    _placed.push_back({.rect = rect, .oneRow = at, .twoRows = {at.x, at.y - settings.drop}});
  }
  for (HUDButtonColumn* column : belowColumns) {
    if (column != nullptr) _columns.push_back({.column = column, .oneRow = column->FirstCorner()});
  }
  _twoRows = false;
  Arrange();
}

bool HUDTopBarLayout::WantsTwoRows() const {
  const auto* own = GetComponent<engine::RectTransform>();
  // A width equal to oneRowWidth still gets one row.
  return own != nullptr && own->rect().width < _settings.oneRowWidth;
}

void HUDTopBarLayout::LateUpdate() {
  // The screen turns, or the window is resized.
  if (WantsTwoRows() != _twoRows) Arrange();
}

void HUDTopBarLayout::Arrange() {
  _twoRows = WantsTwoRows();
  for (const Placed& placed : _placed) {
    if (engine::RectTransform* rect = placed.rect.get()) rect->SetAnchoredPosition(_twoRows ? placed.twoRows : placed.oneRow);
  }
  for (const Column& column : _columns) {
    HUDButtonColumn* target = column.column.get();
    // With a drop of 60, a column starting at y 80 goes to 140, where a rect at -80 goes to -140.
    if (target == nullptr) continue;
    // A column's start counts inwards from the top.
    target->SetFirstCorner(_twoRows ? engine::Vector2{column.oneRow.x, column.oneRow.y + _settings.drop} : column.oneRow);
  }
}

}  // namespace isle
