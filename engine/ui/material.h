// How an interface graphic is drawn: its blending, and whether its colours are turned to grey (for
// locked and unavailable items). Materials are shared and never change, so graphics with equal
// materials batch together. Grey versions of textures are made once per texture and kept while the
// texture lives.
#pragma once

#include <memory>
#include <string>

#include "engine/render/blend_mode.h"
#include "engine/render/color.h"

namespace engine {

class Renderer;
class Texture;

class Material {
 public:
  Material(std::string name, BlendMode blend, bool greyscale);

  // "UI/Default": alpha blending, colours as they are.
  static const std::shared_ptr<const Material>& Default();
  // "UI/Greyscale": alpha blending, texture and vertex colours turned to their luminance.
  static const std::shared_ptr<const Material>& Greyscale();
  // "UI/Additive": additive blending.
  static const std::shared_ptr<const Material>& Additive();

  const std::string& name() const { return _name; }
  BlendMode blend() const { return _blend; }
  bool greyscale() const { return _greyscale; }

  // The colour a vertex is drawn with.
  Color32 Apply(Color32 color) const;
  // The texture to draw with: the texture itself, or its grey copy (made by the renderer once).
  std::shared_ptr<Texture> TextureFor(const std::shared_ptr<Texture>& texture, Renderer& renderer) const;

 private:
  std::string _name;
  BlendMode _blend;
  bool _greyscale;
};

}  // namespace engine
