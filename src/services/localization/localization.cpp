#include "src/services/localization/localization.h"

#include "engine/base/format.h"

namespace isle {

std::string LocalizedString::Resolve(const ITextLocalizer& localizer) const {
  switch (_kind) {
    case Kind::Key: return localizer.Translate(_text);
    case Kind::Literal: return _text;
    case Kind::Format: {
      std::vector<std::string> arguments;
      arguments.reserve(_arguments.size());
      for (const LocalizedString& argument : _arguments) arguments.push_back(argument.Resolve(localizer));
      return engine::detail::FormatIndexed(localizer.Translate(_text), arguments);
    }
  }
  return _text;
}

LocalizedString Localization::Key(std::string_view key) {
  return LocalizedString(LocalizedString::Kind::Key, std::string(key), {});
}

LocalizedString Localization::Literal(std::string_view text) {
  return LocalizedString(LocalizedString::Kind::Literal, std::string(text), {});
}

const LocalizedString& Localization::LiteralEmpty() {
  static const LocalizedString empty = Literal("");
  return empty;
}

LocalizedString Localization::Format(std::string_view patternKey, std::vector<LocalizedString> arguments) {
  return LocalizedString(LocalizedString::Kind::Format, std::string(patternKey), std::move(arguments));
}

}  // namespace isle
