#include "src/citylife/asset_collections/asset_collections.h"

#include "src/citylife/asset_collections/base_asset_collection.h"

namespace isle {

AssetCollections::AssetCollections() = default;

// The collections unregister themselves as they go.
AssetCollections::~AssetCollections() = default;

void AssetCollections::Add(std::unique_ptr<BaseAssetCollection> collection) {
  if (collection == nullptr) return;
  _assetCollections.push_back(std::move(collection));
  // One added after waking is initialised at once.
  if (_awoken) _assetCollections.back()->Initialize();
}

void AssetCollections::Add(std::vector<std::unique_ptr<BaseAssetCollection>> collections) {
  for (auto& collection : collections) Add(std::move(collection));
}

void AssetCollections::Awake() {
  _awoken = true;
  for (const auto& collection : _assetCollections) collection->Initialize();
}

}  // namespace isle
