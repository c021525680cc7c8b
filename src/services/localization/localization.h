// Texts for the player that are looked up when they are shown: a localisation key, a literal shown
// as given, or a format whose "{0}", "{1}", ... are filled with other such texts. Building one needs
// no localisation data, so models build them and views resolve them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "src/foundations/utilities/text_localizer.h"

namespace isle {

class LocalizedString {
 public:
  enum class Kind { Key, Literal, Format };

  LocalizedString() : LocalizedString(Kind::Literal, std::string(), {}) {}

  Kind GetKind() const { return _kind; }
  // The key, the literal text, or for a format the key of its pattern.
  const std::string& Text() const { return _text; }
  const std::vector<LocalizedString>& Arguments() const { return _arguments; }

  std::string Resolve(const ITextLocalizer& localizer) const;

  friend bool operator==(const LocalizedString&, const LocalizedString&) = default;

 private:
  friend struct Localization;
  LocalizedString(Kind kind, std::string text, std::vector<LocalizedString> arguments)
      : _kind(kind), _text(std::move(text)), _arguments(std::move(arguments)) {}

  Kind _kind;
  std::string _text;
  std::vector<LocalizedString> _arguments;
};

struct Localization {
  static LocalizedString Key(std::string_view key);
  static LocalizedString Literal(std::string_view text);
  static const LocalizedString& LiteralEmpty();
  // The pattern is a key whose translation holds the placeholders.
  static LocalizedString Format(std::string_view patternKey, std::vector<LocalizedString> arguments);
};

}  // namespace isle
