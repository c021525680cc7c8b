// save_text SAVE_FOLDER: the newest save of a save folder (a data folder's "Storage") that reads, as
// text ("{key:value,...}"). For a maintainer looking into a player's save, and for the real-window
// test, which checks what a played minute left on disk.
#include <cstdio>
#include <filesystem>

#include "src/storage/storage_dictionary/storage_value_text.h"
#include "src/storage/storage_library/storage.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: save_text SAVE_FOLDER\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  if (!isle::Storage::HasStorageAt(folder)) {
    std::fprintf(stderr, "save_text: no save in %s\n", folder.c_str());
    return 1;
  }
  const isle::Storage storage(folder);
  std::puts(isle::ToString(*storage.Root()).c_str());
  return 0;
}
