// Builds the "LanguageSelect" scene (what the editor would have saved): a camera, the scene's event
// system, and one canvas with the window, the scrollable list of languages and the continue button,
// laid out and styled from "ui/language_select.json".
#pragma once

namespace engine {
class RectTransform;
class Scene;
class ScrollRect;
}  // namespace engine

namespace isle {

struct LanguageSelectStyle;

void BuildLanguageSelectScene(engine::Scene& scene);

// The scene's list, also used by the in-game language popup: a masked view (inset in the window by
// the style's list insets) onto a column of buttons that grows with them, and a scrollbar.
engine::ScrollRect* BuildLanguageList(engine::RectTransform* window, const LanguageSelectStyle& style);

}  // namespace isle
