// Builds the town's heads-up display on a canvas object: the level, cash and gold bars along the
// top, the shop and roads buttons in the bottom right, their regions, and the layer the flying
// icons cross.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/vector.h"

namespace engine {
class GameObject;
class RectTransform;
}

namespace isle {

class CityStatsBar;
class CranesOverviewHudButton;
class HUDMagnifyingGlassToggle;
class HUDPhotoModeButton;
class HUDRoadsButton;
class HUDUpgradeToggle;
class CityStatsBarTooltipHandlerGroup;
class CurrencyAnimationSpawner;
class CurrencyBarView;
class HUDButton;
class HUDCurrencyBar;
class HUDRegion;
class HUDSettingsButton;
class LumoText;
struct HUDStyle;
enum class CurrencyType : std::int32_t;
enum class HUDRegionType : std::int32_t;
class HUDController;
class HUDNotificationsManager;
class HUDView;
class VisitingManagerView;
class HUDVideoButtonView;

struct HUDObjects {
  HUDController* controller = nullptr;
  HUDView* view = nullptr;
  CurrencyAnimationSpawner* spawner = nullptr;
  HUDNotificationsManager* notifications = nullptr;
  // Puts up a visit's own display while another player's town is visited.
  VisitingManagerView* visiting = nullptr;
};

// root becomes a screen overlay canvas; layout and pictures come from data/ui/hud.json.
HUDObjects BuildHUD(engine::GameObject& root);

// The town display's pieces, for the other displays drawn in its style.
namespace hud_parts {
// Pinned by its pivot to the anchor point of the parent.
engine::RectTransform* Place(const char* name, engine::RectTransform* parent, float anchorX, float anchorY, float x,
                             float y, float width, float height);
engine::RectTransform* Stretched(const char* name, engine::RectTransform* parent);
void Picture(engine::RectTransform* rect, const std::string& key, bool sliced);
LumoText* Label(engine::RectTransform* rect, int fontSize);
// A wallet bar at x along the top row, its plus opening the shop.
CurrencyBarView* CurrencyBar(engine::RectTransform* parent, const HUDStyle& style, CurrencyType type, float x,
                             HUDCurrencyBar*& wrapper);
// A round button along the bottom edge, xFromRight from the right.
HUDButton* RoundButton(engine::RectTransform* parent, const HUDStyle& style, const char* name, float xFromRight,
                       const std::string& iconKey, HUDRegionType regionType, HUDRegion*& region);
// Happiness, population and jobs along the top of parent, from its right edge inwards; parent is
// three bars wide (style.statBarWidth + style.statBarSpacing each).
std::vector<CityStatsBar*> CityStatsBarsRow(engine::RectTransform* parent, const HUDStyle& style);
// The same row with the town's tooltips: a tap on a bar explains it, the top warning pops up by itself.
struct CityStatsBarsWithTooltips {
  std::vector<CityStatsBar*> bars;
  CityStatsBarTooltipHandlerGroup* tooltips = nullptr;
};
CityStatsBarsWithTooltips CityStatsBarsRowWithTooltips(engine::RectTransform* parent, const HUDStyle& style);
// The small settings button at parent's right edge, belowTop under its top.
HUDSettingsButton* SettingsButton(engine::RectTransform* parent, const HUDStyle& style, float belowTop,
                                  HUDRegion*& region);
// The video button below the top left corner of parent.
HUDVideoButtonView* VideoButton(engine::RectTransform* parent, const HUDStyle& style, HUDRegion*& region);
// The town's feature buttons at their places in the layout, moved by moveBy (a display with other
// things in the way moves them); each in its own region, hidden until its feature is switched on.
HUDMagnifyingGlassToggle* MagnifyingGlassToggle(engine::RectTransform* parent, const HUDStyle& style,
                                                engine::Vector2 moveBy = {0, 0});
HUDUpgradeToggle* UpgradesToggle(engine::RectTransform* parent, const HUDStyle& style, engine::Vector2 moveBy = {0, 0});
HUDPhotoModeButton* PhotoModeButton(engine::RectTransform* parent, const HUDStyle& style,
                                    engine::Vector2 moveBy = {0, 0});
// Its region follows the balance data's switch once initialised.
CranesOverviewHudButton* CranesOverviewButton(engine::RectTransform* parent, const HUDStyle& style,
                                              engine::Vector2 moveBy = {0, 0});
// A round button along the bottom edge with the badge lit for road types not drawn yet; road
// icons land on it.
HUDRoadsButton* RoadsButton(engine::RectTransform* parent, const HUDStyle& style, float xFromRight, HUDRegion*& region);
}  // namespace hud_parts

}  // namespace isle
