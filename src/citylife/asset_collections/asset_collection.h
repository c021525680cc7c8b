// The machinery of every asset collection: the entries as read, the lookup dictionary built from
// them once (the first of two entries with one key wins, and the second is reported), and static
// lookups through the class's registered instance. A key that is absent is reported and gives an
// empty value (a null pointer for the pointer-like values the collections hold).
#pragma once

#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/format.h"
#include "engine/core/log.h"
#include "src/citylife/asset_collections/base_asset_collection.h"
#include "src/storage/properties/parsing/enum_names.h"

namespace isle {

namespace asset_detail {

template <class TKey>
std::string KeyText(const TKey& key) {
  if constexpr (NamedEnum<TKey>) {
    const std::string_view name = NameOf(key);
    return name.empty() ? std::to_string(static_cast<long long>(key)) : std::string(name);
  } else if constexpr (std::is_enum_v<TKey>) {
    return std::to_string(static_cast<long long>(key));
  } else {
    return std::string(key);
  }
}

}  // namespace asset_detail

// The lookup dictionary of a collection, built from its entries in order.
template <class TKey, class TValue, class TAsset>
class AssetCollectionCache {
 public:
  AssetCollectionCache() = default;
  virtual ~AssetCollectionCache() = default;

  // Visits the entries in order; a key seen before is reported and the first value kept.
  void Build(const std::vector<TAsset>& assets, const std::string& collectionName) {
    for (const TAsset& asset : assets) {
      TKey key{};
      TValue value{};
      if (!GetAssetKeyValue(asset, key, value)) continue;
      if (_values.contains(key)) {
        engine::Log::Error(
            engine::Format("Duplicate asset '{0}' in '{1}'", asset_detail::KeyText(key), collectionName));
        continue;
      }
      _values.emplace(std::move(key), std::move(value));
    }
  }

  // False for an entry that has no key.
  virtual bool GetAssetKeyValue(const TAsset& asset, TKey& key, TValue& value) const = 0;

  bool Contains(const TKey& key) const { return _values.contains(key); }
  const TValue* Find(const TKey& key) const {
    const auto it = _values.find(key);
    return it == _values.end() ? nullptr : &it->second;
  }
  void Set(const TKey& key, TValue value) { _values[key] = std::move(value); }
  void Remove(const TKey& key) { _values.erase(key); }
  bool empty() const { return _values.empty(); }
  std::size_t size() const { return _values.size(); }

 private:
  std::map<TKey, TValue, std::less<>> _values;
};

template <class TAsset, class TKey, class TValue, class TCollection>
class AssetCollection : public BaseAssetCollection {
 public:
  using Cache = AssetCollectionCache<TKey, TValue, TAsset>;

  AssetCollection(std::string name, std::vector<TAsset> assets)
      : BaseAssetCollection(std::move(name)), _assets(std::move(assets)) {}
  ~AssetCollection() override {
    if (s_instance == this) s_instance = nullptr;
  }

  // Registers this as the class's instance (replacing an earlier one) and builds the dictionary
  // unless it already holds entries.
  void Initialize() override {
    s_instance = static_cast<TCollection*>(this);
    if (_cache == nullptr || _cache->empty()) BuildAssetCache();
  }

  void BuildAssetCache() {
    _cache = GetCache();
    _cache->Build(_assets, name());
  }

  const std::vector<TAsset>& Assets() const { return _assets; }

  static TCollection* Instance() { return s_instance; }

  static bool ContainsAsset(const TKey& key) { return s_instance != nullptr && s_instance->CacheRef().Contains(key); }

  static TValue GetAsset(const TKey& key) {
    if (s_instance == nullptr) {
      engine::Log::Warning(engine::Format("No '{0}' is initialised; '{1}' cannot be looked up.",
                                          TCollection::kCollectionName, asset_detail::KeyText(key)));
      return TValue{};
    }
    if (const TValue* value = s_instance->CacheRef().Find(key)) return *value;
    engine::Log::Warning(engine::Format("Couldn't find asset '{0}' in '{1}' Asset Collection",
                                        asset_detail::KeyText(key), s_instance->name()));
    return TValue{};
  }

  // Both set the dictionary's entry, replacing an earlier value; the entries as read stay.
  static void AddAsset(const TKey& key, TValue value) {
    if (s_instance != nullptr) s_instance->CacheRef().Set(key, std::move(value));
  }
  static void UpdateAsset(const TKey& key, TValue value) { AddAsset(key, std::move(value)); }
  static void RemoveAsset(const TKey& key) {
    if (s_instance != nullptr) s_instance->CacheRef().Remove(key);
  }

 protected:
  virtual std::unique_ptr<Cache> GetCache() const = 0;

  std::vector<TAsset> _assets;

 private:
  Cache& CacheRef() {
    if (_cache == nullptr) BuildAssetCache();
    return *_cache;
  }

  static inline TCollection* s_instance = nullptr;
  std::unique_ptr<Cache> _cache;
};

// An entry of a dictionary collection.
template <class TKey, class TValue>
struct SerializableDictionary {
  TKey _key{};
  TValue _value{};
  const TKey& Key() const { return _key; }
  const TValue& Value() const { return _value; }
};

template <class TKey, class TValue, class TCollection>
class DictionaryAssetCollection
    : public AssetCollection<SerializableDictionary<TKey, TValue>, TKey, TValue, TCollection> {
 public:
  using SerializedDictionary = SerializableDictionary<TKey, TValue>;
  using Base = AssetCollection<SerializedDictionary, TKey, TValue, TCollection>;
  using Base::Base;

 protected:
  class DictionaryAssetCollectionCache final : public AssetCollectionCache<TKey, TValue, SerializedDictionary> {
   public:
    bool GetAssetKeyValue(const SerializedDictionary& asset, TKey& key, TValue& value) const override {
      key = asset.Key();
      value = asset.Value();
      return true;
    }
  };

  std::unique_ptr<typename Base::Cache> GetCache() const override {
    return std::make_unique<DictionaryAssetCollectionCache>();
  }
};

// Named assets (anything with a name()), keyed by their names.
template <class TAsset, class TCollection>
class ListAssetCollection : public AssetCollection<TAsset, std::string, TAsset, TCollection> {
 public:
  using Base = AssetCollection<TAsset, std::string, TAsset, TCollection>;
  using Base::Base;

 protected:
  class ListAssetCollectionCache final : public AssetCollectionCache<std::string, TAsset, TAsset> {
   public:
    bool GetAssetKeyValue(const TAsset& asset, std::string& key, TAsset& value) const override {
      if (asset == nullptr) return false;
      key = asset->name();
      value = asset;
      return true;
    }
  };

  std::unique_ptr<typename Base::Cache> GetCache() const override { return std::make_unique<ListAssetCollectionCache>(); }
};

}  // namespace isle
