// Marks a text in the code as a localisation key that no Key call names, so that the key check
// (tools/localization_keys and its test) finds it. No effect at run time.
#pragma once

#include <string_view>

namespace isle {

consteval std::string_view LocalizationKeyAttribute(std::string_view key) { return key; }

}  // namespace isle
