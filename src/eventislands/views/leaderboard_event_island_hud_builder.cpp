/*
 * Extends the event island's display with the leaderboard's points row and board button.
 * BuildEventIslandHUD makes the display first, and the new parts are then placed inside it and
 * registered with its regions and its animation targets. The result carries the display and the
 * two additions, so that the caller can pass them on as scene objects.
 */
#include "src/eventislands/views/leaderboard_event_island_hud_builder.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"
#include "src/eventislands/views/event_island_hud_builder.h"
#include "src/eventislands/views/event_island_hud_view.h"
#include "src/eventislands/views/lei_leaderboard_hud_button.h"
#include "src/gui/hud/currency_animation_target.h"
#include "src/gui/hud/currency_bar_view.h"
#include "src/gui/hud/hud_builder.h"
#include "src/gui/hud/hud_video_button_view.h"
#include "src/gui/hud/hud_style.h"
#include "src/gui/hud_regions/hud_region.h"
#include "src/gui/hud_regions/hud_region_group.h"
#include "src/popups/hud_regions/hud_region_type.h"

namespace isle {

namespace {

// The event island's banner, under which the points stand.
constexpr float kBannerHeight = 84;

}  // namespace

LeaderboardEventIslandHUD BuildLeaderboardEventIslandHUD(engine::GameObject& canvasRoot) {
  using namespace hud_parts;
  const HUDStyle style = HUDStyle::Load();
  LeaderboardEventIslandHUD built;
  built.hud = BuildEventIslandHUD(canvasRoot, {.Cash = CurrencyType::LeaderboardEventIsland_Cash,
                                               .Crane = CurrencyType::LeaderboardEventIsland_Crane});
  EventIslandHUDView::SceneObjects objects = built.hud->Objects();
  auto* display = built.hud->GetComponent<engine::RectTransform>();
  // The display's first child becomes the parent of the new parts, so this relies on the child
  // order that BuildEventIslandHUD leaves.
  engine::RectTransform* safe = display->transform()->GetChild(0)->gameObject()->GetComponent<engine::RectTransform>();
  // This is a copy: regions added to it reach the group only through SetHudRegions at the end.
  std::vector<HUDRegion*> regions = built.hud->GetHUDRegionGroup()->HudRegions();

  // Under the banner: the points the board ranks by.
  engine::RectTransform* pointsRow = Place("Points Bar", safe, 0, 1, style.barIconSize * 0.3f,
                                           -kBannerHeight - style.craneBarSpacing, style.currencyBarWidth, style.barHeight);
  // The last argument is an output: nothing else here fills built.pointsBar.
  CurrencyBarView* points = CurrencyBar(pointsRow, style, CurrencyType::LeaderboardEventIsland_Points, 0, built.pointsBar);
  auto* pointsRegion = pointsRow->gameObject()->AddComponent<HUDRegion>();
  // The same type as other currency bars, so what goes by region type treats the points like them.
  pointsRegion->SetHudRegionType(HUDRegionType::CurrencyBars);
  regions.push_back(pointsRegion);
  // The video offer moves down under the points.
  if (HUDVideoButtonView* video = objects.videoButton) {
    auto* videoRect = video->GetComponent<engine::RectTransform>();
    // Down by one bar and one gap, the room the points row takes: with a bar of 60 and a gap of
    // 10, a button at y -100 moves to -170.
    videoRect->SetAnchoredPosition(videoRect->anchoredPosition() -
                                   engine::Vector2{0, style.barHeight + style.craneBarSpacing});
  }
  if (CurrencyAnimatorTargetFinder* targets = objects.currencyAnimatorTargetFinder) {
    // Names the display's own three bars along with the points, so flying points have a place to
    // land. The cash, crane and gold bars are used unchecked and must exist.
    targets->SetCurrencyAnimationTargets(
        {{CurrencyType::LeaderboardEventIsland_Cash, objects.cashBar->BarView()->AnimationTarget()},
         {CurrencyType::LeaderboardEventIsland_Crane, objects.craneBar->BarView()->AnimationTarget()},
         {CurrencyType::Gold, objects.goldBar->BarView()->AnimationTarget()},
         {CurrencyType::LeaderboardEventIsland_Points, points->AnimationTarget()}});
  }

  // Bottom right, beside the warehouse: the board.
  HUDRegion* region = nullptr;
  // Three button steps along the row: a size of 100 and a gap of 10 would give 330. RoundButton
  // also fills region, which is registered next.
  HUDButton* board = RoundButton(safe, style, "Leaderboard Button", 3 * (style.buttonSize + style.buttonSpacing),
                                 "hud_buttons/Leaderboard", HUDRegionType::SocialButton, region);
  regions.push_back(region);
  built.leaderboardButton = board->gameObject()->AddComponent<LEILeaderboardHUDButton>();
  // Has to be set before the component's Initialize, which hooks the clicks of this button.
  built.leaderboardButton->SetButton(board);
  built.hud->GetHUDRegionGroup()->SetHudRegions(regions);
  return built;
}

}  // namespace isle
