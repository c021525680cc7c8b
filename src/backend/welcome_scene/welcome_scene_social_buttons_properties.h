// Which of the title screen's social-media buttons show, and in which order: balance data, read by the
// properties root.
#pragma once

#include <utility>
#include <vector>

#include "src/foundations/packages/social_media_links.h"

namespace isle {

class IPropertyDictionaryRoot;

class WelcomeSceneSocialButtonsProperties {
 public:
  static constexpr const char* PropertiesBaseKey = "socialButtons";
  static constexpr const char* ButtonsKey = "buttons";

  WelcomeSceneSocialButtonsProperties() = default;
  explicit WelcomeSceneSocialButtonsProperties(std::vector<SocialMediaType> buttons) : _buttons(std::move(buttons)) {}
  // A missing section shows no buttons; a value that is no social media type is a broken file.
  explicit WelcomeSceneSocialButtonsProperties(const IPropertyDictionaryRoot& root);

  // In display order.
  const std::vector<SocialMediaType>& Buttons() const { return _buttons; }

 private:
  std::vector<SocialMediaType> _buttons;
};

}  // namespace isle
