// A drop shadow: a copy of the mesh moved by the distance and drawn in the effect colour behind it.
#pragma once

#include <vector>

#include "engine/base/vector.h"
#include "engine/render/color.h"
#include "engine/ui/base_mesh_effect.h"
#include "engine/ui/ui_vertex.h"

namespace engine {

class Shadow : public BaseMeshEffect {
 public:
  Color effectColor() const { return _effectColor; }
  void SetEffectColor(Color color);
  Vector2 effectDistance() const { return _effectDistance; }
  void SetEffectDistance(Vector2 distance);
  // With it, the copy's alpha is the effect's times the vertex's own.
  bool useGraphicAlpha() const { return _useGraphicAlpha; }
  void SetUseGraphicAlpha(bool use);

  void ModifyMesh(VertexHelper& vh) override;

  // Appends a copy of stream[start, end) and turns the originals into the moved, recoloured
  // copies, so the untouched vertices come after (and are drawn over) their shadows.
  static void ApplyShadow(std::vector<UIVertex>& stream, Color32 color, size_t start, size_t end, float x, float y,
                          bool useGraphicAlpha);

 private:
  Color _effectColor{0, 0, 0, 0.5f};
  Vector2 _effectDistance{1, -1};
  bool _useGraphicAlpha = true;
};

}  // namespace engine
