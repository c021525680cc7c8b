/*
 * Pairs an SDL texture with a weak reference to its owner. Destruction, filtering and pixel upload
 * get the handle through native, which gives null once the owner is gone.
 */
#include "engine/render/texture.h"

#include <SDL.h>

#include <vector>

#include "engine/core/log.h"

namespace engine {

Texture::Texture(Key, SDL_Texture* texture, int width, int height, std::string name, bool placeholder,
                 bool renderTarget, std::weak_ptr<void> owner)
    : _texture(texture),
      _width(width),
      _height(height),
      _name(std::move(name)),
      _placeholder(placeholder),
      _renderTarget(renderTarget),
      _owner(std::move(owner)) {}

Texture::~Texture() {
  // SDL destroys a renderer's textures along with the renderer, so a handle whose owner has gone
  // must not be destroyed again.
  if (SDL_Texture* texture = native()) SDL_DestroyTexture(texture);
}

SDL_Texture* Texture::native() const { return _owner.expired() ? nullptr : _texture; }

void Texture::SetFilterMode(FilterMode mode) {
  _filterMode = mode;
  if (SDL_Texture* texture = native()) {
    SDL_SetTextureScaleMode(texture, mode == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  }
}

bool Texture::SetPixels(std::span<const Color32> pixels) {
  if (pixels.size() != static_cast<size_t>(_width) * static_cast<size_t>(_height)) {
    Log::ErrorFormat("Texture '{0}': SetPixels needs {1} pixels, got {2}", _name, _width * _height, pixels.size());
    return false;
  }
  SDL_Texture* texture = native();
  // Render targets and textures without a living owner are refused without a log entry.
  if (texture == nullptr || _renderTarget) return false;
  // SDL wants rows from the top; the callers give them from the bottom.
  std::vector<Color32> flipped(pixels.size());
  for (int row = 0; row < _height; ++row) {
    const auto from = pixels.begin() + static_cast<std::ptrdiff_t>(row) * _width;
    // With a height of 3, the callers' row 0, the bottom one, lands in row 2.
    std::copy(from, from + _width, flipped.begin() + static_cast<std::ptrdiff_t>(_height - 1 - row) * _width);
  }
  // The last argument is the length of a row in bytes, four to a pixel.
  if (SDL_UpdateTexture(texture, nullptr, flipped.data(), _width * 4) != 0) {
    Log::ErrorFormat("Texture '{0}': {1}", _name, SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace engine
