/*
 * Turns the layout JSON into a style, and the style into the chase's scene objects. Parse starts
 * from the built-in defaults and lets each valid entry overwrite its own value, so one bad entry
 * doesn't spoil the rest. BuildEventView then creates a canvas, a score panel with a timer and a
 * row for the robbers, and a fade-in, and hands them to the event view. The score items themselves
 * come from a callback given to the score view.
 */
#include "src/quests/city_situations/views/catching_crooks_templates.h"

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/scene.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/foundations/tweener/tweener.h"
#include "src/foundations/tweener/ui_tweener_tracks.h"
#include "src/gui/canvas_scaler/lumo_canvas_scaler.h"
#include "src/gui/layout/style_reader.h"
#include "src/gui/text/lumo_text.h"
#include "src/gui/timers/timer_views.h"
#include "src/quests/city_situations/views/catching_crooks_event_view.h"

namespace isle {

namespace {

using engine::RectTransform;
using nlohmann::json;

// Limits positions and spacings in both directions; sizes run from zero up to it.
constexpr float kLargestCoordinate = 10000;
// Upper limit for the fade time and for the two delays.
constexpr float kLongestWait = 60;

// Adds an entry made of two numbers to the general style reader. The prefix marks the log lines of
// this layout, and the tests search for it.
class Reader : public StyleReader {
 public:
  explicit Reader(const json& root) : StyleReader(root, "[CatchingCrooksStyle] ") {}

  // A width and a height, each within the layout's coordinates.
  void Size(const char* key, float& width, float& height) const {
    const json* v = Find(key);
    if (v == nullptr) return;
    // Compared as double, because a value such as 1e300 doesn't fit a float and has to be refused
    // before the conversion below.
    auto fits = [](const json& n) { return n.is_number() && n.get<double>() >= 0 && n.get<double>() <= kLargestCoordinate; };
    // Both numbers are checked before either is stored: [1e300, 10] leaves the panel at 560 by 88
    // rather than changing the height alone.
    if (!v->is_array() || v->size() != 2 || !fits((*v)[0]) || !fits((*v)[1])) return Bad(key);
    width = (*v)[0].get<float>();
    height = (*v)[1].get<float>();
  }
};

// One point serves as both anchors and as the pivot, so {0, 0.5f} ties the middle of the rect's
// left edge to the middle of the parent's left edge, and position is the offset between the two.
RectTransform* Place(const char* name, RectTransform* parent, engine::Vector2 anchor, engine::Vector2 position,
                     engine::Vector2 size) {
  RectTransform* rect = RectTransform::Create(name, parent);
  rect->SetAnchors(anchor, anchor);
  rect->SetPivot(anchor);
  rect->SetAnchoredPosition(position);
  rect->SetSizeDelta(size);
  return rect;
}

engine::Image* Picture(RectTransform* rect, const std::string& key) {
  auto* image = rect->gameObject()->AddComponent<engine::Image>();
  image->SetSprite(engine::SpriteLibrary::Load(key));
  image->SetPreserveAspect(true);
  image->SetRaycastTarget(false);
  return image;
}

// Items run rightwards from the row's left edge, one size plus one spacing apart: with 68 and 8,
// index 2 sits at x = 152. The checkmark hangs 4 units outside the bottom right corner. The view
// gets its objects before SetState, which sets the item up as not yet caught.
CatchingCrooksPopupScoreItemView* ScoreItem(RectTransform* parent, int index, const CatchingCrooksStyle& style) {
  const float x = static_cast<float>(index) * (style.itemSize + style.itemSpacing);
  RectTransform* rect = Place("Score Item", parent, {0, 0.5f}, {x, 0}, {style.itemSize, style.itemSize});
  engine::Image* icon = Picture(rect, style.robberPicture);
  RectTransform* checkRect = Place("Checkmark", rect, {1, 0}, {4, -4}, {style.checkSize, style.checkSize});
  Picture(checkRect, style.checkPicture);
  auto* item = rect->gameObject()->AddComponent<CatchingCrooksPopupScoreItemView>();
  item->SetSceneObjects(checkRect->gameObject(), icon, style.caughtColour);
  item->SetState(false);
  return item;
}

}  // namespace

CatchingCrooksStyle CatchingCrooksStyle::Load() {
  const std::optional<std::string> text = engine::Resources::LoadText(AssetPath);
  if (!text) {
    engine::Log::ErrorFormat("The chase's layout '{0}' could not be read; the defaults are used.", AssetPath);
    return {};
  }
  return Parse(*text);
}

CatchingCrooksStyle CatchingCrooksStyle::Parse(std::string_view text) {
  CatchingCrooksStyle style;
  // The false argument turns exceptions off, so broken JSON comes back as a discarded value. Valid
  // JSON that isn't an object, such as a list, is refused in the same way.
  const json root = json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    engine::Log::ErrorFormat("The chase's layout '{0}' could not be read; the defaults are used.", AssetPath);
    return style;
  }
  const Reader r(root);
  r.Integer("sortingOrder", style.sortingOrder, -32768, 32767);
  r.Number("panelTop", style.panelTop, -kLargestCoordinate, kLargestCoordinate);
  r.Size("panelSize", style.panelWidth, style.panelHeight);
  r.Text("panelPicture", style.panelPicture);
  r.Text("timerIcon", style.timerIcon);
  r.Number("timerWidth", style.timerWidth, 0, kLargestCoordinate);
  r.Integer("timerFontSize", style.timerFontSize, 4, 200);
  r.Colour("timerColour", style.timerColour);
  r.Number("itemSize", style.itemSize, 0, kLargestCoordinate);
  // May be negative, unlike the sizes: -4 with 68-unit items puts them 64 apart, so they overlap.
  r.Number("itemSpacing", style.itemSpacing, -kLargestCoordinate, kLargestCoordinate);
  r.Text("robberPicture", style.robberPicture);
  r.Text("checkPicture", style.checkPicture);
  r.Number("checkSize", style.checkSize, 0, kLargestCoordinate);
  r.Colour("caughtColour", style.caughtColour);
  r.Number("showSeconds", style.showSeconds, 0, kLongestWait);
  r.Number("successDialogDelay", style.successDialogDelay, 0, kLongestWait);
  r.Number("rewardPopupDelay", style.rewardPopupDelay, 0, kLongestWait);
  return style;
}

