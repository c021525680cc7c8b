// Balance lines arrive from the shipped file, from live-operation events and, as overrides, from
// servers: the file reader, the value syntax and the override path all take this text.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "src/storage/properties/overrides/i_property_override_provider.h"
#include "src/storage/properties/overrides/property_override_providers.h"
#include "src/storage/properties/overrides/server_properties.h"
#include "src/storage/properties/parsing/properties_file_parser.h"
#include "src/storage/properties/parsing/properties_parser.h"
#include "src/storage/properties/property_dictionary/property_dictionary.h"

namespace {

class AnswerProvider : public isle::IPropertyOverrideProvider {
 public:
  explicit AnswerProvider(const isle::ServerProperties& answer) : _answer(answer) {}
  const isle::OrderedMap<std::string, std::string>* GetPropertyOverrides() const override {
    return &_answer.OverrideProperties();
  }
  std::string_view ProviderName() const override { return "WebService"; }

 private:
  const isle::ServerProperties& _answer;
};

template <class T>
void TryValue(std::string_view text) {
  (void)isle::PropertiesParser::TryParse<T>(text);
  (void)isle::PropertiesParser::TryParseList<T>(text);
}

void TryKinds(std::string_view text) {
  TryValue<bool>(text);
  TryValue<std::int32_t>(text);
  TryValue<std::int64_t>(text);
  TryValue<double>(text);
  TryValue<float>(text);
  TryValue<engine::Decimal>(text);
  TryValue<engine::DateTime>(text);
  TryValue<std::pair<std::string, std::int64_t>>(text);
  TryValue<std::pair<double, std::int64_t>>(text);
}

template <class T>
void TryRead(const isle::IPropertyDictionary& node, std::string_view key) {
  try {
    (void)node.GetOptionalProperty<T>(key, T{});
  } catch (const isle::PropertiesException&) {
  }
  try {
    (void)node.GetOptionalPropertyList<T>(key);
  } catch (const isle::PropertiesException&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = (engine::Log::SetEchoLevel(engine::LogLevel::Error), true);
  (void)quiet;
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  const isle::ServerProperties answer(text, "WebService");
  const AnswerProvider provider(answer);
  const isle::PropertyOverrideProviders providers({&provider});
  const auto root = isle::PropertiesFileParser::ParsePropertyFileFormat(text, &providers);

  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const isle::PropertyLine line = isle::PropertiesFileParser::ParseLine(text.substr(start, end - start));
    start = end + 1;
    if (!line.holdsProperty) continue;
    TryKinds(line.value);
    // Walks the key's path the way reads do, then reads its leaf through the overrides.
    const isle::IPropertyDictionary* node = root.get();
    std::string_view key = line.key;
    for (std::size_t dot = key.find('.'); dot != std::string_view::npos && dot != 0 && node != nullptr;
         dot = key.find('.')) {
      std::string_view head = key.substr(0, dot);
      if (head.starts_with('*')) head.remove_prefix(1);
      node = node->HasNestedProperties(head) ? &node->GetNestedPropertyDictionary(head) : nullptr;
      key = key.substr(dot + 1);
    }
    if (node == nullptr) continue;
    TryRead<std::string>(*node, key);
    TryRead<std::int32_t>(*node, key);
    TryRead<double>(*node, key);
  }
  return 0;
}
