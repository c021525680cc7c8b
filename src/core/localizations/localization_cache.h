// A few texts many screens share, each made once per run of the application on first read.
#pragma once

#include "src/services/localization/localized_string.h"

namespace isle {

class LocalizationCache {
 public:
  // The game's title, the same in every language.
  static LocalizedString GameTitleLocalization();
  static LocalizedString Unknown();
  static LocalizedString Vuza();
  static LocalizedString WheelOfFortune();
};

}  // namespace isle
