// A localizer for tests: keys translate through a table (an unknown key comes back in brackets)
// and counts are written as plain digits inside their pattern.
#pragma once

#include <map>
#include <string>

#include "src/foundations/utilities/text_localizer.h"

namespace isle::testing {

class FakeTextLocalizer final : public ITextLocalizer {
 public:
  std::map<std::string, std::string, std::less<>> texts;

  std::string Translate(std::string_view key) const override {
    const auto found = texts.find(key);
    return found != texts.end() ? found->second : "[" + std::string(key) + "]";
  }

  std::string Integer(std::int32_t value, NumberFormatting formatting) const override {
    const std::string digits = std::to_string(value);
    switch (formatting) {
      case NumberFormatting::XTimes: return digits + "x";
      case NumberFormatting::TimesX: return "x" + digits;
      case NumberFormatting::PlusX: return "+" + digits;
      case NumberFormatting::XPlus: return digits + "+";
      case NumberFormatting::PlusPercentage: return "+" + digits + "%";
      case NumberFormatting::MinusX: return "-" + digits;
      case NumberFormatting::XMinus: return digits + "-";
      case NumberFormatting::None: break;
    }
    return digits;
  }
};

}  // namespace isle::testing
