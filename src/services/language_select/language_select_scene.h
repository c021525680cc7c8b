// The language-selection scene, shown on a fresh install before anything else.
#pragma once

#include <string_view>

namespace isle {

class LanguageSelectScene {
 public:
  static constexpr std::string_view SceneName = "LanguageSelect";

  // True when no save file exists at the storage controller's storage path.
  static bool ShouldShowLanguageSelect();
};

}  // namespace isle
