/*
 * Builds the tutorials' screen objects in code and returns the manager view that holds them. Build
 * loads the style once and hangs the mask, the dialog, the two pointing hands, the dragging cursor
 * and the quit buttons on one canvas; a second object carries the tutorial views. The helpers
 * share a pattern: lay out rects from the style, add components, then hand the pieces to the
 * component that runs them. The collected pointers end up in TutorialManagerView, which still
 * needs its Initialize before a tutorial can show.
 */
#include "src/tutorials/view/tutorial_manager_view_builder.h"

#include <array>

#include "engine/animation/animation_curve.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/events/graphic_raycaster.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/economy/currencies/popup/reward_popup_builders.h"
#include "src/foundations/tweener/transform_tweener_tracks.h"
#include "src/foundations/tweener/tweener.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/canvas_scaler/lumo_canvas_scaler.h"
#include "src/gui/safe_area/root_canvas.h"
#include "src/gui/text/lumo_text.h"
#include "src/popups/popup_views/popup_layout.h"
#include "src/services/localization/localization.h"
#include "src/tutorials/characters/character_views.h"
#include "src/tutorials/view/build_tutorial_views.h"
#include "src/tutorials/view/event_island_tutorial_views.h"
#include "src/tutorials/view/lei_tutorial_views.h"
#include "src/tutorials/view/event_tutorial_views.h"
#include "src/tutorials/view/feature_tutorial_views.h"
#include "src/tutorials/view/initial_tutorial_views.h"
#include "src/tutorials/view/island_feature_tutorial_views.h"
#include "src/tutorials/view/road_tutorial_views.h"
#include "src/tutorials/view/tutorial_manager_view.h"
#include "src/tutorials/view/tutorial_mask.h"
#include "src/tutorials/view/tutorial_swiping_pointer.h"
#include "src/tutorials/view/tutorial_view_style.h"

