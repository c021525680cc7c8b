/*
 * Parses a server answer into properties, then derives the overrides and the A/B group from them.
 * Both are taken after parsing, so they see only the first value of a repeated key.
 */
#include "src/storage/properties/overrides/server_properties.h"

#include "engine/core/log.h"
#include "src/storage/properties/parsing/white_space.h"

namespace isle {

ServerProperties::ServerProperties(std::string_view text, std::string_view context) {
  std::size_t start = 0;
  // Text ending in a newline gives one last empty line, which is skipped; start then passes the
  // size and the loop ends.
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(start, end - start);
    start = end + 1;
    // A server answer has no comments: every line with "=" is a property.
    const std::size_t equals = line.find('=');
    // Only the first "=" splits the line, so "a=b=c" gives key "a" and value "b=c".
    if (equals == std::string_view::npos) continue;
    const std::string_view key = TrimWhiteSpace(line.substr(0, equals));
    const std::string_view value = TrimWhiteSpace(line.substr(equals + 1));
    if (_properties.Contains(key)) {
      engine::Log::WarningFormat("Duplicate key in '{0}' server response. This value will be ignored: '{1} = {2}'",
                                 context, key, value);
      continue;
    }
    _properties.Set(key, std::string(value));
  }
  for (const auto& [key, value] : _properties) {
    if (key.starts_with(OverriddenPropertiesPrefix)) {
      // The override is stored without its prefix, while the full key stays among the properties.
      _overrideProperties.Set(key.substr(OverriddenPropertiesPrefix.size()), value);
    }
  }
  const std::string* group = _properties.Find(ABGroupKey);
  _abGroup = group != nullptr ? *group : std::string(DefaultABGroupValue);
}

}  // namespace isle
