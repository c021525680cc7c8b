/*
 * Maps the four confirmed values to keys in a save file held in memory between calls. Load
 * replaces that file with what is on disk, or with a new one when reading fails, and Save writes
 * into whichever is held.
 */
#include "src/foundations/acdt/progress_file.h"

#include <exception>
#include <utility>

#include "src/foundations/acdt/acdt_debug.h"

namespace isle {

ProgressFile::ProgressFile(std::filesystem::path filePath, IStorageFiles& files)
    : _files(&files), _saveFile(SaveFile::New(std::move(filePath), files)) {}

ConfirmedTimestamp ProgressFile::Load() {
  // Loaded into a local first, so the held file is replaced only once all four keys have been
  // read.
  SaveFile loaded = SaveFile::TryLoad(_saveFile.FilePath(), *_files);
  if (loaded.Error() != SaveError::None || !loaded.Root()) {
    _saveFile = SaveFile::New(_saveFile.FilePath(), *_files);
    return {};
  }
  ConfirmedTimestamp confirmed;
  try {
    const SaveObject& root = *loaded.Root();
    confirmed.dateTime = root.Get<engine::DateTime>(LastConfirmedDateTimeKey, engine::DateTime::MinValue);
    confirmed.systemDateTime = root.Get<engine::DateTime>(LastConfirmedSystemDateTimeKey, engine::DateTime::MinValue);
    confirmed.deviceUptime = root.Get<std::int64_t>(LastConfirmedDeviceUptimeKey, 0);
    confirmed.playTime = root.Get<float>(LastConfirmedPlayTimeKey, 0.0f);
  } catch (const std::exception& error) {
    ACDTDebug::Logger().LogWarning(error.what());
    _saveFile = SaveFile::New(_saveFile.FilePath(), *_files);
    return {};
  }
  _saveFile = std::move(loaded);
  return confirmed;
}

void ProgressFile::Save(const ConfirmedTimestamp& confirmed) {
  // Dereferenced unchecked: Load never keeps a file without a root.
  SaveObject& root = *_saveFile.Root();
  root.Set(LastConfirmedDateTimeKey, confirmed.dateTime);
  root.Set(LastConfirmedSystemDateTimeKey, confirmed.systemDateTime);
  root.Set(LastConfirmedDeviceUptimeKey, confirmed.deviceUptime);
  root.Set(LastConfirmedPlayTimeKey, confirmed.playTime);
  // A failed write is logged by the file; the clock runs on from memory.
  _saveFile.Save();
}

}  // namespace isle
