// A horizontal progress bar: a track and a fill from the left as wide as its value (0 to 1).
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

class ProgressBarView : public engine::RendererComponent {
 public:
  ProgressBarView();
  ~ProgressBarView() override;

  void Initialize(engine::Vector2 size, engine::Color track, engine::Color fill, FadeGroup* group);

  float value() const { return _value; }
  // Kept within 0 to 1.
  void SetValue(float value);

  void Submit(engine::DrawList& list, engine::Renderer& renderer) override;

 private:
  engine::Vector2 _size;
  engine::Color _track;
  engine::Color _fill;
  FadeGroup* _group = nullptr;
  float _value = 0;
  std::shared_ptr<engine::Mesh> _trackMesh;
  std::shared_ptr<engine::Mesh> _fillMesh;
  float _fillMeshValue = -1;
};

}  // namespace isle
