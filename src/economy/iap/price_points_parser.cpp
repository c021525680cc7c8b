/*
 * Turns a price list of key=value lines into store product records. The text first becomes an
 * ordered map with unique keys; TryParsePricePoints then walks it and opens a new record whenever
 * the part before a key's last dot changes. Known fields are converted to their stored kinds, and
 * other fields are gathered as custom properties. Success is set only at the very end, so a failed
 * result may still carry a version or some records and must not be used without checking it.
 */
#include "src/economy/iap/price_points_parser.h"

#include <cctype>
#include <optional>
#include <utility>

#include "engine/base/decimal.h"
#include "engine/base/format.h"
#include "engine/core/log.h"
#include "src/economy/iap/iap_type.h"
#include "src/economy/iap/store_product.h"
#include "src/services/localization/culture_info.h"
#include "src/services/localization/localization.h"
#include "src/services/localization/localization_culture.h"
#include "src/storage/properties/parsing/white_space.h"

namespace isle {

namespace {

// The cast is needed because isspace is undefined for negative values, which a plain char can have
// for bytes above 127.
bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// Returns a view into the caller's text, so that text must outlive the result.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

// "0.00" in the device's culture.
std::string TwoDecimals(const engine::Decimal& value) {
  // Rounds before formatting, with halves going away from zero: 1.005 becomes 1.01.
  const engine::Decimal rounded = engine::Decimal::Round(value, 2, engine::MidpointRounding::AwayFromZero);
  NumberPattern pattern;
  pattern.grouping = false;
  pattern.minFraction = 2;
  pattern.maxFraction = 2;
  return Localization::CurrentCulture().Info().FormatNumber(rounded.ToString(), pattern);
}

std::optional<bool> ParseBool(std::string_view text) {
  text = Trim(text);
  if (EqualsIgnoreAsciiCase(text, "true")) return true;
  if (EqualsIgnoreAsciiCase(text, "false")) return false;
  return std::nullopt;
}

// None means the text matched no name. The word "unknown" does match and gives IAPType::Unknown,
// so it brings no warning.
std::optional<IAPType> ParseType(std::string_view text) {
  text = Trim(text);
  for (const auto& entry : EnumNames<IAPType>::kValues) {
    if (EqualsIgnoreAsciiCase(entry.name, text)) return entry.value;
  }
  return std::nullopt;
}

bool Fail(const std::string& message) {
  engine::Log::Error(message);
  return false;
}

}  // namespace

// Takes one sign, in front or behind, and a point as the decimal mark whatever the device's
// culture. "-1,234.50" loses its sign and comma, is parsed as 1234.50 and comes back negated. A
// second sign, as in "-5-", reaches the loop and is refused.
std::optional<engine::Decimal> PricePointsParser::ParseInvariantDecimal(std::string_view text) {
  text = Trim(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  } else if (!text.empty() && (text.back() == '+' || text.back() == '-')) {
    negative = text.back() == '-';
    text.remove_suffix(1);
  }
  std::string digits;
  bool point = false;
  bool anyDigit = false;
  for (char c : text) {
    if (c >= '0' && c <= '9') {
      digits.push_back(c);
      anyDigit = true;
    } else if (c == '.' && !point) {
      point = true;
      digits.push_back(c);
    } else if (c == ',' && !point && anyDigit) {
      // Thousands separators stand only between digits of the whole part.
    } else {
      return std::nullopt;
    }
  }
  // Refuses text that passed the loop without a digit, such as a lone sign or point.
  if (!anyDigit) return std::nullopt;
  std::optional<engine::Decimal> value = engine::Decimal::TryParse(digits);
  if (!value) return std::nullopt;
  return negative ? -*value : *value;
}

std::optional<std::int32_t> PricePointsParser::ParseInvariantInt32(std::string_view text) {
  const std::optional<engine::Decimal> value = ParseInvariantDecimal(text);
  // A whole number may be written with decimals: "3.0" gives 3, while "3.5" is refused.
  if (!value || engine::Decimal::Truncate(*value) != *value) return std::nullopt;
  // The range is checked on the decimal, before ToInt32 narrows it.
  if (*value < engine::Decimal(INT32_MIN) || *value > engine::Decimal(INT32_MAX)) return std::nullopt;
  return value->ToInt32();
}

bool PricePointsParser::TryConvertResponseToDictionary(std::string_view text,
                                                       OrderedMap<std::string, std::string>& result,
                                                       std::string* duplicateKey) {
  std::size_t start = 0;
  // The last line needs no line break: its end is the text's size, and start then moves one past
  // that and ends the loop.
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(start, end - start);
    start = end + 1;
    // Splits at the first equals sign, so a value may contain more of them, as
    // "currencies:Gold=100" does. Lines without one are skipped.
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) continue;
    // Trimming also removes the carriage return left by Windows line ends.
    std::string key(Trim(line.substr(0, equals)));
    std::string value(Trim(line.substr(equals + 1)));
    // Stops at the first repeated key. The entries read so far stay in result, so the caller has
    // to go by the return value.
    if (result.Contains(key)) {
      if (duplicateKey != nullptr) *duplicateKey = key;
      return false;
    }
    result.Set(std::move(key), std::move(value));
  }
  return true;
}

