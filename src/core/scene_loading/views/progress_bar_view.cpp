/*
 * Draws the track, then a fill over its left part, both faded by the group. The fill mesh is
 * cached with the value it was built for and rebuilt in Submit only when that value has changed.
 */
#include "src/core/scene_loading/views/progress_bar_view.h"

#include <algorithm>
#include <cmath>

#include "engine/render/draw_list.h"
#include "engine/render/mesh.h"
#include "src/core/scene_loading/views/color_panel.h"
#include "src/core/scene_loading/views/fade_group.h"

namespace isle {

ProgressBarView::ProgressBarView() = default;
ProgressBarView::~ProgressBarView() = default;

void ProgressBarView::Initialize(engine::Vector2 size, engine::Color track, engine::Color fill, FadeGroup* group) {
  _size = size;
  _track = track;
  _fill = fill;
  _group = group;
  _trackMesh = MakePanelMesh(size, {0, 0}, PanelShape::Rectangle);
  // No clamped value equals -1, so the next fill drawn is rebuilt with the new size.
  _fillMeshValue = -1;
}

void ProgressBarView::SetValue(float value) { _value = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f); }

void ProgressBarView::Submit(engine::DrawList& list, engine::Renderer& /*renderer*/) {
  if (_trackMesh == nullptr) return;
  const float alpha = _group != nullptr ? _group->alpha() : 1.0f;
  if (alpha <= 0) return;
  engine::Color track = _track;
  track.a *= alpha;
  list.AddMesh(_trackMesh, nullptr, worldMatrix(), track, sortingKey());
  if (_value <= 0) return;
  if (_fillMeshValue != _value) {
    const float width = _size.x * _value;
    // Shifting the centre keeps the left edge fixed: for width 200 and value 0.25 the fill is 50
    // wide, centred at -75, and spans -100 to -50.
    _fillMesh = MakePanelMesh({width, _size.y}, {(width - _size.x) * 0.5f, 0}, PanelShape::Rectangle);
    _fillMeshValue = _value;
  }
  engine::Color fill = _fill;
  fill.a *= alpha;
  list.AddMesh(_fillMesh, nullptr, worldMatrix(), fill, sortingKey());
}

}  // namespace isle
