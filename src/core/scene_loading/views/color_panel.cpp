/*
 * Builds four-cornered meshes and draws one of them in a single tinted colour. The mesh is made
 * once in Initialize, while the colour is worked out anew on each Submit, so a change of colour or
 * group opacity needs no rebuild.
 */
#include "src/core/scene_loading/views/color_panel.h"

#include <utility>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/mesh.h"
#include "src/core/scene_loading/views/fade_group.h"

namespace isle {

std::shared_ptr<engine::Mesh> MakePanelMesh(engine::Vector2 size, engine::Vector2 centre, PanelShape shape) {
  const float x = size.x * 0.5f;
  const float y = size.y * 0.5f;
  auto mesh = std::make_shared<engine::Mesh>();
  if (shape == PanelShape::Diamond) {
    mesh->SetVertices({{centre.x, centre.y - y, 0}, {centre.x + x, centre.y, 0}, {centre.x, centre.y + y, 0},
                       {centre.x - x, centre.y, 0}});
  } else {
    mesh->SetVertices({{centre.x - x, centre.y - y, 0}, {centre.x + x, centre.y - y, 0},
                       {centre.x + x, centre.y + y, 0}, {centre.x - x, centre.y + y, 0}});
  }
  // Both shapes list their corners in order round the outline, so the same two triangles, sharing
  // the edge from corner 0 to corner 2, fill either.
  mesh->SetTriangles({0, 1, 2, 0, 2, 3});
  return mesh;
}

ColorPanel::ColorPanel() = default;
ColorPanel::~ColorPanel() = default;

void ColorPanel::Initialize(engine::Vector2 size, engine::Color color, FadeGroup* group, PanelShape shape) {
  _mesh = MakePanelMesh(size, {0, 0}, shape);
  _color = color;
  _group = group;
}

engine::Color ColorPanel::DrawnColor() const {
  engine::Color drawn = _color;
  // Fades the copy only: an alpha of 0.8 under a group at 0.5 draws at 0.4, and _color stays 0.8.
  if (_group != nullptr) drawn.a *= _group->alpha();
  return drawn;
}

void ColorPanel::Submit(engine::DrawList& list, engine::Renderer& /*renderer*/) {
  const engine::Color drawn = DrawnColor();
  if (_mesh == nullptr || drawn.a <= 0) return;
  list.AddMesh(_mesh, nullptr, worldMatrix(), drawn, sortingKey());
}

}  // namespace isle
