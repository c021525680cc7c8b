/*
 * Turns the JSON layout text into a HUDStyle. Parsing starts from a default-constructed style, and
 * each helper overwrites its target only when the key is present and its value passes the check,
 * so one bad entry costs only itself. Load fetches the text and hands it to Parse, which walks the
 * sections; a missing section is replaced by an empty object, so its reads find nothing. The
 * feature buttons are a map rather than fixed fields, so the file can add to them as well as
 * change them.
 */
#include "src/gui/hud/hud_style.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace isle {

namespace {

using nlohmann::json;

// Both bounds are inclusive, and the check is done on the double before it is narrowed to float.
// An absent key passes silently; a value of the wrong type or outside the range is logged. With
// margin limited to 0 to 200, a file value of 250 leaves the default 16 in place.
void Number(const json& section, const char* key, float& target, float low, float high) {
  auto it = section.find(key);
  if (it == section.end()) return;
  if (it->is_number() && std::isfinite(it->get<double>()) && it->get<double>() >= low && it->get<double>() <= high) {
    target = it->get<float>();
  } else {
    engine::Log::Warning(std::string("ui/hud.json: '") + key + "' is out of range; the default is kept.");
  }
}

// Goes through Number to share its checks, so the range is tested before rounding: with a lower
// limit of 8, 7.6 is rejected although it would round to 8, while 30.5 becomes 31. When nothing is
// read, the current value goes through float and back, which is exact for the small numbers used
// here.
void Integer(const json& section, const char* key, int& target, int low, int high) {
  float value = static_cast<float>(target);
  Number(section, key, value, static_cast<float>(low), static_cast<float>(high));
  target = static_cast<int>(std::lround(value));
}

void Text(const json& section, const char* key, std::string& target) {
  auto it = section.find(key);
  if (it == section.end()) return;
  if (it->is_string()) {
    target = it->get<std::string>();
  } else {
    engine::Log::Warning(std::string("ui/hud.json: '") + key + "' is not a text; the default is kept.");
  }
}

// Hands out a reference into root or to the static empty object, so callers may keep it only while
// root lives. The fallback is static because a local one would be gone on return. An entry that is
// not an object counts as missing and is not logged.
const json& Section(const json& root, const char* key) {
  static const json empty = json::object();
  auto it = root.find(key);
  return it != root.end() && it->is_object() ? *it : empty;
}

// Takes both numbers or neither: [-300, 0] is stored, while [-300] or [-300, 2001] leaves the old
// pair untouched. The limit of 2000 applies to each number whatever its sign.
void Pair(const json& section, const char* key, std::array<float, 2>& target) {
  auto it = section.find(key);
  if (it == section.end()) return;
  if (it->is_array() && it->size() == 2 && (*it)[0].is_number() && (*it)[1].is_number() &&
      std::isfinite((*it)[0].get<double>()) && std::isfinite((*it)[1].get<double>()) &&
      std::abs((*it)[0].get<double>()) <= 2000 && std::abs((*it)[1].get<double>()) <= 2000) {
    target = {(*it)[0].get<float>(), (*it)[1].get<float>()};
  } else {
    engine::Log::Warning(std::string("ui/hud.json: '") + key + "' is not a pair of numbers; the default is kept.");
  }
}

// Expects buttons to hold the defaults already. Names are collected first and values read
// afterwards, so added and built-in buttons go through the same reads.
void FeatureButtons(const json& root, std::map<std::string, HUDButtonPlace, std::less<>>& buttons) {
  const json& section = Section(root, "featureButtons");
  // A button the defaults do not know is placed by the file as well, rather than in the corner.
  for (const auto& [name, entry] : section.items()) {
    // try_emplace leaves an existing entry alone, so a known button keeps its defaults; a new one
    // starts from HUDButtonPlace's own initial values, such as size 88.
    if (entry.is_object()) buttons.try_emplace(name);
  }
  for (auto& [name, place] : buttons) {
    const json& entry = Section(section, name.c_str());
    Pair(entry, "anchor", place.anchor);
    // Pair lets values up to 2000 through, but an anchor is a fraction of the area: [1.5, 0] ends
    // up as [1, 0].
    for (float& a : place.anchor) a = std::clamp(a, 0.0f, 1.0f);
    Pair(entry, "position", place.position);
    Number(entry, "size", place.size, 8, 400);
    Text(entry, "icon", place.icon);
    Text(entry, "offIcon", place.offIcon);
    Text(entry, "achievedIcon", place.achievedIcon);
  }
}

}  // namespace

