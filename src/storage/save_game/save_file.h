// SaveFile: one package's tree in one file of its own, with "_temp" and "_back" companions. A save
// writes "_temp" and renames it over the file in one step, so the file is always whole; a "_back"
// left by an older, interrupted save is restored when the file itself is missing. Load and Save
// report error codes and never throw.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "src/storage/save_game/save_object.h"
#include "src/storage/storage_files/storage_files.h"

namespace isle {

enum class SaveError : std::int32_t {
  None = 0,
  DiskFull = 1,
  CreateDirectoryUnauthorizedException = 2,
  Unknown = 3,
};

class SaveFile {
 public:
  static constexpr std::string_view BackupFileSuffix = "_back";
  static constexpr std::string_view TempFileSuffix = "_temp";

  SaveFile(std::filesystem::path filePath, std::optional<SaveObject> root,
           IStorageFiles& files = IStorageFiles::Disk());

  // An empty tree; nothing is read or written.
  static SaveFile New(std::filesystem::path filePath, IStorageFiles& files = IStorageFiles::Disk());
  // Loads the file; Error() tells how it went, and Root() is empty unless it is None. A missing file
  // loads as an empty tree.
  static SaveFile TryLoad(std::filesystem::path filePath, IStorageFiles& files = IStorageFiles::Disk());

  const std::filesystem::path& FilePath() const { return _filePath; }
  const std::optional<SaveObject>& Root() const { return _root; }
  std::optional<SaveObject>& Root() { return _root; }
  SaveError Error() const { return _error; }

  // On failure the tree stays as it was.
  SaveError Load();
  SaveError Save();

  static SaveError GetStorageWarning(const StorageFailure& failure);
  static bool ExceptionMeansFullDisk(const StorageFailure& failure) { return MeansDiskFull(failure.code); }
  static bool ExceptionMeansUnauthorizedAccess(const StorageFailure& failure) {
    return MeansAccessDenied(failure.code);
  }

 private:
  std::optional<StorageFailure> SaveDictionary(const StorageMap& map);
  StorageMapPtr LoadDictionary(std::optional<StorageFailure>& failure);
  std::filesystem::path Companion(std::string_view suffix) const;

  std::filesystem::path _filePath;
  std::optional<SaveObject> _root;
  IStorageFiles* _files;
  SaveError _error = SaveError::None;
};

// What a package's saver asks for: its file with the tree brought up to date.
class IStorageController {
 public:
  virtual ~IStorageController() = default;
  virtual SaveFile& Serialize() = 0;
};

}  // namespace isle
