/*
 * Builds the scene objects of the two quest popups in code and wires them to their views. The two
 * public functions pair a popup's type name with a closure that builds it under a given parent.
 * Both popups go through BuildWindow for the frame and BuildQuestRow for the rows: the daily popup
 * makes its four rows at once, while the ongoing one gets a function that makes a row when asked.
 * Builders fill a Parts struct with pointers into the new objects and hand it to the view, which
 * shows real data only once it is given a quest.
 */
#include "src/quests/views/quest_popup_builders.h"

#include <array>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/vertical_layout_group.h"
#include "src/foundations/tweener/transform_tweener_tracks.h"
#include "src/foundations/tweener/tweener.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/buttons/lumo_button_builder.h"
#include "src/gui/gradients/gradients.h"
#include "src/gui/hud/fluttering_images.h"
#include "src/gui/layout/culture_mirrored_rect.h"
#include "src/gui/progress_bars/progress_bar.h"
#include "src/gui/progress_bars/progress_bar_builder.h"
#include "src/gui/purchase_buttons/purchase_buttons.h"
#include "src/gui/text/lumo_text.h"
#include "src/gui/timers/timer_views.h"
#include "src/popups/popup_views/popup_layout.h"
#include "src/popups/popup_views/popup_manager_view_builder.h"
#include "src/popups/popup_views/popup_style.h"
#include "src/popups/popup_views/popup_window.h"
#include "src/quests/popups/quests_popup_requests.h"
#include "src/quests/views/quest_frame_styles.h"
#include "src/quests/views/quest_icon_view.h"
#include "src/quests/views/quest_item_view.h"
#include "src/quests/views/quest_popups.h"
#include "src/services/localization/localization.h"

