/*
 * Converts currency kinds to names and back through the one EnumNames table, so the name written
 * for a listed kind is found again when read.
 */
#include "src/economy/currencies/currency_type.h"

#include <string>

#include "engine/core/log.h"
#include "src/storage/properties/parsing/white_space.h"

namespace isle {

std::string CurrencyEnumExtensions::ToCurrencyString(CurrencyType type) {
  const std::string_view name = NameOf(type);
  if (!name.empty()) return std::string(name);
  return std::to_string(static_cast<std::int32_t>(type));
}

CurrencyType CurrencyEnumExtensions::ToCurrencyType(std::string_view name) {
  // Answered before the search, as the table has no such name and the miss would log a warning.
  if (name == "Invalid") return CurrencyType::Unknown;
  const std::string_view trimmed = TrimWhiteSpace(name);
  for (const auto& entry : EnumNames<CurrencyType>::kValues) {
    if (entry.name == trimmed) return entry.value;
  }
  engine::Log::Warning("Failed to parse string to CurrencyType: " + std::string(name));
  return CurrencyType::Unknown;
}

bool CurrencyEnumExtensions::IsTemporaryCrane(CurrencyType type) {
  const auto value = static_cast<std::int32_t>(type);
  // Compares numbers, so the hour cranes must stay one unbroken run, now 32 to 36.
  return value >= static_cast<std::int32_t>(CurrencyType::Crane12h) &&
         value <= static_cast<std::int32_t>(CurrencyType::Crane72h);
}

}  // namespace isle
