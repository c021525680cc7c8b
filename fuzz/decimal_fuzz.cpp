// Decimal text arrives in balance data, server answers and prices.
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string_view>

#include "engine/base/decimal.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  auto parsed = engine::Decimal::TryParse(text);
  if (!parsed) return 0;
  auto again = engine::Decimal::TryParse(parsed->ToString());
  if (!again || *again != *parsed) __builtin_trap();  // the text form must round-trip
  try {
    (void)(*parsed * *parsed);
    (void)(*parsed / engine::Decimal(3));
    (void)engine::Decimal::Round(*parsed, 2);
  } catch (const std::overflow_error&) {
  }
  return 0;
}
