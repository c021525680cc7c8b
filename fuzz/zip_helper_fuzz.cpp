// Feeds downloaded-archive bytes to the ZIP reader and reads back every entry it lists.
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "src/foundations/packages/zip_helper.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    isle::ZipHelper zip = isle::ZipHelper::Read(std::vector<std::uint8_t>(data, data + size));
    std::vector<std::string> names;
    for (const isle::ZipEntry& entry : zip.Entries()) names.push_back(entry.FullName);
    for (const std::string& name : names) {
      try {
        (void)zip.GetString(name);
      } catch (const isle::ZipError&) {
      }
    }
  } catch (const isle::ZipError&) {
  }
  return 0;
}
