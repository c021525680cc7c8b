/*
 * Moves one tree between memory and its file, going through IStorageFiles for each disk access.
 * Load and Save are thin shells around LoadDictionary and SaveDictionary: the inner pair describes
 * a problem as a StorageFailure, with a system code where there is one, and the outer pair logs
 * it, maps it with GetStorageWarning and keeps the result in _error. Exceptions from serialization
 * are caught in the inner pair and become failures without a code.
 */
#include "src/storage/save_game/save_file.h"

#include <exception>
#include <utility>

#include "engine/core/log.h"
#include "src/storage/save_game/save_game_serialization.h"
#include "src/storage/tagged_value/tagged_value_limits.h"

namespace isle {

namespace fs = std::filesystem;

namespace {

std::string Quoted(const fs::path& file) {
  std::string text(1, '\'');
  text += file.string();
  text += '\'';
  return text;
}

}  // namespace

// Only the address of the storage is kept, so it has to outlive this object.
SaveFile::SaveFile(fs::path filePath, std::optional<SaveObject> root, IStorageFiles& files)
    : _filePath(std::move(filePath)), _root(std::move(root)), _files(&files) {}

SaveFile SaveFile::New(fs::path filePath, IStorageFiles& files) {
  return SaveFile(std::move(filePath), SaveObject(), files);
}

SaveFile SaveFile::TryLoad(fs::path filePath, IStorageFiles& files) {
  SaveFile file(std::move(filePath), std::nullopt, files);
  file.Load();
  return file;
}

// The suffix goes after the extension and no separator is added: progress.dat becomes
// progress.dat_back in the same folder.
fs::path SaveFile::Companion(std::string_view suffix) const {
  fs::path companion = _filePath;
  companion += std::string(suffix);
  return companion;
}

// A failure without a system code, such as damaged content or a missing tree, ends as Unknown.
SaveError SaveFile::GetStorageWarning(const StorageFailure& failure) {
  if (ExceptionMeansFullDisk(failure)) return SaveError::DiskFull;
  if (ExceptionMeansUnauthorizedAccess(failure)) return SaveError::CreateDirectoryUnauthorizedException;
  return SaveError::Unknown;
}

SaveError SaveFile::Load() {
  // A save cut off before its rename (a full disk) leaves its temporary file, which is never read.
  if (!_filePath.empty() && !_filePath.filename().empty()) {
    const fs::path temporary = Companion(TempFileSuffix);
    // A failed delete is only logged and does not change the result of the load.
    if (std::error_code error = _files->Delete(temporary)) {
      engine::Log::Warning(FileFailure("Failed to delete the leftover " + Quoted(temporary) + ".", error).message);
    }
  }
  std::optional<StorageFailure> failure;
  StorageMapPtr map = LoadDictionary(failure);
  if (failure) {
    engine::Log::WarningFormat("Unable to load {0}: {1}", _filePath.string(), failure->message);
    _error = GetStorageWarning(*failure);
  } else {
    _root = SaveObject(std::move(map));
    _error = SaveError::None;
  }
  return _error;
}

SaveError SaveFile::Save() {
  // There is no tree after a first load that failed. Refusing to save then keeps the unreadable
  // file from being replaced by an empty one.
  std::optional<StorageFailure> failure =
      _root ? SaveDictionary(*_root->Data()) : StorageFailure{{}, "Value cannot be null. (Parameter 'dictionary')"};
  if (failure) {
    engine::Log::WarningFormat("Unable to save {0}: {1}", _filePath.string(), failure->message);
    _error = GetStorageWarning(*failure);
  } else {
    _error = SaveError::None;
  }
  return _error;
}

std::optional<StorageFailure> SaveFile::SaveDictionary(const StorageMap& map) {
  // A path ending in a separator has no file name; its companions would become files named after
  // the bare suffix inside that folder.
  if (_filePath.empty() || _filePath.filename().empty()) {
    return StorageFailure{{}, "Value cannot be null. (Parameter 'filePath')"};
  }
  const fs::path temporary = Companion(TempFileSuffix);
  const fs::path backup = Companion(BackupFileSuffix);
  // A bare file name has no parent, and then there is no folder to create.
  if (fs::path folder = _filePath.parent_path(); !folder.empty()) {
    if (std::error_code error = _files->CreateDirectories(folder)) {
      return FileFailure("Failed to create " + Quoted(folder) + ".", error);
    }
  }
  std::vector<std::uint8_t> bytes;
  try {
    // The whole tree is turned into bytes before anything is written, so a tree that cannot be
    // serialized leaves the file untouched.
    bytes = SaveGameSerialization::Serialize(map);
  } catch (const std::exception& error) {
    return StorageFailure{{}, std::string("Failed while writing to file stream. ") + error.what()};
  }
  if (std::error_code error = _files->WriteAtomically(_filePath, temporary, bytes)) {
    return FileFailure("Failed while writing to file stream.", error);
  }
  // A backup left by an older save is stale now that the file is whole; one that stays is harmless,
  // since it is only read when the file is missing.
  if (std::error_code error = _files->Delete(backup)) {
    engine::Log::Warning(FileFailure("Failed to deleted " + Quoted(backup) + ".", error).message);
  }
  return std::nullopt;
}

StorageMapPtr SaveFile::LoadDictionary(std::optional<StorageFailure>& failure) {
  if (_filePath.empty() || _filePath.filename().empty()) {
    failure = StorageFailure{{}, "Value cannot be null. (Parameter 'filePath')"};
    return nullptr;
  }
  const size_t maxBytes = TaggedValueLimits().MaxBytes;
  engine::ReadBytesResult read = _files->ReadBytes(_filePath, maxBytes);
  // Only a missing file leads to the backup. One that exists but cannot be read is reported below,
  // so older data does not silently take its place.
  if (read.error == std::errc::no_such_file_or_directory) {
    // A save cut off between moving the file aside and moving the new one in left only the backup.
    const fs::path backup = Companion(BackupFileSuffix);
    // This read only tells whether a backup exists. Its bytes are dropped, and the file is read
    // again under its real name after the move.
    engine::ReadBytesResult fromBackup = _files->ReadBytes(backup, maxBytes);
    // Neither file exists, as on a first start, which counts as an empty tree and not as a
    // failure.
    if (fromBackup.error == std::errc::no_such_file_or_directory) return std::make_shared<StorageMap>();
    if (std::error_code error = _files->MoveDurably(backup, _filePath)) {
      failure = FileFailure("Failed to rename " + Quoted(backup) + " to " + Quoted(_filePath) + ".", error);
      return nullptr;
    }
    read = _files->ReadBytes(_filePath, maxBytes);
  }
  if (read.error) {
    failure = FileFailure("Failed to open " + Quoted(_filePath) + " to read.", read.error);
    return nullptr;
  }
  try {
    return SaveGameSerialization::Deserialize(read.bytes);
  } catch (const std::exception& error) {
    failure = StorageFailure{{}, error.what()};
    return nullptr;
  }
}

}  // namespace isle
