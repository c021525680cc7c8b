// A catalogue read from balance text that a test writes, with the sections every catalogue needs.
#pragma once

#include <memory>
#include <string>

#include "src/buildings/properties/building_properties_list.h"
#include "src/buildings/testing/building_sections.h"
#include "src/core/feature_flags/building_xp_sources_properties.h"
#include "src/core/feature_flags/multiplier_properties.h"
#include "src/storage/properties/parsing/properties_file_parser.h"
#include "src/storage/properties/property_dictionary/property_dictionary.h"

namespace isle::testing {

struct TextCatalogue {
  // The fixed sections and the test's text are parsed as one file. The root has to come first
  // because xpSources and list read it, and the list also takes the two members before it; the
  // declaration order below ensures this.
  explicit TextCatalogue(const std::string& text)
      : root(PropertiesFileParser::ParsePropertyFileFormat(FixedTileSections() + text, nullptr)),
        multipliers(MultiplierProperties::CreateEmpty()),
        xpSources(*root),
        list(*root, xpSources, multipliers) {}

  std::unique_ptr<PropertyDictionary> root;
  // Created empty, so nothing in the text alters it.
  MultiplierProperties multipliers;
  BuildingXpSourcesProperties xpSources;
  BuildingPropertiesList list;
};

}  // namespace isle::testing
