// A sale event's downloaded artwork as tests hand it over: the banner and the display's button
// pictures, and nothing else.
#pragma once

#include <string>

#include "engine/render/sprite_library.h"
#include "src/citylife/requestable_assets/i_loaded_asset.h"

namespace isle::testing {

class SaleArtwork final : public ILoadedAsset {
 public:
  LoadedText TryGetText(const std::string& key) const override { return {{}, TextStyleType::None, "no text " + key}; }
  LoadedImage TryGetImage(const std::string& key) const override {
    if (key == "SaleBanner" || key == "HUDButton") return {engine::SpriteLibrary::Load("ui/panels/cream"), ""};
    return {{}, "Missing image with key '" + key + "'"};
  }
  LoadedSpriteSheet TryGetSpriteSheet(const std::string& key) const override { return {{}, 0, 0, "no sheet " + key}; }
};

}  // namespace isle::testing