PricePointsParser::Result PricePointsParser::TryParsePricePoints(std::string_view text) {
  Result result;
  if (text.empty()) {
    Fail("Failed to parse pricepoints: Empty response");
    return result;
  }
  OrderedMap<std::string, std::string> entries;
  std::string duplicate;
  if (!TryConvertResponseToDictionary(text, entries, &duplicate)) {
    Fail("Failed to parse pricepoints: Duplicate key '" + duplicate + "'");
    return result;
  }

  std::optional<std::string> currentPrefix;
  std::optional<StorageDictionary> record;
  StoreProduct::PropertyMap customProperties;
  for (const auto& [key, value] : entries) {
    if (key == VersionKey) {
      const std::optional<std::int32_t> version = ParseInvariantInt32(value);
      if (!version) {
        Fail("Failed to parse pricepoints: Cannot convert version '" + value + "' to int.");
        return result;
      }
      result.Version = *version;
      continue;
    }
    // Splits at the last dot, because the prefix may contain dots itself: "com.a.gold.name" gives
    // prefix "com.a.gold" and field "name".
    const std::size_t dot = key.rfind('.');
    if (dot == std::string::npos) continue;
    const std::string prefix = key.substr(0, dot);
    const std::string field = key.substr(dot + 1);
    // Only neighbouring keys are grouped. A prefix that comes back after another one starts a
    // second record, so a product's lines must stay together.
    if (!currentPrefix || *currentPrefix != prefix) {
      currentPrefix = prefix;
      result.Records.emplace_back();
      record = result.Records.back();
      // Without this, one product's custom properties would carry over into the next record.
      customProperties.Clear();
    }
    StorageDictionary& current = *record;
    if (field == "name") {
      current.Set(StoreProduct::ProductIdentifierKey, std::string_view(value));
    } else if (field == "dollar" || field == "euro") {
      const bool dollar = field == "dollar";
      const std::optional<engine::Decimal> price = ParseInvariantDecimal(value);
      if (!price) {
        Fail(std::string("Failed to parse pricepoints: Cannot convert ") + (dollar ? "dollar" : "euro") + " price '" +
             value + "' to decimal");
        return result;
      }
      // Both currencies write the general price, the formatted price and the currency code, so the
      // later line wins. With dollar 1.99 followed by euro 2.49 the price is 2.49 in EUR, while
      // the dollar price keeps 1.99.
      current.Set(StoreProduct::ProductPriceKey, *price);
      current.Set(dollar ? StoreProduct::ProductDollarPriceKey : StoreProduct::ProductEuroPriceKey, *price);
      current.Set(StoreProduct::ProductFormattedPriceKey,
                  std::string_view((dollar ? "$ " : "\u20AC ") + TwoDecimals(*price)));
      current.Set(StoreProduct::ProductCurrencyCodeKey, dollar ? "USD" : "EUR");
    } else if (field == "description") {
      current.Set(StoreProduct::ProductDescriptionKey, std::string_view(value));
    } else if (field == "available") {
      const std::optional<bool> available = ParseBool(value);
      // An unreadable flag fails the whole list, as a bad price does; an unreadable type below
      // only falls back to Unknown.
      if (!available) {
        Fail("Failed to parse pricepoints: Cannot convert available '" + value + "' to bool");
        return result;
      }
      current.Set(StoreProduct::AvailableKey, *available);
    } else if (field == "type") {
      std::optional<IAPType> type = ParseType(value);
      if (!type) {
        engine::Log::Warning(engine::Format("Failed to parse pricepoints: Cannot convert type '{0}' to {1}. Fallback to {2}",
                                            value, "IAPType", "Unknown"));
        type = IAPType::Unknown;
      }
      current.SetEnum(StoreProduct::TypeKey, *type);
    } else {
      customProperties.Set(field, value);
      // The whole map is written again after each custom field, since nothing marks the last field
      // of a product.
      current.SetDictionary(StoreProduct::CustomPropertiesKey, customProperties);
    }
  }
  // A text holding only a version, or only keys without a dot, ends here as a failure.
  if (result.Records.empty()) {
    Fail("Failed to parse pricepoints: Non-empty response contains no pricepoints\nReponse=" + std::string(text));
    return result;
  }
  result.Success = true;
  return result;
}

}  // namespace isle
