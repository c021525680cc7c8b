/*
 * Builds resource paths and reads the numbered placeholders of translated texts. One template
 * scans a text and hands each number to a callback; the count keeps the highest number plus one,
 * while the id list is sorted and stripped of duplicates. Validation translates a text in the
 * current culture and compares its count with the expected one.
 */
#include "src/services/localization/localization_utilities.h"

#include <algorithm>
#include <limits>

#include "engine/base/format.h"
#include "src/services/localization/localization.h"
#include "src/services/localization/localization_culture.h"

namespace isle {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Calls found(number) for each placeholder as "(?<!\{)\{(?<number>[0-9]+).*?\}(?!\})" matches them:
// an opening brace not after another, digits, then the first closing brace on the line that no
// further closing brace follows.
template <class Found>
void ForEachPlaceholder(std::string_view text, Found found) {
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] != '{' || (i > 0 && text[i - 1] == '{') || i + 1 >= text.size() || !IsDigit(text[i + 1])) {
      ++i;
      continue;
    }
    std::size_t digitsEnd = i + 1;
    while (digitsEnd < text.size() && IsDigit(text[digitsEnd])) ++digitsEnd;
    std::size_t close = std::string_view::npos;
    for (std::size_t k = digitsEnd; k < text.size() && text[k] != '\n'; ++k) {
      if (text[k] == '}' && (k + 1 == text.size() || text[k + 1] != '}')) {
        close = k;
        break;
      }
    }
    if (close == std::string_view::npos) {
      ++i;
      continue;
    }
    std::int64_t number = 0;
    bool fits = true;
    for (std::size_t k = i + 1; k < digitsEnd && fits; ++k) {
      number = number * 10 + (text[k] - '0');
      // Checked after each digit, so the 64-bit number stays far below overflow however long the
      // run of digits is.
      fits = number <= std::numeric_limits<std::int32_t>::max();
    }
    if (fits) found(static_cast<std::int32_t>(number));
    // The scan goes on behind the closing brace, so a brace inside the placeholder, as in
    // "{0:{1}", does not start a second one.
    i = close + 1;
  }
}

}  // namespace

std::string LocalizationUtilities::GetResourcesPath(std::string_view fileNameWithoutExtension) {
  std::string path(ResourcesFolder);
  path += '/';
  path += fileNameWithoutExtension;
  return path;
}

// Gaps in the numbering count too: "{2} of {0}" gives 3 although it holds two placeholders.
std::int32_t LocalizationUtilities::CountPlaceholders(std::string_view text) {
  std::int64_t count = 0;
  // Added in 64 bits because the highest accepted number, 2147483647, plus one does not fit 32
  // bits; the return clamps it back.
  ForEachPlaceholder(text, [&](std::int32_t number) { count = std::max<std::int64_t>(count, std::int64_t{number} + 1); });
  return static_cast<std::int32_t>(std::min<std::int64_t>(count, std::numeric_limits<std::int32_t>::max()));
}

std::vector<std::int32_t> LocalizationUtilities::GetPlaceholderIds(std::string_view text) {
  std::vector<std::int32_t> ids;
  ForEachPlaceholder(text, [&](std::int32_t number) { ids.push_back(number); });
  std::sort(ids.begin(), ids.end());
  // std::unique drops equal neighbours and nothing else, so the sort has to come first.
  ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
  return ids;
}

bool LocalizationUtilities::TryValidateFormatPlaceholders(const LocalizedString& localizedString,
                                                          std::int32_t expectedAmount, std::string& error) {
  const std::string text = localizedString.Translate(Localization::CurrentCulture());
  const std::int32_t amount = CountPlaceholders(text);
  if (amount == expectedAmount) {
    error.clear();
    return true;
  }
  error = engine::Format("The expected amount of placeholder does not match the actual amount: {0} != {1}\n{2}",
                         amount, expectedAmount, text);
  return false;
}

// Order and length matter: the same arguments in another order compare unequal.
bool LocalizationUtilities::CompareArguments(const std::vector<LocalizedString>& a,
                                             const std::vector<LocalizedString>& b) {
  return a == b;
}

}  // namespace isle
