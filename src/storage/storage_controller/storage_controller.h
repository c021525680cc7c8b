// StorageController: owns the game's save file. It hands out the named branches of the save tree,
// runs their migrations, and performs the save road: everyone writes their state (SerializeEvent),
// the file is written, a failure is announced (SaveFailedEvent), and SerializedEvent always follows.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/event.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"
#include "src/storage/storage_files/storage_files.h"
#include "src/storage/storage_library/storage.h"
#include "src/storage/storage_library/storage_warning.h"

namespace isle {

class StorageController {
 public:
  static constexpr std::string_view RootFolder = "Storage";
  static constexpr std::string_view ForeverRootKey = "ForeverRoot";
  static constexpr std::string_view DeviceRootKey = "DeviceRoot";
  static constexpr std::string_view PurchaseRootKey = "PurchaseRoot";
  static constexpr std::string_view CloudStorageRootKey = "CloudStorageRoot";
  static constexpr std::string_view GameRootKey = "GameRoot";

  // The save files in StoragePath(), stamped with the given clock (the device's UTC time without one).
  explicit StorageController(StorageClock clock = {});
  StorageController(std::filesystem::path folder, StorageClock clock, IStorageFiles& files = IStorageFiles::Disk());
  StorageController(const StorageController&) = delete;
  StorageController& operator=(const StorageController&) = delete;

  // The device's persistent data folder joined with "Storage".
  static std::filesystem::path StoragePath();

  StorageDictionary ForeverRoot() const { return StorageDictionary(_foreverRoot); }
  StorageDictionary DeviceRoot() const { return StorageDictionary(_deviceRoot); }
  StorageDictionary PurchaseRoot() const { return StorageDictionary(_purchaseRoot); }
  // Both are replaced when a cloud save is loaded.
  StorageDictionary CloudStorageRoot() const { return StorageDictionary(_cloudStorageRoot); }
  StorageDictionary GameRoot() const { return StorageDictionary(_gameRoot); }

  void LoadCloudStorageDictionaries();
  // The forever, device and game migrations, in that order; a MigrationException passes on.
  void Migrate();
  void Save();

  // Replaces the cloud branch with the tree of a cloud save's text (an empty text gives an empty
  // branch) after its game branch is migrated. Throws TaggedValueFormatError or MigrationException,
  // and then nothing has changed.
  void LoadCloudStorage(std::string_view text);

  static std::string StorageToString(const StorageDictionary& storage);
  static std::string StorageToString(const StorageMap& storage);
  // None for text that is not the text form of a save tree.
  static std::optional<StorageDictionary> StringToStorage(std::string_view text);

  // What the last save told; a successful save clears it.
  isle::StorageWarning StorageWarning() const { return _storage->StorageWarning(); }

  void FireSerializeEvent() { SerializeEvent.Fire(); }
  void FireSerializedEvent() { SerializedEvent.Fire(); }
  void FireSaveFailedEvent() { SaveFailedEvent.Fire(); }

  engine::Event<> SerializeEvent;
  engine::Event<> SerializedEvent;
  engine::Event<> SaveFailedEvent;

 private:
  std::unique_ptr<Storage> _storage;
  StorageMapPtr _foreverRoot;
  StorageMapPtr _deviceRoot;
  StorageMapPtr _purchaseRoot;
  StorageMapPtr _cloudStorageRoot;
  StorageMapPtr _gameRoot;
};

}  // namespace isle