// Anchors run from {0, 0} at the bottom left to {1, 1} at the top right, and positions are offsets
// from there, so buttons on the right or top move inwards with negative values. The steps include
// the button size: the offers are 72 wide and 84 apart, leaving 12 between them, and the
// Warehouse's -236 is two buttons of 104 plus two gaps of 14. These are plain numbers, so they do
// not follow a changed buttonSize or buttonSpacing.
std::map<std::string, HUDButtonPlace, std::less<>> HUDStyle::DefaultFeatureButtons() {
  auto place = [](std::array<float, 2> anchor, std::array<float, 2> position, float size, std::string icon,
                  std::string offIcon = {}, std::string achievedIcon = {}) {
    return HUDButtonPlace{.anchor = anchor,
                          .position = position,
                          .size = size,
                          .icon = std::move(icon),
                          .offIcon = std::move(offIcon),
                          .achievedIcon = std::move(achievedIcon)};
  };
  // Bottom right beside the shop and roads; bottom left the map and its neighbours; the quests
  // under the video offer; offers in a row right of the cranes; the toggles under the settings.
  return {
      {"Warehouse", place({1, 0}, {-236, 0}, 104, "hud_buttons/Warehouse")},
      {"WorldMap", place({0, 0}, {0, 0}, 104, "ui_sprites/WorldMap")},
      {"Leaderboard", place({0, 0}, {118, 0}, 88, "hud_buttons/Leaderboard")},
      {"WheelOfFortune", place({0, 0}, {0, 118}, 88, "hud_buttons/WheelOfFortune")},
      {"DailyQuests", place({0, 1}, {0, -250}, 88, "hud_buttons/DailyQuests")},
      {"OngoingQuests", place({0, 1}, {0, -350}, 88, "hud_buttons/OngoingQuests", {}, "hud_buttons/OngoingQuests_Achieved")},
      {"StarterPack", place({0, 1}, {500, -80}, 72, "hud_buttons/StarterPack")},
      {"CraneOffer", place({0, 1}, {584, -80}, 72, "hud_buttons/CraneOffer")},
      {"KeyDeals", place({0, 1}, {668, -80}, 72, "hud_buttons/KeyDeals")},
      {"BuildingPackSale", place({0, 1}, {752, -80}, 72, "hud_buttons/BuildingPackSale")},
      {"BuildingMicroPackSale", place({0, 1}, {836, -80}, 72, "hud_buttons/BuildingMicroPackSale")},
      {"CranesOverview", place({0, 1}, {920, -80}, 72, "icons/crane")},
      {"MagnifyingGlass", place({1, 1}, {0, -190}, 76, "hud_buttons/MagnifyingGlass_On", "hud_buttons/MagnifyingGlass_Off")},
      {"Upgrades", place({1, 1}, {0, -276}, 76, "hud_buttons/Upgrades_On", "hud_buttons/Upgrades_Off")},
      {"PhotoMode", place({1, 1}, {0, -362}, 76, "hud_buttons/PhotoMode")},
      {"CatchingCrooks", place({1, 1}, {0, -448}, 76, "hud_buttons/CatchingCrooks")},
      // Event islands.
      {"EventIslandEvent", place({0, 1}, {110, -250}, 88, "currencies/EventIsland_Currency1_default")},
      {"LeaderboardEventIslandEvent",
       place({0, 1}, {110, -450}, 88, "currencies/LeaderboardEventIsland_Points_default")},
      // Live events.
      {"CurrencyExchangeEvent", place({0, 1}, {110, -350}, 88, "icons/trade")},
  };
}

