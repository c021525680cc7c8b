// A flat shape of one colour centred on its object: a rectangle, or the diamond of a map tile. It
// fades with its group.
#pragma once

#include <memory>

#include "engine/base/vector.h"
#include "engine/render/color.h"
#include "engine/render/renderer_component.h"

namespace engine {
class Mesh;
}

namespace isle {

class FadeGroup;

enum class PanelShape { Rectangle, Diamond };

class ColorPanel : public engine::RendererComponent {
 public:
  ColorPanel();
  ~ColorPanel() override;

  void Initialize(engine::Vector2 size, engine::Color color, FadeGroup* group, PanelShape shape = PanelShape::Rectangle);
  engine::Color color() const { return _color; }
  void SetColor(engine::Color color) { _color = color; }
  // The colour as drawn, the group's opacity included.
  engine::Color DrawnColor() const;

  void Submit(engine::DrawList& list, engine::Renderer& renderer) override;

 private:
  std::shared_ptr<engine::Mesh> _mesh;
  engine::Color _color;
  FadeGroup* _group = nullptr;
};

// Its shape, in local units: size and centre, as a mesh of one colour.
std::shared_ptr<engine::Mesh> MakePanelMesh(engine::Vector2 size, engine::Vector2 centre, PanelShape shape);

}  // namespace isle
