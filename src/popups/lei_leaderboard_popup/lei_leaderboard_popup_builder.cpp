/*
 * Builds the leaderboard popup and the popup explaining its leagues, from rects placed in window
 * units, with the main sizes read from a layout file that has numeric fallbacks. Each template
 * pairs a popup type name with a builder, which opens a window, attaches the popup component
 * during that call, and hands the component a filled parts struct at the end. One header builder
 * serves list elements, pinned leagues, both animations and the explanation; one row builder
 * serves the list and the pinned own row. Children are created back to front, so the order of
 * creation decides what covers what and what gets a tap.
 */
#include "src/popups/lei_leaderboard_popup/lei_leaderboard_popup_builder.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "src/economy/currencies/popup/reward_popup_builders.h"
#include "src/eventislands/leaderboard_event_island_event.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/buttons/lumo_button_builder.h"
#include "src/gui/layout/culture_mirrored_rect.h"
#include "src/gui/layout/layout_numbers.h"
#include "src/gui/text/lumo_text.h"
#include "src/gui/timers/timer_views.h"
#include "src/liveops/views/live_ops_event_timer_view.h"
#include "src/popups/lei_leaderboard_popup/lei_leaderboard_popup.h"
#include "src/popups/lei_leaderboard_popup/lei_rank_changed_animation.h"
#include "src/popups/lei_leaderboard_popup/lei_receive_rewards_animation.h"
#include "src/economy/currencies/popup/reward_view.h"
#include "src/popups/popup_views/popup_layout.h"
#include "src/popups/popup_views/popup_scroll_list.h"
#include "src/popups/popup_views/popup_style.h"
#include "src/popups/popup_views/popup_window.h"
#include "src/services/localization/localization.h"

