#include "src/grid/island/view/island_background_loader.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "src/grid/island/island_setup.h"
#include "src/grid/view/island_view_offset.h"

namespace isle {

void BackgroundSpriteLoader::LoadInstant() {
  if (_loaded) return;
  _loading = false;
  _loaded = true;
  engine::Renderer* renderer = engine::SpriteLibrary::renderer();
  if (renderer == nullptr || _picture.empty()) return;
  const std::optional<std::filesystem::path> path = engine::Resources::FullPath(_picture);
  if (!path) {
    engine::Log::ErrorFormat("Background picture '{0}' is not under the data folder.", _picture);
    return;
  }
  auto* spriteRenderer = gameObject()->GetComponent<engine::SpriteRenderer>();
  if (spriteRenderer == nullptr) spriteRenderer = gameObject()->AddComponent<engine::SpriteRenderer>();
  // A tile's top-left corner is its place, as the tiles run right and down from the origin.
  spriteRenderer->SetSprite(engine::Sprite::Create(renderer->LoadTexture(path->string()), {0, 1}, 1));
  spriteRenderer->SetSortingLayerName("Ground");
}

void BackgroundSpriteLoader::StartLoading() {
  if (_loading || _loaded) return;
  _loading = true;
}

void BackgroundSpriteLoader::Update() {
  // Loading is spread over frames: one picture a frame.
  if (_loading) LoadInstant();
}

void IslandBackgroundLoader::Initialize(const std::vector<std::string>& backgroundImageAssets, const IntPair& size,
                                        const std::string& colorGradingTexture) {
  if (_islandViewOffset != nullptr) _islandViewOffset->Initialize({0, 0});
  for (std::int32_t i = 0; i < size.x; ++i) {
    for (std::int32_t j = 0; j < size.y; ++j) {
      const std::int64_t index = std::int64_t{i} + std::int64_t{j} * size.x;
      if (index < 0 || index >= static_cast<std::int64_t>(backgroundImageAssets.size())) {
        engine::Log::WarningFormat("Failed to load background image. The size ({0}) does not match the amount of images ({1})",
                                   "(" + std::to_string(size.x) + ", " + std::to_string(size.y) + ")",
                                   backgroundImageAssets.size());
        return;
      }
      engine::GameObject* object = engine::GameObject::Create("BackgroundLoader_" + std::to_string(index), transform());
      object->transform()->SetLocalPosition({BackgroundImageSize.x * static_cast<float>(i),
                                             -BackgroundImageSize.y * static_cast<float>(j), 0});
      auto* loader = object->AddComponent<BackgroundSpriteLoader>();
      loader->SetPicture(backgroundImageAssets[static_cast<std::size_t>(index)]);
      _loaders.push_back(loader);
    }
  }
  if (!colorGradingTexture.empty()) {
    engine::GameObject* object = engine::GameObject::Create("ColorGradingLoader", transform());
    object->transform()->SetLocalScale({BackgroundImageSize.x / ColorGradingImageSize.x * static_cast<float>(size.x),
                                        BackgroundImageSize.y / ColorGradingImageSize.y * static_cast<float>(size.y), 1});
    _colorGradingLoader = object->AddComponent<BackgroundSpriteLoader>();
    _colorGradingLoader->SetPicture(colorGradingTexture);
    _loaders.push_back(_colorGradingLoader);
  }
}

void IslandBackgroundLoader::LoadInstant() {
  for (BackgroundSpriteLoader* loader : _loaders) loader->LoadInstant();
}

engine::Routine IslandBackgroundLoader::LoadRoutine() {
  for (BackgroundSpriteLoader* loader : _loaders) loader->StartLoading();
  for (;;) {
    bool done = true;
    for (BackgroundSpriteLoader* loader : _loaders) done = done && loader->IsLoaded();
    if (done) co_return;
    co_yield nullptr;
  }
}

}  // namespace isle
