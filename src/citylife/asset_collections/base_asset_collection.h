// An asset collection: a list of entries (pictures, sounds, templates, styles) that the game looks
// up by key. Collections are read from data files under data/asset_collections/ and initialised by
// the scene's AssetCollections component; each class then has one registered instance that static
// lookups use.
#pragma once

#include <string>

namespace isle {

class BaseAssetCollection {
 public:
  explicit BaseAssetCollection(std::string name) : _name(std::move(name)) {}
  virtual ~BaseAssetCollection() = default;
  BaseAssetCollection(const BaseAssetCollection&) = delete;
  BaseAssetCollection& operator=(const BaseAssetCollection&) = delete;

  // The collection's asset name, as its messages give it.
  const std::string& name() const { return _name; }

  virtual void Initialize() = 0;

 private:
  std::string _name;
};

}  // namespace isle
