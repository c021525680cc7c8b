/*
 * Builds the object trees of the leaderboard, its rows and the scoring popup, and hands the
 * pointers to the views through their SetParts. Sizes come from the layout numbers at
 * LeaderboardPopupLayoutPath, with defaults given in the code. Rows are not built together with
 * the popup: the recycler list gets a callback that makes one when needed, and the row's own
 * Initialize fills it later. Parts that depend on data start hidden. The positions are mostly
 * centres, worked out from running offsets, so a change in one width shifts what follows it.
 */
#include "src/popups/leaderboard_popup/leaderboard_popup_builder.h"

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/economy/currencies/popup/reward_popup_builders.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/buttons/lumo_button_builder.h"
#include "src/gui/layout/culture_mirrored_rect.h"
#include "src/gui/layout/layout_numbers.h"
#include "src/gui/text/lumo_text.h"
#include "src/popups/leaderboard_popup/leaderboard_popup.h"
#include "src/popups/leaderboard_popup/leaderboard_popup_request.h"
#include "src/popups/popup_views/popup_layout.h"
#include "src/popups/popup_views/popup_scroll_list.h"
#include "src/popups/popup_views/popup_style.h"
#include "src/popups/popup_views/popup_window.h"
#include "src/services/localization/localization.h"

namespace isle::popup_builders {

namespace {

using engine::RectTransform;
using engine::Vector2;
using popup_layout::Picture;
using popup_layout::Placed;
using popup_layout::Stretched;

LumoText* Text(RectTransform* rect, TextStyleType style, FontSize size, engine::TextAnchor alignment) {
  return popup_layout::StyledText(rect, style, size, alignment, true, FontSize::Size18);
}

engine::Image* Icon(RectTransform* rect, const std::string& key) {
  engine::Image* image = Picture(rect, key);
  image->SetPreserveAspect(true);
  // Icons lie on top of buttons, and a tap on one has to reach the button beneath.
  image->SetRaycastTarget(false);
  return image;
}

// Without a label the button stays plain, which the visit buttons use to carry their own heart and
// count.
LumoButton* Button(RectTransform* rect, ButtonStyleType style, const std::optional<LocalizedString>& label,
                   FontSize size = FontSize::Size24) {
  LumoButtonLook look;
  look.style = style;
  look.fontSize = size;
  look.minFontSize = FontSize::Size18;
  look.textPadding = {12, 6};
  look.uninteractableStyle = ButtonStyleType::None;
  return BuildLumoButton(*rect, look, label);
}

// The default widths fill the row exactly: 80 for the rank, 64 for the level, 233 for the name, 3
// times 100 for the scores and 88 for the likes make 765. A change to one has to be balanced by
// another or by the row size.
struct RowLook {
  Vector2 size;
  float rankWidth;
  float levelWidth;
  float nameWidth;
  float scoreWidth;
  float likesWidth;
};

// A part of a row, mirrored in a language read from the right so that the row reads from there.
RectTransform* Part(const char* name, RectTransform* parent, Vector2 anchor, Vector2 size, Vector2 position) {
  RectTransform* rect = Placed(name, parent, anchor, size, position);
  rect->gameObject()->AddComponent<CultureMirroredRect>();
  return rect;
}

// One row: rank, level, name, the three scores each beside its medal, and the likes or visit button.
LeaderboardItemView* BuildRow(engine::Transform& parent, const RowLook& look) {
  RectTransform* root = RectTransform::Create("Row", &parent);
  root->SetSizeDelta(look.size);
  auto* view = root->gameObject()->AddComponent<LeaderboardItemView>();
  LeaderboardItemView::Parts parts;

  // Leaves 3 units free above and below: a row 70 high has cells of 64.
  const float height = look.size.y - 6;
  float x = 0;
  // Places a cell at the running offset x, by its centre, and moves x past it. The rank cell of 80
  // is centred at 40 and leaves x at 80.
  auto cell = [&](const char* name, float width) {
    RectTransform* rect = Part(name, root, {0, 0.5f}, {width, height}, {x + width / 2, 0});
    x += width;
    return rect;
  };
  RectTransform* left = cell("Left", look.rankWidth);
  // With the defaults the centre part is 64 + 233 + 300 = 597 wide and spans 80 to 677; the likes
  // part follows from 677 to 765. x itself stays at 80, so both positions are worked out from
  // there.
  const float centerWidth = look.levelWidth + look.nameWidth + 3 * look.scoreWidth;
  RectTransform* center = Part("Center", root, {0, 0.5f}, {centerWidth, height}, {x + centerWidth / 2, 0});
  RectTransform* right =
      Part("Right", root, {0, 0.5f}, {look.likesWidth, height}, {x + centerWidth + look.likesWidth / 2, 0});
  auto* background = root->gameObject()->AddComponent<LeaderboardItemBackground>();
  // The pictures start in the look of other players' rows. The first set of assets, gold on all
  // three parts, is for the player's own row.
  background->Configure(Picture(left, "ui/panels/cream"), Picture(center, "ui/panels/white"),
                        Picture(right, "ui/panels/cream"),
                        {"ui/frames/InfoPanel_Gold", "ui/frames/InfoPanel_Gold", "ui/frames/InfoPanel_Gold"},
                        {"ui/panels/cream", "ui/panels/white", "ui/panels/cream"});
  for (engine::Image* image : {left->gameObject()->GetComponent<engine::Image>(),
                               center->gameObject()->GetComponent<engine::Image>(),
                               right->gameObject()->GetComponent<engine::Image>()}) {
    image->SetRaycastTarget(false);
  }
  parts.background = background;
  parts.rankLabel = Text(Stretched("Rank", left, {6, 6, 4, 4}), TextStyleType::Default_BlueDark, FontSize::Size30,
                         engine::TextAnchor::MiddleCenter);

  // A second running offset, measured from the left edge of the centre part. With the defaults the
  // level takes 0 to 64, the name 64 to 297, and the scores start at 297, 397 and 497.
  float cx = 0;
  auto inner = [&](const char* name, float width) {
    RectTransform* rect = Part(name, center, {0, 0.5f}, {width, height}, {cx + width / 2, 0});
    cx += width;
    return rect;
  };
  RectTransform* level = inner("Level", look.levelWidth);
  Icon(Placed("Star", level, {0.5f, 0.5f}, {52, 52}, {0, 0}), "icons/experience");
  parts.levelLabel = Text(Placed("Text", level, {0.5f, 0.5f}, {40, 30}, {0, -2}), TextStyleType::Default_White,
                          FontSize::Size20, engine::TextAnchor::MiddleCenter);
  parts.displayNameLabel = Text(Stretched("Name", inner("Name", look.nameWidth), {8, 8, 4, 4}),
                                TextStyleType::Default_BlueDark, FontSize::Size24, engine::TextAnchor::MiddleLeft);
  // Pointers to the fields, so the loop can fill them by index. The order has to match the medals
  // below: primary is gold, secondary silver, tertiary bronze.
  LumoText** scores[] = {&parts.primaryScoreText, &parts.secondaryScoreText, &parts.tertiaryScoreText};
  const char* medals[] = {"icons/medal_gold", "icons/medal_silver", "icons/medal_bronze"};
  for (int i = 0; i < 3; ++i) {
    RectTransform* score = inner("Score", look.scoreWidth);
    // In a score cell of 100 the medal covers 4 to 44. The text starts at 46, is 52 wide and ends
    // at 98.
    Icon(Part("Medal", score, {0, 0.5f}, {40, 40}, {24, 0}), medals[i]);
    *scores[i] = Text(Part("Text", score, {0, 0.5f}, {look.scoreWidth - 48, height - 8}, {46 + (look.scoreWidth - 48) / 2, 0}),
                      TextStyleType::Default_BlueDark, FontSize::Size24, engine::TextAnchor::MiddleLeft);
  }

  // The player's own likes; another player's likes with a visit button, or a visit button alone.
  RectTransform* mine = Stretched("My Likes", right);
  Icon(Part("Heart", mine, {0, 0.5f}, {36, 36}, {28, 0}), "icons/like");
  // Anchored to the right edge. With a likes width of 88 the text is 32 wide and centred 22 from
  // that edge, so it covers 50 to 82, clear of the heart, which ends at 46.
  parts.myLikesCountText = Text(Part("Text", mine, {1, 0.5f}, {look.likesWidth - 56, height - 8},
                                       {-(look.likesWidth - 56) / 2 - 6, 0}),
                                TextStyleType::Default_BlueDark, FontSize::Size24, engine::TextAnchor::MiddleCenter);
  parts.myLikesObject = mine->gameObject();
  RectTransform* visit = Placed("Visit", right, {0.5f, 0.5f}, {look.likesWidth - 12, height - 10}, {0, 0});
  parts.visitButton = Button(visit, ButtonStyleType::RectangleSmall_Green, std::nullopt);
  Icon(Part("Heart", visit, {0, 0.5f}, {30, 30}, {24, 0}), "icons/like");
  // The button is 12 narrower than its part, 76 by default, so the count is 28 wide and covers 42
  // to 70, beside the heart that ends at 39.
  parts.playerLikesCountText = Text(Part("Text", visit, {1, 0.5f}, {look.likesWidth - 60, height - 16},
                                           {-(look.likesWidth - 60) / 2 - 6, 0}),
                                    TextStyleType::Default_White, FontSize::Size24, engine::TextAnchor::MiddleCenter);
  // Both visit buttons call the same method; they differ only in whether a count is shown. The
  // view sits on the row's root, above the buttons that hold its pointer.
  parts.visitButton->onClick.Add([view] { view->OnVisitButtonClicked(); });
  RectTransform* visitNoLikes = Placed("Visit No Likes", right, {0.5f, 0.5f}, {look.likesWidth - 12, height - 10}, {0, 0});
  parts.visitNoLikesButton = Button(visitNoLikes, ButtonStyleType::RectangleSmall_Green, std::nullopt);
  Icon(Placed("Icon", visitNoLikes, {0.5f, 0.5f}, {34, 34}, {0, 0}), "icons/like");
  parts.visitNoLikesButton->onClick.Add([view] { view->OnVisitButtonClicked(); });
  // All three start hidden. Which one appears is decided only when the row is bound to an entry.
  mine->gameObject()->SetActive(false);
  visit->gameObject()->SetActive(false);
  visitNoLikes->gameObject()->SetActive(false);

  view->SetParts(parts);
  return view;
}

Popup* BuildLeaderboardPopup(RectTransform& parent, const std::shared_ptr<const PopupStyle>& shared) {
  // The last argument of each lookup is the default for a number the layout does not give.
  const LayoutNumbers layout = LayoutNumbers::Load(LeaderboardPopupLayoutPath);
  const Vector2 windowSize = layout.Size("window", "size", {880, 640});
  const Vector2 tabSize = layout.Size("window", "tabSize", {230, 60});
  const RowLook row{layout.Size("row", "size", {765, 70}),   layout.Number("row", "rankWidth", 80),
                    layout.Number("row", "levelWidth", 64),  layout.Number("row", "nameWidth", 233),
                    layout.Number("row", "scoreWidth", 100), layout.Number("row", "likesWidth", 88)};
  const float spacing = layout.Number("row", "spacing", 6);

  LeaderboardPopup* popup = nullptr;
  // The callback adds the popup component to the window's root and stores it in the local
  // variable. It runs within this call, so popup is set when the info button and SetParts use it
  // below.
  reward_popup_builders::Window w = reward_popup_builders::BuildWindow(
      "LeaderboardPopup", parent, *shared, shared, windowSize, PopupWindowStyleType::Rounded_White,
      [&popup](RectTransform& root) {
        popup = root.gameObject()->AddComponent<LeaderboardPopup>();
        return popup;
      },
      true);
  w.popupWindow->SetTitle(Localization::Key("leaderboard_title"));
  // Distance from the window's top edge to the tabs: half the header's height and a margin of 14.
  // The tabs, the info button and the list are all placed from it.
  const float top = shared->generic.headerSize.y / 2 + 14;
  LeaderboardPopup::Parts parts;

  std::vector<LeaderboardTabView*> tabs;
  const struct {
    LeaderboardType tab;
    const char* key;
  } tabKeys[] = {{LeaderboardType::Top, "leaderboard_tab_top"}, {LeaderboardType::Around, "leaderboard_tab_around_me"}};
  RectTransform* tabRow = Placed("Tabs", w.window, {0.5f, 1}, {2 * tabSize.x + 16, tabSize.y}, {0, -top - tabSize.y / 2});
  auto* controller = tabRow->gameObject()->AddComponent<LeaderboardTabController>();
  // Centre of the first tab. With tabs 230 wide and a gap of 16 the centres lie at -123 and 123,
  // symmetrical in a row of 476.
  float x = -(tabSize.x + 16) / 2;
  for (const auto& t : tabKeys) {
    RectTransform* rect = Placed("Tab", tabRow, {0.5f, 0.5f}, tabSize, {x, 0});
    LumoButtonLook look;
    look.style = ButtonStyleType::RectangleSmall_White;
    // The blue look belongs to a tab button that cannot be pressed at the moment, the white one to
    // a button that can.
    look.uninteractableStyle = ButtonStyleType::RectangleSmall_Blue;
    look.fontSize = FontSize::Size30;
    look.minFontSize = FontSize::Size18;
    LumoButton* button = BuildLumoButton(*rect, look, Localization::Key(t.key));
    auto* tab = rect->gameObject()->AddComponent<LeaderboardTabView>();
    tab->SetTabId(t.tab);
    tab->SetButton(button);
    button->onClick.Add([tab] { tab->OnClicked(); });
    tabs.push_back(tab);
    x += tabSize.x + 16;
  }
  // The tabs have to be known before the popup's Initialize, which initializes this controller.
  controller->SetTabs(tabs);
  parts.tabController = controller;

  // Uses the same vertical position as the tab row, so the button stands level with the tabs at
  // the left edge.
  RectTransform* info = Placed("Info", w.window, {0, 1}, {56, 56}, {52, -top - tabSize.y / 2});
  Button(info, ButtonStyleType::Misc_Info, std::nullopt)->onClick.Add([popup] { popup->OnInfoClicked(); });

  // The rows scroll under the tabs.
  const float listTop = top + tabSize.y + 16;
  RectTransform* viewport = RectTransform::Create("Rows", w.window);
  // Anchored to both the bottom and the top of the window, so the height follows the window while
  // the width stays fixed. The offsets below make it 4 wider than a row on each side, 773 by
  // default, and end it 30 above the window's bottom edge.
  viewport->SetAnchors({0.5f, 0}, {0.5f, 1});
  viewport->SetPivot({0.5f, 1});
  viewport->SetOffsetMin({-row.size.x / 2 - 4, 30});
  viewport->SetOffsetMax({row.size.x / 2 + 4, -listTop});
  popup_layout::ScrollListLook listLook;
  listLook.spacing = spacing;
  // The row look is captured by value, because the list may call for rows after this function has
  // returned.
  parts.recyclerLayout = popup_layout::RecyclerList<LeaderboardItemRecyclerLayout>(
      *viewport, listLook, [row](engine::Transform& content) { return BuildRow(content, row); });

  RectTransform* loading = Placed("Loading", w.window, {0.5f, 0.5f}, {windowSize.x - 120, 80}, {0, -40});
  parts.loadingText = Text(loading, TextStyleType::Default_BlueDark, FontSize::Size30, engine::TextAnchor::MiddleCenter);
  // Hidden until SetLoadingText gives it a text. The same label also shows the error message.
  loading->gameObject()->SetActive(false);

  // Comes last, when all parts are filled in, because the popup stores a copy of the struct.
  popup->SetParts(parts);
  return popup;
}

Popup* BuildLeaderboardInfoPopup(RectTransform& parent, const std::shared_ptr<const PopupStyle>& shared) {
  const LayoutNumbers layout = LayoutNumbers::Load(LeaderboardPopupLayoutPath);
  const Vector2 windowSize = layout.Size("info", "size", {760, 520});
  LeaderboardInfoPopup* popup = nullptr;
  reward_popup_builders::Window w = reward_popup_builders::BuildWindow(
      "LeaderboardInfoPopup", parent, *shared, shared, windowSize, PopupWindowStyleType::Rounded_White,
      [&popup](RectTransform& root) {
        popup = root.gameObject()->AddComponent<LeaderboardInfoPopup>();
        return popup;
      },
      true);
  w.popupWindow->SetTitle(Localization::Key("leaderboard_info_title"));
  const float top = shared->generic.headerSize.y / 2 + 20;
  LeaderboardInfoPopup::Parts parts;
  parts.infoText = Text(Placed("Info", w.window, {0.5f, 1}, {windowSize.x - 100, 120}, {0, -top - 60}),
                        TextStyleType::Default_BlueDark, FontSize::Size24, engine::TextAnchor::MiddleCenter);
  // Fields and medals are paired by index, so both arrays have to keep the order gold, silver,
  // bronze.
  LumoText** lines[] = {&parts.goldText, &parts.silverText, &parts.bronzeText};
  const char* medals[] = {"icons/medal_gold", "icons/medal_silver", "icons/medal_bronze"};
  // Top edge of the first medal line: below the info text, which is 120 high, with a gap of 20.
  float y = -top - 120 - 20;
  for (int i = 0; i < 3; ++i) {
    // y is the top edge and the line is 90 high, hence the centre at y - 45. The step of 100 at
    // the end of the loop leaves a gap of 10 between lines.
    RectTransform* line = Placed("Medal Line", w.window, {0.5f, 1}, {windowSize.x - 100, 90}, {0, y - 45});
    Picture(line, "ui/panels/cream")->SetRaycastTarget(false);
    // The medal covers 18 to 82 and the text starts at 100. In a window 760 wide the text is 520
    // wide and ends at 620, inside the line of 660.
    Icon(Placed("Medal", line, {0, 0.5f}, {64, 64}, {50, 0}), medals[i]);
    *lines[i] = Text(Placed("Text", line, {0, 0.5f}, {windowSize.x - 240, 80}, {100 + (windowSize.x - 240) / 2, 0}),
                     TextStyleType::Default_BlueDark, FontSize::Size24, engine::TextAnchor::MiddleLeft);
    y -= 100;
  }
  popup->SetParts(parts);
  return popup;
}

}  // namespace

// The callback holds a share of the style, so the popup can be built at a later time. The type
// name has to be that of the request, as it is what ties the two together.
PopupManagerView::PopupTemplate LeaderboardPopupTemplate(std::shared_ptr<const PopupStyle> style) {
  return {std::string(LeaderboardPopupRequest::PopupTypeName),
          [style](RectTransform& parent) { return BuildLeaderboardPopup(parent, style); }};
}

PopupManagerView::PopupTemplate LeaderboardInfoPopupTemplate(std::shared_ptr<const PopupStyle> style) {
  return {std::string(LeaderboardInfoPopupRequest::PopupTypeName),
          [style](RectTransform& parent) { return BuildLeaderboardInfoPopup(parent, style); }};
}

}  // namespace isle::popup_builders
