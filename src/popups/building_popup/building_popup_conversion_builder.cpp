/*
 * Builds the scene tree of the conversion block and wires its clicks; what the block shows is
 * decided later by the content components attached here. Two contents fill one root: the offers,
 * whose buttons come from a template and are made on demand, and the running conversion, whose
 * parts are all built at once. A lock overlay is laid over the offers' button row. Each part is
 * made bottom-up: rectangles and views first, then the component that receives them through
 * SetParts, then the click handlers that need that component. The root and both contents end up
 * inactive, so showing the block means activating the root as well as one content.
 */
#include "src/popups/building_popup/building_popup_conversion_builder.h"

#include <optional>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/buttons/lumo_button_builder.h"
#include "src/gui/currency_views/currency_views.h"
#include "src/gui/layout/culture_horizontal_layout_group.h"
#include "src/gui/layout/culture_mirrored_rect.h"
#include "src/gui/layout/layout_numbers.h"
#include "src/gui/level_views/level_views.h"
#include "src/gui/progress_bars/progress_bar.h"
#include "src/gui/progress_bars/progress_bar_builder.h"
#include "src/gui/purchase_buttons/purchase_buttons.h"
#include "src/gui/text/lumo_text.h"
#include "src/gui/timers/timer_views.h"
#include "src/popups/building_popup/building_popup_conversion_contents.h"
#include "src/popups/popup_views/popup_layout.h"
#include "src/services/localization/localization.h"

