// The title screen's social-media buttons: which of them show, and in which order, is balance data.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "src/foundations/packages/social_media_links.h"

namespace engine {
class GameObject;
}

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

class WelcomeSceneSocialButtons : public engine::Component {
 public:
  // Scene data, set by the builder.
  void SetButtons(engine::GameObject* youtube, engine::GameObject* instagram, engine::GameObject* facebook,
                  engine::GameObject* x);

  // Hides all four.
  void Initialize();
  void Initialize(const WelcomeSceneSocialButtonsProperties& properties);
  // Logs and returns null for a type without a button.
  engine::GameObject* TryGetButton(SocialMediaType type) const;

 private:
  engine::ObjectRef<engine::GameObject> _youtubeButton;
  engine::ObjectRef<engine::GameObject> _instagramButton;
  engine::ObjectRef<engine::GameObject> _facebookButton;
  engine::ObjectRef<engine::GameObject> _xButton;
};

}  // namespace isle
