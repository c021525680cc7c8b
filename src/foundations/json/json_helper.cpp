/*
 * Resolves paths against a decoded JSON tree and converts what is found to strings, integers and
 * lists. The readers go through LocateProperty, directly or by way of LocateList, which answers
 * null for an absent value; each reader then turns that into its own default or empty result. The
 * tree is const and shared, so a helper for a sub-object refers into it without copying.
 */
#include "src/foundations/json/json_helper.h"

#include <nlohmann/json.hpp>

#include "src/foundations/json/json_number.h"
#include "src/foundations/json/json_tool.h"

namespace isle::Json {

namespace {

using nlohmann::ordered_json;

// Cuts at any single character of separators. With empty parts kept, "b[2]" cut at "[]" gives "b",
// "2" and "", and "[0]" gives "", "0" and "", so the name is always first and the index second.
// The parts are views into text and must not outlive it.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators, bool keepEmpty) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    size_t end = text.find_first_of(separators, start);
    std::string_view part = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (keepEmpty || !part.empty()) parts.push_back(part);
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

std::optional<std::int32_t> ReadInt(const ordered_json& value) {
  if (value.is_number()) return ToInt32(value.get<double>());
  if (value.is_string()) return ParseInt32(value.get_ref<const std::string&>());
  // Booleans, objects, lists and null have no integer reading.
  return std::nullopt;
}

}  // namespace

JsonHelper::JsonHelper(std::string_view text) : JsonHelper(JsonTool::Decode(text)) {}

JsonHelper::JsonHelper(ordered_json value) : _jsonObj(std::make_shared<const ordered_json>(std::move(value))) {}

// The aliasing constructor of shared_ptr points at the inner value while sharing ownership of the
// whole tree, so a sub-object outlives the helper it came from.
JsonHelper::JsonHelper(std::shared_ptr<const ordered_json> owner, const ordered_json& value)
    : _jsonObj(std::move(owner), &value) {}

const ordered_json* JsonHelper::LocateProperty(std::string_view path) const {
  const ordered_json* current = _jsonObj.get();
  for (std::string_view part : Split(path, ".", false)) {
    std::vector<std::string_view> pieces = Split(part, "[]", true);
    std::string_view name = pieces[0];
    if (!name.empty()) {
      if (current == nullptr || !current->is_object()) return nullptr;
      auto it = current->find(name);
      // A null member ends the walk before its index is looked at, so indexing it counts as absent
      // and does not throw.
      if (it == current->end() || it->is_null()) return nullptr;
      current = &*it;
    }
    // Only the first index of a part is applied: "b[1][3]" reads element 1 and ignores the 3,
    // while "b[1].[3]" applies both. An index that is not an integer gives null, but a valid
    // integer on the wrong value or out of range throws.
    if (pieces.size() > 1) {
      std::optional<std::int32_t> index = ParseInt32(pieces[1]);
      if (!index) return nullptr;
      if (current == nullptr || !current->is_array())
        throw JsonPathError("'" + std::string(path) + "' indexes a value that is not a list");
      if (*index < 0 || static_cast<size_t>(*index) >= current->size())
        throw JsonPathError("'" + std::string(path) + "' indexes past the end of its list of " +
                            std::to_string(current->size()));
      current = &(*current)[static_cast<size_t>(*index)];
    }
  }
  // An empty path has no parts and arrives here with the root. The null check also covers null
  // list elements and a null root.
  return current == nullptr || current->is_null() ? nullptr : current;
}

std::optional<JsonHelper> JsonHelper::GetObject(std::string_view path) const {
  const ordered_json* value = LocateProperty(path);
  if (value == nullptr) return std::nullopt;
  return JsonHelper(_jsonObj, *value);
}

std::string JsonHelper::GetString(std::string_view path, std::string defaultValue) const {
  const ordered_json* value = LocateProperty(path);
  if (value == nullptr) return defaultValue;
  if (value->is_string()) return value->get<std::string>();
  if (value->is_number()) return FormatInvariant(value->get<double>());
  return defaultValue;
}

std::int32_t JsonHelper::GetInt(std::string_view path, std::int32_t defaultValue) const {
  const ordered_json* value = LocateProperty(path);
  if (value == nullptr) return defaultValue;
  return ReadInt(*value).value_or(defaultValue);
}

std::uint32_t JsonHelper::GetUInt(std::string_view path, std::uint32_t defaultValue) const {
  // The default passes through the signed type and back with its bits intact: 4000000000 becomes
  // -294967296 and returns as 4000000000.
  return static_cast<std::uint32_t>(GetInt(path, static_cast<std::int32_t>(defaultValue)));
}

const ordered_json* JsonHelper::LocateList(std::string_view path) const {
  const ordered_json* value = LocateProperty(path);
  if (value != nullptr && !value->is_array()) throw JsonPathError("'" + std::string(path) + "' is not a list");
  return value;
}

const ordered_json* JsonHelper::GetArrayAsList(std::string_view path) const { return LocateList(path); }

int JsonHelper::GetArrayCount(std::string_view path) const {
  const ordered_json* list = LocateList(path);
  return list == nullptr ? 0 : static_cast<int>(list->size());
}

std::optional<std::vector<std::int32_t>> JsonHelper::GetIntArray(std::string_view path) const {
  const ordered_json* list = LocateList(path);
  if (list == nullptr) return std::nullopt;
  std::vector<std::int32_t> result;
  result.reserve(list->size());
  // An unreadable element becomes 0 instead of being skipped, so positions match the source list.
  for (const ordered_json& element : *list) result.push_back(ReadInt(element).value_or(0));
  return result;
}

}  // namespace isle::Json
