// The content of a downloaded asset bundle: its pictures by name. An asset whose bundle failed to
// load, or that was let go, is not valid.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/render/sprite.h"

namespace isle {

class LoadedAsset {
 public:
  LoadedAsset() = default;
  explicit LoadedAsset(std::map<std::string, engine::Sprite> images) : _images(std::move(images)), _isValid(true) {}

  bool IsValid() const { return _isValid; }
  // None when the asset is not valid or has no picture of that name.
  std::optional<engine::Sprite> GetImage(const std::string& name) const {
    if (!_isValid) return std::nullopt;
    auto found = _images.find(name);
    if (found == _images.end() || !found->second) return std::nullopt;
    return found->second;
  }
  void RemoveImage(const std::string& name) { _images.erase(name); }
  void Release() {
    _images.clear();
    _isValid = false;
  }

 private:
  std::map<std::string, engine::Sprite> _images;
  bool _isValid = false;
};

}  // namespace isle
