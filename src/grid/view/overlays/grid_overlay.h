// A flat quad over a whole island grid that shows one colour per tile: a texture of one texel per
// tile, point-sampled. Writes are collected and the texture is uploaded at most once a frame.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/color.h"
#include "src/grid/grid_size.h"
#include "src/gui/visibility/visibility_state_machine.h"

namespace engine {
class Mesh;
class MeshRenderer;
class Texture;
}  // namespace engine

namespace isle {

class IslandViewOffset;

class GridOverlay : public VisibilityStateMachine {
 public:
  static constexpr engine::Color TransparentColor{0, 0, 0, 0};
  static constexpr const char* SortingLayer = "Ground";
  // Over the ground tiles and their shores.
  static constexpr std::int32_t SortingOrder = 1000;

  // Scene data.
  void SetSceneObjects(IslandViewOffset* islandViewOffset, engine::MeshRenderer* meshRenderer) {
    _islandViewOffset = islandViewOffset;
    _meshRenderer = meshRenderer;
  }

  void Initialize(const GridSize& size, engine::Vector2 offset);
  void SetColor(std::int32_t u, std::int32_t v, engine::Color color);

  engine::Color GetColor(std::int32_t u, std::int32_t v) const;
  bool IsInitialized() const { return _size.u > 0 && _size.v > 0; }
  const std::shared_ptr<engine::Mesh>& Mesh() const { return _mesh; }
  // How often the texture went to the renderer; a test reads it.
  std::int32_t UploadCount() const { return _uploadCount; }

 protected:
  void LateUpdate() override;

 private:
  IslandViewOffset* _islandViewOffset = nullptr;
  engine::MeshRenderer* _meshRenderer = nullptr;
  GridSize _size{0, 0};
  std::vector<engine::Color32> _texels;
  std::shared_ptr<engine::Texture> _overlayColorsTexture;
  std::shared_ptr<engine::Mesh> _mesh;
  bool _overlayColorsChanged = false;
  std::int32_t _uploadCount = 0;
};

}  // namespace isle
