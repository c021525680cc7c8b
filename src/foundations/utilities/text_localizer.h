// What a general helper asks of the localisation when it needs a finished string rather than a
// LocalizedString: the translation of a key and the localised text of a count. The real one is
// LocalizationTextLocalizer (src/services/localization); tests may hand in a fixed table.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "src/services/localization/number_formatting.h"

namespace isle {

class ITextLocalizer {
 public:
  virtual ~ITextLocalizer() = default;
  virtual std::string Translate(std::string_view key) const = 0;
  virtual std::string Integer(std::int32_t value, NumberFormatting formatting) const = 0;
};

}  // namespace isle
