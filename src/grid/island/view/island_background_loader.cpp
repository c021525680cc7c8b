/*
 * Builds a grid of picture tiles under this component and loads their pictures on request.
 * Initialize creates one child object with a sprite loader per tile, plus one stretched
 * colour-grading picture, and records them all in a single list. LoadInstant and LoadRoutine both
 * walk that list, so Initialize must run before either. Initialize adds to the list without
 * clearing it, so it is meant to run once per component.
 */
#include "src/grid/island/view/island_background_loader.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "src/gui/images/addressable_sprite_loader.h"
#include "src/grid/island/island_setup.h"
#include "src/grid/view/island_view_offset.h"

namespace isle {

namespace {

// The templates of a background tile and of the colour-grading picture, which lies over the tiles.
AddressableSpriteLoader* CreateLoader(engine::Transform* parent, const std::string& name, const std::string& key,
                                      int sortingOrder) {
  engine::GameObject* object = engine::GameObject::Create(name, parent);
  auto* spriteRenderer = object->AddComponent<engine::SpriteRenderer>();
  spriteRenderer->SetSortingLayerName("Ground");
  spriteRenderer->SetSortingOrder(sortingOrder);
  auto* loader = object->AddComponent<AddressableSpriteLoader>();
  // The loader gets its renderer before its key, so it knows where the picture belongs by the time
  // it is initialized.
  loader->SetSpriteRenderer(spriteRenderer);
  loader->Initialize(engine::SpriteReference{key});
  return loader;
}

}  // namespace

void IslandBackgroundLoader::Initialize(const std::vector<std::string>& backgroundImageAssets, const IntPair& size,
                                        const std::string& colorGradingTexture) {
  if (_islandViewOffset != nullptr) _islandViewOffset->Initialize({0, 0});
  for (std::int32_t i = 0; i < size.x; ++i) {
    for (std::int32_t j = 0; j < size.y; ++j) {
      // Pictures are stored row by row: in a 3 by 2 layout, column 2 of row 1 is 2 + 1 * 3 = 5.
      // The 64-bit arithmetic keeps the product from overflowing.
      const std::int64_t index = std::int64_t{i} + std::int64_t{j} * size.x;
      if (index < 0 || index >= static_cast<std::int64_t>(backgroundImageAssets.size())) {
        engine::Log::WarningFormat("Failed to load background image. The size ({0}) does not match the amount of images ({1})",
                                   "(" + std::to_string(size.x) + ", " + std::to_string(size.y) + ")",
                                   backgroundImageAssets.size());
        // Tiles made so far stay in the list and will still load, but the colour grading is left
        // out. Surplus pictures cause no warning, as their indices are never reached.
        return;
      }
      AddressableSpriteLoader* loader = CreateLoader(transform(), "BackgroundLoader_" + std::to_string(index),
                                                     backgroundImageAssets[static_cast<std::size_t>(index)], 0);
      // Rows run downwards, hence the negative y: column 2 of row 1 lies at (2048, -1024).
      loader->transform()->SetLocalPosition({BackgroundImageSize.x * static_cast<float>(i),
                                             -BackgroundImageSize.y * static_cast<float>(j), 0});
      _loaders.push_back(loader);
    }
  }
  // An invalid key means no colour grading, and _colorGradingLoader stays null.
  if (engine::SpriteReference{colorGradingTexture}.RuntimeKeyIsValid()) {
    _colorGradingLoader = CreateLoader(transform(), "ColorGradingLoader", colorGradingTexture, 1);
    // One 512-unit picture has to span all the tiles, so 3 by 2 tiles need a scale of 1024 / 512 *
    // 3 = 6 across and 4 down.
    _colorGradingLoader->transform()->SetLocalScale(
        {BackgroundImageSize.x / ColorGradingImageSize.x * static_cast<float>(size.x),
         BackgroundImageSize.y / ColorGradingImageSize.y * static_cast<float>(size.y), 1});
    _loaders.push_back(_colorGradingLoader);
  }
}

void IslandBackgroundLoader::LoadInstant() {
  for (AddressableSpriteLoader* loader : _loaders) loader->StartLoadingInstant();
}

engine::Routine IslandBackgroundLoader::LoadRoutine() {
  // All loads are started before the first wait, so the pictures load side by side and not one
  // after another.
  for (AddressableSpriteLoader* loader : _loaders) loader->StartLoadingAsync();
  for (;;) {
    bool done = true;
    for (AddressableSpriteLoader* loader : _loaders) done = done && loader->HasFinishedLoading();
    if (done) co_return;
    // Hands control back and checks again on the next resume. An empty list ends the routine above
    // without ever getting here.
    co_yield nullptr;
  }
}

}  // namespace isle
