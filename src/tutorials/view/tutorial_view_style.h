// The tutorials' overlay layout, from data/ui/tutorials.json; a missing or malformed value keeps its
// default, with a warning.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/vector.h"
#include "engine/render/vector4.h"
#include "engine/render/color.h"

namespace isle {

struct TutorialViewStyle {
  static constexpr std::string_view AssetPath = "ui/tutorials.json";

  int sortingOrder = 600;
  engine::Color dimColor{0, 0, 0, 0.55f};
  // Nearly clear, yet drawn, so it can catch the touches on the spot when they are not allowed.
  engine::Color spotColor{0, 0, 0, 0.01f};
  std::string balloonPicture = "ui/balloon";
  std::string balloonTailPicture = "ui/balloon_tail";
  engine::Vector2 balloonSize{600, 200};
  engine::Vector4 balloonTextInsets{36, 36, 30, 84};
  engine::Vector2 buttonSize{240, 64};
  float buttonBottom = 16;
  float topBalloonMargin = 100;
  float topBalloonShift = 60;
  float bottomBalloonMargin = 60;
  engine::Vector2 characterSize{240, 330};
  float characterMargin = 10;
  std::string handPicture = "tutorials/hand";
  engine::Vector2 handSize{96, 96};
  // Where the fingertip lies in the picture, as a fraction of its size.
  engine::Vector2 handTip{0.5f, 0.0f};
  // The dragging cursor: the pressing hand and the clock that fills round the fingertip while it holds.
  std::string handHoldPicture = "tutorials/hand_hold";
  std::string clockRingPicture = "tutorials/hold_clock_ring";
  std::string clockBackgroundPicture = "tutorials/hold_clock_background";
  std::string clockFillPicture = "tutorials/hold_clock_fill";
  engine::Vector2 clockSize{64, 64};
  engine::Color clockFillColor{0.36f, 0.78f, 0.3f, 1};
  engine::Vector2 quitButtonSize{84, 64};
  float quitButtonMargin = 16;
  // From the screen's top: under the display's rows of bars (an event island's display has a second
  // row on either side) and, on the right, from the side, beside the display's column of buttons.
  // Over a popup the left one stands higher, between the display's top row and the window, clear of
  // what a wide window keeps in its top left corner (the shop's filter); the right one, its top this
  // far above the screen's middle, stands under a window's close button and the tools along its top.
  float quitButtonTop = 184;
  float quitButtonPopupTop = 88;
  float quitButtonRightTop = 184;
  float quitButtonRightPopupAboveMiddle = 176;
  float quitButtonRightInset = 106;
  std::string quitIcon = "icons/close";

  static TutorialViewStyle Load();
};

}  // namespace isle
