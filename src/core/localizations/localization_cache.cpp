/*
 * Makes each shared text on its first read and keeps it in the state of the current loop, where
 * later reads of the same run find it. Each public method gives Cached the slot to use and a
 * function that makes the text.
 */
#include "src/core/localizations/localization_cache.h"

#include <optional>

#include "engine/core/loop.h"
#include "src/services/localization/localization.h"

namespace isle {

namespace {

// Kept by the run's loop, so each run makes its own.
struct CachedTexts {
  // An empty optional means that the text has not been read in this run yet.
  std::optional<LocalizedString> gameTitle;
  std::optional<LocalizedString> unknown;
  std::optional<LocalizedString> vuza;
  std::optional<LocalizedString> wheelOfFortune;
};

// The make parameter is a plain function pointer, so the lambdas passed here must capture nothing.
LocalizedString Cached(std::optional<LocalizedString> CachedTexts::*field, LocalizedString (*make)()) {
  engine::Loop* loop = engine::Loop::Current();
  if (loop == nullptr) return make();  // outside a run nothing is kept
  // Taken by reference, so that filling the slot changes the loop's state and not a copy.
  std::optional<LocalizedString>& slot = loop->RunState<CachedTexts>().*field;
  if (!slot) slot = make();
  return *slot;
}

}  // namespace

LocalizedString LocalizationCache::GameTitleLocalization() {
  return Cached(&CachedTexts::gameTitle, [] { return Localization::Literal("Pinewick"); });
}
LocalizedString LocalizationCache::Unknown() {
  return Cached(&CachedTexts::unknown, [] { return Localization::Key("unknown"); });
}
LocalizedString LocalizationCache::Vuza() {
  return Cached(&CachedTexts::vuza, [] { return Localization::Key("vuza"); });
}
LocalizedString LocalizationCache::WheelOfFortune() {
  return Cached(&CachedTexts::wheelOfFortune, [] { return Localization::Key("fortune_spinner"); });
}

}  // namespace isle
