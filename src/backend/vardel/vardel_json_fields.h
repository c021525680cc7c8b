// Reading and writing the backend's JSON records from one list of fields per record. Each record type
// has a `Fields(record, visitor)` that calls `visitor("Key", record.member)` for every member; the
// translation unit that declares those overloads passes a functor that calls them (FieldsOf), so the
// reader and writer here see every overload of that unit.
#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "src/foundations/json/json_reader.h"

namespace isle::vardel_json {

[[noreturn]] inline void Wrong(const char* key, const char* what) {
  throw std::runtime_error(std::string("'") + key + "' " + what);
}

template <class FieldsOf>
struct Reader {
  const nlohmann::json& object;

  template <class F>
  void operator()(const char* key, F& field) {
    auto found = object.find(key);
    if (found == object.end() || found->is_null()) return;
    Read(key, *found, field);
  }

  static void Read(const char* key, const nlohmann::json& value, std::string& field) {
    if (!value.is_string()) Wrong(key, "is not a text");
    field = value.get<std::string>();
  }
  static void Read(const char* key, const nlohmann::json& value, bool& field) {
    if (!value.is_boolean()) Wrong(key, "is not a flag");
    field = value.get<bool>();
  }
  static void Read(const char* key, const nlohmann::json& value, std::int64_t& field) {
    if (!value.is_number_integer()) Wrong(key, "is not a whole number");
    if (value.is_number_unsigned() && value.get<std::uint64_t>() > std::uint64_t(std::numeric_limits<std::int64_t>::max())) {
      Wrong(key, "is out of range");
    }
    field = value.get<std::int64_t>();
  }
  static void Read(const char* key, const nlohmann::json& value, std::int32_t& field) {
    std::int64_t wide = 0;
    Read(key, value, wide);
    if (wide < std::numeric_limits<std::int32_t>::min() || wide > std::numeric_limits<std::int32_t>::max()) {
      Wrong(key, "is out of range");
    }
    field = static_cast<std::int32_t>(wide);
  }
  template <class E>
    requires std::is_enum_v<E>
  static void Read(const char* key, const nlohmann::json& value, E& field) {
    std::int32_t number = 0;
    Read(key, value, number);
    field = static_cast<E>(number);
  }
  static void Read(const char* key, const nlohmann::json& value, std::map<std::string, std::string, std::less<>>& field) {
    if (!value.is_object()) Wrong(key, "is not an object");
    field.clear();
    for (auto it = value.begin(); it != value.end(); ++it) {
      if (!it.value().is_string()) Wrong(key, "holds a value that is not a text");
      field.emplace(it.key(), it.value().get<std::string>());
    }
  }
  // A map of records by key; a null entry of an optional record reads as an absent one.
  template <class R>
  static void Read(const char* key, const nlohmann::json& value, std::map<std::string, R, std::less<>>& field) {
    if (!value.is_object()) Wrong(key, "is not an object");
    field.clear();
    for (auto it = value.begin(); it != value.end(); ++it) {
      R element{};
      if constexpr (requires { element.has_value(); }) {
        if (it.value().is_null()) {
          field.emplace(it.key(), std::move(element));
          continue;
        }
      }
      Read(key, it.value(), element);
      field.emplace(it.key(), std::move(element));
    }
  }
  template <class R>
  static void Read(const char* key, const nlohmann::json& value, std::vector<R>& field) {
    if (!value.is_array()) Wrong(key, "is not a list");
    field.clear();
    for (const nlohmann::json& item : value) {
      R element;
      Read(key, item, element);
      field.push_back(std::move(element));
    }
  }
  template <class R>
  static void Read(const char* key, const nlohmann::json& value, std::optional<R>& field) {
    R element;
    Read(key, value, element);
    field = std::move(element);
  }
  template <class R>
    requires std::is_class_v<R>
  static void Read(const char* key, const nlohmann::json& value, R& field) {
    if (!value.is_object()) Wrong(key, "is not an object");
    Reader nested{value};
    FieldsOf{}(field, nested);
  }
};

template <class FieldsOf>
struct Writer {
  nlohmann::json& object;

  template <class F>
  void operator()(const char* key, F& field) {
    if constexpr (requires { field.has_value(); }) {
      if (field) object[key] = Write(*field);  // an absent member is left out, not written as null
    } else {
      object[key] = Write(field);
    }
  }

  template <class F>
  static nlohmann::json Write(F& field) {
    if constexpr (std::is_enum_v<F>) {
      return static_cast<std::int32_t>(field);
    } else if constexpr (std::is_same_v<F, std::string> || std::is_arithmetic_v<F>) {
      return field;
    } else if constexpr (std::is_same_v<F, std::map<std::string, std::string, std::less<>>>) {
      nlohmann::json map = nlohmann::json::object();
      for (const auto& [key, value] : field) map[key] = value;
      return map;
    } else if constexpr (requires { typename F::mapped_type; }) {
      nlohmann::json map = nlohmann::json::object();
      for (auto& entry : field) {
        if constexpr (requires { entry.second.has_value(); }) {
          map[entry.first] = entry.second ? Write(*entry.second) : nlohmann::json(nullptr);
        } else {
          map[entry.first] = Write(entry.second);
        }
      }
      return map;
    } else if constexpr (requires { field.begin(); field.push_back(field.front()); }) {
      nlohmann::json list = nlohmann::json::array();
      for (auto& element : field) list.push_back(Write(element));
      return list;
    } else {
      nlohmann::json nested = nlohmann::json::object();
      Writer inner{nested};
      FieldsOf{}(field, inner);
      return nested;
    }
  }
};

// A reply's record, none for an empty body or JSON null; throws std::runtime_error for anything else
// that is not an object of the record's fields.
template <class T, class FieldsOf>
std::optional<T> Decode(std::string_view text) {
  if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return std::nullopt;
  nlohmann::json value;
  try {
    value = Json::ReadJson(text);
  } catch (const Json::JsonReadError& error) {
    throw std::runtime_error(std::string("The reply is not JSON: ") + error.what());
  }
  if (value.is_null()) return std::nullopt;
  if (!value.is_object()) throw std::runtime_error("The reply is not a JSON object");
  T record;
  Reader<FieldsOf> reader{value};
  FieldsOf{}(record, reader);
  return record;
}

template <class T, class FieldsOf>
std::string Encode(const T& record) {
  // The field lists take records by reference for reading too; writing only reads them.
  return Writer<FieldsOf>::Write(const_cast<T&>(record)).dump();
}

}  // namespace isle::vardel_json
