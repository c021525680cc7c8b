/*
 * Shows the social-media buttons named by the balance data and puts them in the listed order. The
 * overload of Initialize that takes the properties first hides them all, then looks each type up
 * and moves its button to its place among the siblings. An empty list therefore leaves the whole
 * row hidden.
 */
#include "src/backend/welcome_scene/welcome_scene_social_buttons.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"

namespace isle {

namespace {

const char* TypeName(SocialMediaType type) {
  switch (type) {
    case SocialMediaType::Instagram: return "Instagram";
    case SocialMediaType::Facebook: return "Facebook";
    case SocialMediaType::FacebookFanGroup: return "FacebookFanGroup";
    case SocialMediaType::X: return "X";
    case SocialMediaType::YouTube: return "YouTube";
    case SocialMediaType::Discord: return "Discord";
  }
  // Reached only for a value outside the cases above, which a cast can produce.
  return "?";
}

}  // namespace

void WelcomeSceneSocialButtons::SetButtons(engine::GameObject* youtube, engine::GameObject* instagram,
                                           engine::GameObject* facebook, engine::GameObject* x) {
  _youtubeButton = youtube;
  _instagramButton = instagram;
  _facebookButton = facebook;
  _xButton = x;
}

void WelcomeSceneSocialButtons::Initialize() {
  for (auto* button : {_youtubeButton.get(), _instagramButton.get(), _facebookButton.get(), _xButton.get()}) {
    if (button != nullptr) button->SetActive(false);
  }
}

void WelcomeSceneSocialButtons::Initialize(const WelcomeSceneSocialButtonsProperties& properties) {
  // Without this a button shown by an earlier call would stay on when the new list leaves it out.
  Initialize();
  int position = 0;
  for (SocialMediaType type : properties.Buttons()) {
    engine::GameObject* button = TryGetButton(type);
    if (button != nullptr) {
      button->SetActive(true);
      button->transform()->SetSiblingIndex(position);
    }
    // Counts types without a button too, so [X, YouTube] puts YouTube at index 1.
    ++position;
  }
}

engine::GameObject* WelcomeSceneSocialButtons::TryGetButton(SocialMediaType type) const {
  engine::GameObject* button = nullptr;
  switch (type) {
    case SocialMediaType::Instagram: button = _instagramButton.get(); break;
    case SocialMediaType::Facebook: button = _facebookButton.get(); break;
    case SocialMediaType::YouTube: button = _youtubeButton.get(); break;
    // Discord is served by the button kept in _xButton, so type X has none and ends in the error
    // below.
    case SocialMediaType::Discord: button = _xButton.get(); break;
    case SocialMediaType::FacebookFanGroup:
    case SocialMediaType::X: break;
  }
  if (button == nullptr) {
    engine::Log::ErrorFormat("[{0}] Could not find button of type '{1}'", "WelcomeSceneSocialButtons", TypeName(type));
  }
  return button;
}

}  // namespace isle
