// The localisation behind the helpers that take an ITextLocalizer: keys and counts in the current
// culture, with its right-to-left treatment.
#pragma once

#include "src/foundations/utilities/text_localizer.h"

namespace isle {

class LocalizationTextLocalizer final : public ITextLocalizer {
 public:
  std::string Translate(std::string_view key) const override;
  std::string Integer(std::int32_t value, NumberFormatting formatting) const override;
};

}  // namespace isle
