// The content of a downloaded package while it is loaded: its texts, pictures and sprite sheets by
// key. Once disposed (unloaded, replaced) it answers nothing and IsValid tells its holders so.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "src/citylife/requestable_assets/asset_manifest.h"
#include "src/citylife/requestable_assets/i_loaded_asset.h"

namespace isle {

class LoadedAsset final : public ILoadedAsset {
 public:
  LoadedAsset() = default;
  LoadedAsset(AssetManifest assetManifest, std::map<std::string, std::vector<engine::Sprite>> images)
      : _assetManifest(std::move(assetManifest)), _images(std::move(images)), _isValid(true) {}
  // Pictures without a manifest: one sprite each, no texts.
  explicit LoadedAsset(const std::map<std::string, engine::Sprite>& images);

  bool IsValid() const { return _isValid; }

  LoadedText TryGetText(const std::string& key) const override;
  LoadedText TryGetText(const std::string& key, std::int32_t expectedPlaceholderAmount) const;
  // The empty literal when missing, with the reason logged.
  LoadedText GetText(const std::string& key) const;
  LoadedImage TryGetImage(const std::string& key) const override;
  // None when missing (logged) or disposed.
  std::optional<engine::Sprite> GetImage(const std::string& key) const;
  bool HasImage(const std::string& key) const;
  LoadedSpriteSheet TryGetSpriteSheet(const std::string& key) const override;
  LoadedSpriteSheet GetSpriteSheet(const std::string& key) const;

  void RemoveImage(const std::string& key) { _images.erase(key); }
  void Dispose();
  void Release() { Dispose(); }

 private:
  AssetManifest _assetManifest;
  std::map<std::string, std::vector<engine::Sprite>> _images;
  bool _isValid = false;
};

}  // namespace isle
