// The base of every component that draws: its sorting layer and order, and its place among the
// renderers a frame draws (those enabled on active objects, in the order they were enabled).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/affine2d.h"
#include "engine/render/color.h"
#include "engine/render/draw_list.h"

namespace engine {

class Renderer;

class RendererComponent : public Component {
 public:
  ~RendererComponent() override;

  const std::string& sortingLayerName() const { return _sortingLayerName; }
  void SetSortingLayerName(std::string name);
  int sortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int order) { _sortingOrder = order; }
  SortingKey sortingKey() const;

  // What the renderer's own material instance holds: a tint over everything it draws, and an offset
  // of its texture coordinates (renderers that map a texture over a mesh scroll it by this).
  Color materialColor() const { return _materialColor; }
  void SetMaterialColor(Color color) { _materialColor = color; }
  Vector2 mainTextureOffset() const { return _mainTextureOffset; }
  void SetMainTextureOffset(Vector2 offset) { _mainTextureOffset = offset; }

  // Adds this frame's drawing; the renderer is there for what has to be made on the GPU first.
  virtual void Submit(DrawList& list, Renderer& renderer) = 0;
  // Whether, until its transform or one above it changes or it calls DrawingChanged, everything it
  // submits falls within `bounds` (none: it submits nothing). A frame then visits it only while a
  // camera shows that rectangle. Renderers that cannot tell are visited every frame.
  virtual bool KeptBounds(std::optional<Rect>& /*bounds*/) const { return false; }

  // The renderers to draw, in the order they were enabled.
  static std::vector<RendererComponent*> ActiveRenderers();

 protected:
  // Subclasses that override these call them too.
  void OnEnable() override;
  void OnDisable() override;

  // The transform's world placement in the plane.
  Affine2D worldMatrix() const;
  // What KeptBounds answered no longer holds.
  void DrawingChanged();

 private:
  std::string _sortingLayerName = "Default";
  int _sortingOrder = 0;
  Color _materialColor = Color::White();
  Vector2 _mainTextureOffset;
  mutable int _layerValue = 0;
  mutable unsigned _layerGeneration = ~0u;
  // Its place in RendererIndex while enabled: the list it stands in, its slot there, the transform
  // it is found by when that moves, and the order it was enabled in.
  std::vector<RendererComponent*>* _indexList = nullptr;
  std::size_t _indexSlot = 0;
  int _indexGrid = -1;  // the grid whose cell _indexList is, if it is one
  std::uint64_t _indexCell = 0;
  // The last cell it stood in, kept while it is visited: what moves often comes back to it.
  std::vector<RendererComponent*>* _lastCellList = nullptr;
  int _lastCellGrid = -1;
  std::uint64_t _lastCell = 0;
  Rect _indexBounds{};  // what KeptBounds answered when it was filed in a cell
  std::uint64_t _enableSequence = 0;
  std::uint64_t _visitedAt = 0;
  Transform* _indexTransform = nullptr;
  RendererComponent* _nextOnTransform = nullptr;
  friend class RendererIndex;
};

}  // namespace engine
