/*
 * Stores text fields in an ordered list and converts them to and from typed values. Typed reads
 * fetch the text by key, bring numbers into a plain form through NormalizeInvariantNumber, and
 * return the caller's default when a step fails, so bad input does not surface as an error. Typed
 * writes produce text and pass it to the writer's SetString. The typed functions know only the
 * reader and writer interfaces, so they work with other implementations besides the builder.
 */
#include "src/backend/vardel/string_dictionary_builder.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace isle {

// A key that exists keeps its place: setting a, b and then a again leaves a first with the new
// value. The search is linear, which suits short lists.
void SetEntry(VardelStringMap& map, std::string_view key, std::string value) {
  for (auto& entry : map) {
    if (entry.first == key) {
      entry.second = std::move(value);
      return;
    }
  }
  map.emplace_back(std::string(key), std::move(value));
}

// The pointer leads into the map itself, so it must not be kept across a change to the map.
const std::string* FindEntry(const VardelStringMap& map, std::string_view key) {
  for (const auto& entry : map) {
    if (entry.first == key) return &entry.second;
  }
  return nullptr;
}

void StringDictionaryBuilder::SetString(std::string_view key, std::string value) {
  SetEntry(_map, key, std::move(value));
}

void StringDictionaryBuilder::Remove(std::string_view key) {
  // Removes every entry with this key, and does nothing when there is none.
  std::erase_if(_map, [&](const auto& entry) { return entry.first == key; });
}

std::optional<std::string> StringDictionaryBuilder::TryGetString(std::string_view key) const {
  const std::string* value = FindEntry(_map, key);
  // Returns a copy, which stays valid when the builder changes later.
  return value != nullptr ? std::optional<std::string>(*value) : std::nullopt;
}

// Normalizes first, then drops a fraction made only of zeros: " 1,234.00 " becomes "1234.00" and
// gives 1234, while "12.5" gives none.
std::optional<std::int64_t> ParseInvariantWholeNumber(std::string_view text) {
  const std::optional<std::string> plain = NormalizeInvariantNumber(text);
  if (!plain) return std::nullopt;
  std::string_view number = *plain;
  // Digits after the point must all be zero.
  if (const std::size_t point = number.find('.'); point != std::string_view::npos) {
    if (number.find_first_not_of('0', point + 1) != std::string_view::npos) return std::nullopt;
    number = number.substr(0, point);
  }
  // Only a sign or nothing is left when the digits all stood after the point, as in "-.0";
  // from_chars would reject that, so zero is returned here.
  if (number.empty() || number == "-") return 0;  // ".0"
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  // A value past 64 bits, such as 9223372036854775808, sets the error and gives none rather than a
  // clipped number.
  if (error != std::errc() || end != number.data() + number.size()) return std::nullopt;
  return value;
}

// Strips outer white space, takes one sign from either end, then copies the digits and drops the
// commas: "1,234.5-" becomes "-1234.5".
std::optional<std::string> NormalizeInvariantNumber(std::string_view text) {
  // The cast matters because isspace is undefined for negative char values other than EOF.
  auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  bool negative = false;
  // Only one sign is taken, the leading one first. In "-5-" the second sign reaches the digit test
  // below and the text is refused, as is "- 5" for its inner space.
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  } else if (!text.empty() && (text.back() == '-' || text.back() == '+')) {
    negative = text.back() == '-';
    text.remove_suffix(1);
  }
  std::string plain = negative ? "-" : "";
  bool digits = false;
  bool afterPoint = false;
  for (char c : text) {
    // Commas are skipped only between the first digit and the point, and group sizes are not
    // checked: "1,2,3" reads as 123, but ",5" and "1.2,3" give none.
    if (c == ',' && !afterPoint && digits) continue;
    // A second point does not enter this branch and fails the digit test.
    if (c == '.' && !afterPoint) {
      afterPoint = true;
      plain += c;
      continue;
    }
    if (c < '0' || c > '9') return std::nullopt;
    digits = true;
    plain += c;
  }
  // Refuses text without a digit, such as "", "-" or ".".
  if (!digits) return std::nullopt;
  // "5." becomes "5", so a point in the result is always followed by a digit.
  if (plain.back() == '.') plain.pop_back();
  return plain;
}

