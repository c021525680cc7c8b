// The trusted clock's own file, "progress.dat", kept through the save-file package so that a cut-off
// write never loses the last confirmation.
#pragma once

#include <filesystem>
#include <string_view>

#include "src/foundations/acdt/progress_store.h"
#include "src/storage/save_game/save_file.h"

namespace isle {

class ProgressFile : public IProgressStore {
 public:
  static constexpr std::string_view LastConfirmedDateTimeKey = "LastConfirmedDateTime";
  static constexpr std::string_view LastConfirmedSystemDateTimeKey = "LastConfirmedSystemDateTime";
  static constexpr std::string_view LastConfirmedDeviceUptimeKey = "LastConfirmedDeviceUptime";
  static constexpr std::string_view LastConfirmedPlayTimeKey = "LastConfirmedPlayTime";

  explicit ProgressFile(std::filesystem::path filePath, IStorageFiles& files = IStorageFiles::Disk());

  // A missing or unreadable file starts an empty one: the clock is then never confirmed.
  ConfirmedTimestamp Load() override;
  void Save(const ConfirmedTimestamp& confirmed) override;

 private:
  IStorageFiles* _files;
  SaveFile _saveFile;
};

}  // namespace isle