namespace isle {

namespace {

using engine::RectTransform;
using popup_layout::Picture;
using popup_layout::Placed;
using popup_layout::Stretched;

// Short enough that a tap on the next text finds its balloon back.
constexpr float kCharacterSlideSeconds = 0.25f;
constexpr float kBalloonFadeSeconds = 0.1f;
constexpr float kOverlayFadeSeconds = 0.15f;

// A plain box of the colour: a framed picture stretched over the screen draws its frame's seams and
// rounded steps where the panels meet.
engine::Image* Plain(RectTransform* rect, engine::Color color) {
  auto* image = rect->gameObject()->AddComponent<engine::Image>();
  image->SetColor(color);
  return image;
}

// Shared by the mask's panels and the dialog's overlay. As raycast targets the dimmed parts catch
// presses instead of letting them through.
engine::Image* Dim(RectTransform* rect, const TutorialViewStyle& style) {
  engine::Image* image = Plain(rect, style.dimColor);
  image->SetRaycastTarget(true);
  return image;
}

// The offset runs from the anchor to the balloon's centre, which is why callers add half of
// balloonSize. The balloon's rect also comes back through root, replacing what the caller's
// pointer held. The canvas group on that rect lets picture, texts and button fade in as one.
SpeechBalloonView* BuildBalloon(RectTransform& parent, const char* name, engine::Vector2 anchor, engine::Vector2 offset,
                                const TutorialViewStyle& style, RectTransform*& root) {
  root = Placed(name, &parent, anchor, style.balloonSize, offset);
  popup_layout::BalloonPicture(root, style.balloonPicture, style.balloonTailPicture)->SetRaycastTarget(true);
  const auto& insets = style.balloonTextInsets;
  LumoText* body = popup_layout::StyledText(Stretched("Body", root, insets), TextStyleType::Default_Black,
                                            FontSize::Size30, engine::TextAnchor::MiddleCenter, true, FontSize::Size20);
  // The title hangs from the top edge: its centre is 34 units down and it is 44 high, so it spans
  // 12 to 56 units below the edge. A balloon 600 wide leaves it 540.
  LumoText* title = popup_layout::StyledText(Placed("Title", root, {0.5f, 1}, {style.balloonSize.x - 60, 44}, {0, -34}),
                                             TextStyleType::Default_BlueDark, FontSize::Size30,
                                             engine::TextAnchor::MiddleCenter, true, FontSize::Size20);
  LumoButton* button = reward_popup_builders::BuildWideButton(*root, style.buttonSize, style.buttonBottom,
                                                              ButtonStyleType::RectangleLarge_Green,
                                                              Localization::Key("continue_message_simple"), nullptr);
  auto* group = root->gameObject()->AddComponent<engine::CanvasGroup>();
  auto* balloon = root->gameObject()->AddComponent<SpeechBalloonView>();
  // The lambda copies the balloon pointer, so the component has to exist before the button is
  // wired to it.
  button->onClick.Add([balloon] { balloon->OnButtonClicked(); });
  balloon->SetShowAnimation(popup_layout::FadeIn(root, *group, kBalloonFadeSeconds));
  SpeechBalloonView::Parts parts;
  parts.titleText = title;
  parts.bodyText = body;
  parts.button = button;
  parts.buttonText = button->mainText();
  balloon->SetParts(parts);
  return balloon;
}

// The side decides the edge to anchor to and the sign of the horizontal offsets. The balloons are
// children of root and not of the character's rect, so the mirroring of the right character does
// not turn their texts round.
TutorialAdvisorView* BuildAdvisor(RectTransform& parent, AdvisorPositionType side, const TutorialViewStyle& style) {
  const bool left = side == AdvisorPositionType::Left;
  RectTransform* root = Stretched(left ? "Left Advisor" : "Right Advisor", &parent);
  TutorialAdvisorView::Parts parts;
  parts.positionType = side;
  const engine::Vector2 size = style.characterSize;
  RectTransform* characterRect =
      Placed("Character", root, {left ? 0.0f : 1.0f, 0}, size,
             {left ? style.characterMargin + size.x / 2 : -(style.characterMargin + size.x / 2), size.y / 2});
  RectTransform* pictureRect = Stretched("Picture", characterRect);
  engine::Image* picture = Picture(pictureRect, CharacterView::PictureKey(CharacterType::Rudo));
  picture->SetPreserveAspect(true);
  picture->SetRaycastTarget(false);
  if (!left) characterRect->transform()->SetLocalScale({-1, 1, 1});  // he faces the middle from either side
  // He slides in from beyond his edge (the mirrored right one too, in his own turned frame).
  auto* slideIn = characterRect->gameObject()->AddComponent<Tweener>();
  auto* slide = characterRect->gameObject()->AddComponent<TransformLocalPositionXTweenerTrack>();
  // The track moves the picture inside the character's rect, which itself stays put. With a margin
  // of 20 and a width of 300 the left rect spans 20 to 320 from the edge; starting at -320, the
  // picture spans -300 to 0, just outside. On the right the scale of -1 turns the same -320 into a
  // shift to the right, so one formula serves both sides.
  slide->SetComponent(pictureRect->gameObject()->transform());
  slide->SetFrom(-(style.characterMargin + size.x));
  slide->SetTo(0.0f);
  slide->SetDuration(kCharacterSlideSeconds);
  slide->SetCurve(engine::AnimationCurve::EaseInOut(0, 0, 1, 1));
  slideIn->AddTrack(slide);
  parts.character = characterRect->gameObject()->AddComponent<CharacterView>();
  parts.character->SetImage(picture);
  parts.character->SetShowAnimation(slideIn);
  // Top: across the screen's upper part; bottom: beside the character.
  const float side_x = left ? 1.0f : -1.0f;
  RectTransform* balloonRoot = nullptr;
  // The enum value picks the slot, so the order of the two calls does not matter. The y offset
  // leaves topBalloonMargin free above the balloon: a margin of 40 and a height of 200 put its
  // centre at -140.
  parts.balloons[static_cast<std::size_t>(DialogPositionType::Top)] =
      BuildBalloon(*root, "Top Balloon", {0.5f, 1}, {side_x * style.topBalloonShift, -style.topBalloonMargin - style.balloonSize.y / 2},
                   style, balloonRoot);
  // The balloon begins where the character's rect ends. With a margin of 20, a character 300 wide
  // and a balloon 500 wide, the left one is centred at 570 and spans 320 to 820; the right one
  // mirrors this.
  parts.balloons[static_cast<std::size_t>(DialogPositionType::Bottom)] = BuildBalloon(
      *root, "Bottom Balloon", {left ? 0.0f : 1.0f, 0},
      {side_x * (style.characterMargin + size.x + style.balloonSize.x / 2), style.bottomBalloonMargin + style.balloonSize.y / 2},
      style, balloonRoot);
  auto* advisor = root->gameObject()->AddComponent<TutorialAdvisorView>();
  advisor->SetParts(parts);
  return advisor;
}

// Returns the button and fills place with its holder and two pairs of anchor and position: the
// usual one, then the one for an open popup. Button and icon sit inside the holder, so moving it
// takes both along.
LumoButton* BuildQuitButton(RectTransform& parent, AdvisorPositionType side, const TutorialViewStyle& style,
                            TutorialQuitButtons::Place& place) {
  const bool left = side == AdvisorPositionType::Left;
  const engine::Vector2 size = style.quitButtonSize;
  // In the top corner of the advisor's side, under the display's bars: clear of the shop's cards,
  // the windows of the popups and the spots a step points at, which keep to the screen's middle.
  const float x = left ? style.quitButtonMargin + size.x / 2 : -(style.quitButtonRightInset + size.x / 2);
  // With a popup the left button keeps this corner and changes its distance from the top. The
  // right one is anchored at half the height instead, its upper edge
  // quitButtonRightPopupAboveMiddle over the middle: 300 with a button 80 high gives a centre at
  // 260.
  const float edge = left ? 0.0f : 1.0f;
  const float top = left ? style.quitButtonTop : style.quitButtonRightTop;
  RectTransform* holder = Placed(left ? "Quit Left" : "Quit Right", &parent, {edge, 1}, size, {x, -top - size.y / 2});
  // A popup's window stands in the screen's middle: on a screen taller than the layout's it starts
  // lower, and the right button, under the tools along its top, follows it down.
  place = left ? TutorialQuitButtons::Place{holder, {edge, 1}, {x, -top - size.y / 2}, {edge, 1},
                                            {x, -style.quitButtonPopupTop - size.y / 2}}
               : TutorialQuitButtons::Place{holder, {edge, 1}, {x, -top - size.y / 2}, {edge, 0.5f},
                                            {x, style.quitButtonRightPopupAboveMiddle - size.y / 2}};
  LumoButton* button = reward_popup_builders::BuildWideButton(*holder, size, 0, ButtonStyleType::RectangleLarge_Red,
                                                              std::nullopt, nullptr);
  // The icon is a square of 60% of the button's height, 48 for a height of 80, and leaves presses
  // to the button.
  RectTransform* icon = Placed("Icon", button->gameObject()->GetComponent<RectTransform>(), {0.5f, 0.5f},
                               {size.y * 0.6f, size.y * 0.6f});
  Picture(icon, style.quitIcon)->SetRaycastTarget(false);
  return button;
}

// The hand on the spot, its fingertip at the pivot, with the hold clock round the fingertip beneath it.
struct PointingHand {
  RectTransform* hand = nullptr;
  RectTransform* offset = nullptr;
};

// The fingertip at the pivot of the offset child, turned with the hand.
PointingHand BuildPointingHand(RectTransform& parent, const TutorialViewStyle& style) {
  // Hand and offset have no size, so they act as points: a child anchored to their centre lands
  // exactly there, whatever its own size.
  RectTransform* hand = Placed("Hand", &parent, {0.5f, 0.5f}, {0, 0});
  RectTransform* offset = Placed("Pointer Offset", hand, {0.5f, 0.5f}, {0, 0});
  RectTransform* picture = Placed("Hand Picture", offset, {0.5f, 0.5f}, style.handSize);
  // The pivot is a fraction of the picture. A tip of (0.25, 0.9) on a picture of 200 by 200 leaves
  // 50 units left of the point, 150 right, 20 above and 180 below, so handTip has to match
  // handPicture.
  picture->SetPivot({style.handTip.x, style.handTip.y});
  Picture(picture, style.handPicture)->SetRaycastTarget(false);
  return {hand, offset};
}

// The same hand with a hold clock and a second sprite for holding. Clock and hand picture share
// the offset, so they move together, and the clock is created first to lie beneath the hand.
TutorialDraggingCursor* BuildDraggingCursor(RectTransform& parent, const TutorialViewStyle& style) {
  RectTransform* cursorRect = Stretched("Tutorial Dragging Cursor", &parent);
  auto* cursor = cursorRect->gameObject()->AddComponent<TutorialDraggingCursor>();
  RectTransform* hand = Placed("Hand", cursorRect, {0.5f, 0.5f}, {0, 0});
  RectTransform* offset = Placed("Pointer Offset", hand, {0.5f, 0.5f}, {0, 0});
  RectTransform* clockRect = Placed("Hold Clock", offset, {0.5f, 0.5f}, style.clockSize);
  TutorialHoldClock::Parts clockParts;
  clockParts.background = Picture(Stretched("Background", clockRect), style.clockBackgroundPicture);
  clockParts.fill = Picture(Stretched("Fill", clockRect), style.clockFillPicture);
  // A radial fill shows a slice of the picture that starts at the top and grows with the fill
  // amount: at 0.25 a quarter of the disc is visible.
  clockParts.fill->SetType(engine::Image::Type::Filled);
  clockParts.fill->SetFillMethod(engine::Image::FillMethod::Radial360);
  clockParts.fill->SetFillOrigin(static_cast<int>(engine::Image::Origin360::Top));
  clockParts.fill->SetColor(style.clockFillColor);
  clockParts.ring = Picture(Stretched("Ring", clockRect), style.clockRingPicture);
  for (engine::Image* image : {clockParts.background, clockParts.fill, clockParts.ring}) image->SetRaycastTarget(false);
  auto* clock = clockRect->gameObject()->AddComponent<TutorialHoldClock>();
  clock->SetParts(clockParts);
  RectTransform* handPicture = Placed("Hand Picture", offset, {0.5f, 0.5f}, style.handSize);
  handPicture->SetPivot({style.handTip.x, style.handTip.y});
  engine::Image* image = Picture(handPicture, style.handPicture);
  image->SetRaycastTarget(false);
  auto* handCursor = handPicture->gameObject()->AddComponent<TutorialHandCursor>();
  handCursor->SetParts(image, image->sprite(), engine::SpriteLibrary::Load(style.handHoldPicture));
  cursor->SetParts({.hand = hand, .pointerOffset = offset, .handCursor = handCursor, .clock = clock});
  // Nothing to show until a tutorial gives it its two spots.
  cursor->Hide();
  return cursor;
}

}  // namespace

TutorialManagerView* TutorialManagerViewBuilder::Build(engine::Scene& scene) {
  const TutorialViewStyle style = TutorialViewStyle::Load();
  engine::GameObject* rootObject = scene.CreateGameObject("Tutorials");
  auto* canvas = rootObject->AddComponent<engine::Canvas>();
  canvas->SetSortingOrder(style.sortingOrder);
  LumoCanvasScaler::AddScreenSizeScaler(*rootObject);
  rootObject->AddComponent<engine::GraphicRaycaster>();
  // The mask and the hands measure their targets in this canvas's units.
  rootObject->AddComponent<RootCanvas>();
  auto* root = rootObject->GetComponent<RectTransform>();
  TutorialManagerView::SceneObjects objects;

  RectTransform* maskRect = Stretched("Tutorial Mask", root);
  objects.mask = maskRect->gameObject()->AddComponent<TutorialMask>();
  TutorialMask::Parts maskParts;
  const char* panelNames[] = {"Below", "Above", "Left", "Right"};
  // The loop runs to the size of panels, so panelNames needs a name for each of them. The panels
  // start stretched over the whole mask; fitting them round a target is left to TutorialMask.
  for (std::size_t i = 0; i < maskParts.panels.size(); ++i) {
    maskParts.panels[i] = Stretched(panelNames[i], maskRect);
    Dim(maskParts.panels[i], style);
  }
  RectTransform* spot = Stretched("Spot", maskRect);
  maskParts.spot = Plain(spot, style.spotColor);
  objects.mask->SetParts(maskParts);

  RectTransform* dialogRect = Stretched("Tutorial Dialog", root);
  objects.dialog = dialogRect->gameObject()->AddComponent<TutorialDialog>();
  TutorialDialog::Parts dialogParts;
  RectTransform* overlayRect = Stretched("Overlay", dialogRect);
  Dim(overlayRect, style);
  auto* overlayGroup = overlayRect->gameObject()->AddComponent<engine::CanvasGroup>();
  // The overlay has a canvas group of its own and the advisors are its siblings, not its children,
  // so its fade leaves characters and balloons alone.
  dialogParts.overlay = overlayRect->gameObject()->AddComponent<TutorialDialogOverlay>();
  dialogParts.overlay->SetShowAnimation(popup_layout::FadeIn(overlayRect, *overlayGroup, kOverlayFadeSeconds));
  dialogParts.advisors[0] = BuildAdvisor(*dialogRect, AdvisorPositionType::Left, style);
  dialogParts.advisors[1] = BuildAdvisor(*dialogRect, AdvisorPositionType::Right, style);
  objects.dialog->SetParts(dialogParts);

  RectTransform* pointerRect = Stretched("Tutorial Pointer", root);
  objects.pointer = pointerRect->gameObject()->AddComponent<TutorialPointer>();
  const PointingHand hand = BuildPointingHand(*pointerRect, style);
  objects.pointer->SetParts({.hand = hand.hand, .pointerOffset = hand.offset});
  objects.pointer->Hide();

  RectTransform* swipingRect = Stretched("Tutorial Swiping Pointer", root);
  objects.swipingPointer = swipingRect->gameObject()->AddComponent<TutorialSwipingPointer>();
  const PointingHand swipingHand = BuildPointingHand(*swipingRect, style);
  objects.swipingPointer->SetParts({.hand = swipingHand.hand, .pointerOffset = swipingHand.offset});
  objects.swipingPointer->Hide();

  objects.draggingCursor = BuildDraggingCursor(*root, style);

  RectTransform* quitRect = Stretched("Tutorial Quit Buttons", root);
  objects.quitButtons = quitRect->gameObject()->AddComponent<TutorialQuitButtons>();
  // The BuildQuitButton calls below fill these slots while the list for SetButtons is made, so
  // SetPlaces has to come after them. Index 0 is the left side in both lists.
  std::array<TutorialQuitButtons::Place, 2> places;
  objects.quitButtons->SetButtons({BuildQuitButton(*quitRect, AdvisorPositionType::Left, style, places[0]),
                                   BuildQuitButton(*quitRect, AdvisorPositionType::Right, style, places[1])});
  objects.quitButtons->SetPlaces(places);

  // The views live on an object apart from the canvas. A new tutorial needs its view in this list,
  // or ViewFor finds none and the manager view just logs an error. Order would matter only if two
  // views reported the same type, as the first match wins.
  engine::GameObject* views = scene.CreateGameObject("Tutorial Views");
  objects.views = {views->AddComponent<StartTutorialView>(), views->AddComponent<CranesTutorialView>(),
                   views->AddComponent<CraneGiftTutorialView>(), views->AddComponent<CityStatsBarsTutorialView>(),
                   views->AddComponent<BuildResidentialTutorialView>(), views->AddComponent<BuildCommercialTutorialView>(),
                   views->AddComponent<BuildCommunityTutorialView>(), views->AddComponent<FinishConstructionTutorialView>(),
                   views->AddComponent<BuildRoadTutorialView>(),
                   views->AddComponent<WheelOfFortuneTutorialView>(), views->AddComponent<DailyQuestsTutorialView>(),
                   views->AddComponent<KeyDealsTutorialView>(), views->AddComponent<AchievementsTutorialView>(),
                   views->AddComponent<UpgradeBuildingTutorialView>(), views->AddComponent<WarehouseTutorialView>(),
                   views->AddComponent<BigWarehouseTutorialView>(),
                   views->AddComponent<ExpansionTutorialView>(), views->AddComponent<CurrencyConversionTutorialView>(),
                   views->AddComponent<BuildingVariationsTutorialView>(), views->AddComponent<DecorationsTutorialView>(),
                   views->AddComponent<PortalBuildingTutorialView>(), views->AddComponent<NewIslandTutorialView>(),
                   views->AddComponent<WoodenTreasureChestTutorialView>(),
                   views->AddComponent<SilverTreasureChestTutorialView>(),
                   views->AddComponent<GoldTreasureChestTutorialView>(),
                   views->AddComponent<DiamondTreasureChestTutorialView>(),
                   views->AddComponent<WeeklyChallengesEventPopupTutorialView>(),
                   views->AddComponent<OneWayRoadsTutorialView>(), views->AddComponent<DragRoadsTutorialView>(),
                   views->AddComponent<EventIslandEventClassicProfitTutorialView>(),
                   views->AddComponent<LEIIntroTutorialView>(), views->AddComponent<LEICurrencyConversionTutorialView>()};
  // Comes last because objects has to be complete by now: it is moved into the manager view, and
  // nothing after that may read it here.
  auto* managerView = rootObject->AddComponent<TutorialManagerView>();
  managerView->SetSceneObjects(std::move(objects));
  return managerView;
}

}  // namespace isle