namespace {

// Takes the optional as the reader returned it, so a missing key and unreadable text both end as
// none and callers need a single fallback.
template <class F>
std::optional<F> ParseFloating(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  const std::optional<std::string> plain = NormalizeInvariantNumber(*text);
  if (!plain) return std::nullopt;
  F value{};
  const auto [end, error] = std::from_chars(plain->data(), plain->data() + plain->size(), value);
  // The whole text must be consumed, and a value outside the range of F counts as a failure.
  if (error != std::errc() || end != plain->data() + plain->size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

template <class F>
std::string ShortestText(F value) {
  // Ample room: the shortest form of a float or double takes far fewer than 64 characters.
  char buffer[64];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  std::string text = error == std::errc() ? std::string(buffer, end) : std::string("0");
  // to_chars spells these values in lower case; they are replaced by fixed words, and the sign of
  // a NaN is dropped.
  if (text == "inf") return "Infinity";
  if (text == "-inf") return "-Infinity";
  if (text == "nan" || text == "-nan") return "NaN";
  std::transform(text.begin(), text.end(), text.begin(), [](char c) { return c == 'e' ? 'E' : c; });
  return text;
}

}  // namespace

float GetFloat(const IStringDictionaryReader& reader, std::string_view key, float defaultValue) {
  return ParseFloating<float>(reader.TryGetString(key)).value_or(defaultValue);
}

double GetDouble(const IStringDictionaryReader& reader, std::string_view key, double defaultValue) {
  return ParseFloating<double>(reader.TryGetString(key)).value_or(defaultValue);
}

engine::Decimal GetDecimal(const IStringDictionaryReader& reader, std::string_view key, engine::Decimal defaultValue) {
  const std::optional<std::string> text = reader.TryGetString(key);
  if (!text) return defaultValue;
  const std::optional<std::string> plain = NormalizeInvariantNumber(*text);
  if (!plain) return defaultValue;
  // Decimal parses the plain form, so commas and a trailing sign are already gone by this point.
  return engine::Decimal::TryParse(*plain).value_or(defaultValue);
}

void SetFloat(IStringDictionaryWriter& writer, std::string_view key, float value) {
  writer.SetString(key, ShortestText(value));
}

void SetDouble(IStringDictionaryWriter& writer, std::string_view key, double value) {
  writer.SetString(key, ShortestText(value));
}

void SetDecimal(IStringDictionaryWriter& writer, std::string_view key, const engine::Decimal& value) {
  writer.SetString(key, value.ToString());
}

// The default stands in only for a missing key; a value stored as empty text is returned empty.
std::string GetString(const IStringDictionaryReader& reader, std::string_view key, std::string defaultValue) {
  std::optional<std::string> value = reader.TryGetString(key);
  return value ? std::move(*value) : std::move(defaultValue);
}

std::int64_t GetLong(const IStringDictionaryReader& reader, std::string_view key, std::int64_t defaultValue) {
  const std::optional<std::string> text = reader.TryGetString(key);
  if (!text) return defaultValue;
  return ParseInvariantWholeNumber(*text).value_or(defaultValue);
}

std::int32_t GetInt(const IStringDictionaryReader& reader, std::string_view key, std::int32_t defaultValue) {
  const std::optional<std::string> text = reader.TryGetString(key);
  if (!text) return defaultValue;
  const std::optional<std::int64_t> value = ParseInvariantWholeNumber(*text);
  // Parsed as 64 bits and then checked, so 2147483648 gives the default instead of wrapping.
  if (!value || *value < std::numeric_limits<std::int32_t>::min() || *value > std::numeric_limits<std::int32_t>::max()) {
    return defaultValue;
  }
  return static_cast<std::int32_t>(*value);
}

// Accepts "true" and "false" in any letter case with white space around them; other text, "1"
// included, gives the default.
bool GetBool(const IStringDictionaryReader& reader, std::string_view key, bool defaultValue) {
  std::optional<std::string> text = reader.TryGetString(key);
  if (!text) return defaultValue;
  std::string word;
  for (char c : *text) {
    // Drops all white space, inner spaces too, so the length test below has to catch those.
    if (std::isspace(static_cast<unsigned char>(c)) == 0) word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  const std::size_t first = text->find_first_not_of(" \t\r\n");
  const std::size_t last = text->find_last_not_of(" \t\r\n");
  // For " True " the span runs from 1 to 4, four characters like "true", and passes; "tr ue" spans
  // five against four and is refused. Blank text is caught first, before the positions are used.
  if (first == std::string::npos || last - first + 1 != word.size()) return defaultValue;  // inner spaces
  if (word == "true") return true;
  if (word == "false") return false;
  return defaultValue;
}

engine::DateTime GetDateTime(const IStringDictionaryReader& reader, std::string_view key,
                             engine::DateTime defaultValue) {
  const std::optional<std::string> text = reader.TryGetString(key);
  if (!text) return defaultValue;
  const std::optional<std::int64_t> binary = ParseInvariantWholeNumber(*text);
  if (!binary) return defaultValue;
  // A whole number need not be a valid date, so an exception from the conversion also ends in the
  // default.
  try {
    return engine::DateTime::FromBinary(*binary);
  } catch (const std::exception&) {
    return defaultValue;
  }
}

void SetInt(IStringDictionaryWriter& writer, std::string_view key, std::int32_t value) {
  writer.SetString(key, std::to_string(value));
}

void SetLong(IStringDictionaryWriter& writer, std::string_view key, std::int64_t value) {
  writer.SetString(key, std::to_string(value));
}

void SetBool(IStringDictionaryWriter& writer, std::string_view key, bool value) {
  // The same two words that GetBool recognizes.
  writer.SetString(key, value ? "true" : "false");
}

void SetDateTime(IStringDictionaryWriter& writer, std::string_view key, engine::DateTime value) {
  // Stored as a whole number in the binary form that GetDateTime hands to FromBinary.
  SetLong(writer, key, value.ToBinary());
}

}  // namespace isle
