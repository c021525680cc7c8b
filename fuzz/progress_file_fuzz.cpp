// The trusted clock's file, progress.dat, as a cut-off write or a tampering player may leave it:
// whatever its bytes, the clock's fields read as they are or as the defaults (the clock bounds them
// where it uses them), and what is read is saved and read back the same.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "src/foundations/acdt/progress_file.h"
#include "src/storage/testing/memory_storage_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  isle::testing::MemoryStorageFiles files;
  const std::filesystem::path path = "/data/progress.dat";
  files.Put(path, isle::testing::MemoryStorageFiles::Bytes(data, data + size));
  isle::ProgressFile file(path, files);
  const isle::ConfirmedTimestamp read = file.Load();

  file.Save(read);
  isle::ProgressFile again(path, files);
  const isle::ConfirmedTimestamp back = again.Load();
  if (back.dateTime != read.dateTime || back.systemDateTime != read.systemDateTime ||
      back.deviceUptime != read.deviceUptime ||
      (back.playTime != read.playTime && !(std::isnan(back.playTime) && std::isnan(read.playTime)))) {
    std::abort();
  }
  return 0;
}
