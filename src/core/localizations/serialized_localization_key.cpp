/*
 * Turns a serialized key and its parameters into a text once and keeps the finished words. The
 * first Translate builds the text, filling in one argument per parameter; later calls return the
 * kept words, even if the language has changed since.
 */
#include "src/core/localizations/serialized_localization_key.h"

#include "src/services/localization/localization.h"

namespace isle {

LocalizedString SerializedLocalizationKey::Translate() {
  if (_localizedString) return *_localizedString;
  LocalizedString text = Localization::Key(_serializedLocalizationKey);
  // Without parameters the key's text is translated directly and does not go through Format.
  if (!_parameters.empty()) {
    std::vector<LocalizedString> arguments;
    arguments.reserve(_parameters.size());
    // The arguments keep the order of the parameters, and an unknown kind still takes up its
    // place.
    for (const Parameter& parameter : _parameters) arguments.push_back(TranslateParameter(parameter));
    text = Localization::Format(std::move(text), std::move(arguments));
  }
  // The words of this moment's language, kept.
  _localizedString = Localization::Literal(Localization::Translate(text));
  return *_localizedString;
}

LocalizedString SerializedLocalizationKey::TranslateParameter(const Parameter& parameter) {
  switch (parameter._parameterType) {
    case ParameterType::Literal:
      return Localization::Literal(parameter._literal);
    case ParameterType::Key:
      return Localization::Key(parameter._parameterLocalizationKey);
    case ParameterType::Hours:
      // The number becomes the argument of a second, inner text, so 12 hours arrive in the outer
      // text as one finished argument.
      return Localization::Format(Localization::Key("hour_symbol"),
                                  {Localization::Integer(parameter._hours, NumberFormatting::None)});
  }
  // Reached when the kind matches no case, such as 9; the argument is then empty and the rest of
  // the text still appears.
  return Localization::LiteralEmpty();
}

}  // namespace isle
