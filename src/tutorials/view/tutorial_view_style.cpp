/*
 * Builds the overlay style by laying the values of a JSON asset over the defaults held in the
 * struct. Load reads the text, parses it and hands the root object to a StyleReader, which takes
 * one key and one field per call. No call depends on what another has set, but a new field needs
 * both a default in the struct and a call here to be configurable.
 */
#include "src/tutorials/view/tutorial_view_style.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "src/gui/layout/style_reader.h"

namespace isle {

using nlohmann::json;

TutorialViewStyle TutorialViewStyle::Load() {
  TutorialViewStyle style;
  const std::optional<std::string> text = engine::Resources::LoadText(AssetPath);
  // With exceptions turned off, a syntax error gives a discarded value instead of a throw. The
  // check below catches it, along with absent text and valid JSON of another kind, such as an
  // array.
  const json root = text ? json::parse(*text, nullptr, false) : json();
  if (!text || root.is_discarded() || !root.is_object()) {
    engine::Log::Warning("[TutorialViewStyle] " + std::string(AssetPath) + " is missing or not a JSON object; the defaults are used.");
    return style;
  }
  const StyleReader r(root, "[TutorialViewStyle] ");
  r.Integer("sortingOrder", style.sortingOrder, -32768, 32767);
  r.Colour("dimColor", style.dimColor);
  r.Colour("spotColor", style.spotColor);
  r.Text("balloonPicture", style.balloonPicture);
  r.Text("balloonTailPicture", style.balloonTailPicture);
  r.Pair("balloonSize", style.balloonSize);
  r.Quad("balloonTextInsets", style.balloonTextInsets);
  r.Pair("buttonSize", style.buttonSize);
  r.Number("buttonBottom", style.buttonBottom, 0, 1000);
  r.Number("topBalloonMargin", style.topBalloonMargin, -1000, 1000);
  r.Number("topBalloonShift", style.topBalloonShift, -1000, 1000);
  r.Number("bottomBalloonMargin", style.bottomBalloonMargin, -1000, 1000);
  r.Pair("characterSize", style.characterSize);
  r.Number("characterMargin", style.characterMargin, -1000, 1000);
  r.Text("handPicture", style.handPicture);
  r.Pair("handSize", style.handSize);
  r.Pair("handTip", style.handTip);
  r.Text("handHoldPicture", style.handHoldPicture);
  r.Text("clockRingPicture", style.clockRingPicture);
  r.Text("clockBackgroundPicture", style.clockBackgroundPicture);
  r.Text("clockFillPicture", style.clockFillPicture);
  r.Pair("clockSize", style.clockSize);
  r.Colour("clockFillColor", style.clockFillColor);
  r.Pair("quitButtonSize", style.quitButtonSize);
  r.Number("quitButtonMargin", style.quitButtonMargin, 0, 1000);
  r.Number("quitButtonTop", style.quitButtonTop, 0, 1000);
  r.Number("quitButtonPopupTop", style.quitButtonPopupTop, 0, 1000);
  r.Number("quitButtonRightTop", style.quitButtonRightTop, 0, 1000);
  // Negative values are accepted here, unlike for the other quit button distances: -50 puts the
  // button's top 50 below the middle.
  r.Number("quitButtonRightPopupAboveMiddle", style.quitButtonRightPopupAboveMiddle, -1000, 1000);
  r.Number("quitButtonRightInset", style.quitButtonRightInset, 0, 1000);
  r.Text("quitIcon", style.quitIcon);
  return style;
}

}  // namespace isle
