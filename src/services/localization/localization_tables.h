// What the localised values read of Localization's state when they are translated. Internal to the
// localisation package.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "src/services/localization/localized_string.h"

namespace isle::localization_detail {

void AppendKey(std::string& out, std::string_view key, const TranslationContext& context);
void AppendPluralKey(std::string& out, std::string_view key, std::int64_t count, const TranslationContext& context);
// Logs a translated pattern's problem, once per pattern for the run.
void ReportBadFormat(std::string_view pattern, const std::string& problem);

}  // namespace isle::localization_detail
