// Feeds server-style JSON to both readers, the typed reads and the path lookup, and checks that
// whatever the lenient decoder accepts and the writer can write decodes back to the same value.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include <nlohmann/json.hpp>

#include "src/foundations/json/json_helper.h"
#include "src/foundations/json/json_tool.h"
#include "src/foundations/json/mini_json_dictionary.h"
#include "src/foundations/json/mini_json_helper.h"

using namespace isle::Json;

namespace {

void ReadEveryKey(const MiniJsonDictionary& dictionary, int depth) {
  for (const auto& [key, value] : dictionary.Dictionary().items()) {
    (void)dictionary.TryGetValue<std::string>(key);
    (void)dictionary.TryGetValue<bool>(key);
    (void)dictionary.TryGetValue<int>(key);
    (void)dictionary.TryGetValue<float>(key);
    (void)dictionary.TryGetValue<engine::Decimal>(key);
    (void)dictionary.TryGetIntegerNumber(key);
    (void)dictionary.TryGetFloatingPointNumber(key);
    (void)dictionary.TryGetStringList(key);
    if (depth < 8) {
      if (auto nested = dictionary.TryGetNestedDictionary(key)) ReadEveryKey(*nested, depth + 1);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  if (auto dictionary = MiniJsonDictionary::TryParseJson(text)) ReadEveryKey(*dictionary, 0);
  (void)MiniJSONHelper::TryDeserializeJson<JsonList>(text);

  // The first line doubles as a lookup path into the rest.
  size_t newline = text.find('\n');
  std::string_view path = text.substr(0, newline == std::string_view::npos ? 0 : newline);
  bool success = false;
  nlohmann::ordered_json value = JsonTool::Decode(text, success);
  JsonHelper helper(value);
  try {
    (void)helper.GetString(path, "");
    (void)helper.GetInt(path, 0);
    (void)helper.GetIntArray(path);
  } catch (const JsonPathError&) {
  }

  if (success) {
    if (auto encoded = JsonTool::Encode(value)) {
      bool again = false;
      if (JsonTool::Decode(*encoded, again) != value || !again) std::abort();
    }
  }
  return 0;
}
