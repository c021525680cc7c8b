// A picture on the GPU (or in the software renderer), made by a Renderer: loaded from PNG/JPEG,
// created from pixels, rendered text, or a render target a camera draws into.
#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/render/color.h"

struct SDL_Texture;

namespace engine {

enum class FilterMode { Point, Bilinear };
// What a texture shows past its edge: its picture again (Repeat), or its border pixels (Clamp), which
// keeps a sprite cut from a sheet from picking up pixels of the sheet's other side.
enum class TextureWrapMode { Repeat, Clamp };

class Texture {
 public:
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  ~Texture();

  int width() const { return _width; }
  int height() const { return _height; }
  const std::string& name() const { return _name; }
  // A load that failed gives a magenta placeholder, so a missing picture shows instead of crashing.
  bool isPlaceholder() const { return _placeholder; }
  bool isRenderTarget() const { return _renderTarget; }

  FilterMode filterMode() const { return _filterMode; }
  void SetFilterMode(FilterMode mode);
  TextureWrapMode wrapMode() const { return _wrapMode; }
  void SetWrapMode(TextureWrapMode mode) { _wrapMode = mode; }

  // Rows from the bottom row up. Refused (false, logged) when the count is not width x height.
  bool SetPixels(std::span<const Color32> pixels);

  // Null once its renderer is gone.
  SDL_Texture* native() const;

  // Only a Renderer can name the key, so only it makes textures.
  class Key {
    friend class Renderer;
    Key() = default;
  };
  Texture(Key, SDL_Texture* texture, int width, int height, std::string name, bool placeholder, bool renderTarget,
          std::weak_ptr<void> owner);

 private:
  SDL_Texture* _texture;
  int _width;
  int _height;
  std::string _name;
  bool _placeholder;
  bool _renderTarget;
  FilterMode _filterMode = FilterMode::Bilinear;
  TextureWrapMode _wrapMode = TextureWrapMode::Repeat;
  std::weak_ptr<void> _owner;  // the renderer frees its textures itself when it goes first
};

}  // namespace engine
