#include "src/storage/storage_controller/storage_controller.h"

#include <cstdint>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "src/storage/migration/migrator.h"
#include "src/storage/tagged_value/tagged_value_error.h"
#include "src/storage/tagged_value/tagged_value_text.h"
#include "src/storage/tagged_value/tagged_value_writer.h"

namespace isle {

namespace {

// The game branch inside a cloud branch, added empty when absent; null when the key holds a value
// of another kind.
StorageMapPtr GameBranchOf(StorageMap& cloud) {
  StorageValue* value = cloud.Find(StorageController::GameRootKey);
  if (value == nullptr) {
    auto created = std::make_shared<StorageMap>();
    cloud.Set(StorageController::GameRootKey, StorageValue(created));
    return created;
  }
  const StorageMapPtr* map = value->As<StorageMapPtr>();
  return map != nullptr ? *map : nullptr;
}

// The text was read within the save's limits, but the save holds it one level down beside the other
// branches: a cloud tree that fills the limits alone would be taken and then fail every later save.
// Checked by writing the tree the next save would write, its bookkeeping keys included.
void ThrowUnlessSaveFits(const StorageMapPtr& root, const StorageMapPtr& cloud) {
  StorageMap whole = *root;
  whole.Set(StorageController::CloudStorageRootKey, StorageValue(cloud));
  for (std::string_view key : {Storage::CreationTimestampKey, Storage::UpdateTimestampKey, Storage::VersionKey}) {
    if (whole.Find(key) == nullptr) whole.Set(key, StorageValue(std::int64_t{0}));
  }
  std::vector<std::uint8_t> bytes;
  try {
    TaggedValueWriter(bytes, Storage::Limits()).SerializeObject(whole);
  } catch (const CaughtException& error) {
    throw TaggedValueFormatError(std::string("The cloud save does not fit in the save file: ") + error.what());
  }
}

}  // namespace

StorageController::StorageController(StorageClock clock) : StorageController(StoragePath(), std::move(clock)) {}

StorageController::StorageController(std::filesystem::path folder, StorageClock clock, IStorageFiles& files)
    : _storage(std::make_unique<Storage>(std::move(folder), std::move(clock), files)) {
  _foreverRoot = _storage->GetDictionary(ForeverRootKey);
  _deviceRoot = _storage->GetDictionary(DeviceRootKey);
  _purchaseRoot = _storage->GetDictionary(PurchaseRootKey);
  LoadCloudStorageDictionaries();
}

std::filesystem::path StorageController::StoragePath() {
  return engine::Application::persistentDataPath() / RootFolder;
}

void StorageController::LoadCloudStorageDictionaries() {
  _cloudStorageRoot = _storage->GetDictionary(CloudStorageRootKey);
  _gameRoot = GameBranchOf(*_cloudStorageRoot);
  if (_gameRoot == nullptr) {
    // A value nothing can read; the game starts afresh rather than not at all.
    engine::Log::Warning("The save tree's game branch is not a map; it starts empty.");
    _gameRoot = std::make_shared<StorageMap>();
    _cloudStorageRoot->Set(GameRootKey, StorageValue(_gameRoot));
  }
}

void StorageController::Migrate() {
  Migrator::CreateForeverMigrator(_foreverRoot).Migrate();
  Migrator::CreateDeviceMigrator(_deviceRoot).Migrate();
  Migrator::CreateGameMigrator(_gameRoot).Migrate();
}

void StorageController::Save() {
  if (_storage == nullptr) return;
  FireSerializeEvent();
  if (!_storage->Save()) FireSaveFailedEvent();
  FireSerializedEvent();
}

void StorageController::LoadCloudStorage(std::string_view text) {
  // Decoded and migrated apart from the running tree, which changes only once both have succeeded.
  StorageMapPtr cloud = text.empty() ? std::make_shared<StorageMap>() : StringToMap(text, Storage::Limits());
  StorageMapPtr game = GameBranchOf(*cloud);
  if (game == nullptr) throw TaggedValueFormatError("The cloud save's game branch is not a map.");
  Migrator::CreateGameMigrator(game).Migrate();
  ThrowUnlessSaveFits(_storage->Root(), cloud);
  _storage->Root()->Set(CloudStorageRootKey, StorageValue(std::move(cloud)));
  LoadCloudStorageDictionaries();
}

std::string StorageController::StorageToString(const StorageDictionary& storage) {
  return MapToString(storage.InternalDictionary(), Storage::Limits());
}

std::string StorageController::StorageToString(const StorageMap& storage) {
  return MapToString(storage, Storage::Limits());
}

std::optional<StorageDictionary> StorageController::StringToStorage(std::string_view text) {
  try {
    return StorageDictionary(StringToMap(text, Storage::Limits()));
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace isle
