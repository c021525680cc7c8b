/*
 * Turns a typed user name into the form to store and into a key for comparing accounts. Both
 * public functions go through Normalised, which refuses broken UTF-8 and control characters,
 * tidies white space and composes the rest to NFC; UsernameKey then applies a compatibility case
 * fold. An ICU failure gives no name.
 */
#include "server/security/user_names.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/ustring.h>

#include <vector>

namespace isle::server {
namespace {

// Strict: ICU's own UTF-8 reading would turn a broken sequence into U+FFFD and let it through.
std::optional<icu::UnicodeString> FromUtf8(std::string_view text) {
  UErrorCode status = U_ZERO_ERROR;
  int32_t length = 0;
  // Only measures: without a buffer ICU reports an overflow together with the length needed, so
  // that one error is expected here.
  u_strFromUTF8(nullptr, 0, &length, text.data(), static_cast<int32_t>(text.size()), &status);
  if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status)) return std::nullopt;
  std::vector<UChar> units(static_cast<std::size_t>(length) + 1);
  // ICU functions do nothing when handed a failed status, so the overflow must be cleared before
  // the real conversion.
  status = U_ZERO_ERROR;
  u_strFromUTF8(units.data(), length + 1, &length, text.data(), static_cast<int32_t>(text.size()), &status);
  if (U_FAILURE(status)) return std::nullopt;
  return icu::UnicodeString(units.data(), length);
}

std::optional<icu::UnicodeString> Normalised(std::string_view raw) {
  // Counts raw bytes, before any trimming, and keeps the int32_t casts in FromUtf8 within range.
  if (raw.size() > 1024) return std::nullopt;
  std::optional<icu::UnicodeString> text = FromUtf8(raw);
  if (!text) return std::nullopt;
  icu::UnicodeString kept;
  bool spacePending = false;
  for (int32_t i = 0; i < text->length(); i = text->moveIndex32(i, 1)) {
    const UChar32 c = text->char32At(i);
    // Tabs and line breaks are control characters, refused as before; the spaces of every script are spaces.
    if (u_charType(c) == U_CONTROL_CHAR) return std::nullopt;
    if (u_isUWhiteSpace(c)) {
      // A space is written only once another character follows, and never at the start: "  a   b "
      // becomes "a b". Spaces alone give an empty name, not none.
      spacePending = !kept.isEmpty();
      continue;
    }
    if (spacePending) kept.append(static_cast<UChar>(u' '));
    spacePending = false;
    kept.append(c);
  }
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
  if (U_FAILURE(status)) return std::nullopt;
  icu::UnicodeString composed = nfc->normalize(kept, status);
  if (U_FAILURE(status)) return std::nullopt;
  return composed;
}

}  // namespace

std::optional<std::string> NormalisedUsername(std::string_view raw) {
  std::optional<icu::UnicodeString> name = Normalised(raw);
  if (!name) return std::nullopt;
  std::string out;
  name->toUTF8String(out);
  return out;
}

std::optional<std::string> UsernameKey(std::string_view raw) {
  std::optional<icu::UnicodeString> name = Normalised(raw);
  if (!name) return std::nullopt;
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* folded = icu::Normalizer2::getNFKCCasefoldInstance(status);
  if (U_FAILURE(status)) return std::nullopt;
  const icu::UnicodeString key = folded->normalize(*name, status);
  if (U_FAILURE(status)) return std::nullopt;
  std::string out;
  key.toUTF8String(out);
  return out;
}

}  // namespace isle::server
