/*
 * Turns a storage map into one line of padded Base64 and back. Going out, the writer fills a byte
 * vector that is then encoded; coming in, the text is checked and decoded before the reader builds
 * a value, which has to be a map. The dictionary functions only unwrap or wrap a map around the
 * map functions, so both pairs share one format and the same limits.
 */
#include "src/storage/tagged_value/tagged_value_text.h"

#include <openssl/evp.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/format.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"
#include "src/storage/tagged_value/tagged_value_error.h"
#include "src/storage/tagged_value/tagged_value_reader.h"
#include "src/storage/tagged_value/tagged_value_writer.h"

namespace isle {

namespace {

constexpr const char* kNotBase64 = "The input is not a valid Base-64 string.";

bool IsBase64Character(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

bool IsWhiteSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::vector<std::uint8_t> DecodeBase64(std::string_view text, size_t maxBytes) {
  // White space may stand anywhere, as in text that was wrapped on its way, but not without bound.
  if (text.size() / 2 > maxBytes / 3 * 4 + 4) throw TaggedValueFormatError("The text is larger than a save tree may be.");
  // Most texts hold none, and are decoded where they stand.
  std::string stripped;
  // Views either the caller's text or stripped, which is declared outside the block so that it
  // outlives every use of this view.
  std::string_view compact = text;
  if (std::any_of(text.begin(), text.end(), IsWhiteSpace)) {
    stripped.reserve(text.size());
    for (char c : text) {
      if (!IsWhiteSpace(c)) stripped += c;
    }
    compact = stripped;
  }
  if (compact.size() % 4 != 0) throw TaggedValueFormatError(kNotBase64);
  size_t padding = 0;
  while (padding < 2 && padding < compact.size() && compact[compact.size() - 1 - padding] == '=') ++padding;
  // An '=' anywhere but in the last two places is caught here: "A===" counts two as padding and
  // fails on the one before them.
  for (size_t i = 0; i + padding < compact.size(); ++i) {
    if (!IsBase64Character(compact[i])) throw TaggedValueFormatError(kNotBase64);
  }
  size_t decodedSize = compact.size() / 4 * 3 - padding;
  // Also keeps the length within the int that EVP_DecodeBlock takes.
  if (decodedSize > maxBytes || compact.size() > INT_MAX) {
    throw TaggedValueFormatError("The text is larger than a save tree may be.");
  }
  // EVP_DecodeBlock writes three bytes for every four characters and counts padding as zero bytes,
  // so the buffer needs the full size and is cut afterwards: "QQ==" fills 3 bytes, of which 1
  // stays.
  std::vector<std::uint8_t> bytes(compact.size() / 4 * 3);
  if (!compact.empty()) {
    int written = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(compact.data()),
                                  static_cast<int>(compact.size()));
    if (written < 0) throw TaggedValueFormatError(kNotBase64);
  }
  bytes.resize(decodedSize);
  return bytes;
}

}  // namespace

std::string DictToString(const StorageDictionary& dictionary, const TaggedValueLimits& limits) {
  return MapToString(dictionary.InternalDictionary(), limits);
}

StorageDictionary StringToDict(std::string_view text, const TaggedValueLimits& limits) {
  return StorageDictionary(StringToMap(text, limits));
}

std::string MapToString(const StorageMap& map, const TaggedValueLimits& limits) {
  std::vector<std::uint8_t> bytes;
  TaggedValueWriter(bytes, limits).SerializeObject(map);
  if (bytes.size() > INT_MAX / 4 * 3) throw TaggedValueFormatError("The tree is too large for its text form.");
  // The extra byte takes the terminating NUL that EVP_EncodeBlock writes but leaves out of its
  // result: 4 bytes need 9 here, and the text is cut to 8.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(),
                                static_cast<int>(bytes.size()));
  text.resize(static_cast<size_t>(written));
  return text;
}

StorageMapPtr StringToMap(std::string_view text, const TaggedValueLimits& limits) {
  std::vector<std::uint8_t> bytes = DecodeBase64(text, limits.MaxBytes);
  StorageValue value = TaggedValueReader::Read(bytes, limits);
  StorageMapPtr* map = value.As<StorageMapPtr>();
  if (map == nullptr) {
    throw TaggedValueFormatError(engine::Format("Found {0} where a map was expected.", KindName(value.Kind())));
  }
  // The pointer lies inside the local value, so without the move it would be copied.
  return std::move(*map);
}

}  // namespace isle
