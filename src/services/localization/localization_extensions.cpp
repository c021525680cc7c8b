/*
 * Wraps a localised value in a new one that applies a style or a case change when it is
 * translated; no text is looked up or changed here. The style functions differ just in the tags
 * they pass to Stylized, while the case changes create their own string classes directly.
 */
#include "src/services/localization/localization_extensions.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/base/format.h"
#include "src/services/localization/localized_strings.h"

namespace isle {

namespace {

// Tags come without angle brackets. The opening one may carry a value, as in "size=24", while the
// closing one is the bare name "size".
LocalizedString Stylized(LocalizedString value, std::string openTag, std::string_view closeTag) {
  return LocalizedString(
      std::make_shared<const StylizedString>(std::move(value), std::move(openTag), std::string(closeTag)));
}

// Maps 0..1 to 0..255: 0.5 gives 127.5, rounded to 128. The limit is applied before the cast, so a
// huge value cannot overflow int.
int Channel(float value) {
  if (!(value > 0.0f)) return 0;  // NaN too
  return static_cast<int>(std::min(255.0f, std::round(value * 255.0f)));
}

}  // namespace

LocalizedString LocalizationExtensions::Bold(LocalizedString value) {
  return Stylized(std::move(value), std::string(StylizedString::BoldTag), StylizedString::BoldTag);
}

LocalizedString LocalizationExtensions::Italic(LocalizedString value) {
  return Stylized(std::move(value), std::string(StylizedString::ItalicTag), StylizedString::ItalicTag);
}

LocalizedString LocalizationExtensions::Colored(LocalizedString value, const engine::Color& color) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string tag = std::string(StylizedString::ColorTag) + "=#";
  for (const float channel : {color.r, color.g, color.b}) {
    // The byte lies in 0..255, so both halves index within kHex: 128 gives 8 and 0, written "80".
    const int byte = Channel(channel);
    tag += kHex[byte >> 4];
    tag += kHex[byte & 15];
  }
  return Stylized(std::move(value), std::move(tag), StylizedString::ColorTag);
}

LocalizedString LocalizationExtensions::FontSize(LocalizedString value, std::int32_t fontSize) {
  return Stylized(std::move(value), engine::Format("{0}={1}", StylizedString::FontSizeTag, fontSize),
                  StylizedString::FontSizeTag);
}

LocalizedString LocalizationExtensions::ToUpper(LocalizedString value) {
  return LocalizedString(std::make_shared<const RawUppercasedString>(std::move(value)));
}

LocalizedString LocalizationExtensions::ToLower(LocalizedString value, bool isNoun) {
  return LocalizedString(std::make_shared<const RawLowercasedString>(std::move(value), isNoun));
}

}  // namespace isle
