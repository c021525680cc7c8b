/*
 * Lays out a line of HUD buttons from a corner of its own rectangle and wraps to a further line
 * when the next button would not fit. Configure stores the settings and the buttons, pins them to
 * the corner and calls Arrange, which does the placing. LateUpdate then watches which buttons are
 * shown and how large the area is, and calls Arrange again on a change. Arrange records the state
 * it worked from, and that record is what LateUpdate compares with.
 */
#include "src/gui/hud/hud_button_column.h"

#include <algorithm>
#include <cstddef>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "src/gui/hud_regions/hud_region.h"

namespace isle {

void HUDButtonColumn::Configure(const Settings& settings, const std::vector<Entry>& entries) {
  _settings = settings;
  _slots.clear();
  // With anchors and pivot on one corner, anchoredPosition is the distance between the two corners
  // and sizeDelta is the button's real size; Arrange relies on both.
  const engine::Vector2 corner =
      settings.direction == Direction::Right ? engine::Vector2{0, 0} : engine::Vector2{0, 1};
  for (const Entry& entry : entries) {
    if (entry.rect == nullptr) continue;
    entry.rect->SetAnchors(corner, corner);
    entry.rect->SetPivot(corner);
    _slots.push_back({.rect = entry.rect, .region = entry.region, .keepsNextLineClear = entry.keepsNextLineClear});
  }
  _lastShown.clear();
  Arrange();
}

// Measures direct children only, from their anchors and offsets. In a button 80 high, a child
// anchored at the bottom with offsets -30 to -4 gives below = 30, while its top lies 84 under the
// button's top edge and leaves above at 0.
HUDButtonColumn::Overhang HUDButtonColumn::VerticalOverhang(const engine::RectTransform& button) {
  Overhang overhang;
  const float height = button.rect().height;
  const engine::Transform* own = button.transform();
  for (int i = 0; i < own->childCount(); ++i) {
    const auto* child = own->GetChild(i)->gameObject()->GetComponent<engine::RectTransform>();
    if (child == nullptr) continue;
    const float bottom = child->anchorMin().y * height + child->offsetMin().y;
    const float top = child->anchorMax().y * height + child->offsetMax().y;
    overhang.below = std::max(overhang.below, -bottom);
    overhang.above = std::max(overhang.above, top - height);
  }
  return overhang;
}

void HUDButtonColumn::SetFirstCorner(engine::Vector2 start) {
  if (start.x == _settings.start.x && start.y == _settings.start.y) return;
  _settings.start = start;
  Arrange();
}

// A change in a button's own size or overhang is not noticed here and needs a call to Arrange.
void HUDButtonColumn::LateUpdate() {
  // Cheap enough to check every frame; buttons come and go with events from many features, and the
  // screen turns.
  auto* own = GetComponent<engine::RectTransform>();
  const engine::Rect area = own != nullptr ? own->rect() : engine::Rect{};
  std::vector<bool> shown;
  shown.reserve(_slots.size());
  for (const Slot& slot : _slots) {
    const HUDRegion* region = slot.region.get();
    engine::RectTransform* rect = slot.rect.get();
    shown.push_back(rect != nullptr && rect->gameObject()->activeSelf() && (region == nullptr || region->IsEnabled()));
  }
  if (shown == _lastShown && area.width == _lastSize.x && area.height == _lastSize.y) return;
  Arrange();
}

void HUDButtonColumn::Arrange() {
  auto* own = GetComponent<engine::RectTransform>();
  if (own == nullptr) return;
  const engine::Rect area = own->rect();
  _lastSize = {area.width, area.height};
  _lastShown.clear();
  const bool down = _settings.direction == Direction::Down;
  const float mainStart = down ? _settings.start.y : _settings.start.x;
  const float crossStart = down ? _settings.start.x : _settings.start.y;
  const float lineEnd = (down ? area.height : area.width) - _settings.endMargin;

  // Where each line may start along its length, pushed on by labels of the line before.
  std::vector<float> lineFrom{mainStart};
  std::size_t line = 0;
  std::size_t inLine = 0;
  float cursor = mainStart;
  float crossOffset = 0;
  float lineThickness = 0;
  // A little air between a label and the button past it.
  constexpr float kLabelClearance = 6;
  const bool clearOverhangs = down && _settings.clearOverhangs;
  float previousBelow = 0;
  for (const Slot& slot : _slots) {
    engine::RectTransform* rect = slot.rect.get();
    const HUDRegion* region = slot.region.get();
    const bool shown = rect != nullptr && rect->gameObject()->activeSelf() && (region == nullptr || region->IsEnabled());
    // Recorded for hidden slots too, so the list matches the one LateUpdate builds slot by slot.
    _lastShown.push_back(shown);
    if (!shown) continue;
    const engine::Vector2 size = rect->sizeDelta();
    const float length = down ? size.y : size.x;
    const float thickness = down ? size.x : size.y;
    const Overhang overhang = clearOverhangs ? VerticalOverhang(*rect) : Overhang{};
    // Past the spacing: room for this one's top parts and the previous one's labels.
    auto gapBefore = [&] {
      if (inLine == 0) return overhang.above;
      return std::max(0.0f, previousBelow + overhang.above + kLabelClearance - _settings.spacing);
    };
    // The first button of a line is placed even if it is too long, so no line stays empty.
    if (inLine > 0 && cursor + gapBefore() + length + overhang.below > lineEnd) {
      ++line;
      inLine = 0;
      crossOffset += lineThickness + _settings.lineSpacing;
      lineThickness = 0;
      if (lineFrom.size() <= line) lineFrom.push_back(mainStart);
      cursor = lineFrom[line];
    }
    cursor += gapBefore();
    const float cross = crossStart + crossOffset;
    switch (_settings.direction) {
      case Direction::Down: rect->SetAnchoredPosition({cross, -cursor}); break;
      case Direction::Right: rect->SetAnchoredPosition({cursor, cross}); break;
      case Direction::RightUnderTop: rect->SetAnchoredPosition({cursor, -cross}); break;
    }
    if (slot.keepsNextLineClear) {
      if (lineFrom.size() <= line + 1) lineFrom.resize(line + 2, mainStart);
      // With clearOverhangs, a button of 80 at 100 with 30 below and spacing 14 makes the next
      // line start at 224 at the earliest.
      lineFrom[line + 1] = std::max(lineFrom[line + 1], cursor + length + overhang.below + _settings.spacing);
    }
    cursor += length + _settings.spacing;
    previousBelow = overhang.below;
    lineThickness = std::max(lineThickness, thickness);
    ++inLine;
  }
}

}  // namespace isle
