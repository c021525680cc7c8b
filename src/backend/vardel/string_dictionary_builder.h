// Text fields of a backend call: the reader and writer faces with their typed conversions, and the
// builder that collects a request's form fields in the order they were first set.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/base/decimal.h"

namespace isle {

// Form fields and headers keep their order on the wire, so the map is an ordered list of unique keys.
using VardelStringMap = std::vector<std::pair<std::string, std::string>>;

class IStringDictionaryReader {
 public:
  virtual ~IStringDictionaryReader() = default;
  virtual std::optional<std::string> TryGetString(std::string_view key) const = 0;
};

class IStringDictionaryWriter {
 public:
  virtual ~IStringDictionaryWriter() = default;
  virtual void SetString(std::string_view key, std::string value) = 0;
  virtual void Remove(std::string_view key) = 0;
};

class StringDictionaryBuilder : public IStringDictionaryWriter, public IStringDictionaryReader {
 public:
  StringDictionaryBuilder() = default;
  explicit StringDictionaryBuilder(VardelStringMap map) : _map(std::move(map)) {}

  void SetString(std::string_view key, std::string value) override;
  void Remove(std::string_view key) override;
  std::optional<std::string> TryGetString(std::string_view key) const override;
  bool IsEmpty() const { return _map.empty(); }
  VardelStringMap Build() const { return _map; }

 private:
  VardelStringMap _map;
};

// Sets or replaces one entry of an ordered map.
void SetEntry(VardelStringMap& map, std::string_view key, std::string value);
const std::string* FindEntry(const VardelStringMap& map, std::string_view key);

// Parses the "number" style; none when the text is not a whole number that fits in 64 bits.
std::optional<std::int64_t> ParseInvariantWholeNumber(std::string_view text);
// The same style with a fraction allowed: the text in plain form ("-1234.5"), or none.
std::optional<std::string> NormalizeInvariantNumber(std::string_view text);

// Reads: a missing key, or text that does not convert, gives the default. Whole numbers take the
// invariant "number" style: white space around, a leading or trailing sign, thousands separators and a
// decimal point, as long as the value is whole and fits.
std::string GetString(const IStringDictionaryReader& reader, std::string_view key, std::string defaultValue = {});
std::int32_t GetInt(const IStringDictionaryReader& reader, std::string_view key, std::int32_t defaultValue = 0);
std::int64_t GetLong(const IStringDictionaryReader& reader, std::string_view key, std::int64_t defaultValue = 0);
// Also in the "number" style; a value past the type's range gives the default.
float GetFloat(const IStringDictionaryReader& reader, std::string_view key, float defaultValue = 0);
double GetDouble(const IStringDictionaryReader& reader, std::string_view key, double defaultValue = 0);
engine::Decimal GetDecimal(const IStringDictionaryReader& reader, std::string_view key,
                           engine::Decimal defaultValue = engine::Decimal::Zero);
bool GetBool(const IStringDictionaryReader& reader, std::string_view key, bool defaultValue = false);
// The 64-bit binary date-time form (ticks and kind).
engine::DateTime GetDateTime(const IStringDictionaryReader& reader, std::string_view key,
                             engine::DateTime defaultValue = {});

// An enumeration by number; names need the caller's table, so by-name reads take one.
template <class E>
E GetEnum(const IStringDictionaryReader& reader, std::string_view key, E defaultValue,
          std::optional<E> (*byName)(std::string_view) = nullptr) {
  const std::optional<std::string> text = reader.TryGetString(key);
  if (!text) return defaultValue;
  if (byName != nullptr) {
    if (std::optional<E> named = byName(*text)) return *named;
  }
  const std::optional<std::int64_t> number = ParseInvariantWholeNumber(*text);
  return number ? static_cast<E>(*number) : defaultValue;
}

void SetInt(IStringDictionaryWriter& writer, std::string_view key, std::int32_t value);
void SetLong(IStringDictionaryWriter& writer, std::string_view key, std::int64_t value);
// The shortest text that reads back as the same value.
void SetFloat(IStringDictionaryWriter& writer, std::string_view key, float value);
void SetDouble(IStringDictionaryWriter& writer, std::string_view key, double value);
void SetDecimal(IStringDictionaryWriter& writer, std::string_view key, const engine::Decimal& value);
void SetBool(IStringDictionaryWriter& writer, std::string_view key, bool value);
void SetDateTime(IStringDictionaryWriter& writer, std::string_view key, engine::DateTime value);
template <class E>
void SetEnum(IStringDictionaryWriter& writer, std::string_view key, E value) {
  SetLong(writer, key, static_cast<std::int64_t>(value));
}

}  // namespace isle
