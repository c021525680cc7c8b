/*
 * Converts the text of single values and cuts lists into pieces; the templates in the header build
 * on these functions. Numbers go through the shared number form, so group separators and signs
 * follow the same rules for integers, floating-point values and decimals. The scalar parsers throw
 * standard exceptions, which Parse wraps in a PropertiesException that names the text and the
 * kind.
 */
#include "src/storage/properties/parsing/properties_parser.h"

#include <stdexcept>

#include "engine/base/format.h"
#include "src/storage/properties/parsing/number_form.h"

namespace isle {

namespace properties_detail {

// The quote opened before kindPart is closed by the caller, which lets more text follow it:
// "1~2~3" read as a range of int32 ends in "into a 'Range' int32".
void ThrowCannotParse(std::string_view text, const std::string& kindPart) {
  throw PropertiesException("Cannot parse '" + std::string(text) + "' into a '" + kindPart);
}

}  // namespace properties_detail

std::string_view PropertiesParser::Trim(std::string_view text) { return TrimWhiteSpace(text); }

std::vector<std::string_view> PropertiesParser::Split(std::string_view text, std::string_view separators,
                                                      bool dropEmpty) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  while (true) {
    // Each character of separators splits by itself; they are not matched as one string. "a,,b"
    // gives three pieces, or two with dropEmpty, and empty text gives one empty piece or none.
    const std::size_t end = text.find_first_of(separators, start);
    const std::string_view piece = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (!dropEmpty || !piece.empty()) pieces.push_back(piece);
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return pieces;
}

std::vector<std::string> PropertiesParser::ParseStringList(std::string_view text, std::string_view separators) {
  const std::size_t open = text.find('[');
  const std::size_t close = text.find(']');
  // The first "]" must come after the first "[", so "]1[" throws while "[]" gives an empty list.
  if (open == std::string_view::npos || close == std::string_view::npos || close < open || close == 0) {
    throw PropertiesException("Unable to parse array: " + std::string(text));
  }
  std::vector<std::string> items;
  for (std::string_view piece : Split(text.substr(open + 1, close - open - 1), separators, true)) {
    items.emplace_back(piece);
  }
  return items;
}

bool PropertiesParser::ParseBool(std::string_view text) {
  const std::string_view body = Trim(text);
  // Only the comparison uses the trimmed text; the message below quotes the original.
  if (EqualsIgnoreAsciiCase(body, "true")) return true;
  if (EqualsIgnoreAsciiCase(body, "false")) return false;
  throw std::invalid_argument(engine::Format("String '{0}' was not recognized as a valid Boolean.", text));
}

std::int32_t PropertiesParser::ParseInt(std::string_view text) {
  // The cast loses nothing, because the bounds passed in are those of int32.
  return static_cast<std::int32_t>(ParseBalanceInteger(text, std::numeric_limits<std::int32_t>::min(),
                                                       std::numeric_limits<std::int32_t>::max(), "int32"));
}

std::int64_t PropertiesParser::ParseLong(std::string_view text) {
  return ParseBalanceInteger(text, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max(),
                             "int64");
}

float PropertiesParser::ParseFloat(std::string_view text) { return ParseBalanceFloat(text); }

double PropertiesParser::ParseDouble(std::string_view text) { return ParseBalanceDouble(text); }

engine::Decimal PropertiesParser::ParseDecimal(std::string_view text) {
  const NumberForm form = ReadNumberForm(text);
  // The digits go to Decimal as text rather than through a double, which could not hold a fraction
  // such as 0.1 exactly.
  std::string normal = form.negative ? "-" : "";
  normal += form.wholeDigits.empty() ? "0" : form.wholeDigits;
  if (!form.fractionDigits.empty()) normal += "." + form.fractionDigits;
  const std::optional<engine::Decimal> value = engine::Decimal::TryParse(normal);
  // ReadNumberForm has already rejected malformed text, so a failure at this point is reported as
  // a range error.
  if (!value) {
    throw std::out_of_range(engine::Format("Value '{0}' was either too large or too small for a Decimal.", text));
  }
  return *value;
}

engine::DateTime PropertiesParser::ParseDateTime(std::string_view text) {
  const std::optional<engine::DateTime> parsed = engine::DateTime::ParseIso8601(Trim(text));
  if (!parsed) {
    throw std::invalid_argument(engine::Format("String '{0}' was not recognized as a valid DateTime.", text));
  }
  switch (parsed->Kind()) {
    case engine::DateTimeKind::Utc:
      return *parsed;
    // A local time is converted, which can shift the clock reading; a time without a zone only
    // gets the UTC label below, so 10:00 stays 10:00.
    case engine::DateTimeKind::Local:
      return parsed->ToUniversalTime();
    case engine::DateTimeKind::Unspecified:
      break;
  }
  return engine::DateTime::SpecifyKind(*parsed, engine::DateTimeKind::Utc);
}

void PropertiesParser::ThrowEnumValueNotFound(std::string_view piece) {
  throw std::invalid_argument(engine::Format("Requested value '{0}' was not found.", piece));
}

// Enumeration numbers use the plain form because ParseEnum has already split at commas: "1,2"
// means the flags 1 and 2 combined, which gives 3, not a grouped number.
std::int64_t PropertiesParser::ParseEnumNumber(std::string_view piece, std::int64_t minimum, std::int64_t maximum) {
  return ParsePlainInteger(piece, minimum, maximum, "enumeration value");
}

}  // namespace isle
