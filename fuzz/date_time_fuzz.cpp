// Dates and ids arrive from servers (HTTP Date headers, JSON) and from saves.
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string_view>

#include "engine/base/date_time.h"
#include "engine/base/guid.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  if (auto parsed = engine::DateTime::ParseIso8601(text)) (void)parsed->ToIso8601();
  if (auto parsed = engine::DateTime::ParseRfc1123(text)) (void)parsed->ToRfc1123();
  if (auto guid = engine::Guid::TryParse(text)) (void)guid->ToString();
  if (size >= 8) {
    std::int64_t binary;
    std::memcpy(&binary, data, 8);
    try {
      (void)engine::DateTime::FromBinary(binary).ToBinary();
    } catch (const std::out_of_range&) {
      // out-of-range ticks are a reported error, not a crash
    }
  }
  return 0;
}
