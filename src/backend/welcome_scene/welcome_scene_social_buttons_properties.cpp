/*
 * Reads the list of social-media types from its section of the properties, keeping the file's
 * order and any repeats.
 */
#include "src/backend/welcome_scene/welcome_scene_social_buttons_properties.h"

#include <stdexcept>
#include <string>

#include "src/storage/properties/property_dictionary/i_property_dictionary.h"
#include "src/storage/properties/property_dictionary/i_property_dictionary_root.h"

namespace isle {

WelcomeSceneSocialButtonsProperties::WelcomeSceneSocialButtonsProperties(const IPropertyDictionaryRoot& root) {
  if (!root.HasNestedPropertyDictionary(PropertiesBaseKey)) return;
  const IPropertyDictionary& dictionary = root.GetPropertyDictionary(PropertiesBaseKey);
  for (int value : dictionary.GetOptionalPropertyList<int>(ButtonsKey)) {
    // The accepted range is 0 up to Discord, taken as the highest enumerator; -1 or Discord + 1
    // ends construction with an error that names the value.
    if (value < 0 || value > static_cast<int>(SocialMediaType::Discord)) {
      throw std::out_of_range("socialButtons.buttons holds " + std::to_string(value) + ", which is no social media type");
    }
    _buttons.push_back(static_cast<SocialMediaType>(value));
  }
}

}  // namespace isle
