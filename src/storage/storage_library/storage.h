// Storage: one save tree kept in a folder as daily versioned files "Data1", "Data2", ... (the last 14
// kept), each written through a "tmp_" file and renamed into place, and loaded from the newest file
// that reads, falling back to older ones. Loading and saving never throw.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/base/event.h"
#include "src/storage/storage_dictionary/storage_value.h"
#include "src/storage/storage_files/storage_files.h"
#include "src/storage/storage_library/storage_warning.h"
#include "src/storage/tagged_value/tagged_value_limits.h"

namespace isle {

// The time a save is stamped with; the game hands in its trusted clock.
using StorageClock = std::function<engine::DateTime()>;

class Storage {
 public:
  static constexpr std::string_view DataFilename = "Data";
  static constexpr std::string_view TemporaryFilePrefix = "tmp_";
  static constexpr int OldVersionCount = 14;
  static constexpr std::int64_t TimestampGranularity = 864'000'000'000;  // one day in ticks
  static constexpr std::string_view CreationTimestampKey = "~Creation~";
  static constexpr std::string_view UpdateTimestampKey = "~Update~";
  static constexpr std::string_view VersionKey = "~Version~";

  struct SaveFileTarget {
    std::filesystem::path File;
    bool IsNewVersion = false;
  };

  // No folder keeps the tree in memory only. Loads at once. Without a clock the device's UTC time is
  // used.
  explicit Storage(std::optional<std::filesystem::path> path, StorageClock clock = {},
                   IStorageFiles& files = IStorageFiles::Disk());

  const StorageMapPtr& Root() const { return _root; }
  const std::optional<std::filesystem::path>& Path() const { return _path; }

  // The map stored under the key, added empty when absent. An empty key gives a map outside the tree.
  StorageMapPtr GetDictionary(std::string_view key);

  // Writes the tree to the current file version; false (with StorageWarning set) when it failed.
  bool Save();
  // Replaces the tree with the newest save file that reads, else with an empty tree.
  void Load();

  // Save files of the folder, oldest version first.
  static std::vector<std::filesystem::path> ListSaveFiles(const std::filesystem::path& folder,
                                                          IStorageFiles& files = IStorageFiles::Disk());
  std::vector<std::filesystem::path> ListSaveFiles() const;
  static bool HasStorageAt(const std::filesystem::path& folder, IStorageFiles& files = IStorageFiles::Disk());
  // The version a save file name stands for: the digits after "Data", 0 for "Data" alone; none when
  // the rest is not a number.
  static std::optional<std::int64_t> ParseFileVersion(std::string_view fileName);

  // Picks the file the next save writes and stamps the tree's bookkeeping keys.
  SaveFileTarget FindSaveFile();
  // Deletes the oldest save files beyond OldVersionCount + extra, never the one given.
  void DeleteOldVersions(int extra, const std::filesystem::path& keep = {});
  // One file through its temporary file; the failure, if any. Sets StorageWarning on failure.
  std::optional<StorageFailure> SaveDictionary(const StorageMap& map, const std::filesystem::path& file);
  // The map of one file; null when it is missing or unreadable.
  StorageMapPtr LoadDictionary(const std::filesystem::path& file) const;

  // Deletes every save file of the folder; the tree in memory stays.
  void Delete();
  void NewGame();
  engine::Event<> NewGameEvent;

  isle::StorageWarning StorageWarning() const { return _storageWarning; }
  static isle::StorageWarning GetStorageWarning(const std::optional<StorageFailure>& failure);
  static bool IsDiskFullException(const StorageFailure& failure) { return MeansDiskFull(failure.code); }

  engine::DateTime CreationTimestamp() const { return ReadTimestamp(CreationTimestampKey); }
  void SetCreationTimestamp(engine::DateTime value) { WriteTimestamp(CreationTimestampKey, value); }
  engine::DateTime UpdateTimestamp() const { return ReadTimestamp(UpdateTimestampKey); }
  void SetUpdateTimestamp(engine::DateTime value) { WriteTimestamp(UpdateTimestampKey, value); }
  std::int64_t Version() const;
  void SetVersion(std::int64_t version);

  // Deep copies: maps and lists are copied element by element, other values are values already.
  static StorageMapPtr CloneDictionary(const StorageMap& map);
  static StorageList CloneList(const StorageList& list);
  static StorageValue CloneObject(const StorageValue& value);

  // A tree larger than this is neither written nor read.
  static const TaggedValueLimits& Limits();

 private:
  engine::DateTime ReadTimestamp(std::string_view key) const;
  void WriteTimestamp(std::string_view key, engine::DateTime value);
  engine::DateTime UtcNow() const;
  std::filesystem::path FileOfVersion(std::int64_t version) const;
  void RemoveLeftovers();
  std::int64_t NewestVersionPresent() const;

  std::optional<std::filesystem::path> _path;
  StorageClock _clock;
  IStorageFiles& _files;
  StorageMapPtr _root;
  isle::StorageWarning _storageWarning = isle::StorageWarning::None;
};

}  // namespace isle
