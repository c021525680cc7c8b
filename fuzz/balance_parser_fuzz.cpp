// Balance lines arrive from the shipped file, from live-operation events and, as overrides, from
// servers: the file reader, the value syntax and the override path all take this text.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "fuzz/server_answer_provider.h"
#include "src/storage/properties/overrides/property_override_providers.h"
#include "src/storage/properties/parsing/properties_file_parser.h"
#include "src/storage/properties/parsing/properties_parser.h"
#include "src/storage/properties/property_dictionary/property_dictionary.h"

namespace {

template <class T>
void TryValue(std::string_view text) {
  (void)isle::PropertiesParser::TryParse<T>(text);
}

template <class T>
void TryList(std::string_view text) {
  (void)isle::PropertiesParser::TryParseList<T>(text);
}

using ValueReader = void (*)(std::string_view);

constexpr std::array<ValueReader, 18> kValueReaders = {
    &TryValue<bool>,
    &TryList<bool>,
    &TryValue<std::int32_t>,
    &TryList<std::int32_t>,
    &TryValue<std::int64_t>,
    &TryList<std::int64_t>,
    &TryValue<double>,
    &TryList<double>,
    &TryValue<float>,
    &TryList<float>,
    &TryValue<engine::Decimal>,
    &TryList<engine::Decimal>,
    &TryValue<engine::DateTime>,
    &TryList<engine::DateTime>,
    &TryValue<std::pair<std::string, std::int64_t>>,
    &TryList<std::pair<std::string, std::int64_t>>,
    &TryValue<std::pair<double, std::int64_t>>,
    &TryList<std::pair<double, std::int64_t>>,
};

template <class T>
void ReadValue(const isle::IPropertyDictionary& node, std::string_view key) {
  try {
    (void)node.GetOptionalProperty<T>(key, T{});
  } catch (const isle::PropertiesException&) {
  }
}

template <class T>
void ReadList(const isle::IPropertyDictionary& node, std::string_view key) {
  try {
    (void)node.GetOptionalPropertyList<T>(key);
  } catch (const isle::PropertiesException&) {
  }
}

using LeafReader = void (*)(const isle::IPropertyDictionary&, std::string_view);

// Seven, prime to the count of value readers, so that each value reader meets each leaf reader.
constexpr std::array<LeafReader, 7> kLeafReaders = {
    &ReadValue<std::string>, &ReadList<std::string>, &ReadValue<std::int32_t>, &ReadList<std::int32_t>,
    &ReadValue<double>,      &ReadList<double>,      &ReadValue<engine::Decimal>,
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  const fuzz::ServerAnswerProvider answer(text);
  const isle::PropertyOverrideProviders providers({&answer});
  const auto root = isle::PropertiesFileParser::ParsePropertyFileFormat(text, &providers);

  // Each line is read as one kind, picked by its position: a refused value costs exceptions and their
  // unwinding, and trying every kind on every line spent most of the time there.
  std::size_t index = 0;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const isle::PropertyLine line = isle::PropertiesFileParser::ParseLine(text.substr(start, end - start));
    start = end + 1;
    if (!line.holdsProperty) continue;
    const std::size_t kind = index++;
    kValueReaders[kind % kValueReaders.size()](line.value);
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
    if (node != nullptr) kLeafReaders[kind % kLeafReaders.size()](*node, key);
  }
  return 0;
}
