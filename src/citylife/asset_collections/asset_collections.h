// The scene component that owns the scene's asset collections and initialises them, in list
// order, when its object wakes.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"

namespace isle {

class BaseAssetCollection;

class AssetCollections : public engine::Component {
 public:
  AssetCollections();
  ~AssetCollections() override;

  // Scene data, set by the scene's builder.
  void Add(std::unique_ptr<BaseAssetCollection> collection);
  void Add(std::vector<std::unique_ptr<BaseAssetCollection>> collections);
  std::size_t size() const { return _assetCollections.size(); }

 protected:
  void Awake() override;

 private:
  std::vector<std::unique_ptr<BaseAssetCollection>> _assetCollections;
  bool _awoken = false;
};

}  // namespace isle
