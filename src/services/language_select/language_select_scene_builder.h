// Builds the "LanguageSelect" scene (what the editor would have saved): a camera, the scene's event
// system, and one canvas with the window, the scrollable list of languages and the continue button,
// laid out and styled from "ui/language_select.json".
#pragma once

namespace engine {
class Scene;
}

namespace isle {

void BuildLanguageSelectScene(engine::Scene& scene);

}  // namespace isle
