// The heads-up display's layout numbers and pictures, read from data/ui/hud.json; a missing or
// broken entry keeps its default and is reported.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

namespace isle {

// Where a feature button sits: its corner of the safe area (and its pivot), its offset from there, its
// size and its picture (a toggle also has one for off).
struct HUDButtonPlace {
  std::array<float, 2> anchor{1, 0};
  std::array<float, 2> position{0, 0};
  float size = 88;
  std::string icon;
  std::string offIcon;
  // A button with a second look (the achievements while one waits).
  std::string achievedIcon;
};

struct HUDStyle {
  static constexpr std::string_view AssetPath = "ui/hud.json";

  int sortingOrder = 400;
  float margin = 16;
  float barHeight = 56;
  float barIconSize = 64;
  int barFontSize = 30;
  float levelBarWidth = 200;
  float levelBadgeSize = 76;
  float levelBarHeight = 34;
  std::string levelProgressBar = "ui/progress_bars/Inset_Blue";
  std::string levelBadge = "icons/experience";
  // The level bar's fill while an extra-experience event runs.
  std::string levelExtraXPProgressBar = "ui/progress_bars/Inset_Orange";
  float currencyBarWidth = 190;
  float currencyBarSpacing = 30;
  float craneBarWidth = 150;
  float craneBarSpacing = 14;
  std::string currencyBarPicture = "ui/hud/currency_bar";
  // The banner under a currency bar while its currency is on sale.
  float saleBannerWidth = 210;
  float saleBannerHeight = 30;
  int saleBannerFontSize = 18;
  std::string saleBannerPicture = "ui/badges/ribbon";
  float buttonSize = 104;
  float buttonIconSize = 66;
  float buttonSpacing = 14;
  std::string buttonPicture = "ui/hud/button";
  // A count on a button, at this size for a button of buttonSize.
  float badgeSize = 40;
  std::string countBadgePicture = "ui/badges/dot";
  std::string firstTimeBadgePicture = "ui/badges/new";
  // A feature that opens at a level: its lock until then, and the daily quests' stars.
  std::string lockPicture = "icons/lock";
  std::string questStarPicture = "icons/experience";
  std::string shopIcon = "buildings/driftwoodBungalow";
  std::string roadsIcon = "road_icons/Road";
  std::string settingsIcon = "icons/settings";
  float statBarWidth = 140;
  float statBarHeight = 34;
  float statIconSize = 56;
  float statBarSpacing = 12;
  std::string statTrack = "ui/progress_bars/Inset_Green";
  std::string statWarningTrack = "ui/progress_bars/Inset_Red";
  std::string statIconBackground = "ui/hud/button";
  std::string statWarningIcon = "icons/warning";
  std::string happinessLowIcon = "properties/Happiness";
  std::string happinessMediumIcon = "properties/Happiness";
  std::string happinessHighIcon = "properties/Happiness";
  std::string populationIcon = "properties/People";
  std::string jobsIcon = "properties/Employees";
  float statTooltipWidth = 420;
  float lockTooltipWidth = 360;
  float statTooltipGap = 14;
  float statTooltipButtonWidth = 190;
  float statTooltipButtonHeight = 54;
  float statTooltipAutoShowDelay = 1;
  std::string statTooltipPicture = "ui/panels/cream";
  std::string videoButtonIcon = "ui_sprites/Video";
  float videoButtonTop = 96;
  float videoRewardIconSize = 40;
  int videoTimerFontSize = 22;
  // By feature name (GameFeatureFlags::Name), and "CranesOverview".
  std::map<std::string, HUDButtonPlace, std::less<>> featureButtons = DefaultFeatureButtons();
  float offerTimerFontSize = 18;
  float flyingIconSize = 56;
  // The banners' place: below the screen's top edge, and their size.
  float notificationTop = 80;
  float notificationWidth = 620;
  float notificationHeight = 110;
  float flightSeconds = 0.7f;
  float countSeconds = 0.8f;
  float levelUpSeconds = 0.6f;

  static std::map<std::string, HUDButtonPlace, std::less<>> DefaultFeatureButtons();
  static HUDStyle Load();
  static HUDStyle Parse(std::string_view text);
};

}  // namespace isle
