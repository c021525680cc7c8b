#include "src/citylife/requestable_assets/requestable_assets.h"

#include <utility>

namespace isle {

namespace {
constexpr std::string_view kAssetRequests = "AssetRequests";
constexpr std::string_view kCDNVersion = "CDNVersion";
}  // namespace

RequestableAssets::RequestableAssets(StorageDictionary storage, RoutineRunner& /*routineRunner*/)
    : _storage(std::move(storage)) {}

StorageDictionary RequestableAssets::Serialize() const {
  StorageDictionary storage = _storage;
  if (!storage.Contains(kAssetRequests)) storage.SetCollection(kAssetRequests, StorageList{});
  storage.Set(kCDNVersion, CDNVersion);
  return storage;
}

}  // namespace isle
