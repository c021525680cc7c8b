#include "src/economy/currencies/currency_type.h"

#include <string>

#include "engine/core/log.h"

namespace isle {

CurrencyType CurrencyEnumExtensions::ToCurrencyType(std::string_view name) {
  for (const auto& entry : EnumNames<CurrencyType>::kValues) {
    if (entry.name == name) return entry.value;
  }
  if (name != "Invalid") engine::Log::Warning("Failed to parse string to CurrencyType: " + std::string(name));
  return CurrencyType::Unknown;
}

}  // namespace isle
