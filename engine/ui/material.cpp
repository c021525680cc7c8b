/*
 * Supplies the shared materials and the grey textures that greyscale ones draw with. Vertex
 * colours go through Apply and textures through TextureFor, which keeps its copies in one map
 * shared by every material.
 */
#include "engine/ui/material.h"

#include <unordered_map>

#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace engine {

namespace {
struct GreyCopy {
  // Weak, so the cache does not keep the source alive; the grey copy is owned by the entry.
  std::weak_ptr<Texture> source;
  std::shared_ptr<Texture> grey;
};
// Grey copies by source texture; an entry whose source is gone is dropped when next looked at.
std::unordered_map<const Texture*, GreyCopy>& GreyCopies() {
  static std::unordered_map<const Texture*, GreyCopy> copies;
  return copies;
}

std::uint8_t Luminance(Color32 c) {
  // The weights add up to 1000 and the 500 rounds to nearest: pure green 255 gives 150185 / 1000 =
  // 150, and white stays 255.
  return static_cast<std::uint8_t>((299 * c.r + 587 * c.g + 114 * c.b + 500) / 1000);
}
}  // namespace

Material::Material(std::string name, BlendMode blend, bool greyscale)
    : _name(std::move(name)), _blend(blend), _greyscale(greyscale) {}

const std::shared_ptr<const Material>& Material::Default() {
  static const std::shared_ptr<const Material> material =
      std::make_shared<const Material>("UI/Default", BlendMode::Alpha, false);
  return material;
}

const std::shared_ptr<const Material>& Material::Greyscale() {
  static const std::shared_ptr<const Material> material =
      std::make_shared<const Material>("UI/Greyscale", BlendMode::Alpha, true);
  return material;
}

const std::shared_ptr<const Material>& Material::Additive() {
  static const std::shared_ptr<const Material> material =
      std::make_shared<const Material>("UI/Additive", BlendMode::Additive, false);
  return material;
}

Color32 Material::Apply(Color32 color) const {
  if (!_greyscale) return color;
  const std::uint8_t y = Luminance(color);
  return {y, y, y, color.a};
}

std::shared_ptr<Texture> Material::TextureFor(const std::shared_ptr<Texture>& texture, Renderer& renderer) const {
  if (!_greyscale || texture == nullptr) return texture;
  auto& copies = GreyCopies();
  auto found = copies.find(texture.get());
  if (found != copies.end()) {
    // The key is a bare address, which a new texture may reuse after the old one died; comparing
    // the locked source catches that. A copy without its native texture is made again too.
    if (found->second.source.lock() == texture && found->second.grey != nullptr &&
        found->second.grey->native() != nullptr) {
      return found->second.grey;
    }
    copies.erase(found);
  }
  std::erase_if(copies, [](const auto& entry) { return entry.second.source.expired(); });
  std::shared_ptr<Texture> grey = renderer.CreateGreyscaleCopy(*texture);
  // A failed copy is not cached, so the texture is drawn in colour and the next call tries again.
  if (grey == nullptr) return texture;
  copies[texture.get()] = {texture, grey};
  return grey;
}

}  // namespace engine
