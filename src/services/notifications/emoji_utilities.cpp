/*
 * Looks up the pictogram for an emoji value and joins it to a translated text with one space
 * between them. Both joining methods share that lookup, and when it yields the empty literal they
 * return the text as it came, so an unmapped value leaves an error in the log but no stray space.
 */
#include "src/services/notifications/emoji_utilities.h"

#include <string_view>

#include "engine/base/format.h"
#include "engine/core/log.h"
#include "src/services/localization/localization.h"

namespace isle {

namespace {

std::string_view EmojiText(EmojiUtilities::Emoji emoji) {
  using E = EmojiUtilities::Emoji;
  switch (emoji) {
    case E::Calendar: return "\U0001F4C5";
    case E::Present: return "\U0001F381";
    case E::Clock: return "\U0001F551";
    case E::ChequeredFlag: return "\U0001F3C1";
    case E::MoneyBag: return "\U0001F4B0";
    // Two code points: the variation selector after the pictogram asks for its colour form.
    case E::Construction: return "\U0001F3D7\uFE0F";
  }
  // Reached only by a number outside the enum, such as 42; the empty view is what the caller tests
  // for.
  return {};
}

}  // namespace

LocalizedString EmojiUtilities::GetEmojiLocalization(Emoji emoji) {
  const std::string_view text = EmojiText(emoji);
  if (text.empty()) {
    engine::Log::Error(engine::Format("Missing {0} mapping: {1}", "Emoji", static_cast<std::int32_t>(emoji)));
    return Localization::LiteralEmpty();
  }
  return Localization::Literal(text);
}

LocalizedString EmojiUtilities::PrependEmoji(const LocalizedString& text, Emoji emoji) {
  const LocalizedString pictogram = GetEmojiLocalization(emoji);
  if (Localization::IsNullOrEmpty(pictogram)) return text;
  return Localization::Concat({pictogram, Localization::LiteralSpace(), text});
}

LocalizedString EmojiUtilities::AppendEmoji(const LocalizedString& text, Emoji emoji) {
  const LocalizedString pictogram = GetEmojiLocalization(emoji);
  if (Localization::IsNullOrEmpty(pictogram)) return text;
  return Localization::Concat({text, Localization::LiteralSpace(), pictogram});
}

}  // namespace isle
