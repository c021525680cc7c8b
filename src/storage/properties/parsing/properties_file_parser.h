// The balance data file: "key = value" lines, "#" comments, dotted keys. Reading it stores texts
// only; overrides are laid over the file's values once all lines are in.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace isle {

class PropertyDictionary;
class PropertyOverrideProviders;

struct PropertyLine {
  bool holdsProperty = false;
  bool isComment = false;
  std::string_view key;    // trimmed
  std::string_view value;  // trimmed
};

struct LoadedProperties {
  std::unique_ptr<PropertyDictionary> root;
  std::string source;  // where the file came from: "Resources"
};

class PropertiesFileParser {
 public:
  static constexpr std::string_view ResourcesSource = "Resources";

  // Throws PropertiesException "Unable to load properties file: <path>" when the resource is missing.
  static std::vector<std::string> LoadPropertyLinesFromResources(std::string_view resourcePath);
  // providers may be null.
  static LoadedProperties LoadProperties(std::string_view resourcePath, const PropertyOverrideProviders* providers);
  static std::unique_ptr<PropertyDictionary> ParsePropertyFileFormat(std::string_view text,
                                                                     const PropertyOverrideProviders* providers);
  static std::unique_ptr<PropertyDictionary> ParsePropertyFileFormat(const std::vector<std::string>& lines,
                                                                     const PropertyOverrideProviders* providers);
  // Views into line.
  static PropertyLine ParseLine(std::string_view line);
  // The file's properties as "key = value" lines with the overrides put in, for tools. Throws
  // PropertiesException for a key that occurs twice in the file.
  static std::vector<std::string> LoadPropertyLinesFromResourcesWithBakedOverrides(
      std::string_view resourcePath, const PropertyOverrideProviders& providers);
};

}  // namespace isle
