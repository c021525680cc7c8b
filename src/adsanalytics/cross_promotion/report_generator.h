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
  // A named member of an object. A struct of its own rather than a pair: a pair of a value inside the
  // value's own variant is a type some compilers find incomplete while they build it.
  struct Member;
  using Object = std::vector<Member>;
  using List = std::vector<Value>;
  struct Value {
    std::variant<std::monostate, std::string, Object, List> content;
  };
  struct Member {
    Member(std::string key, Value value) : first(std::move(key)), second(std::move(value)) {}
    std::string first;
    Value second;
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
