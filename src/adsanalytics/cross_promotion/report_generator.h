// The "data" text of a request to the cross-promotion server: keys in the order they were added,
// every plain value (numbers included) written as a quoted text, as the server reads it.
#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace isle::CrossPromotion {

class ReportGenerator {
 public:
  struct Value;
  using Object = std::vector<std::pair<std::string, Value>>;
  using List = std::vector<Value>;
  struct Value {
    std::variant<std::monostate, std::string, Object, List> content;
  };

  // A key already added keeps its first value.
  void AddValue(const std::string& key, std::string value);
  void AddValue(const std::string& key, Object value);
  void AddList(const std::string& key, List list);
  bool Contains(const std::string& key) const;

  std::string GenerateReport() const;

 private:
  void Add(const std::string& key, Value value);
  static void ConvertValue(const Value& value, std::string& out);
  static void ConvertObject(const Object& object, std::string& out);

  Object _values;
};

}  // namespace isle::CrossPromotion
