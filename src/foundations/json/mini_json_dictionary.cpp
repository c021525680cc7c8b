#include "src/foundations/json/mini_json_dictionary.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "src/foundations/json/json_number.h"
#include "src/foundations/json/json_reader.h"
#include "src/foundations/json/mini_json_helper.h"

namespace isle::Json {

using nlohmann::json;

struct MiniJsonAccess {
  static MiniJsonDictionary Wrap(std::shared_ptr<const json> owner, const json& map) {
    return MiniJsonDictionary(std::move(owner), map);
  }
  static const std::shared_ptr<const json>& Owner(const MiniJsonDictionary& dictionary) {
    return dictionary._jsonDictionary;
  }
};

namespace {

std::optional<std::int64_t> AsInteger(const json& value) {
  if (value.is_number_integer() && !value.is_number_unsigned()) return value.get<std::int64_t>();
  if (value.is_number_unsigned()) {
    auto number = value.get<std::uint64_t>();
    constexpr auto largest = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    return static_cast<std::int64_t>(number > largest ? largest : number);
  }
  return std::nullopt;
}

std::optional<double> AsFloatingPoint(const json& value) {
  if (value.is_number_float()) {
    double number = value.get<double>();
    if (std::isnan(number)) return std::nullopt;
    return number;
  }
  if (std::optional<std::int64_t> integer = AsInteger(value)) return static_cast<double>(*integer);
  return std::nullopt;
}

// The exact-type test, with the owner kept so that a nested dictionary shares its document.
template <JsonTreeType T>
std::optional<T> CastExact(const json& value, const std::shared_ptr<const json>& owner) {
  if constexpr (std::same_as<T, std::string>) {
    if (value.is_string()) return value.get_ref<const std::string&>();
  } else if constexpr (std::same_as<T, bool>) {
    if (value.is_boolean()) return value.get<bool>();
  } else if constexpr (std::same_as<T, std::int64_t>) {
    return AsInteger(value);
  } else if constexpr (std::same_as<T, double>) {
    if (value.is_number_float() && !std::isnan(value.get<double>())) return value.get<double>();
  } else if constexpr (std::same_as<T, MiniJsonDictionary>) {
    if (value.is_object()) {
      if (owner) return MiniJsonAccess::Wrap(owner, value);
      return MiniJsonDictionary(value);
    }
  } else if constexpr (std::same_as<T, JsonList>) {
    if (value.is_array()) return value.get_ref<const json::array_t&>();
  }
  return std::nullopt;
}

// The keyed read: exact except that double accepts an integer.
template <JsonTreeType T>
std::optional<T> ReadKeyed(const json* value, const std::shared_ptr<const json>& owner) {
  if (value == nullptr) return std::nullopt;
  if constexpr (std::same_as<T, double>) return AsFloatingPoint(*value);
  else return CastExact<T>(*value, owner);
}

template <JsonTreeType T>
std::optional<T> Deserialize(std::string_view text, bool logAsException) {
  if (text.empty()) return std::nullopt;
  try {
    auto root = std::make_shared<const json>(ReadJson(text));
    return CastExact<T>(*root, root);
  } catch (const JsonReadError& error) {
    if (logAsException) engine::Log::Exception(error);
    else engine::Log::Error(std::string("Failed to deserialize json string. Error: ") + error.what());
  }
  return std::nullopt;
}

}  // namespace

MiniJsonDictionary::MiniJsonDictionary(json map) {
  if (!map.is_object()) throw std::invalid_argument("MiniJsonDictionary needs a JSON object");
  _jsonDictionary = std::make_shared<const json>(std::move(map));
}

MiniJsonDictionary::MiniJsonDictionary(std::shared_ptr<const json> owner, const json& map)
    : _jsonDictionary(std::move(owner), &map) {}

std::optional<MiniJsonDictionary> MiniJsonDictionary::TryParseJson(std::string_view json) {
  return Deserialize<MiniJsonDictionary>(json, false);
}

std::optional<MiniJsonDictionary> MiniJsonDictionary::TryCastObject(const json& value) {
  return CastExact<MiniJsonDictionary>(value, nullptr);
}

const json* MiniJsonDictionary::Find(std::string_view key) const {
  auto it = _jsonDictionary->find(key);
  return it == _jsonDictionary->end() ? nullptr : &*it;
}

template <MiniJsonReadable T>
std::optional<T> MiniJsonDictionary::TryGetValue(std::string_view key) const {
  if constexpr (std::same_as<T, int>) {
    std::optional<std::int64_t> number = TryGetIntegerNumber(key);
    if (!number) return std::nullopt;
    return ToInt32(*number);
  } else if constexpr (std::same_as<T, float>) {
    std::optional<double> number = TryGetFloatingPointNumber(key);
    if (!number) return std::nullopt;
    return ToFloat(*number);
  } else if constexpr (std::same_as<T, engine::Decimal>) {
    std::optional<double> number = TryGetFloatingPointNumber(key);
    if (!number) return std::nullopt;
    return ToDecimal(*number);
  } else {
    return ReadKeyed<T>(Find(key), _jsonDictionary);
  }
}

engine::Decimal MiniJsonDictionary::ToDecimal(double value) {
  // Beyond the decimal range (infinities included) the nearest limit; NaN never gets here.
  if (value >= engine::Decimal::MaxValue.ToDouble()) return engine::Decimal::MaxValue;
  if (value <= engine::Decimal::MinValue.ToDouble()) return engine::Decimal::MinValue;
  try {
    return engine::Decimal::FromDouble(value);
  } catch (const std::overflow_error&) {  // rounding to 15 digits can step just past the limit
    return value > 0 ? engine::Decimal::MaxValue : engine::Decimal::MinValue;
  }
}

std::optional<MiniJsonDictionary> MiniJsonDictionary::TryGetNestedDictionary(std::string_view key) const {
  return TryGetValue<MiniJsonDictionary>(key);
}

std::optional<JsonList> MiniJsonDictionary::TryGetList(std::string_view key) const {
  return TryGetValue<JsonList>(key);
}

std::optional<std::vector<std::string>> MiniJsonDictionary::TryGetStringList(std::string_view key) const {
  const json* value = Find(key);
  if (value == nullptr || !value->is_array()) return std::nullopt;
  return TryCastList<std::string>(value->get_ref<const json::array_t&>());
}

std::optional<std::int64_t> MiniJsonDictionary::TryGetIntegerNumber(std::string_view key) const {
  return TryGetValue<std::int64_t>(key);
}

std::optional<double> MiniJsonDictionary::TryGetFloatingPointNumber(std::string_view key) const {
  return TryGetValue<double>(key);
}

template <JsonTreeType T>
std::optional<T> MiniJsonDictionary::TryCast(const json& value) {
  return CastExact<T>(value, nullptr);
}

template <JsonTreeType T>
std::optional<std::vector<T>> MiniJsonDictionary::TryCastList(const JsonList& list) {
  std::vector<T> result;
  result.reserve(list.size());
  for (const json& element : list) {
    std::optional<T> item = CastExact<T>(element, nullptr);
    if (!item) return std::nullopt;
    result.push_back(std::move(*item));
  }
  return result;
}

template <JsonTreeType T>
std::optional<T> MiniJSONHelper::TryGetFromDictionary(std::string_view key, const json& map) {
  if (!map.is_object()) return std::nullopt;
  auto it = map.find(key);
  return ReadKeyed<T>(it == map.end() ? nullptr : &*it, nullptr);
}

template <JsonTreeType T>
std::optional<T> MiniJSONHelper::TryDeserializeJson(std::string_view json) {
  return Deserialize<T>(json, true);
}

#define ISLE_MINI_JSON_TREE_TYPE(T)                                                                        \
  template std::optional<T> MiniJsonDictionary::TryGetValue<T>(std::string_view) const;                    \
  template std::optional<T> MiniJsonDictionary::TryCast<T>(const json&);                                   \
  template std::optional<std::vector<T>> MiniJsonDictionary::TryCastList<T>(const JsonList&);              \
  template std::optional<T> MiniJSONHelper::TryGetFromDictionary<T>(std::string_view, const json&);        \
  template std::optional<T> MiniJSONHelper::TryDeserializeJson<T>(std::string_view);
ISLE_MINI_JSON_TREE_TYPE(std::string)
ISLE_MINI_JSON_TREE_TYPE(bool)
ISLE_MINI_JSON_TREE_TYPE(std::int64_t)
ISLE_MINI_JSON_TREE_TYPE(double)
ISLE_MINI_JSON_TREE_TYPE(MiniJsonDictionary)
ISLE_MINI_JSON_TREE_TYPE(JsonList)
#undef ISLE_MINI_JSON_TREE_TYPE
template std::optional<int> MiniJsonDictionary::TryGetValue<int>(std::string_view) const;
template std::optional<float> MiniJsonDictionary::TryGetValue<float>(std::string_view) const;
template std::optional<engine::Decimal> MiniJsonDictionary::TryGetValue<engine::Decimal>(std::string_view) const;

}  // namespace isle::Json
