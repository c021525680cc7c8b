#include "src/foundations/json/json_reader.h"

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "src/foundations/json/json_number.h"

namespace isle::Json {

namespace {

using nlohmann::json;

// Builds the tree itself so that depth and integer range are decided while reading.
class TreeBuilder {
 public:
  explicit TreeBuilder(json& root) : _root(root) {}

  bool null() { return Add(nullptr); }
  bool boolean(bool value) { return Add(value); }
  bool number_integer(json::number_integer_t value) { return Add(value); }
  bool number_unsigned(json::number_unsigned_t value) {
    constexpr auto largest = static_cast<json::number_unsigned_t>(std::numeric_limits<std::int64_t>::max());
    return Add(static_cast<std::int64_t>(value > largest ? largest : value));
  }
  bool number_float(json::number_float_t value, const std::string& literal) {
    if (literal.find_first_of(".eE") == std::string::npos) {
      // An integer literal too long for 64 bits.
      return Add(literal.front() == '-' ? std::numeric_limits<std::int64_t>::min()
                                        : std::numeric_limits<std::int64_t>::max());
    }
    return Add(value);
  }
  bool string(std::string& value) { return Add(std::move(value)); }
  bool binary(json::binary_t&) { return Fail("binary values are not JSON"); }
  bool start_object(std::size_t) { return Open(json::object()); }
  bool key(std::string& key) {
    _key = std::move(key);
    return true;
  }
  bool end_object() { return Close(); }
  bool start_array(std::size_t) { return Open(json::array()); }
  bool end_array() { return Close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
    return Fail(error.what());
  }

  const std::string& Error() const { return _error; }

 private:
  json* Add(json value) {
    if (_stack.empty()) {
      _root = std::move(value);
      return &_root;
    }
    json& parent = *_stack.back();
    if (parent.is_array()) {
      parent.push_back(std::move(value));
      return &parent.back();
    }
    json& slot = parent[_key];  // a repeated key keeps the later value
    slot = std::move(value);
    return &slot;
  }
  bool Open(json container) {
    if (static_cast<int>(_stack.size()) >= kMaxJsonDepth)
      return Fail("JSON nesting is deeper than " + std::to_string(kMaxJsonDepth) + " levels");
    _stack.push_back(Add(std::move(container)));
    return true;
  }
  bool Close() {
    _stack.pop_back();
    return true;
  }
  bool Fail(std::string message) {
    _error = std::move(message);
    return false;
  }

  json& _root;
  std::vector<json*> _stack;
  std::string _key;
  std::string _error;
};

}  // namespace

nlohmann::json ReadJson(std::string_view text) {
  json root;
  TreeBuilder builder(root);
  bool ok = false;
  try {
    ok = json::sax_parse(text.data(), text.data() + text.size(), &builder);
  } catch (const json::exception& error) {
    throw JsonReadError(error.what());
  }
  if (!ok) throw JsonReadError(builder.Error().empty() ? "malformed JSON" : builder.Error());
  return root;
}

std::optional<nlohmann::json> TryReadJson(std::string_view text) {
  try {
    return ReadJson(text);
  } catch (const JsonReadError&) {
    return std::nullopt;
  }
}

}  // namespace isle::Json