namespace isle::popup_builders {

namespace {

using engine::RectTransform;
using popup_layout::Picture;
using popup_layout::Placed;
using popup_layout::Stretched;
using popup_layout::StyledText;
using popup_layout::TopLeft;

// The rows' measures; the popups' windows take their frame and header from the popup style.
constexpr float kRowWidth = 860;
// The popups' heights follow from this and the spacing: four rows and three gaps take 4 * 112 + 3
// * 10 = 478.
constexpr float kRowHeight = 112;
constexpr float kRowSpacing = 10;
// Also taken off the room for the goal's text in BuildQuestRow, so a wider button narrows the
// text.
constexpr float kButtonWidth = 200;
constexpr float kButtonHeight = 72;
constexpr float kIconSize = 84;
constexpr float kStarSize = 44;
constexpr const char* kStarPicture = "icons/experience";

// A part whose side follows the reading direction: the row reads from the right in Arabic.
RectTransform* Mirrored(RectTransform* rect) {
  // Hands the same rect back, so that a call can wrap the one that places the part.
  rect->gameObject()->AddComponent<CultureMirroredRect>();
  return rect;
}

// A backing whose colours the row's state picks; plain until it has them.
FrameGradient* Backing(RectTransform* rect) {
  // Leaves an image and a gradient on the same object. The gradient is returned; BuildQuestRow
  // looks the image up for itself. The backing takes no taps.
  Picture(rect, "ui/panels/white")->SetRaycastTarget(false);
  auto* gradient = rect->gameObject()->AddComponent<FrameGradient>();
  gradient->ApplyGradient(engine::Color::White(), engine::Color::White(), 0);
  return gradient;
}

// The kind of quest: its picture with the smaller one on the lower right.
QuestIconView* BuildQuestIcon(RectTransform* parent, std::shared_ptr<const QuestIconTable> icons) {
  // The offset from the top is (112 - 84) / 2 = 14, the same as from the side, so the icon has an
  // equal margin on three sides.
  RectTransform* rect =
      Mirrored(TopLeft("Quest Icon", parent, 14, (kRowHeight - kIconSize) / 2, kIconSize, kIconSize));
  // This picture and the child's stand in until QuestIconView::Initialize sets those of the
  // quest's kind or hides the images.
  engine::Image* main = Picture(Stretched("Main", rect), "icons/experience");
  main->SetPreserveAspect(true);
  main->SetRaycastTarget(false);
  // Half the icon's size, 42 by 42, tied to the corner and shifted by 6 and 10 towards the inside.
  RectTransform* childRect = Placed("Child", rect, {1, 0}, {kIconSize * 0.5f, kIconSize * 0.5f}, {-6, 10});
  engine::Image* child = Picture(childRect, "icons/experience");
  child->SetPreserveAspect(true);
  child->SetRaycastTarget(false);
  auto* view = rect->gameObject()->AddComponent<QuestIconView>();
  view->SetParts(main, child, std::move(icons));
  return view;
}

// A short pop of a star as it fills.
Tweener* Pop(RectTransform* rect, float from, float seconds) {
  // The scale runs from the given factor down or up to exactly one, so the track's end is the part
  // at its normal size. Stars rely on this when they are set without animation: they jump to the
  // end of the pop.
  auto* tweener = rect->gameObject()->AddComponent<Tweener>();
  auto* scale = rect->gameObject()->AddComponent<TransformScaleTweenerTrack>();
  scale->SetComponent(rect->gameObject()->transform());
  scale->SetFromAndToScale({from, from, 1}, {1, 1, 1});
  scale->SetDuration(seconds);
  scale->SetCurve(engine::AnimationCurve::EaseInOut(0, 0, 1, 1));
  tweener->AddTrack(scale);
  return tweener;
}

// The three stars of the day's row, where the other rows have their bar.
std::array<QuestItemStar*, 3> BuildStars(RectTransform* parent, float x, float y) {
  // The step from star to star is 44 + 12 = 56; starting at x = 112 the slots are at 112, 168 and
  // 224. The slot is what gets mirrored, and the star inside just follows it.
  std::array<QuestItemStar*, 3> stars{};
  for (std::size_t i = 0; i < stars.size(); ++i) {
    // Centred in its slot, so that a flying star lands on its middle.
    RectTransform* slot =
        Mirrored(TopLeft("Star Slot", parent, x + static_cast<float>(i) * (kStarSize + 12), y, kStarSize, kStarSize));
    RectTransform* rect = Stretched("Star", slot);
    // The negative padding lets the glow reach 14 past the star on each side, 72 across in place
    // of 44. It is made before the icon and is a separate child, so the icon's pop does not scale
    // it.
    RectTransform* shine = Stretched("Shine", rect, {-14, -14, -14, -14});
    Picture(shine, "fx/glow")->SetRaycastTarget(false);
    RectTransform* iconRect = Stretched("Icon", rect);
    engine::Image* icon = Picture(iconRect, kStarPicture);
    icon->SetPreserveAspect(true);
    icon->SetRaycastTarget(false);
    auto* star = rect->gameObject()->AddComponent<QuestItemStar>();
    // The pop is put on the icon, from 1.8 times its size to normal in 0.35 seconds. The star's
    // own transform, which GetNextTarget hands out as a landing place, keeps its scale.
    star->SetParts({.icon = icon,
                    .emptyColor = {0.2f, 0.2f, 0.25f, 0.35f},
                    .fillTweener = Pop(iconRect, 1.8f, 0.35f),
                    .shineRoot = shine->gameObject()});
    stars[i] = star;
  }
  return stars;
}

// A quest row: the kind's picture, the goal and the bar, the reward, and the button on the right.
template <class TView = QuestItemView>
TView* BuildQuestRow(RectTransform& parent, const char* name, const std::shared_ptr<const QuestIconTable>& icons,
                     const std::shared_ptr<const QuestFrameStyleTable>& styles, bool showsGoTo = true) {
  // TView has to be QuestItemView or derive from it, since the parts and the button handlers are
  // that class's. The pointers are collected in a local struct and reach the view at the very end.
  RectTransform* rect = RectTransform::Create(name, &parent);
  rect->SetSizeDelta({kRowWidth, kRowHeight});
  popup_layout::Sized(rect, kRowWidth, kRowHeight);
  auto* view = rect->gameObject()->AddComponent<TView>();
  QuestItemView::Parts parts;
  parts.frameStyles = styles;

  // The columns, worked out: the text starts at 14 + 84 + 14 = 112 and is 860 - 200 - 180 - (112 -
  // 24) = 392 wide, so the reward's backing starts at 112 + 392 + 8 = 512. A change to the row,
  // button or icon size moves them together.
  const float textLeft = 14 + kIconSize + 14;
  const float textWidth = kRowWidth - kButtonWidth - 180 - (textLeft - 24);
  const float rewardLeft = textLeft + textWidth + 8;
  // Ends at 508, which leaves a gap of 4 before the reward's backing.
  RectTransform* goal = Mirrored(TopLeft("Goal Background", rect, 0, 0, rewardLeft - 4, kRowHeight));
  parts.descriptionGradient = Backing(goal);
  parts.descriptionBackground = goal->gameObject()->GetComponent<engine::Image>();
  // Runs from 512 to the row's right edge, 348 wide, and so lies behind the button as well as the
  // reward.
  RectTransform* prize = Mirrored(TopLeft("Reward Background", rect, rewardLeft, 0, kRowWidth - rewardLeft, kRowHeight));
  parts.rewardGradient = Backing(prize);
  parts.rewardBackground = prize->gameObject()->GetComponent<engine::Image>();
  // The tutorial lights up what is collected and the button that collects it.
  parts.tutorialMask = prize;
  // Starts at 10, 10 and measures 92, while the icon starts at 14, 14 and measures 84: a rim of 4
  // on every side.
  RectTransform* iconBacking = Mirrored(TopLeft("Icon Background", rect, 10, (kRowHeight - kIconSize) / 2 - 4,
                                                kIconSize + 8, kIconSize + 8));
  parts.iconBackgroundGradient = Backing(iconBacking);
  parts.questIcon = BuildQuestIcon(rect, icons);

  // Takes the heights from 12 to 60; the stars start at 60 and the bar at 66, so a taller box
  // would run into them.
  parts.description =
      StyledText(Mirrored(TopLeft("Description", rect, textLeft, 12, textWidth, 48)), TextStyleType::Default_Black,
                 FontSize::Size30, engine::TextAnchor::MiddleLeft, true, FontSize::Size20);
  // Decided at compile time, because SetStars exists on the day's row alone. That row's bar and
  // amount stay null, which is fine since its UpdateProgress override deals with the stars and
  // does not touch them.
  if constexpr (std::is_same_v<TView, AllDailyQuestsQuestItemView>) {
    view->SetStars(BuildStars(rect, textLeft, 60));
  } else {
    RectTransform* track = Mirrored(TopLeft("Progress", rect, textLeft, 66, textWidth, 30));
    parts.progressBar = BuildGreenProgressBar(*track);
    parts.progressText = StyledText(Stretched("Amount", track), TextStyleType::Outline_WhiteOnBlack, FontSize::Size24,
                                    engine::TextAnchor::MiddleCenter, false, FontSize::Size18);
  }

  RectTransform* reward = Mirrored(TopLeft("Reward", rect, textLeft + textWidth + 16, 16, 140, kRowHeight - 32));
  parts.rewardRoot = reward->gameObject()->transform();
  // Hangs from the top edge of the reward: moved down by 28, half its height. The amount below
  // stands on the bottom edge in the same way, 28 high and raised by 14.
  RectTransform* icon = Placed("Icon", reward, {0.5f, 1}, {56, 56}, {0, -28});
  // Has no sprite yet; UpdateLook sets the one for the reward's currency.
  parts.rewardIcon = icon->gameObject()->AddComponent<engine::Image>();
  parts.rewardIcon->SetPreserveAspect(true);
  parts.rewardIcon->SetRaycastTarget(false);
  parts.rewardText = StyledText(Placed("Amount", reward, {0.5f, 0}, {140, 28}, {0, 14}), TextStyleType::Default_Black,
                                FontSize::Size24, engine::TextAnchor::MiddleCenter, true, FontSize::Size18);
  // The extra experience of a live event, on the reward's corner.
  RectTransform* badgeRect = Placed("Extra XP Badge", reward, {1, 1}, {64, 34}, {-10, -8});
  Picture(badgeRect, "ui/badges/text")->SetRaycastTarget(false);
  LumoText* badgeText = StyledText(Stretched("Text", badgeRect, {6, 6, 3, 3}), TextStyleType::Default_White,
                                   FontSize::Size24, engine::TextAnchor::MiddleCenter, false, FontSize::Size18);
  parts.extraXpBadge = badgeRect->gameObject()->AddComponent<TextBadge>();
  parts.extraXpBadge->Configure(badgeRect->gameObject(), badgeText, nullptr, nullptr);
  // Starts hidden; ShowExtraXp decides about it when the row gets its quest.
  badgeRect->gameObject()->SetActive(false);

  // Measured from the middle of the right edge: half the width of 200 and a margin of 20 make
  // -120. The go-to, the collect button and the done mark share this point, which works because
  // UpdateLook shows at most one of them.
  const engine::Vector2 buttonAt{-kButtonWidth / 2 - 20, 0};
  RectTransform* go = Mirrored(Placed("GoTo", rect, {1, 0.5f}, {kButtonWidth, kButtonHeight}, buttonAt));
  LumoButtonLook goLook;
  goLook.style = ButtonStyleType::RectangleLarge_Blue;
  goLook.fontSize = FontSize::Size30;
  goLook.textPadding = {16, 14};
  parts.goToButton = BuildLumoButton(*go, goLook, Localization::Key("show_me"));
  // The captured view is a plain pointer. The button is a child of the object that holds the view,
  // so the two go together.
  parts.goToButton->onClick.Add([view] { view->OnGoToClicked(); });
  RectTransform* collect = Mirrored(Placed("Collect", rect, {1, 0.5f}, {kButtonWidth, kButtonHeight}, buttonAt));
  // The style is left at the look's default here, unlike the blue of the go-to.
  LumoButtonLook collectLook;
  collectLook.fontSize = FontSize::Size30;
  collectLook.textPadding = {16, 14};
  parts.collectButton = BuildLumoButton(*collect, collectLook, Localization::Key("collect"));
  parts.collectButton->onClick.Add([view] { view->OnClaimRewardClicked(); });
  RectTransform* done = Mirrored(Placed("Done", rect, {1, 0.5f}, {64, 64}, buttonAt));
  Picture(done, "icons/check")->SetPreserveAspect(true);
  parts.completedMark = done->gameObject();
  // The day's star leaves from the middle of the kind's picture.
  parts.collectAnimTransform =
      Stretched("Collect Point", parts.questIcon->GetComponent<RectTransform>())->gameObject()->transform();
  parts.showsGoTo = showsGoTo;
  // Comes last because the struct is copied: a field filled in after this line would not reach the
  // view. collectTweener is left null, so the collect of these rows does not wait for an
  // animation.
  view->SetParts(parts);
  return view;
}

// A star that flies from a collected row to the day's row.
FlyingObject* BuildFlyingStar(RectTransform& parent) {
  // Centred anchors and 1.3 times the size of a resting star, 57.2 across.
  RectTransform* rect = RectTransform::Create("Flying Star", &parent);
  rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect->SetSizeDelta({kStarSize * 1.3f, kStarSize * 1.3f});
  engine::Image* image = Picture(rect, kStarPicture);
  image->SetPreserveAspect(true);
  image->SetRaycastTarget(false);
  engine::GameObject* object = rect->gameObject();
  auto* tweener = object->AddComponent<Tweener>();
  // Both start where the star is placed.
  auto* x = object->AddComponent<TransformPositionXTweenerTrack>();
  x->SetComponent(object->transform());
  x->SetDynamicFrom(true);
  // Both tracks last 0.6 seconds, so the star arrives on both axes at the same moment. In between
  // they differ: after 0.15 seconds y has covered a quarter of its way, while x, which starts
  // slowly, has covered less.
  x->SetDuration(0.6f);
  x->SetCurve(engine::AnimationCurve::EaseInOut(0, 0, 1, 1));
  auto* y = object->AddComponent<TransformPositionYTweenerTrack>();
  y->SetComponent(object->transform());
  y->SetDynamicFrom(true);
  y->SetDuration(0.6f);
  // The tracks' different curves bend the path.
  y->SetCurve(engine::AnimationCurve::Linear(0, 0, 1, 1));
  tweener->AddTrack(x);
  tweener->AddTrack(y);
  auto* flying = object->AddComponent<FlyingObject>();
  // No end point is set on the tracks here; FlyingObject gets them along with the tweener, as the
  // landing place differs from flight to flight.
  flying->Configure(tweener, x, y);
  return flying;
}

// What BuildWindow hands back for filling the popup: root spans the whole parent and carries the
// popup and the group, and window is the visible frame inside it. These are plain pointers to
// objects in the scene.
struct Window {
  RectTransform* root;
  RectTransform* window;
  engine::CanvasGroup* group;
};

// The frame, ribbon title and close button every popup of the kit has.
template <class TPopup>
Window BuildWindow(RectTransform& parent, const std::shared_ptr<const PopupStyle>& shared, const char* name,
                   engine::Vector2 size, const char* titleKey, TPopup*& popupOut) {
  const PopupStyle& style = *shared;
  RectTransform* root = Stretched(name, &parent);
  auto* group = root->gameObject()->AddComponent<engine::CanvasGroup>();
  auto* popup = root->gameObject()->AddComponent<TPopup>();
  // Centred, then lowered by 20; the content is placed inside this rect, while the popup component
  // sits on the root.
  RectTransform* windowRect = Placed("Window", root, {0.5f, 0.5f}, size, {0, -20});
  engine::Image* windowImage = Picture(windowRect, "ui/windows/Square_White");
  const PopupStyle::Generic& g = style.generic;
  RectTransform* header = Placed("Header", windowRect, {0.5f, 1}, g.headerSize, {0, g.headerOffset});
  engine::Image* headerImage = Picture(header, "ui/badges/ribbon");
  LumoText* title = popup_layout::Label(Stretched("Title", header, {g.headerTextPadding.x, g.headerTextPadding.x,
                                                                    g.headerTextPadding.y, g.headerTextPadding.y}),
                                        PopupTextLook{}, engine::TextAnchor::MiddleCenter);
  RectTransform* close = Placed("Close Button", windowRect, {1, 1}, {g.closeButtonSize, g.closeButtonSize});
  engine::Image* closeImage = Picture(close, g.closeButtonPicture);
  auto* closeButton = close->gameObject()->AddComponent<LumoButton>();
  closeButton->SetTargetGraphic(closeImage);
  // Needs an OnCloseClicked on TPopup. The button sits below the popup's own object, so the
  // captured pointer does not outlast its use.
  closeButton->onClick.Add([popup] { popup->OnCloseClicked(); });
  auto* window = windowRect->gameObject()->AddComponent<PopupWindow>();
  PopupWindow::Parts parts;
  // The window shares ownership of the style, so it does not depend on the caller keeping it.
  parts.style = shared;
  parts.headerImage = headerImage;
  parts.bodyImage = windowImage;
  parts.titleText = title;
  parts.closeButtonRoot = close;
  // The parts go in before the style and the title, which need the header, body and title text to
  // work on.
  window->SetParts(parts);
  window->ApplyStyle(PopupWindowStyleType::Square_White);
  window->SetTitle(Localization::Key(titleKey));
  // Passing the popup out through a reference lets the compiler infer TPopup from the caller's
  // pointer, so the calls need not name the type.
  popupOut = popup;
  return {root, windowRect, group};
}

// Stacks the children from the top with the row spacing between them. Control and expansion are
// off for both directions, so the rows keep the 860 by 112 that BuildQuestRow gave them.
engine::VerticalLayoutGroup* Column(RectTransform* rect) {
  auto* column = rect->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
  column->SetSpacing(kRowSpacing);
  column->SetChildAlignment(engine::TextAnchor::UpperCenter);
  column->SetChildControlWidth(false);
  column->SetChildControlHeight(false);
  column->SetChildForceExpandWidth(false);
  column->SetChildForceExpandHeight(false);
  return column;
}

Popup* BuildDailyQuestsPopup(RectTransform& parent, const std::shared_ptr<const PopupStyle>& style) {
  DailyQuestsPopup* popup = nullptr;
  // 478 for the rows and 190 for the rest make 668. The list starts at 120 and is 518 high, so it
  // ends 30 above the window's lower edge and holds the four rows with 40 to spare. The 80 added
  // to the width is a margin of 40 on either side.
  const float height = 4 * kRowHeight + 3 * kRowSpacing + 190;
  Window w = BuildWindow(parent, style, "DailyQuestsPopup", {kRowWidth + 80, height}, "daily_quests_title", popup);
  auto* timer = TopLeft("Timer", w.window, 40, 70, kRowWidth, 40)->gameObject()->AddComponent<DateTimeFormatTimerView>();
  // The label is put on the timer's own object, so its rect is looked up from there.
  timer->SetTimerLabel(StyledText(timer->gameObject()->GetComponent<RectTransform>(), TextStyleType::Default_Black,
                                  FontSize::Size24, engine::TextAnchor::MiddleCenter, false, FontSize::Size18));
  RectTransform* list = TopLeft("Quests", w.window, 40, 120, kRowWidth, height - 150);
  Column(list);
  // Loaded once and shared by the four rows; loading inside BuildQuestRow would read the files
  // again for each.
  const std::shared_ptr<const QuestIconTable> icons = QuestIconTable::Load();
  const std::shared_ptr<const QuestFrameStyleTable> styles = QuestFrameStyleTable::Load();
  std::vector<QuestItemView*> rows;
  for (const char* name : {"Daily Quest 1", "Daily Quest 2", "Daily Quest 3"}) {
    rows.push_back(BuildQuestRow(*list, name, icons, styles));
  }
  // Made after the others, so the column puts it at the bottom. The last argument keeps its go-to
  // hidden in every state.
  auto* all = BuildQuestRow<AllDailyQuestsQuestItemView>(*list, "All Daily Quests", icons, styles, false);
  popup->SetParts(timer, all, rows, list);
  // The stars' parent is the root rather than the list, where the column would lay them out as
  // rows. The popup gets a function, so stars are made when they are needed.
  popup->SetFlyingStars(w.root, [](RectTransform& starParent) { return BuildFlyingStar(starParent); });
  AddOpenAnimation(*popup, *w.group, *w.window->gameObject()->transform(), *style);
  return popup;
}

Popup* BuildOngoingQuestsPopup(RectTransform& parent, const std::shared_ptr<const PopupStyle>& style) {
  OngoingQuestsPopup* popup = nullptr;
  // 478 for four rows and 150 for the rest make 628. Without a timer the list starts at 80, not
  // 120, and again ends 30 above the lower edge. It is 20 wider than a row, 10 on either side.
  const float height = 4 * kRowHeight + 3 * kRowSpacing + 150;
  Window w = BuildWindow(parent, style, "OngoingQuestsPopup", {kRowWidth + 80, height}, "achievements_title", popup);
  RectTransform* list = TopLeft("Achievements", w.window, 30, 80, kRowWidth + 20, height - 110);
  auto* scroll = list->gameObject()->AddComponent<engine::ScrollRect>();
  scroll->SetHorizontal(false);
  // One step of scrolling moves the list by a row and its gap, 122.
  scroll->SetScrollSensitivity(kRowHeight + kRowSpacing);
  RectTransform* viewport = Stretched("Viewport", list);
  // Clips the rows that reach beyond the list; without it they would show over the header and
  // below the window.
  viewport->gameObject()->AddComponent<engine::RectMask2D>();
  scroll->SetViewport(viewport);
  RectTransform* content = RectTransform::Create("Content", viewport);
  // Tied to the viewport's top edge across its full width, with the pivot at the top as well: as
  // rows are added the content grows downwards and the first row stays in place.
  content->SetAnchors({0, 1}, {1, 1});
  content->SetPivot({0.5f, 1});
  content->SetSizeDelta({0, 0});
  content->SetAnchoredPosition({0, 0});
  Column(content);
  // Takes the height from the rows, which is what makes the list scroll. Four rows need 478 and
  // fit in the 518 of the viewport; five need 600 and overflow it.
  content->gameObject()->AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(
      engine::ContentSizeFitter::FitMode::PreferredSize);
  scroll->SetContent(content);
  // No rows are made here: the popup calls the function for as many as it has quests to show. The
  // tables are loaded once, when the function is made, and its captures keep them alive for rows
  // built later.
  popup->SetParts(content, list,
                  [icons = QuestIconTable::Load(), styles = QuestFrameStyleTable::Load()](RectTransform& rowParent) {
                    return BuildQuestRow(rowParent, "Achievement", icons, styles);
                  });
  AddOpenAnimation(*popup, *w.group, *w.window->gameObject()->transform(), *style);
  return popup;
}

}  // namespace

// The closure holds a share of the style, so the style lives as long as the template does. Each
// call builds a new popup. The name is the request type's own constant, so both sides stay in step
// when it changes.
PopupManagerView::PopupTemplate DailyQuestsPopupTemplate(std::shared_ptr<const PopupStyle> style) {
  return {std::string(DailyQuestsPopupRequest::PopupTypeName),
          [style](RectTransform& parent) { return BuildDailyQuestsPopup(parent, style); }};
}

// Works like the daily template; the icon and frame tables are loaded when a popup is built, not
// here.
PopupManagerView::PopupTemplate OngoingQuestsPopupTemplate(std::shared_ptr<const PopupStyle> style) {
  return {std::string(OngoingQuestsPopupRequest::PopupTypeName),
          [style](RectTransform& parent) { return BuildOngoingQuestsPopup(parent, style); }};
}

}  // namespace isle::popup_builders
