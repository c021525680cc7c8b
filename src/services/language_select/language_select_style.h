// The look of the language selection scene, read from "ui/language_select.json" so that a designer
// changes it without a rebuild: sizes and places in reference pixels of a 1280x720 screen, colours,
// font sizes and the pictures (keys of pictures/manifest.json). A missing or malformed file, or a
// bad value, keeps the built-in look (logged).
#pragma once

#include <string>
#include <string_view>

#include "engine/base/vector.h"
#include "engine/render/color.h"
#include "engine/render/vector4.h"

namespace isle {

struct LanguageSelectStyle {
  static constexpr std::string_view AssetPath = "ui/language_select.json";

  struct TextStyle {
    int fontSize = 30;
    bool bold = false;
    engine::Color color{0.23f, 0.18f, 0.27f, 1};
    engine::Color outline{0, 0, 0, 0};  // no outline while transparent
    engine::Vector2 outlineDistance{2, -2};
  };

  // A picture placed against its parent's top or bottom middle.
  struct Box {
    std::string picture;
    engine::Vector2 size;
    engine::Vector2 offset;
  };

  engine::Vector2 referenceResolution{1280, 720};
  float matchWidthOrHeight = 0.5f;
  // Sprite pixels per reference pixel of a picture shown at its own size: the art is drawn at 2x.
  float referencePixelsPerUnit = 1;
  engine::Color backdrop{0.23f, 0.53f, 0.78f, 1};

  // The window in the middle of the screen; the header ribbon sits on its top edge.
  Box window{"ui/windows/Fancy_Blue", {700, 636}, {0, -24}};
  Box header{"ui/badges/ribbon", {480, 96}, {0, 10}};
  TextStyle headerText{42, true, {1, 1, 1, 1}, {0.55f, 0.16f, 0.15f, 1}, {2, -2}};
  // Left and right, top and bottom: room kept free of text inside the ribbon.
  engine::Vector2 headerTextPadding{64, 12};
  Box instruction{"", {600, 40}, {0, -74}};
  TextStyle instructionText{30, false, {0.23f, 0.18f, 0.27f, 1}, {0, 0, 0, 0}, {2, -2}};

  std::string listPicture = "ui/panels/inset";
  // Left, right, top, bottom: the list's distance from the window's edges.
  engine::Vector4 listInsets{46, 46, 102, 128};
  // Left, right, top, bottom inside the list, around the buttons.
  engine::Vector4 listPadding{14, 40, 12, 12};
  float listSpacing = 8;
  std::string scrollbarTrack = "ui/progress_bars/Inset_Blue_background";
  // The track's picture is tinted lighter, so that it recedes behind the handle.
  engine::Color scrollbarTrackColor{1, 1, 1, 0.45f};
  std::string scrollbarHandle = "ui/progress_bars/Inset_Blue_fill";
  float scrollbarWidth = 16;
  // From the list's right, top and bottom edges.
  float scrollbarInset = 12;

  std::string buttonPicture = "ui/buttons/RectangleLarge_White";
  float buttonHeight = 60;
  // Left, right, top, bottom inside a button (the picture's lower rim is thicker).
  engine::Vector4 buttonPadding{20, 20, 6, 12};
  TextStyle buttonText{30, false, {0.23f, 0.18f, 0.27f, 1}, {0, 0, 0, 0}, {2, -2}};
  std::string checkmarkPicture = "icons/check";
  float checkmarkSize = 44;
  engine::Color buttonPressed{0.80f, 0.84f, 0.90f, 1};
  engine::Color buttonHighlighted{0.95f, 0.97f, 1, 1};

  // The row at the window's bottom: the current language's name, then the continue button.
  float footerHeight = 88;
  float footerBottom = 24;
  float footerInset = 46;
  float footerSpacing = 16;
  TextStyle currentLanguageText{34, true, {0.13f, 0.44f, 0.78f, 1}, {0, 0, 0, 0}, {2, -2}};
  std::string continuePicture = "ui/buttons/RectangleLarge_Green";
  float continueWidth = 300;
  TextStyle continueText{36, true, {1, 1, 1, 1}, {0.22f, 0.50f, 0.17f, 1}, {2, -2}};
  engine::Vector2 continueTextPadding{24, 14};

  static LanguageSelectStyle Load();
  // The style of the text, on top of the built-in one.
  static LanguageSelectStyle Parse(std::string_view json);
};

}  // namespace isle