CatchingCrooksEventView* CatchingCrooksTemplates::BuildEventView(engine::Scene& scene, const CatchingCrooksStyle& style) {
  engine::GameObject* root = scene.CreateGameObject("Catching Crooks");
  auto* canvas = root->AddComponent<engine::Canvas>();
  canvas->SetSortingOrder(style.sortingOrder);
  LumoCanvasScaler::AddScreenSizeScaler(*root);
  auto* rootRect = root->GetComponent<RectTransform>();

  RectTransform* panel = Place("Score Panel", rootRect, {0.5f, 1}, {0, -style.panelTop},
                               {style.panelWidth, style.panelHeight});
  // The group's alpha is what the fade below drives. It doesn't block raycasts, and the images and
  // the timer text are no raycast targets either, so the panel doesn't catch taps meant for what
  // lies behind it.
  auto* group = panel->gameObject()->AddComponent<engine::CanvasGroup>();
  group->SetBlocksRaycasts(false);
  auto* background = panel->gameObject()->AddComponent<engine::Image>();
  background->SetSprite(engine::SpriteLibrary::Load(style.panelPicture));
  background->SetType(engine::Image::Type::Sliced);
  background->SetRaycastTarget(false);

  // The same margin is used on the left and right as above and below the items. With the defaults
  // it is (88 - 68) / 2 = 10: the icon is 40.8 wide, the timer runs from 56.8 to 166, and the
  // items start at 172 and are 378 wide, ending at 550 of 560.
  const float inset = (style.panelHeight - style.itemSize) / 2;
  RectTransform* timerIcon = Place("Timer Icon", panel, {0, 0.5f}, {inset, 0}, {style.itemSize * 0.6f, style.itemSize * 0.6f});
  Picture(timerIcon, style.timerIcon);
  RectTransform* timerRect = Place("Timer", panel, {0, 0.5f}, {inset + style.itemSize * 0.6f + 6, 0},
                                   {style.timerWidth - style.itemSize * 0.6f, style.itemSize});
  auto* timerText = timerRect->gameObject()->AddComponent<LumoText>();
  timerText->SetFontSize(style.timerFontSize);
  timerText->SetFontStyle(engine::FontStyle::Bold);
  timerText->SetColor(style.timerColour);
  timerText->SetDesignedAlignment(engine::TextAnchor::MiddleLeft);
  timerText->SetRaycastTarget(false);
  auto* timer = timerRect->gameObject()->AddComponent<DateTimeTimerView>();
  timer->SetTimerLabel(timerText);
  timer->SetUseShortTimeSpan(false);

  RectTransform* items = Place("Score Items", panel, {0, 0.5f}, {inset + style.timerWidth + 12, 0},
                               {style.panelWidth - style.timerWidth - 2 * inset - 12, style.itemSize});
  auto* scoreView = panel->gameObject()->AddComponent<CatchingCrooksPopupScoreView>();
  // The style is captured by copy, since the score view keeps this callback and the caller's style
  // may be gone when it is used.
  scoreView->SetSceneObjects(items, [style](RectTransform* parent, int index) {
    return ScoreItem(parent, index, style);
  });

  auto* tweener = panel->gameObject()->AddComponent<Tweener>();
  auto* fade = panel->gameObject()->AddComponent<CanvasGroupAlphaTweenerTrack>();
  fade->SetComponent(group);
  fade->SetFrom(0);
  fade->SetTo(1);
  fade->SetDuration(style.showSeconds);
  tweener->AddTrack(fade);

  auto* ui = panel->gameObject()->AddComponent<CatchingCrooksUI>();
  ui->SetSceneObjects(scoreView, timer, tweener);

  auto* view = root->AddComponent<CatchingCrooksEventView>();
  view->SetSceneObjects(ui, style.successDialogDelay, style.rewardPopupDelay);
  return view;
}

}  // namespace isle