namespace isle::popup_builders {

namespace {

using engine::RectTransform;
using engine::Vector2;
using popup_layout::Picture;
using popup_layout::CurrencyChip;
using popup_layout::Placed;
using popup_layout::Stretched;
using popup_layout::TopLeft;

LumoText* Text(RectTransform* rect, TextStyleType style, FontSize size, engine::TextAnchor alignment) {
  return popup_layout::StyledText(rect, style, size, alignment, true, FontSize::Size18);
}

// The right-pointing arrow between what is paid and what comes out.
void Arrow(RectTransform* rect, float degrees) {
  engine::Image* arrow = Picture(rect, "preview/arrow");
  arrow->SetPreserveAspect(true);
  // On an offer button the arrow lies over the clickable area, so it must not catch the pointer
  // itself, or a click on it would miss the button.
  arrow->SetRaycastTarget(false);
  arrow->SetColor({0.16f, 0.36f, 0.62f, 1});
  rect->transform()->SetLocalEulerAngles({0, 0, degrees});
}

// The sizes of one offer button, read from the layout once. The button template keeps its own
// copy, so buttons made long after the build still get the same sizes.
struct OfferLook {
  Vector2 buttonSize;
  float iconSize;
  float arrowSize;
};

// Makes one offer button with its line and click handler but no amounts;
// CurrencyConversionButton::Initialize fills those in each time the button is taken from the pool.
// Nothing here may depend on a particular conversion, because the same object is reused for
// different ones.
CurrencyConversionButton* BuildOfferButton(engine::Transform* parent, const OfferLook& look) {
  RectTransform* rect = RectTransform::Create("CurrencyConversionButton", parent);
  rect->SetSizeDelta(look.buttonSize);
  // The size is given twice: as the rectangle's own size and, through Sized, to the row that lays
  // the buttons out, since that row controls the width and height of its children.
  popup_layout::Sized(rect, look.buttonSize.x, look.buttonSize.y);
  LumoButtonLook buttonLook;
  buttonLook.style = ButtonStyleType::RectangleLarge_Green;
  buttonLook.uninteractableStyle = ButtonStyleType::RectangleLarge_Gray;
  LumoButton* button = BuildLumoButton(*rect, buttonLook, std::nullopt);
  // The price on the left, the yield on the right, the arrow between; a little above the middle,
  // over the button's lower rim.
  const float half = (look.buttonSize.x - look.arrowSize) / 2;
  // With a 184 wide button, a 22 arrow and 30 icons, half is (184 - 22) / 2 = 81 and height is 34.
  // The two chips and the arrow then share the width as 81 + 22 + 81 = 184, so a larger arrow
  // takes its room from both amounts equally.
  const float height = look.iconSize + 4;
  const float y = -4;
  CurrencyView* from = CurrencyChip(Placed("From", rect, {0, 0.5f}, {half, height}, {half / 2 - 4, y}), look.iconSize,
                                    TextStyleType::Button_Green, FontSize::Size20);
  Arrow(Placed("Arrow", rect, {0.5f, 0.5f}, {look.arrowSize, look.arrowSize}, {0, y}), -45);
  CurrencyView* to = CurrencyChip(Placed("To", rect, {1, 0.5f}, {half, height}, {-half / 2 - 2, y}), look.iconSize,
                                  TextStyleType::Button_Green, FontSize::Size20);
  auto* line = rect->gameObject()->AddComponent<CurrencyConversionLine>();
  line->SetParts({from, to});
  auto* view = rect->gameObject()->AddComponent<CurrencyConversionButton>();
  view->SetParts({button, line, rect});
  // The handler holds a plain pointer to the view. The view sits on the object the button was
  // built on, so the two share one lifetime.
  button->onClick.Add([view] { view->OnClicked(); });
  return view;
}

// Builds the overlay with its blur and its level balloon both inactive. LevelLockOverlay receives
// them through Configure, and the contents parent initializes the overlay with a level requirement
// when offers are shown.
LevelLockOverlay* BuildLevelLock(RectTransform* parent) {
  RectTransform* rect = Stretched("Level Lock", parent);
  engine::GameObject* blur = Stretched("Blur", rect)->gameObject();
  Picture(blur->GetComponent<RectTransform>(), "ui/panels/white")->SetColor({1, 1, 1, 0.6f});
  // The overlay rectangle itself stays active; just the blur and the icon are switched off, so an
  // unlocked block shows neither.
  blur->SetActive(false);
  RectTransform* iconRect = Placed("Level Icon", rect, {0.5f, 0.5f}, {72, 72}, {0, 0});
  Picture(iconRect, "grid_tile_icons/UnlockLevelBalloon")->SetRaycastTarget(false);
  LumoText* level = Text(Stretched("Level", iconRect, {8, 8, 10, 14}), TextStyleType::Default_White, FontSize::Size30,
                         engine::TextAnchor::MiddleCenter);
  auto* levelIcon = iconRect->gameObject()->AddComponent<LevelIconView>();
  levelIcon->SetLevelText(level);
  auto* iconWithTooltip = iconRect->gameObject()->AddComponent<LevelIconViewWithTooltip>();
  iconWithTooltip->Configure(levelIcon, nullptr);
  iconRect->gameObject()->SetActive(false);
  auto* overlay = rect->gameObject()->AddComponent<LevelLockOverlay>();
  overlay->Configure(iconWithTooltip, blur, nullptr);
  return overlay;
}

// Lays the title and the button row under each other and leaves the row empty. With a title height
// of 28 and 66 high buttons, the title takes 0 to 28 and the row 30 to 96.
// BuildCurrencyConversions repeats this sum for the lock area, so a change to the gap of 2 or to
// the fallback numbers has to be made in both places.
BuildingPopupCurrencyConversionsContent* BuildOffers(RectTransform* root, float width, const LayoutNumbers& layout) {
  const float titleHeight = layout.Number("offers", "titleHeight", 28);
  const OfferLook look{layout.Size("offers", "buttonSize", {184, 66}), layout.Number("offers", "iconSize", 30),
                       layout.Number("offers", "arrowSize", 22)};
  RectTransform* rect = Stretched("Conversions", root);
  Text(TopLeft("Title", rect, 0, 0, width, titleHeight), TextStyleType::Default_BlueDark, FontSize::Size24,
       engine::TextAnchor::MiddleLeft)
      ->SetLocalizedString(Localization::Key("building_popup_conversions_title"));
  RectTransform* buttons = TopLeft("Buttons", rect, 0, titleHeight + 2, width, look.buttonSize.y);
  auto* row = buttons->gameObject()->AddComponent<CultureHorizontalLayoutGroup>();
  row->SetChildAlignment(engine::TextAnchor::MiddleCenter);
  row->SetSpacing(layout.Number("offers", "spacing", 16));
  // The row sets the buttons' sizes but does not stretch them to fill its width, so few offers
  // stay at their own size in the middle: two of 184 with a spacing of 16 take 384.
  row->SetChildControlWidth(true);
  row->SetChildControlHeight(true);
  row->SetChildForceExpandWidth(false);
  row->SetChildForceExpandHeight(false);
  auto* content = rect->gameObject()->AddComponent<BuildingPopupCurrencyConversionsContent>();
  BuildingPopupCurrencyConversionsContent::Parts parts;
  // The factory runs after this function has returned, whenever the pool needs another button, so
  // look is captured by value; a reference would dangle.
  parts.buttonTemplate = ObjectTemplate<CurrencyConversionButton>(
      "CurrencyConversionButton", [look](engine::Transform* parent) { return BuildOfferButton(parent, look); });
  parts.buttonParent = buttons;
  parts.conversionsTutorialMask = buttons;
  content->SetParts(std::move(parts));
  // Hidden until the content's Show activates it; the same holds for the running conversion, which
  // covers the same root.
  rect->gameObject()->SetActive(false);
  return content;
}

// Stacks three rows downwards: the amounts, the progress bar and the speed-ups. With the numbers
// given here they start at 0, 66 and 118 and end at 190; with the top inset of 8 the block needs a
// height of 198, and nothing here shrinks the rows to fit a lower one.
BuildingPopupActiveCurrencyConversionContent* BuildRunning(RectTransform* root, float width,
                                                           const LayoutNumbers& layout) {
  const float top = layout.Number("running", "top", 8);
  const float lineHeight = layout.Number("running", "lineHeight", 50);
  const float iconSize = layout.Number("running", "iconSize", 42);
  const float barHeight = layout.Number("running", "progressBarHeight", 36);
  const Vector2 buttonSize = layout.Size("running", "speedupButtonSize", {230, 72});
  const float spacing = layout.Number("running", "spacing", 16);
  RectTransform* rect = Stretched("Running Conversion", root, {0, 0, top, 0});
  BuildingPopupActiveCurrencyConversionContent::Parts parts;

  // What is paid, an arrow, what it yields.
  const float half = (width - lineHeight) / 2;
  // The arrow gets a square column as wide as the line is high. For a width of 400 and a line
  // height of 50, half is 175: the paid amount spans 0 to 175, the arrow column 175 to 225 and the
  // yield 225 to 400. The arrow is inset by 6 on each side of its column, which leaves it 38 wide.
  CurrencyView* from = CurrencyChip(TopLeft("From", rect, 0, 0, half, lineHeight), iconSize,
                                    TextStyleType::Default_BlueDark, FontSize::Size30);
  Arrow(TopLeft("Arrow", rect, half + 6, 6, lineHeight - 12, lineHeight - 12), -45);
  CurrencyView* to = CurrencyChip(TopLeft("To", rect, half + lineHeight, 0, half, lineHeight), iconSize,
                                  TextStyleType::Default_BlueDark, FontSize::Size30);
  auto* line = rect->gameObject()->AddComponent<CurrencyConversionLine>();
  line->SetParts({from, to});
  parts.line = line;

  // The progress with the time left over it.
  RectTransform* track = TopLeft("Progress", rect, 24, lineHeight + spacing, width - 48, barHeight);
  parts.progressBar = BuildGreenProgressBar(*track);
  // The label fills the track and is added after the bar is built, so it comes later among the
  // track's children and is drawn over the bar.
  RectTransform* timerRect = Stretched("Timer", track);
  auto* timer = timerRect->gameObject()->AddComponent<TimingTimerView>();
  timer->SetTimerLabel(
      Text(timerRect, TextStyleType::Outline_WhiteOnBlack, FontSize::Size24, engine::TextAnchor::MiddleCenter));
  parts.durationTimerView = timer;

  // The speed-ups side by side under the bar.
  const float buttonsTop = lineHeight + barHeight + 2 * spacing;
  RectTransform* buttons = TopLeft("Speedups", rect, 0, buttonsTop, width, buttonSize.y);
  auto* row = buttons->gameObject()->AddComponent<CultureHorizontalLayoutGroup>();
  row->SetChildAlignment(engine::TextAnchor::MiddleCenter);
  row->SetSpacing(24);
  row->SetChildControlWidth(true);
  row->SetChildControlHeight(true);
  row->SetChildForceExpandWidth(false);
  row->SetChildForceExpandHeight(false);

  RectTransform* videoRect = RectTransform::Create("Video Speedup", buttons);
  popup_layout::Sized(videoRect, buttonSize.x, buttonSize.y);
  LumoButtonLook videoLook;
  videoLook.style = ButtonStyleType::RectangleLarge_Blue;
  videoLook.uninteractableStyle = ButtonStyleType::RectangleLarge_Gray;
  videoLook.fontSize = FontSize::Size30;
  LumoButton* videoButton = BuildLumoButton(*videoRect, videoLook, std::nullopt);
  // The play icon and the spinner stand in the same spot, so they are meant to alternate. The
  // spinner starts inactive, and WatchVideoButton is handed both.
  engine::GameObject* play = Placed("Video Icon", videoRect, {0, 0.5f}, {44, 44}, {40, 0})->gameObject();
  Picture(play->GetComponent<RectTransform>(), "ui_sprites/Video")->SetRaycastTarget(false);
  engine::GameObject* spinner = Placed("Spinner", videoRect, {0, 0.5f}, {40, 40}, {40, 0})->gameObject();
  Picture(spinner->GetComponent<RectTransform>(), "icons/timer")->SetRaycastTarget(false);
  spinner->SetActive(false);
  // The left inset of 72 keeps the text out of the icon's side of the button.
  Text(Stretched("Text", videoRect, {72, 12, 6, 6}), TextStyleType::Button_Blue, FontSize::Size30,
       engine::TextAnchor::MiddleCenter)
      ->SetLocalizedString(Localization::Key("watch_video"));
  auto* watch = videoRect->gameObject()->AddComponent<WatchVideoButton>();
  watch->Configure(videoButton, play, spinner);
  // A video click goes to WatchVideoButton, not to the content. The content passes it
  // OnVideoSpeedup as a callback when a conversion is shown.
  videoButton->onClick.Add([watch] { watch->OnClicked(); });
  parts.videoButtonContainer = videoRect->gameObject();
  parts.watchVideoButton = watch;

  RectTransform* goldRect = RectTransform::Create("Gold Speedup", buttons);
  popup_layout::Sized(goldRect, buttonSize.x, buttonSize.y);
  LumoButtonLook goldLook;
  goldLook.style = ButtonStyleType::RectangleLarge_Green;
  goldLook.uninteractableStyle = ButtonStyleType::RectangleLarge_Gray;
  LumoButton* goldButton = BuildLumoButton(*goldRect, goldLook, std::nullopt);
  RectTransform* priceRect = Stretched("Price", goldRect, {12, 12, 6, 6});
  CurrencyView* price = CurrencyChip(priceRect, iconSize, TextStyleType::Button_Green, FontSize::Size36);
  parts.currencyButtonContainer = goldRect->gameObject();
  parts.currencyButton = goldButton;
  parts.currencyButtonCurrencyView = price;

  // Added last because it takes the finished parts, and the gold button's handler can be connected
  // just after it exists. That click goes straight to the content, which holds the converter.
  auto* content = rect->gameObject()->AddComponent<BuildingPopupActiveCurrencyConversionContent>();
  content->SetParts(parts);
  goldButton->onClick.Add([content] { content->OnCurrencySpeedupClicked(); });
  rect->gameObject()->SetActive(false);
  return content;
}

}  // namespace

// Loads the layout, builds both contents and the lock over the same root, and returns the
// component that switches between them. The caller still has to call its Initialize with the popup
// manager before a conversion can offer its video speed-up.
BuildingPopupCurrencyConversionsContentParent* BuildCurrencyConversions(RectTransform* parent, float x, float y,
                                                                        float width, float height) {
  const LayoutNumbers layout = LayoutNumbers::Load(BuildingPopupConversionsLayoutPath);
  RectTransform* root = TopLeft("Currency Conversions", parent, x, y, width, height);
  // Beside the picture on whichever side the figures stand.
  root->gameObject()->AddComponent<CultureMirroredRect>();
  BuildingPopupCurrencyConversionsContentParent::Parts parts;
  parts.root = root->gameObject();
  parts.conversionsContent = BuildOffers(root, width, layout);
  parts.activeConversionContent = BuildRunning(root, width, layout);
  // The lock covers the button row and leaves the title readable: with 28 and 66 it starts at 30
  // and is 66 high, the same rectangle BuildOffers gives its row.
  const float titleHeight = layout.Number("offers", "titleHeight", 28);
  const float buttonsHeight = layout.Size("offers", "buttonSize", {184, 66}).y;
  parts.levelLockOverlay = BuildLevelLock(TopLeft("Lock Area", root, 0, titleHeight + 2, width, buttonsHeight));
  auto* view = root->gameObject()->AddComponent<BuildingPopupCurrencyConversionsContentParent>();
  view->SetParts(parts);
  root->gameObject()->SetActive(false);
  return view;
}

}  // namespace isle::popup_builders
