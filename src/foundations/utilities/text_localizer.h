// What the general helpers ask of the localisation service, which another subsystem provides: the
// translation of a key and the localised text of a count. Helpers that need it take it as an
// argument, so they work (and are tested) before and without that subsystem.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace isle {

// How a localised count is dressed: XTimes is "{0}x", TimesX "x{0}", PlusX "+{0}", XPlus "{0}+",
// PlusPercentage "+{0}%", MinusX "-{0}", XMinus "{0}-", None the bare number.
enum class NumberFormatting { None, XTimes, TimesX, PlusX, XPlus, PlusPercentage, MinusX, XMinus };

class ITextLocalizer {
 public:
  virtual ~ITextLocalizer() = default;
  virtual std::string Translate(std::string_view key) const = 0;
  virtual std::string Integer(std::int32_t value, NumberFormatting formatting) const = 0;
};

}  // namespace isle
