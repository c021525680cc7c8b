// A downloaded package for tests: texts as they read, pictures and sprite sheets by key, each named
// by the game's pictures; every other key is missing, with the reason.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/render/sprite_library.h"
#include "src/citylife/requestable_assets/i_loaded_asset.h"
#include "src/services/localization/localization.h"

namespace isle::testing {

// Holds fixed contents in three maps and answers each lookup by exact key. A miss returns an empty
// result with the reason in its last field, so a test can check both the failure and its message.
class FakeLoadedAsset final : public ILoadedAsset {
 public:
  struct Contents {
    std::map<std::string, std::string> images;
    std::map<std::string, std::vector<std::string>> spriteSheets;
    std::map<std::string, std::string> texts;
  };
  explicit FakeLoadedAsset(Contents contents) : _contents(std::move(contents)) {}

  // The stored string is wrapped as a literal, so a test reads back the very text it put in, and
  // the style is None for a hit and a miss alike.
  LoadedText TryGetText(const std::string& key) const override {
    const auto found = _contents.texts.find(key);
    if (found == _contents.texts.end()) return {{}, TextStyleType::None, "no text " + key};
    return {Localization::Literal(found->second), TextStyleType::None, ""};
  }
  LoadedImage TryGetImage(const std::string& key) const override {
    const auto found = _contents.images.find(key);
    if (found == _contents.images.end()) return {{}, "no image " + key};
    // The map's value, not the key, names the picture to load.
    return {engine::SpriteLibrary::Load(found->second), ""};
  }
  LoadedSpriteSheet TryGetSpriteSheet(const std::string& key) const override {
    const auto found = _contents.spriteSheets.find(key);
    if (found == _contents.spriteSheets.end()) return {{}, 0, 0, "no sprite sheet " + key};
    LoadedSpriteSheet sheet;
    for (const std::string& name : found->second) sheet.sprites.push_back(engine::SpriteLibrary::Load(name));
    // The sheet is a single row with one column per named picture: three names give 3 columns and
    // 1 row. A key with an empty list still counts as found and gives 0 columns.
    sheet.columns = static_cast<int>(sheet.sprites.size());
    sheet.rows = 1;
    return sheet;
  }

 private:
  Contents _contents;
};

}  // namespace isle::testing
