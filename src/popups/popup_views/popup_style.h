// The look of the popups, read from "ui/popups.json" so that a designer changes it without a
// rebuild: the window styles by PopupWindowStyleType, the shade behind popups, the opening
// animation, and the layouts of the generic, spinner and about-us popups. Sizes are reference pixels
// of a 1280x720 screen; pictures are keys of pictures/manifest.json. A missing or malformed file, or
// a bad value, keeps the built-in look (logged).
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/base/vector.h"
#include "engine/render/color.h"
#include "engine/render/vector4.h"
#include "src/popups/popup_views/popup_window_style_type.h"

namespace isle {

struct PopupTextLook {
  int fontSize = 30;
  bool bold = false;
  engine::Color color{0.23f, 0.18f, 0.27f, 1};
  engine::Color outline{0, 0, 0, 0};  // no outline while transparent
  engine::Vector2 outlineDistance{2, -2};
};

// What a window style gives a popup window: its frame, its header and the look of the title.
struct PopupWindowStyleSettings {
  std::string bodySprite = "ui/windows/Square_White";
  std::string headerSprite = "ui/badges/ribbon";
  PopupTextLook titleTextStyleSettings{40, true, {1, 1, 1, 1}, {0.55f, 0.16f, 0.15f, 1}, {2, -2}};
  PopupTextLook subtitleTextStyleSettings{26, false, {0.23f, 0.18f, 0.27f, 1}, {0, 0, 0, 0}, {2, -2}};
  // The close button's place from the window's upper-right corner.
  engine::Vector2 closeButtonOffset{-14, -14};
};

struct PopupStyle {
  static constexpr std::string_view AssetPath = "ui/popups.json";

  engine::Vector2 referenceResolution{1280, 720};
  float matchWidthOrHeight = 0.5f;

  std::string modalBackgroundPicture = "ui/modal_background";
  engine::Color modalBackgroundColor{0.09f, 0.07f, 0.16f, 0.62f};
  float modalBackgroundFadeSeconds = 0.2f;

  // Popups grow from this scale and fade in.
  float openSeconds = 0.22f;
  float openFromScale = 0.85f;

  std::map<PopupWindowStyleType, PopupWindowStyleSettings> windowStyles;

  struct Generic {
    engine::Vector2 size{760, 440};
    engine::Vector2 headerSize{500, 96};
    // From the window's top edge to the header's middle.
    float headerOffset = 6;
    // Left and right, top and bottom inside the header ribbon.
    engine::Vector2 headerTextPadding{70, 14};
    float subtitleHeight = 40;
    // Left, right, top, bottom: the room of the texts and the icon inside the window.
    engine::Vector4 contentInsets{60, 60, 70, 150};
    float iconSize = 150;
    float smallIconSize = 56;
    float textSpacing = 12;
    PopupTextLook bodyText{30, false, {0.23f, 0.18f, 0.27f, 1}, {0, 0, 0, 0}, {2, -2}};
    PopupTextLook body2Text{26, false, {0.36f, 0.31f, 0.42f, 1}, {0, 0, 0, 0}, {2, -2}};
    engine::Vector2 buttonSize{250, 84};
    float buttonSpacing = 40;
    float buttonBottom = 40;
    engine::Vector2 buttonTextPadding{20, 12};
    PopupTextLook buttonText{32, true, {1, 1, 1, 1}, {0.2f, 0.2f, 0.2f, 0.55f}, {2, -2}};
    PopupTextLook upperText{22, true, {0.23f, 0.18f, 0.27f, 1}, {0, 0, 0, 0}, {2, -2}};
    float buttonIconSize = 44;
    std::string closeButtonPicture = "ui/buttons/Misc_CloseRound";
    float closeButtonSize = 72;
    std::string iconBackgroundPicture = "ui/panels/inset";
    // Kept free at each side of a window shrunk to fit a narrow screen: room for the close button,
    // which juts out over the corner.
    float screenMargin = 24;
  } generic;

  struct Spinner {
    engine::Vector2 size{520, 260};
    std::string picture = "icons/timer";
    float pictureSize = 80;
    // Degrees a second, clockwise.
    float turnSpeed = 180;
    PopupTextLook text{30, false, {0.23f, 0.18f, 0.27f, 1}, {0, 0, 0, 0}, {2, -2}};
  } spinner;

  struct AboutUs {
    engine::Vector2 size{760, 500};
    PopupTextLook bodyText{26, false, {0.23f, 0.18f, 0.27f, 1}, {0, 0, 0, 0}, {2, -2}};
    PopupTextLook linkText{28, true, {0.13f, 0.44f, 0.78f, 1}, {0, 0, 0, 0}, {2, -2}};
    std::string websiteAddress = "https://www.isletown.example";
    std::string privacyPolicyAddress = "https://www.isletown.example/privacy";
    std::string termsOfServiceAddress = "https://www.isletown.example/terms";
  } aboutUs;

  // The style's settings; an unknown style logs and gives the built-in settings.
  const PopupWindowStyleSettings& WindowStyle(PopupWindowStyleType type) const;

  static PopupStyle Load();
  // The style of the text, on top of the built-in one.
  static PopupStyle Parse(std::string_view json);
};

}  // namespace isle
