// Draws a triangle mesh at its object's place, optionally textured, tinted by a colour.
#pragma once

#include <memory>

#include "engine/render/color.h"
#include "engine/render/renderer_component.h"

namespace engine {

class Mesh;
class MeshMaterial;
class Texture;

class MeshRenderer : public RendererComponent {
 public:
  // Shared: the mesh may be changed after it was set, and shows as it is each frame.
  const std::shared_ptr<Mesh>& mesh() const { return _mesh; }
  void SetMesh(std::shared_ptr<Mesh> mesh) { _mesh = std::move(mesh); }
  const std::shared_ptr<Texture>& texture() const { return _texture; }
  void SetTexture(std::shared_ptr<Texture> texture) { _texture = std::move(texture); }
  Color color() const { return _color; }
  void SetColor(Color color) { _color = color; }
  // Shared: a change to it shows on every renderer that holds it. May be null.
  const std::shared_ptr<MeshMaterial>& sharedMaterial() const { return _material; }
  void SetSharedMaterial(std::shared_ptr<MeshMaterial> material) { _material = std::move(material); }

  void Submit(DrawList& list, Renderer& renderer) override;

 private:
  // The mesh with its texture coordinates moved by the texture offset.
  std::shared_ptr<Geometry> _offsetGeometry;
  std::shared_ptr<Mesh> _mesh;
  std::shared_ptr<Texture> _texture;
  Color _color = Color::White();
  std::shared_ptr<MeshMaterial> _material;
};

}  // namespace engine
