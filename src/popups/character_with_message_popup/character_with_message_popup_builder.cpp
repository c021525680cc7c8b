/*
 * Builds the object tree of a character's message and wires its animations and button. The
 * character gets a tweener that slides its picture in, the balloon gets a fade, and both views are
 * handed to the popup, which decides when each one plays. Positions are derived from the sizes in
 * the layout, so changing the character's size moves the balloon along with it.
 */
#include "src/popups/character_with_message_popup/character_with_message_popup_builder.h"

#include <string>

#include "engine/animation/animation_curve.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/economy/currencies/popup/reward_popup_builders.h"
#include "src/foundations/tweener/transform_tweener_tracks.h"
#include "src/foundations/tweener/tweener.h"
#include "src/foundations/tweener/ui_tweener_tracks.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/text/lumo_text.h"
#include "src/gui/text/lumo_text_builder.h"
#include "src/popups/buy_expansion_popup/land_popups_style.h"
#include "src/popups/character_with_message_popup/character_with_message_popup.h"
#include "src/popups/character_with_message_popup/character_with_message_popup_request.h"
#include "src/popups/popup_views/popup_layout.h"
#include "src/popups/popup_views/popup_style.h"
#include "src/services/localization/localization.h"
#include "src/tutorials/characters/character_views.h"

namespace isle::popup_builders {

namespace {

using engine::RectTransform;
using popup_layout::Picture;
using popup_layout::Placed;
using popup_layout::Stretched;

// The length of the character's slide; the balloon's fade has its own, 0.2 seconds.
constexpr float kSlideSeconds = 0.35f;

LumoText* Text(RectTransform* rect, TextStyleType style, FontSize size, engine::TextAnchor alignment) {
  return popup_layout::StyledText(rect, style, size, alignment, true, FontSize::Size20);
}

Popup* BuildCharacterWithMessagePopup(RectTransform& parent, const LandPopupsStyle& layout) {
  const auto& s = layout.characterMessage;
  RectTransform* root = Stretched("CharacterWithMessagePopup", &parent);
  root->gameObject()->AddComponent<engine::CanvasGroup>();
  auto* popup = root->gameObject()->AddComponent<CharacterWithMessagePopup>();

  // The character stands at the lower left and slides in from beyond the edge.
  RectTransform* characterRect = Placed("Character", root, {0, 0}, s.characterSize,
                                        {40 + s.characterSize.x / 2, s.characterSize.y / 2});
  // The picture is a child of the character's rect so that the slide can move it while the rect
  // keeps its place. The popup mirrors the character by scaling that outer rect, so the two
  // changes do not overwrite each other.
  RectTransform* pictureRect = Stretched("Picture", characterRect);
  engine::Image* picture = Picture(pictureRect, "characters/Rudo");
  picture->SetPreserveAspect(true);
  picture->SetRaycastTarget(false);
  auto* slideIn = characterRect->gameObject()->AddComponent<Tweener>();
  auto* slide = characterRect->gameObject()->AddComponent<TransformLocalPositionXTweenerTrack>();
  slide->SetComponent(pictureRect->gameObject()->transform());
  // With the built-in width of 360 the picture starts 440 to the left of its place. Its centre at
  // rest is 220 from the screen's left edge, so it starts at -220 with its right side at -40,
  // fully out of view.
  slide->SetFrom(-(s.characterSize.x + 80));
  // Zero is the resting place, because the picture fills its parent without insets.
  slide->SetTo(0.0f);
  slide->SetDuration(kSlideSeconds);
  slide->SetCurve(engine::AnimationCurve::EaseInOut(0, 0, 1, 1));
  slideIn->AddTrack(slide);
  auto* character = characterRect->gameObject()->AddComponent<CharacterView>();
  character->SetImage(picture);
  character->SetShowAnimation(slideIn);

  // The balloon beside the character's head.
  RectTransform* balloonRect = Placed("Speech Balloon", root, {0, 0}, s.balloonSize,
                                      {s.characterSize.x + 20 + s.balloonSize.x / 2, s.characterSize.y * 0.55f + s.balloonSize.y / 2});
  // With the built-in sizes the balloon's left edge is at 380 and its bottom at 264, so it
  // overlaps the last 20 of the character's rect, which spans 40 to 400. Unlike the character's
  // picture, the balloon takes pointer input.
  popup_layout::BalloonPicture(balloonRect, "ui/balloon", "ui/balloon_tail")->SetRaycastTarget(true);
  auto* balloonGroup = balloonRect->gameObject()->AddComponent<engine::CanvasGroup>();
  // The title is 56 tall and centred 44 below the balloon's top edge, so it covers 16 to 72 and
  // ends above the body, which begins at 80.
  LumoText* title = Text(Placed("Title", balloonRect, {0.5f, 1}, {s.balloonSize.x - 60, 56}, {0, -44}),
                         TextStyleType::Default_BlueDark, FontSize::Size36, engine::TextAnchor::MiddleCenter);
  // The insets leave a body of 548x140 in the built-in 620x330 balloon, between the title and the
  // button.
  LumoText* body = Text(Stretched("Body", balloonRect, {36, 36, 80, 110}), TextStyleType::Default_Black, FontSize::Size30,
                        engine::TextAnchor::MiddleCenter);
  // No click handler is passed yet, because the balloon view that handles the click is created
  // after the button. The "ok" caption is a starting value; the popup supplies the caption each
  // time it shows the balloon.
  LumoButton* button = reward_popup_builders::BuildWideButton(*balloonRect, {240, 80}, 22, ButtonStyleType::RectangleLarge_Green,
                                                              Localization::Key("ok"), nullptr);
  auto* balloon = balloonRect->gameObject()->AddComponent<SpeechBalloonView>();
  // The button just forwards to the balloon, which is given the action to run with each message.
  button->onClick.Add([balloon] { balloon->OnButtonClicked(); });
  balloon->SetShowAnimation(popup_layout::FadeIn(balloonRect, *balloonGroup, 0.2f));
  SpeechBalloonView::Parts parts;
  parts.titleText = title;
  parts.bodyText = body;
  parts.button = button;
  parts.buttonText = button->mainText();
  balloon->SetParts(parts);

  // The views must be set before the popup's Initialize, which subscribes to the character's event
  // and skips that step when there is no character.
  popup->SetViews(character, balloon);
  return popup;
}

}  // namespace

PopupManagerView::PopupTemplate CharacterWithMessagePopupTemplate(std::shared_ptr<const PopupStyle> /*style*/,
                                                                  std::shared_ptr<const LandPopupsStyle> layout) {
  // The lambda holds a share of the layout, so the numbers stay alive for as long as the template
  // can build popups.
  return {std::string(CharacterWithMessagePopupRequest::PopupTypeName),
          [layout](RectTransform& parent) { return BuildCharacterWithMessagePopup(parent, *layout); }};
}

}  // namespace isle::popup_builders
