// Helpers of the localisation package: where its resources lie and the placeholders of a text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace isle {

class LocalizedString;

struct LocalizationUtilities {
  static constexpr std::string_view ResourcesFolder = "Localization";

  // "Localization/" + the name. The shipped files carry an extension the engine's resources need:
  // translation files ".txt", the cultures list and the culture settings ".json".
  static std::string GetResourcesPath(std::string_view fileNameWithoutExtension);

  // One more than the highest placeholder number ("{3}", "{0:N2}"; not a doubled "{{3}}"); 0 when
  // there is none. Numbers beyond 32 bits are ignored.
  static std::int32_t CountPlaceholders(std::string_view text);
  // The distinct placeholder numbers, ascending.
  static std::vector<std::int32_t> GetPlaceholderIds(std::string_view text);
  // The error text when the current culture's translation has another count of placeholders.
  static bool TryValidateFormatPlaceholders(const LocalizedString& localizedString, std::int32_t expectedAmount,
                                            std::string& error);
  static bool CompareArguments(const std::vector<LocalizedString>& a, const std::vector<LocalizedString>& b);
};

}  // namespace isle
