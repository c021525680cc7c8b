// Read access to one node of the balance tree. Values are converted on every read; an override laid
// over a value wins when it converts, and falls back to the file's value (with a logged error) when
// it does not.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "src/storage/properties/parsing/properties_parser.h"

namespace isle {

class IPropertyDictionary {
 public:
  virtual ~IPropertyDictionary() = default;

  virtual const std::string& BaseKey() const = 0;
  // The value of the node's "type" leaf; none when it has none.
  virtual const std::optional<std::string>& Type() const = 0;

  // Throws PropertiesException "Nested property dictionary does not exist '<full key>'".
  virtual const IPropertyDictionary& GetNestedPropertyDictionary(std::string_view baseKey) const = 0;

  template <class F>
  auto GetNestedPropertyDictionary(std::string_view baseKey, F&& converter) const {
    return converter(GetNestedPropertyDictionary(baseKey));
  }

  // The converted children whose type is exactly typeName, in the order their names first occurred.
  template <class F>
  auto GetAllNestedPropertyDictionariesWithType(std::string_view typeName, F&& converter) const {
    std::vector<std::invoke_result_t<F&, const IPropertyDictionary&>> result;
    for (std::size_t i = 0; i < NestedCount(); ++i) {
      const IPropertyDictionary& child = NestedAt(i);
      if (child.Type() && *child.Type() == typeName) result.push_back(converter(child));
    }
    return result;
  }

  // Throws PropertiesException "Failed to parse property key '<full key>'" with the failure as its
  // cause: a missing leaf, or a value that is not of kind T.
  template <class T>
  T GetProperty(std::string_view key) const {
    try {
      if (const std::string* overridden = FindPropertyOverride(key)) {
        ParseAttempt<T> attempt = PropertiesParser::TryParse<T>(*overridden);
        if (attempt) return std::move(*attempt.value);
        LogOverrideFailure(*overridden, PropertiesParser::PlainName<T>(), attempt.error);
      }
      return PropertiesParser::Parse<T>(PropertyText(key));
    } catch (const std::exception&) {
      throw PropertiesException("Failed to parse property key '" + GetFullKey(key) + "'", std::current_exception());
    }
  }

  // The default only for a missing leaf; a malformed value still fails.
  template <class T>
  T GetOptionalProperty(std::string_view key, T defaultValue) const {
    return HasProperty(key) ? GetProperty<T>(key) : std::move(defaultValue);
  }
  template <class T>
  std::optional<T> GetOptionalProperty(std::string_view key, std::optional<T> defaultValue) const {
    return HasProperty(key) ? std::optional<T>(GetProperty<T>(key)) : std::move(defaultValue);
  }

  // Unlike GetProperty, failures are not wrapped: a missing leaf, a list without brackets or the
  // first item that does not convert.
  template <class T>
  std::vector<T> GetPropertyList(std::string_view key) const {
    if (const std::string* overridden = FindPropertyOverride(key)) {
      ParseAttempt<std::vector<T>> attempt = PropertiesParser::TryParseList<T>(*overridden);
      if (attempt) return std::move(*attempt.value);
      LogOverrideFailure(*overridden, kListPlainName, attempt.error);
    }
    return PropertiesParser::ParseList<T>(PropertyText(key));
  }

  template <class T>
  std::vector<T> GetOptionalPropertyList(std::string_view key) const {
    return HasProperty(key) ? GetPropertyList<T>(key) : std::vector<T>{};
  }

  // Whether the node has the leaf; overrides do not count.
  virtual bool HasProperty(std::string_view key) const = 0;
  virtual bool HasNestedProperties(std::string_view key) const = 0;
  // The key prefixed with this node's dotted path and ".", or the key alone at the root.
  virtual std::string GetFullKey(std::string_view key) const = 0;

 protected:
  // The leaf's text; throws PropertiesException "Property does not exist '<full key>'".
  virtual const std::string& PropertyText(std::string_view key) const = 0;
  // The override of an existing leaf, or null.
  virtual const std::string* FindPropertyOverride(std::string_view key) const = 0;
  virtual std::size_t NestedCount() const = 0;
  virtual const IPropertyDictionary& NestedAt(std::size_t index) const = 0;

  static void LogOverrideFailure(std::string_view overrideText, std::string_view kindName, std::string_view error);
};

}  // namespace isle
