/*
 * Turns properties text into a PropertyDictionary tree or into plain lines. The text is cut at
 * line feeds, ParseLine splits each line into views of key and value, and AddLine passes the
 * properties to the root in file order. Overrides follow after the last line, so they meet a tree
 * that already holds the file's values. The baking path skips the tree and works on a flat ordered
 * map of full keys instead.
 */
#include "src/storage/properties/parsing/properties_file_parser.h"

#include <optional>

#include "engine/core/resources.h"
#include "src/storage/properties/overrides/property_override_providers.h"
#include "src/storage/properties/parsing/properties_exception.h"
#include "src/storage/properties/parsing/white_space.h"
#include "src/storage/properties/property_dictionary/property_dictionary.h"
#include "src/storage/storage_dictionary/ordered_map.h"

namespace isle {

namespace {

// Only a line feed ends a line; a carriage return before it is trimmed off with the value.
template <class F>
void ForEachLine(std::string_view text, F&& visit) {
  // Text that ends in a line feed gives one more, empty line, and empty text gives a single empty
  // line, so visit runs at least once.
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) {
      visit(text.substr(start));
      return;
    }
    visit(text.substr(start, end - start));
    start = end + 1;
  }
}

std::string LoadText(std::string_view resourcePath) {
  std::optional<std::string> text = engine::Resources::LoadText(resourcePath);
  if (!text) throw PropertiesException("Unable to load properties file: " + std::string(resourcePath));
  return std::move(*text);
}

std::unique_ptr<PropertyDictionary> NewRoot() {
  return std::make_unique<PropertyDictionary>(std::string(PropertyDictionary::RootBaseKey), std::string());
}

void AddLine(PropertyDictionary& root, std::string_view line) {
  const PropertyLine parsed = PropertiesFileParser::ParseLine(line);
  if (parsed.holdsProperty) root.AddProperty(parsed.key, parsed.value);
}

// Without providers the tree keeps the file's values. Each override is passed on together with its
// entry's context, so the tree is told which source it came from.
void ApplyOverrides(PropertyDictionary& root, const PropertyOverrideProviders* providers) {
  if (providers == nullptr) return;
  for (const auto& [key, entry] : providers->GetAllPropertyOverrides()) {
    root.AddPropertyOverride(entry.context, key, entry.value);
  }
}

}  // namespace

PropertyLine PropertiesFileParser::ParseLine(std::string_view line) {
  PropertyLine result;
  // Tested before any trimming, so only a # in the first column makes a comment; "  # a = 1" is a
  // property with the key "# a".
  if (line.starts_with('#')) {
    result.isComment = true;
    return result;
  }
  const std::size_t equals = line.find('=');
  // This is also tested untrimmed: "= x" holds nothing, while " = x" holds a property with an
  // empty key. The first = splits the line, so "a = b = c" has the value "b = c".
  if (equals == std::string_view::npos || equals == 0) return result;
  result.holdsProperty = true;
  result.key = TrimWhiteSpace(line.substr(0, equals));
  result.value = TrimWhiteSpace(line.substr(equals + 1));
  return result;
}

// Comments and blank lines are returned too, and a carriage return stays at the end of its line,
// since trimming is left to ParseLine.
std::vector<std::string> PropertiesFileParser::LoadPropertyLinesFromResources(std::string_view resourcePath) {
  const std::string text = LoadText(resourcePath);
  std::vector<std::string> lines;
  ForEachLine(text, [&lines](std::string_view line) { lines.emplace_back(line); });
  return lines;
}

LoadedProperties PropertiesFileParser::LoadProperties(std::string_view resourcePath,
                                                      const PropertyOverrideProviders* providers) {
  const std::string text = LoadText(resourcePath);
  return LoadedProperties{ParsePropertyFileFormat(text, providers), std::string(ResourcesSource)};
}

std::unique_ptr<PropertyDictionary> PropertiesFileParser::ParsePropertyFileFormat(
    std::string_view text, const PropertyOverrideProviders* providers) {
  std::unique_ptr<PropertyDictionary> root = NewRoot();
  ForEachLine(text, [&root](std::string_view line) { AddLine(*root, line); });
  ApplyOverrides(*root, providers);
  return root;
}

// Gives the same tree as the text form for lines from LoadPropertyLinesFromResources, since both
// hand the lines to AddLine in order.
std::unique_ptr<PropertyDictionary> PropertiesFileParser::ParsePropertyFileFormat(
    const std::vector<std::string>& lines, const PropertyOverrideProviders* providers) {
  std::unique_ptr<PropertyDictionary> root = NewRoot();
  for (const std::string& line : lines) AddLine(*root, line);
  ApplyOverrides(*root, providers);
  return root;
}

std::vector<std::string> PropertiesFileParser::LoadPropertyLinesFromResourcesWithBakedOverrides(
    std::string_view resourcePath, const PropertyOverrideProviders& providers) {
  const std::string text = LoadText(resourcePath);
  OrderedMap<std::string, std::string> properties;
  ForEachLine(text, [&properties](std::string_view line) {
    const PropertyLine parsed = ParseLine(line);
    if (!parsed.holdsProperty) return;
    // A repeated key is refused here, whereas AddLine passes it on to the tree. The exception
    // leaves the whole call, so no partial list is returned.
    if (properties.Contains(parsed.key)) {
      throw PropertiesException("Duplicate key in the properties file: '" + std::string(parsed.key) + "'");
    }
    properties.Set(parsed.key, std::string(parsed.value));
  });
  // Keys are matched as the file writes them, marks included; marks are not consulted here.
  for (const auto& [key, entry] : providers.GetAllPropertyOverrides()) {
    // Replacing the value in place keeps the line's position. An override whose key the file lacks
    // is dropped, so baking adds no lines.
    if (std::string* value = properties.Find(key)) *value = entry.value;
  }
  std::vector<std::string> lines;
  lines.reserve(properties.Count());
  for (const auto& [key, value] : properties) lines.push_back(key + " = " + value);
  return lines;
}

}  // namespace isle
