// Pictograms in front of or behind a translated text, for the event notifications.
#pragma once

#include <cstdint>

#include "src/services/localization/localized_string.h"

namespace isle {

class EmojiUtilities {
 public:
  enum class Emoji : std::int32_t {
    Calendar = 0,
    Present = 1,
    Clock = 2,
    ChequeredFlag = 3,
    MoneyBag = 4,
    Construction = 5,
  };

  static LocalizedString PrependEmoji(const LocalizedString& text, Emoji emoji);
  static LocalizedString AppendEmoji(const LocalizedString& text, Emoji emoji);
  // The pictogram as a literal; the empty literal (logged) for one the table lacks.
  static LocalizedString GetEmojiLocalization(Emoji emoji);
};

}  // namespace isle
