// The game's named analytics calls in the order they were made (the latest thousand), each with its
// arguments in text form, for tests to read what the game reported. It is no destination: the events
// themselves leave through Analytics::LogEvent.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/decimal.h"
#include "src/economy/currencies/currency.h"
#include "src/storage/properties/parsing/enum_names.h"

namespace isle {

struct RecordedAnalyticsCall {
  // "Class.Operation", as the game calls it.
  std::string Operation;
  std::vector<std::string> Arguments;

  friend bool operator==(const RecordedAnalyticsCall&, const RecordedAnalyticsCall&) = default;
};

class RecordedAnalytics {
 public:
  template <class... Args>
  static void Record(std::string_view operation, const Args&... args) {
    Add(RecordedAnalyticsCall{std::string(operation), {ToText(args)...}});
  }

  static std::vector<RecordedAnalyticsCall> Calls();
  // The calls of one operation, oldest first.
  static std::vector<RecordedAnalyticsCall> Calls(std::string_view operation);
  static void Clear();

  static std::string ToText(bool value) { return value ? "True" : "False"; }
  static std::string ToText(std::string_view value) { return std::string(value); }
  static std::string ToText(const char* value) { return value; }
  static std::string ToText(const std::string& value) { return value; }
  static std::string ToText(const Currency& value) { return value.ToString(); }
  static std::string ToText(const engine::Decimal& value) { return value.ToString(); }
  template <class T>
  requires std::is_integral_v<T> &&(!std::is_same_v<T, bool>)static std::string ToText(T value) {
    return std::to_string(value);
  }
  template <NamedEnum E>
  static std::string ToText(E value) {
    return std::string(NameOf(value));
  }

 private:
  static void Add(RecordedAnalyticsCall call);
};

}  // namespace isle
