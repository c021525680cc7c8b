// Save files, cloud saves and other players' islands arrive as tagged value bytes or their Base64
// text. Whatever they hold, reading ends in a tree or a format error; a tree read must write back
// within the same limits and read again to the same bytes.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string_view>
#include <vector>

#include "src/storage/storage_dictionary/storage_dictionary.h"
#include "src/storage/tagged_value/tagged_value_error.h"
#include "src/storage/tagged_value/tagged_value_reader.h"
#include "src/storage/tagged_value/tagged_value_text.h"
#include "src/storage/tagged_value/tagged_value_writer.h"

namespace {

void CheckRoundTrip(const isle::StorageValue& value) {
  std::vector<std::uint8_t> first;
  isle::TaggedValueWriter(first).SerializeObject(value);
  isle::StorageValue again = isle::TaggedValueReader::Read(first);
  std::vector<std::uint8_t> second;
  isle::TaggedValueWriter(second).SerializeObject(again);
  if (first != second) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::span<const std::uint8_t> bytes(data, size);
  try {
    CheckRoundTrip(isle::TaggedValueReader::Read(bytes));
  } catch (const isle::TaggedValueFormatError&) {
    // malformed input is a reported failure
  }
  try {
    isle::StorageDictionary tree = isle::StringToDict(std::string_view(reinterpret_cast<const char*>(data), size));
    isle::StorageDictionary again = isle::StringToDict(isle::DictToString(tree));
    if (again.InternalDictionary().Count() != tree.InternalDictionary().Count()) std::abort();
  } catch (const isle::TaggedValueFormatError&) {
  }
  return 0;
}