namespace isle::popup_builders {

namespace {

using engine::RectTransform;
using engine::Vector2;
using popup_layout::Decoration;
using popup_layout::Picture;
using popup_layout::Placed;
using popup_layout::Stretched;

// Both popups and both animations get their own texts through here, so a change to the last two
// fixed arguments shows in all of them. Button labels and the reward cards' captions are styled
// elsewhere.
LumoText* Text(RectTransform* rect, TextStyleType style, FontSize size, engine::TextAnchor alignment) {
  return popup_layout::StyledText(rect, style, size, alignment, true, FontSize::Size18);
}

// The rect must already have its place, as nothing here sizes it, and the caller adds its own
// click callback to the result.
LumoButton* Button(RectTransform* rect, ButtonStyleType style, const std::optional<LocalizedString>& label) {
  LumoButtonLook look;
  look.style = style;
  look.fontSize = FontSize::Size30;
  look.minFontSize = FontSize::Size18;
  look.textPadding = {12, 6};
  look.uninteractableStyle = ButtonStyleType::None;
  return BuildLumoButton(*rect, look, label);
}

// No colour is set here; that is left to the view that receives the image in its parts. With
// raycasts off, a band or backdrop lets taps through to whatever lies beneath it.
engine::Image* Tinted(RectTransform* rect) {
  engine::Image* image = Picture(rect, "ui/panels/white");
  image->SetRaycastTarget(false);
  return image;
}

// An invisible button over the whole parent.
engine::GameObject* InvisibleButton(const char* name, RectTransform* parent, std::function<void()> onClick) {
  RectTransform* rect = Stretched(name, parent);
  LumoButtonLook look;
  look.style = ButtonStyleType::None;
  look.uninteractableStyle = ButtonStyleType::None;
  LumoButton* button = BuildLumoButton(*rect, look, std::nullopt);
  // The frame is made fully transparent rather than switched off, so the object keeps its image
  // component. A button without one is left as built.
  if (auto* frame = rect->gameObject()->GetComponent<engine::Image>()) frame->SetColor({1, 1, 1, 0});
  button->onClick.Add(std::move(onClick));
  return rect->gameObject();
}

// A header's card is wider and shorter than the reward popups' one: shrunk to a header's height, its
// name keeps a size a player reads on up to two lines of a taller band, over a smaller picture.
constexpr Vector2 kHeaderCardSize{260, 250};
// With this height the card's 250 units are used up from the top as a margin of 12, the name's
// 100, a gap of 4, the picture's 78, a gap of 2, the amount's 46 and a margin of 8. A taller band
// takes its extra height from the picture alone.
constexpr float kHeaderBandHeight = 100;
// The least height on the screen, in pixels at the reference resolution, of a header card's name.
constexpr float kReadableNamePixels = 12;

// Puts a named child at x and y, measured right and down from the card's top left corner, whatever
// its pivot. The anchored position belongs to the pivot, so the pivot's share of the size is
// added: the header card's picture, 210 by 78 at (25, 116) with a centred pivot, gets 25 + 105 =
// 130 and -116 - 39 = -155. A {0, 1} pivot gives just x and -y.
void PlaceOnCard(RewardView& card, const char* name, Vector2 pivot, float x, float y, float width, float height) {
  engine::Transform* child = card.transform()->Find(name);
  // Children are matched by name, so one that is renamed in the card's builder stays where that
  // builder put it, with no error.
  if (child == nullptr) return;
  auto* rect = child->gameObject()->GetComponent<RectTransform>();
  rect->SetAnchors({0, 1}, {0, 1});
  rect->SetPivot(pivot);
  rect->SetAnchoredPosition({x + width * pivot.x, -y - height * (1 - pivot.y)});
  rect->SetSizeDelta({width, height});
}

// Works in the card's own unscaled units, because the caller scales the card as a whole. The scale
// is passed only to judge how large the name ends up on the screen.
void LayOutForHeader(RewardView& card, float scale) {
  const Vector2 size = kHeaderCardSize;
  card.GetComponent<RectTransform>()->SetSizeDelta(size);
  PlaceOnCard(card, "Header", {0, 1}, 12, 12, size.x - 24, kHeaderBandHeight);
  const float pictureTop = 16 + kHeaderBandHeight;
  const float pictureHeight = size.y - pictureTop - 56;
  // The picture stays centred, so that a zoomed one grows around its middle.
  PlaceOnCard(card, "Picture", {0.5f, 0.5f}, 25, pictureTop, size.x - 50, pictureHeight);
  PlaceOnCard(card, "Building Picture", {0, 1}, 25, pictureTop, size.x - 50, pictureHeight);
  PlaceOnCard(card, "Amount", {0, 1}, 10, size.y - 54, size.x - 20, 46);
  PlaceOnCard(card, "New Badge", {0, 1}, size.x - 92, pictureTop, 84, 48);
  LumoText* caption = card.Caption();
  // Everything but the name is placed by now, so a card without a caption still gets the rest of
  // the header layout.
  if (caption == nullptr) return;
  auto* rect = caption->gameObject()->GetComponent<RectTransform>();
  rect->SetAnchors({0, 0}, {1, 1});
  rect->SetOffsetMin({6, 2});
  rect->SetOffsetMax({-6, -2});
  // A long name wraps onto the band's second line, stepping down only while the step stays readable.
  const FontSize smallest = static_cast<float>(FontSize::Size30) * scale >= kReadableNamePixels - 0.5f ? FontSize::Size30
                                                                                                        : FontSize::Size36;
  // Taking Size30 as 30, the smaller step is allowed from a scale of about 0.383 up, since 11.5 /
  // 30 = 0.383. A header 122 high scales its cards by 0.40, which gives 12.0, so the name may step
  // down to Size30. One 104 high scales them by 0.341, which gives 10.2, so the name stays at
  // Size36 with dynamic sizing off.
  caption->ApplyFontSize(FontSize::Size36);
  caption->SetMinFontSize(smallest);
  caption->SetDynamicFontSize(smallest != FontSize::Size36);
  caption->SetLineSpacing(0.9f);
}

// Reward cards at that scale, laid out for a header when asked; a card given a click callback takes
// the tap on its whole face.
LEIRewardTemplate RewardCards(float scale, bool forHeader) {
  // This runs when a view asks for a card, after RewardCards has returned, so both settings are
  // captured by value. The card comes back without a position: the views get a spacing in their
  // parts for that.
  return [scale, forHeader](engine::Transform& parent, std::function<void()> onClick) {
    RewardView* view = reward_view_builders::BuildRewardView(parent);
    view->transform()->SetLocalScale({scale, scale, 1});
    if (forHeader) {
      LayOutForHeader(*view, scale);
    } else if (LumoText* caption = view->Caption()) {
      // Shrunk, the card's own name size is a speck: the name takes the whole coloured band at the
      // amount's size, stepping down only as far as a long name needs to show whole.
      auto* rect = caption->gameObject()->GetComponent<RectTransform>();
      rect->SetAnchors({0, 0}, {1, 1});
      rect->SetOffsetMin({4, 2});
      rect->SetOffsetMax({-4, -2});
      caption->ApplyFontSize(FontSize::Size36);
      caption->SetMinFontSize(FontSize::Size18);
      caption->SetDynamicFontSize(true);
    }
    // Added last, so that it lies over the picture and the texts. An empty callback adds no button
    // at all.
    if (onClick) InvisibleButton("Button", view->gameObject()->GetComponent<RectTransform>(), std::move(onClick));
    return view;
  };
}

// Inactive until the view is given a click callback.
engine::GameObject* ClickHandler(RectTransform* parent, std::function<void()> onClick) {
  engine::GameObject* handler = InvisibleButton("Click Handler", parent, std::move(onClick));
  handler->SetActive(false);
  return handler;
}

// Stands mirrored in a language read from the right.
RectTransform* Mirrored(RectTransform* rect) {
  rect->gameObject()->AddComponent<CultureMirroredRect>();
  return rect;
}

// Two coloured bands, the trophy at the reader's start, the league's name above its ranks and, at the
// other end, the league reward's cards filling most of the header's height.
LEILeagueHeaderView* BuildHeader(RectTransform* rect, const std::shared_ptr<const LEILeaderboardAssetCollection>& assets,
                                 float height, bool opaque = false) {
  // The component is added before any child exists, since the click handler captures it. The
  // height is a parameter because the rect cannot always supply it: in a list element the header
  // is stretched over a root created at the entry height, 70 by default, while the header itself
  // is laid out for 122.
  auto* view = rect->gameObject()->AddComponent<LEILeagueHeaderView>();
  LEILeagueHeaderView::Parts parts;
  // A header over the list hides the rows that scroll under it.
  if (opaque) parts.background = Tinted(Stretched("Background", rect));
  // Cards take 82% of the header's height and keep their shape. At a height of 122 the scale is
  // 100.04 / 250 = 0.40, a card is 104 wide, and the spacing is 112 with its gap of 8. The texts
  // always leave room for MaxRewards such steps plus 20 units, even when a league has fewer
  // rewards.
  const float cardScale = height * 0.82f / kHeaderCardSize.y;
  parts.rewardSpacing = kHeaderCardSize.x * cardScale + 8;
  const float textRight = 20 + parts.rewardSpacing * static_cast<float>(LEILeagueHeaderView::MaxRewards);
  RectTransform* top = RectTransform::Create("Header Top", rect);
  // The two bands meet at 42% of the height and keep 6 units free at the outer edges. At a height
  // of 122 they meet at 51, which leaves about 65 units for the name and 45 for the ranks.
  top->SetAnchors({0, 0.42f}, {1, 1});
  top->SetOffsetMin({4, 0});
  top->SetOffsetMax({-4, -6});
  parts.headerTop = Tinted(top);
  RectTransform* bottom = RectTransform::Create("Header Bottom", rect);
  bottom->SetAnchors({0, 0}, {1, 0.42f});
  bottom->SetOffsetMin({4, 6});
  bottom->SetOffsetMax({-4, 0});
  parts.headerBottom = Tinted(bottom);
  // Within the header's height, so a low header's trophy does not reach what stands below it.
  const float trophy = std::min(96.0f, height * 0.9f);
  // Shares the trophy's anchor and centre at 1.6 times its size, and is created first so that it
  // glows from behind. The trophy is 96 at a height of 122, where 90% would be 110, and 93.6 at a
  // height of 104. Centred at 64, it reaches at most 112 units in, clear of the texts that start
  // at 130.
  RectTransform* shine = Mirrored(Placed("Shine", rect, {0, 0.5f}, {trophy * 1.6f, trophy * 1.6f}, {64, 0}));
  Decoration(shine, "fx/glow");
  parts.shineEffectRoot = shine->gameObject();
  parts.trophy =
      Decoration(Mirrored(Placed("Trophy", rect, {0, 0.5f}, {trophy, trophy}, {64, 0})), "icons/trophy_gold");
  // The texts' alignment follows the language by itself.
  parts.leagueNameText = Text(Mirrored(Stretched("League Name", top, {130, textRight, 4, 4})),
                              TextStyleType::Default_White, FontSize::Size36, engine::TextAnchor::MiddleLeft);
  parts.rankRangeText = Text(Mirrored(Stretched("Rank Range", bottom, {130, textRight, 2, 2})),
                             TextStyleType::Default_White, FontSize::Size24, engine::TextAnchor::MiddleLeft);
  // Over the texts, below the reward cards, whose own taps open a building's information.
  parts.clickHandler = ClickHandler(rect, [view] { view->OnClicked(); });
  parts.rewardParent = Mirrored(Stretched("Rewards", rect, {0, 12, 0, 0}));
  parts.rewardTemplate = RewardCards(cardScale, true);
  view->SetParts(parts, assets);
  return view;
}

// Builds one player's row. It hangs from the top of its rect at a fixed height of 64, from 2 to 66
// units down, so a rect taller than the usual 70 gets the extra space below the row and does not
// stretch it.
LEILeaderboardEntryView* BuildEntry(RectTransform* rect, const std::shared_ptr<const LEILeaderboardAssetCollection>& assets) {
  auto* view = rect->gameObject()->AddComponent<LEILeaderboardEntryView>();
  LEILeaderboardEntryView::Parts parts;
  RectTransform* row = RectTransform::Create("Row", rect);
  row->SetAnchors({0, 1}, {1, 1});
  row->SetPivot({0.5f, 1});
  row->SetOffsetMin({10, -66});
  row->SetOffsetMax({-10, -2});
  parts.background = Picture(row, "ui/panels/white");
  parts.background->SetRaycastTarget(false);
  // Each part stands mirrored in a language read from the right, so the row reads from there.
  const auto part = [row](const char* name, Vector2 anchor, Vector2 size, Vector2 position) {
    RectTransform* rect = Placed(name, row, anchor, size, position);
    rect->gameObject()->AddComponent<CultureMirroredRect>();
    return rect;
  };
  engine::Image* decoration =
      Decoration(part("Decoration", {1, 0.5f}, {60, 60}, {-34, 0}), "icons/trophy_gold");
  decoration->SetColor({1, 1, 1, 0.35f});
  parts.entryDecoration = decoration;
  parts.rankText = Text(part("Rank", {0, 0.5f}, {80, 50}, {50, 0}), TextStyleType::Default_BlueDark,
                        FontSize::Size30, engine::TextAnchor::MiddleCenter);
  parts.trophy = Decoration(part("Trophy", {0, 0.5f}, {50, 50}, {120, 0}), "icons/trophy_gold");
  RectTransform* level = part("Level", {0, 0.5f}, {52, 52}, {180, 0});
  Decoration(level, "icons/experience");
  parts.levelText = Text(Placed("Text", level, {0.5f, 0.5f}, {40, 30}, {0, -2}), TextStyleType::Default_White,
                         FontSize::Size20, engine::TextAnchor::MiddleCenter);
  // Ends short of the score icon, so a long name or a right-to-left one never runs under it.
  parts.displayNameText = Text(part("Name", {0, 0.5f}, {260, 50}, {350, 0}), TextStyleType::Default_BlueDark,
                               FontSize::Size24, engine::TextAnchor::MiddleLeft);
  // At the default element width of 785 the row is 765 wide: counted from the reader's start, the
  // name covers 220 to 480, this icon 493 to 537 and the score 550 to 700. The offsets from both
  // ends are fixed, so an element more than 13 units narrower makes the name and the icon overlap.
  parts.scoreIcon = Decoration(part("Score Icon", {1, 0.5f}, {44, 44}, {-250, 0}), "icons/experience");
  parts.scoreText = Text(part("Score", {1, 0.5f}, {150, 50}, {-140, 0}), TextStyleType::Default_BlueDark,
                         FontSize::Size30, engine::TextAnchor::MiddleRight);
  // Over the whole row, which has nothing else to tap.
  parts.clickHandler = ClickHandler(row, [view] { view->OnClicked(); });
  view->SetParts(parts, assets);
  return view;
}

// Each element carries all three contents, a league header, a player's row and a gap, so the list
// can reuse it for another kind of item without building anything. The background is created first
// and lies behind them all.
LEILeaderboardElementView* BuildElement(engine::Transform& parent, const std::shared_ptr<const LEILeaderboardAssetCollection>& assets,
                                        Vector2 size, float headerHeight) {
  RectTransform* root = RectTransform::Create("Element", &parent);
  root->SetSizeDelta(size);
  auto* view = root->gameObject()->AddComponent<LEILeaderboardElementView>();
  LEILeaderboardElementView::Parts parts;
  parts.background = Tinted(Stretched("Background", root));
  parts.header = BuildHeader(Stretched("Header", root), assets, headerHeight);
  parts.entry = BuildEntry(Stretched("Entry", root), assets);
  RectTransform* gap = Placed("Gap", root, {0.5f, 1}, {200, 60}, {0, -34});
  Text(gap, TextStyleType::Default_BlueDark, FontSize::Size36, engine::TextAnchor::MiddleCenter)
      ->SetLocalizedString(Localization::Literal("• • •"));
  parts.gapRoot = gap->gameObject();
  view->SetParts(parts, assets);
  return view;
}

// Over the list: the league, the player's name between two trophies, the rank counting to the new one
// and the score beside it.
LEIRankChangedAnimation* BuildRankChanged(RectTransform* window, const LayoutNumbers& layout,
                                          const std::shared_ptr<const LEILeaderboardAssetCollection>& assets,
                                          float headerHeight) {
  const Vector2 size = layout.Size("rankChanged", "size", {785, 330});
  RectTransform* root = Stretched("Rank Changed", window);
  // Holds the taps while it counts, so the list does not scroll under it.
  engine::Image* dim = Picture(root, "ui/panels/white");
  dim->SetColor({0, 0, 0, 0.25f});
  dim->SetRaycastTarget(true);
  auto* animation = root->gameObject()->AddComponent<LEIRankChangedAnimation>();
  LEIRankChangedAnimation::Parts parts;
  parts.panel = Placed("Panel", root, {0.5f, 0.5f}, size, {0, -20});
  parts.background = Tinted(Stretched("Background", parts.panel));
  parts.leagueHeader = BuildHeader(
      Placed("League", parts.panel, {0.5f, 1}, {size.x - 40, headerHeight}, {0, -16 - headerHeight / 2}), assets,
      headerHeight);
  // The centre line of everything below the header, measured from the panel's middle. With the
  // defaults it is -(330 - 122 - 16) / 2 + 8 = -88. The name then stands at -26, the rank's label
  // at -68 and the rank at -116, in a panel that ends at -165.
  const float rowY = -(size.y - headerHeight - 16) / 2 + 8;
  parts.trophyIcons.push_back(Decoration(Placed("Trophy Left", parts.panel, {0, 0.5f}, {110, 110}, {90, rowY}),
                                         "icons/trophy_gold"));
  parts.trophyIcons.push_back(Decoration(Placed("Trophy Right", parts.panel, {1, 0.5f}, {110, 110}, {-90, rowY}),
                                         "icons/trophy_gold"));
  // The width leaves 170 units free on each side, while the trophies reach 145 units in, so a long
  // name stays clear of both.
  parts.playerNameText = Text(Placed("Name", parts.panel, {0.5f, 0.5f}, {size.x - 340, 44}, {0, rowY + 62}),
                              TextStyleType::Default_BlueDark, FontSize::Size30, engine::TextAnchor::MiddleCenter);
  Text(Placed("Rank Label", parts.panel, {0.5f, 0.5f}, {200, 34}, {-110, rowY + 20}), TextStyleType::Default_BlueDark,
       FontSize::Size24, engine::TextAnchor::MiddleCenter)
      ->SetLocalizedString(Localization::Key("QORN_RANK"));
  parts.rankText = Text(Placed("Rank", parts.panel, {0.5f, 0.5f}, {200, 70}, {-110, rowY - 28}),
                        TextStyleType::Default_BlueDark, FontSize::Size60, engine::TextAnchor::MiddleCenter);
  parts.scoreIcon = Decoration(Placed("Score Icon", parts.panel, {0.5f, 0.5f}, {56, 56}, {40, rowY - 6}), "icons/experience");
  parts.scoreText = Text(Placed("Score", parts.panel, {0.5f, 0.5f}, {170, 60}, {160, rowY - 6}),
                         TextStyleType::Default_BlueDark, FontSize::Size36, engine::TextAnchor::MiddleLeft);
  // The struct's own defaults serve as fallbacks, so a key absent from the layout keeps the
  // animation's built-in value. The tick limit passes through a float and loses its fraction: 12.9
  // would become 12.
  LEIRankChangedAnimation::Timing timing;
  timing.tickDelaySeconds = layout.Number("rankChanged", "tickDelaySeconds", timing.tickDelaySeconds);
  timing.secondsPerTick = layout.Number("rankChanged", "secondsPerTick", timing.secondsPerTick);
  timing.maxTicks = static_cast<int>(layout.Number("rankChanged", "maxTicks", static_cast<float>(timing.maxTicks)));
  timing.slideDelaySeconds = layout.Number("rankChanged", "slideDelaySeconds", timing.slideDelaySeconds);
  timing.slideSeconds = layout.Number("rankChanged", "slideSeconds", timing.slideSeconds);
  animation->SetParts(parts, assets, timing);
  // Built complete but inactive. Until it is activated, its layer over the whole window neither
  // dims the list nor takes its taps.
  root->gameObject()->SetActive(false);
  return animation;
}

// Over the list after the event: the league's two bands with the trophy, the final rank and score,
// the reward as cards, and the league just above that was missed.
LEIReceiveRewardsAnimation* BuildReceiveRewards(RectTransform* window, const LayoutNumbers& layout,
                                                const std::shared_ptr<const LEILeaderboardAssetCollection>& assets,
                                                const LEILeaderboardLayoutSizes& sizes, float listTop, float listBottom) {
  const float width = sizes.ElementWidth;
  const float cardScale = layout.Number("receiveRewards", "cardScale", 0.46f);
  // As tall as the leagues' explanation's headers, whose cards name their rewards at a size a player
  // reads; the reward's own cards above are a little smaller to leave it room.
  const float missedHeight = layout.Number("receiveRewards", "missedHeaderHeight", 104);
  // The margins are derived from the list's, reaching 6 units above it and 10 below, so that the
  // panel hides the rows and takes the taps meant for them. Moving the list moves this panel
  // along.
  RectTransform* root = Stretched("Receive Rewards", window, {40, 40, listTop - 6, listBottom - 10});
  Picture(root, "ui/panels/cream")->SetRaycastTarget(true);
  auto* animation = root->gameObject()->AddComponent<LEIReceiveRewardsAnimation>();
  LEIReceiveRewardsAnimation::Parts parts;
  parts.panel = Stretched("Panel", root);
  // The bands touch: the upper one spans 10 to 74 units down, the lower one 74 to 128, and the
  // reward cards start at 132. These offsets are fixed numbers, so a change to one band's height
  // means moving everything after it.
  RectTransform* top = Placed("Header Top", parts.panel, {0.5f, 1}, {width - 40, 64}, {0, -42});
  parts.headerTop = Tinted(top);
  RectTransform* bottom = Placed("Header Bottom", parts.panel, {0.5f, 1}, {width - 40, 54}, {0, -101});
  parts.headerBottom = Tinted(bottom);
  // The bands read from the reader's start: the trophy and the league, the rank, then the score.
  RectTransform* rays = Mirrored(Placed("Trophy Rays", parts.panel, {0, 1}, {190, 190}, {100, -72}));
  Decoration(rays, "ui/building_image/rays");
  parts.trophyRays = rays->gameObject();
  parts.trophy =
      Decoration(Mirrored(Placed("Trophy", parts.panel, {0, 1}, {112, 112}, {100, -72})), "icons/trophy_gold");
  parts.leagueNameText = Text(Mirrored(Stretched("League Name", top, {170, 20, 4, 4})), TextStyleType::Default_White,
                              FontSize::Size36, engine::TextAnchor::MiddleLeft);
  Text(Mirrored(Placed("Rank Label", bottom, {0, 0.5f}, {150, 44}, {245, 0})), TextStyleType::Default_White,
       FontSize::Size24, engine::TextAnchor::MiddleRight)
      ->SetLocalizedString(Localization::Key("QORN_RANK"));
  parts.rankText = Text(Mirrored(Placed("Rank", bottom, {0, 0.5f}, {110, 48}, {385, 0})), TextStyleType::Default_White,
                        FontSize::Size36, engine::TextAnchor::MiddleLeft);
  parts.scoreIcon =
      Decoration(Mirrored(Placed("Score Icon", bottom, {1, 0.5f}, {44, 44}, {-200, 0})), "icons/experience");
  parts.scoreAmountText = Text(Mirrored(Placed("Score", bottom, {1, 0.5f}, {150, 48}, {-90, 0})),
                               TextStyleType::Default_White, FontSize::Size36, engine::TextAnchor::MiddleLeft);
  // The row's height, the spacing and the template must all use the same scale. With a different
  // one in RewardCards, the cards would no longer fit their row or would stand at the wrong
  // distance.
  const engine::Vector2 card = RewardElement::ElementSize() * cardScale;
  parts.rewardParent = Placed("Rewards", parts.panel, {0.5f, 1}, {width - 40, card.y}, {0, -132 - card.y / 2});
  parts.rewardSpacing = card.x + 14;
  parts.rewardTemplate = RewardCards(cardScale, false);
  // Measured up from the panel's bottom. With a header of 104 the block is 140 high and spans 2 to
  // 142, the header filling its lower 104 and the caption its upper 32, with 4 units between them.
  // Both hang from one root, so hiding that root hides the caption with the header.
  RectTransform* missed = Placed("Missed League", parts.panel, {0.5f, 0}, {width - 120, missedHeight + 36},
                                 {0, (missedHeight + 36) / 2 + 2});
  Text(Placed("Caption", missed, {0.5f, 1}, {width - 120, 32}, {0, -16}), TextStyleType::Default_BlueDark,
       FontSize::Size24, engine::TextAnchor::MiddleCenter)
      ->SetLocalizedString(Localization::Key("lei_missed_league"));
  parts.missedLeagueHeader =
      BuildHeader(Placed("League", missed, {0.5f, 0}, {width - 120, missedHeight}, {0, missedHeight / 2}), assets,
                  missedHeight);
  parts.missedLeagueRoot = missed->gameObject();
  animation->SetParts(std::move(parts), assets, layout.Number("receiveRewards", "showSeconds", 0.35f));
  root->gameObject()->SetActive(false);
  return animation;
}

// Creates the list with its pinned layer, then the two animations, and the Continue and Collect
// buttons last. The rank animation's layer takes taps over the whole window, so buttons created
// before it would lie beneath it and get none while it is active.
Popup* BuildLEILeaderboardPopup(RectTransform& parent, const std::shared_ptr<const PopupStyle>& shared) {
  const LayoutNumbers layout = LayoutNumbers::Load(LEILeaderboardLayoutPath);
  const Vector2 windowSize = layout.Size("window", "size", {900, 660});
  // Filled by position, so the order has to follow the struct's fields. The list, the pinned layer
  // and the animations all draw on these sizes, which keeps a pinned header or row as large as its
  // counterpart in the list.
  const LEILeaderboardLayoutSizes sizes{layout.Number("list", "elementWidth", 785),
                                        layout.Number("list", "headerHeight", 122),
                                        layout.Number("list", "entryHeight", 70),
                                        layout.Number("list", "lastEntryExtraHeight", 12)};
  // Shared by every view of the popup.
  auto assets = std::make_shared<const LEILeaderboardAssetCollection>(
      LEILeaderboardAssetCollection::Load(LEILeaderboardLayoutPath));

  // Set from inside BuildWindow through the reference capture, and null before that. The button
  // callbacks further down copy the pointer, so they have to be created after that call.
  LEILeaderboardPopup* popup = nullptr;
  reward_popup_builders::Window w = reward_popup_builders::BuildWindow(
      "LEILeaderboardPopup", parent, *shared, shared, windowSize, PopupWindowStyleType::Rounded_White,
      [&popup](RectTransform& root) {
        popup = root.gameObject()->AddComponent<LEILeaderboardPopup>();
        return popup;
      },
      true, /*withSubtitle=*/true);
  w.popupWindow->SetTitle(Localization::Key("leaderboard_title"));
  // Where the content starts below the window's top edge: half the title header's height plus 10.
  // From there the timer takes 40 units and the explanation the next 44, and the list begins
  // another 12 down, at 96.
  const float top = shared->generic.headerSize.y / 2 + 10;
  LEILeaderboardPopup::Parts parts;
  parts.popupWindow = w.popupWindow;

  parts.timerText = Text(Placed("Timer", w.window, {0.5f, 1}, {420, 40}, {0, -top - 20}), TextStyleType::Default_Red,
                         FontSize::Size24, engine::TextAnchor::MiddleCenter);
  {
    // Two components share the text's object: the countdown is given the label, and the event
    // timer view is given the countdown. The popup receives only the event timer view, so the
    // chain has to be connected here.
    auto* countdown = parts.timerText->gameObject()->AddComponent<DateTimeFormatTimerView>();
    countdown->SetTimerLabel(parts.timerText);
    parts.timer = parts.timerText->gameObject()->AddComponent<LiveOpsEventTimerView>();
    parts.timer->SetTimerView(countdown, Localization::Key("event_island_ends_in"));
  }
  parts.explanationText = Text(Placed("Explanation", w.window, {0.5f, 1}, {windowSize.x - 220, 44}, {0, -top - 62}),
                               TextStyleType::Default_BlueDark, FontSize::Size24, engine::TextAnchor::MiddleCenter);
  RectTransform* info = Placed("Info", w.window, {0, 1}, {56, 56}, {56, -top - 40});
  Button(info, ButtonStyleType::Misc_Info, std::nullopt)->onClick.Add([popup] { popup->OnInfoClicked(); });
  parts.infoButtonRoot = info->gameObject();

  const float listTop = top + 96;
  // Leaves room for Continue and Collect, which stand 16 to 96 units above the window's bottom
  // edge, 8 units below the list.
  const float listBottom = 104;
  RectTransform* content = RectTransform::Create("Leaderboard", w.window);
  // Fixed in width and stretched in height: 4 units wider than the rows on each side, so 793 for
  // rows of 785, while its top and bottom edges follow the window's.
  content->SetAnchors({0.5f, 0}, {0.5f, 1});
  content->SetPivot({0.5f, 1});
  content->SetOffsetMin({-sizes.ElementWidth / 2 - 4, listBottom});
  content->SetOffsetMax({sizes.ElementWidth / 2 + 4, -listTop});
  parts.leaderboardContent = content->gameObject();
  // Behind the rows: the top league's colour above a short list and the last league's below it.
  RectTransform* topBackgroundRect = Stretched("Top Background", content);
  // Raising the lower anchor to the middle leaves this background the upper half. The other one
  // keeps the lower half in the same way, so the two meet without overlapping.
  topBackgroundRect->SetAnchorMin({0, 0.5f});
  engine::Image* topBackground = Tinted(topBackgroundRect);
  RectTransform* bottomBackgroundRect = Stretched("Bottom Background", content);
  bottomBackgroundRect->SetAnchorMax({1, 0.5f});
  engine::Image* bottomBackground = Tinted(bottomBackgroundRect);
  RectTransform* viewport = Stretched("Rows", content);
  const Vector2 elementSize{sizes.ElementWidth, sizes.EntryHeight};
  // The callback makes the list's elements and can run after this function has returned, so it
  // captures the sizes by value and holds its own copy of the assets pointer, which keeps the
  // assets alive for as long as the callback exists.
  auto* list = popup_layout::RecyclerList<LEILeaderboardRecyclerLayout>(
      *viewport, popup_layout::ScrollListLook{},
      [assets, elementSize, headerHeight = sizes.HeaderHeight](engine::Transform& parentContent) {
        return BuildElement(parentContent, assets, elementSize, headerHeight);
      });
  list->SetSizes(sizes);
  parts.recyclerLayout = list;

  // Over the rows and clipped to them; only the pinned headers and row take taps.
  RectTransform* pinnedRoot = Stretched("Pinned", content);
  pinnedRoot->gameObject()->AddComponent<engine::RectMask2D>();
  auto* pinned = pinnedRoot->gameObject()->AddComponent<LEIPinnedElementsView>();
  LEIPinnedElementsView::Parts pinnedParts;
  pinnedParts.leagueHeight = sizes.HeaderHeight;
  pinnedParts.entryHeight = sizes.EntryHeight;
  RectTransform* leagues = RectTransform::Create("Pinned Leagues", pinnedRoot);
  leagues->SetAnchors({0.5f, 1}, {0.5f, 1});
  leagues->SetPivot({0.5f, 1});
  leagues->SetSizeDelta({sizes.ElementWidth, sizes.HeaderHeight});
  pinnedParts.leagueParent = leagues;
  // Makes a pinned league header on demand, the same size as one in the list. It asks for an
  // opaque header, because the bands leave a few units free around them where the rows would
  // otherwise show through.
  pinnedParts.headerTemplate = [assets, sizes](engine::Transform& parentTransform) {
    auto* parentRect = parentTransform.gameObject()->GetComponent<RectTransform>();
    RectTransform* rect = RectTransform::Create("Pinned League", parentRect);
    rect->SetAnchors({0.5f, 1}, {0.5f, 1});
    rect->SetPivot({0.5f, 1});
    rect->SetSizeDelta({sizes.ElementWidth, sizes.HeaderHeight});
    return BuildHeader(rect, assets, sizes.HeaderHeight, true);
  };
  // The player's own row waits at the lower edge of the list with the size of a list row. It is
  // this parent that is deactivated, so activating only the entry inside it would show nothing.
  RectTransform* myEntryRect = RectTransform::Create("Pinned Own Row", pinnedRoot);
  myEntryRect->SetAnchors({0.5f, 0}, {0.5f, 0});
  myEntryRect->SetPivot({0.5f, 0});
  myEntryRect->SetSizeDelta({sizes.ElementWidth, sizes.EntryHeight});
  pinnedParts.myEntryParent = myEntryRect;
  pinnedParts.myEntry = BuildEntry(Stretched("Entry", myEntryRect), assets);
  myEntryRect->gameObject()->SetActive(false);
  pinned->SetParts(std::move(pinnedParts));
  // The list ties these together: it receives the pinned layer, already filled with its parts, and
  // both backgrounds. The popup itself is given none of the three, only the list.
  list->SetSceneObjects(pinned, topBackground, bottomBackground, assets);

  RectTransform* loading = Placed("Loading", w.window, {0.5f, 0.5f}, {windowSize.x - 120, 80}, {0, -20});
  Text(loading, TextStyleType::Default_BlueDark, FontSize::Size30, engine::TextAnchor::MiddleCenter)
      ->SetLocalizedString(Localization::Key("loading"));
  parts.loadingContent = loading->gameObject();
  // Takes the same place as the loading text, so showing one calls for hiding the other.
  RectTransform* error = Placed("Error", w.window, {0.5f, 0.5f}, {windowSize.x - 120, 80}, {0, -20});
  Text(error, TextStyleType::Default_BlueDark, FontSize::Size30, engine::TextAnchor::MiddleCenter)
      ->SetLocalizedString(Localization::Key("QVP_ERROR"));
  parts.errorContent = error->gameObject();

  parts.receiveRewardsAnimation = BuildReceiveRewards(w.window, layout, assets, sizes, listTop, listBottom);
  parts.rankChangedAnimation = BuildRankChanged(w.window, layout, assets, sizes.HeaderHeight);

  RectTransform* next = Placed("Continue", w.window, {0.5f, 0}, {300, 80}, {0, 56});
  Button(next, ButtonStyleType::RectangleLarge_Green, Localization::Key("continue"))->onClick.Add([popup] {
    popup->OnContinueClicked();
  });
  parts.continueButtonRoot = next->gameObject();
  // Has the same rect as Continue and would cover it, so at most one of the two should be active.
  RectTransform* collect = Placed("Collect", w.window, {0.5f, 0}, {300, 80}, {0, 56});
  Button(collect, ButtonStyleType::RectangleLarge_Green, Localization::Key("collect"))->onClick.Add([popup] {
    popup->OnCollectClicked();
  });
  parts.collectButtonRoot = collect->gameObject();
  // The loading text is not in this set, so a new popup shows it from the start. The two
  // animations and the pinned own row were already made inactive where they were built.
  for (engine::GameObject* hidden : {parts.errorContent, parts.continueButtonRoot,
                                     parts.collectButtonRoot}) {
    hidden->SetActive(false);
  }
  // Comes last, once every field is filled, since the component knows these objects only through
  // the parts.
  popup->SetParts(parts);
  return popup;
}

// Follows the same steps as the leaderboard popup but has no list, animations or buttons of its
// own. It loads a separate asset collection, which its headers share.
Popup* BuildLEILeaderboardInfoPopup(RectTransform& parent, const std::shared_ptr<const PopupStyle>& shared) {
  const LayoutNumbers layout = LayoutNumbers::Load(LEILeaderboardLayoutPath);
  const Vector2 windowSize = layout.Size("info", "size", {860, 630});
  const float headerHeight = layout.Number("info", "headerHeight", 104);
  const auto maxLeagues = static_cast<int>(layout.Number("info", "maxLeagues", 4));
  auto assets = std::make_shared<const LEILeaderboardAssetCollection>(
      LEILeaderboardAssetCollection::Load(LEILeaderboardLayoutPath));
  LEILeaderboardInfoPopup* popup = nullptr;
  reward_popup_builders::Window w = reward_popup_builders::BuildWindow(
      "LEILeaderboardInfoPopup", parent, *shared, shared, windowSize, PopupWindowStyleType::Rounded_White,
      [&popup](RectTransform& root) {
        popup = root.gameObject()->AddComponent<LEILeaderboardInfoPopup>();
        return popup;
      },
      true);
  w.popupWindow->SetTitle(Localization::Key("leaderboard_title"));
  const float top = shared->generic.headerSize.y / 2 + 14;
  LEILeaderboardInfoPopup::Parts parts;
  parts.earnScoreText = Text(Placed("Earn Score", w.window, {0.5f, 1}, {windowSize.x - 100, 44}, {0, -top - 22}),
                             TextStyleType::Default_BlueDark, FontSize::Size24, engine::TextAnchor::MiddleCenter);
  parts.earnRewardText = Text(Placed("Earn Reward", w.window, {0.5f, 1}, {windowSize.x - 100, 44}, {0, -top - 70}),
                              TextStyleType::Default_Red, FontSize::Size24, engine::TextAnchor::MiddleCenter);
  // The headers form a fixed column that does not scroll. The first starts 110 units below top and
  // each step is 104 + 8 = 112, so four of them end 550 below top, in a window 630 high by
  // default. More leagues or taller headers need a taller window as well.
  float y = -top - 110;
  // Headers are built up front for the largest number of leagues and stored from top to bottom. A
  // limit of zero or less leaves the vector empty.
  for (int i = 0; i < maxLeagues; ++i) {
    RectTransform* rect =
        Placed("League", w.window, {0.5f, 1}, {windowSize.x - 100, headerHeight}, {0, y - headerHeight / 2});
    parts.headers.push_back(BuildHeader(rect, assets, headerHeight));
    y -= headerHeight + 8;
  }
  popup->SetParts(parts);
  return popup;
}

}  // namespace

// The style pointer is captured by value, so the template keeps the style alive for every popup
// built from it, and each call builds a new window. The name is taken from the request type, which
// ties that request to this builder.
PopupManagerView::PopupTemplate LEILeaderboardPopupTemplate(std::shared_ptr<const PopupStyle> style) {
  return {std::string(LEILeaderboardPopupRequest::PopupTypeName),
          [style](RectTransform& parent) { return BuildLEILeaderboardPopup(parent, style); }};
}

// Takes its name from its own request type, so the explanation is a separate popup. It has only
// the style and the layout file in common with the leaderboard.
PopupManagerView::PopupTemplate LEILeaderboardInfoPopupTemplate(std::shared_ptr<const PopupStyle> style) {
  return {std::string(LEILeaderboardInfoPopupRequest::PopupTypeName),
          [style](RectTransform& parent) { return BuildLEILeaderboardInfoPopup(parent, style); }};
}

}  // namespace isle::popup_builders