HUDStyle HUDStyle::Parse(std::string_view text) {
  HUDStyle style;
  // With exceptions switched off, malformed text gives a discarded value, which is not an object
  // either, so one check covers both cases.
  const json root = json::parse(text, nullptr, false);
  if (!root.is_object()) {
    engine::Log::Error("ui/hud.json is not a JSON object; the display keeps its default layout.");
    return style;
  }
  Integer(root, "sortingOrder", style.sortingOrder, -1000, 1000);
  Number(root, "margin", style.margin, 0, 200);
  Number(root, "barHeight", style.barHeight, 8, 300);
  Number(root, "barIconSize", style.barIconSize, 8, 300);
  Integer(root, "barFontSize", style.barFontSize, 8, 120);
  const json& level = Section(root, "levelBar");
  Number(level, "width", style.levelBarWidth, 20, 1000);
  Number(level, "badgeSize", style.levelBadgeSize, 8, 300);
  Number(level, "height", style.levelBarHeight, 4, 300);
  Text(level, "progressBar", style.levelProgressBar);
  Text(level, "badge", style.levelBadge);
  Text(level, "extraXPProgressBar", style.levelExtraXPProgressBar);
  const json& currency = Section(root, "currencyBar");
  Number(currency, "width", style.currencyBarWidth, 20, 1000);
  Number(currency, "spacing", style.currencyBarSpacing, 0, 200);
  Text(currency, "picture", style.currencyBarPicture);
  const json& banner = Section(currency, "saleBanner");
  Number(banner, "width", style.saleBannerWidth, 20, 1000);
  Number(banner, "height", style.saleBannerHeight, 8, 200);
  Integer(banner, "fontSize", style.saleBannerFontSize, 8, 120);
  Text(banner, "picture", style.saleBannerPicture);
  const json& button = Section(root, "button");
  Number(button, "size", style.buttonSize, 8, 400);
  Number(button, "iconSize", style.buttonIconSize, 8, 400);
  Number(button, "spacing", style.buttonSpacing, 0, 200);
  Text(button, "picture", style.buttonPicture);
  Number(button, "badgeSize", style.badgeSize, 8, 200);
  Text(button, "countBadge", style.countBadgePicture);
  Text(button, "firstTimeBadge", style.firstTimeBadgePicture);
  Text(button, "lock", style.lockPicture);
  Text(button, "questStar", style.questStarPicture);
  const json& stats = Section(root, "cityStatsBar");
  Number(stats, "width", style.statBarWidth, 20, 1000);
  Number(stats, "height", style.statBarHeight, 4, 300);
  Number(stats, "iconSize", style.statIconSize, 8, 300);
  Number(stats, "spacing", style.statBarSpacing, 0, 200);
  Text(stats, "track", style.statTrack);
  Text(stats, "warningTrack", style.statWarningTrack);
  Text(stats, "iconBackground", style.statIconBackground);
  Text(stats, "warningIcon", style.statWarningIcon);
  Text(stats, "happinessLowIcon", style.happinessLowIcon);
  Text(stats, "happinessMediumIcon", style.happinessMediumIcon);
  Text(stats, "happinessHighIcon", style.happinessHighIcon);
  Text(stats, "populationIcon", style.populationIcon);
  Text(stats, "jobsIcon", style.jobsIcon);
  const json& tooltip = Section(stats, "tooltip");
  Number(tooltip, "width", style.statTooltipWidth, 40, 1200);
  Number(tooltip, "gap", style.statTooltipGap, -200, 200);
  Number(tooltip, "buttonWidth", style.statTooltipButtonWidth, 20, 600);
  Number(tooltip, "buttonHeight", style.statTooltipButtonHeight, 10, 200);
  Number(tooltip, "autoShowDelay", style.statTooltipAutoShowDelay, 0, 60);
  Text(tooltip, "picture", style.statTooltipPicture);
  Number(root, "lockTooltipWidth", style.lockTooltipWidth, 40, 1200);
  Text(root, "shopIcon", style.shopIcon);
  Text(root, "settingsIcon", style.settingsIcon);
  Text(root, "roadsIcon", style.roadsIcon);
  const json& crane = Section(root, "craneBar");
  Number(crane, "width", style.craneBarWidth, 20, 1000);
  Number(crane, "spacing", style.craneBarSpacing, 0, 200);
  const json& video = Section(root, "videoButton");
  Text(video, "icon", style.videoButtonIcon);
  Number(video, "top", style.videoButtonTop, 0, 700);
  Number(video, "rewardIconSize", style.videoRewardIconSize, 8, 200);
  Integer(video, "timerFontSize", style.videoTimerFontSize, 8, 120);
  // Gets the root because it looks up its own section; the map already holds the defaults from its
  // member initialiser.
  FeatureButtons(root, style.featureButtons);
  Number(root, "offerTimerFontSize", style.offerTimerFontSize, 8, 60);
  Number(root, "flyingIconSize", style.flyingIconSize, 8, 300);
  Number(root, "notificationTop", style.notificationTop, 0, 720);
  Number(root, "notificationWidth", style.notificationWidth, 100, 1280);
  Number(root, "notificationHeight", style.notificationHeight, 40, 400);
  // Zero is accepted for this duration and the two below, so code that divides by them has to
  // allow for it.
  Number(root, "flightSeconds", style.flightSeconds, 0, 10);
  Number(root, "countSeconds", style.countSeconds, 0, 10);
  Number(root, "levelUpSeconds", style.levelUpSeconds, 0, 10);
  return style;
}

// A missing file and malformed text both end in the default style, so the caller learns of the
// failure only from the log.
HUDStyle HUDStyle::Load() {
  const std::optional<std::string> text = engine::Resources::LoadText(AssetPath);
  if (!text) {
    engine::Log::Error("ui/hud.json is missing; the display keeps its default layout.");
    return HUDStyle();
  }
  return Parse(*text);
}

}  // namespace isle
