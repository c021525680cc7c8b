// The title screen's social-media buttons, shown as the balance data lists them.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "src/backend/welcome_scene/welcome_scene_social_buttons_properties.h"
#include "src/foundations/packages/social_media_links.h"

namespace engine {
class GameObject;
}

namespace isle {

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
