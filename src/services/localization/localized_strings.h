// The general localised values: literals, keys (with a count for plural forms), composite formats,
// joins, case changes and rich-text styles. Build them through Localization and its extensions.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "src/services/localization/localized_string.h"

namespace isle {

// Text appended exactly as it stands: the context is ignored, so it reads the same in every
// language.
class RawLiteralString final : public ILocalizedString {
 public:
  explicit RawLiteralString(std::string text) : _string(std::move(text)) {}
  // The reference points into this object and is valid only while the object lives.
  const std::string& Text() const { return _string; }
  void AppendTo(std::string& out, const TranslationContext& context) const override;
  bool Equals(const ILocalizedString& other) const override;
  std::string ToString() const override;

 private:
  std::string _string;
};

// Keys are looked up in the current culture's table and then the fallback table, whichever culture
// the text is translated for.
class RawKeyString final : public ILocalizedString {
 public:
  RawKeyString(std::string key, std::optional<std::int64_t> count) : _key(std::move(key)), _count(count) {}
  const std::string& Key() const { return _key; }
  const std::optional<std::int64_t>& Count() const { return _count; }
  void AppendTo(std::string& out, const TranslationContext& context) const override;
  bool Equals(const ILocalizedString& other) const override;
  std::string ToString() const override;

 private:
  // The key is kept and looked up again at each translation, which lets the text follow a change
  // of language.
  std::string _key;
  // Empty for a plain lookup; when set, the count goes along to the plural lookup.
  std::optional<std::int64_t> _count;
};

// A pattern whose numbered placeholders are filled from the arguments: "{0} - {1}" with "1x" and
// "3x" gives "1x - 3x". Pattern and arguments are rendered with the same context.
class FormatString final : public ILocalizedString {
 public:
  // The pattern is not checked here; a problem in it comes to light only when the text is
  // translated.
  FormatString(LocalizedString format, std::vector<LocalizedString> args)
      : _format(std::move(format)), _args(std::move(args)) {}
  const LocalizedString& Format() const { return _format; }
  const std::vector<LocalizedString>& Args() const { return _args; }
  void AppendTo(std::string& out, const TranslationContext& context) const override;
  bool Equals(const ILocalizedString& other) const override;
  std::string ToString() const override;

 private:
  LocalizedString _format;
  std::vector<LocalizedString> _args;
};

// Parts in list order with nothing added between them; an empty list gives no text.
class LocalizedConcat final : public ILocalizedString {
 public:
  explicit LocalizedConcat(std::vector<LocalizedString> args) : _args(std::move(args)) {}
  void AppendTo(std::string& out, const TranslationContext& context) const override;
  bool Equals(const ILocalizedString& other) const override;
  std::string ToString() const override;

 private:
  std::vector<LocalizedString> _args;
};

// Parts in list order with the separator between neighbours, so a single part comes out alone. The
// separator is a localised value too and may differ between languages.
class LocalizedJoin final : public ILocalizedString {
 public:
  LocalizedJoin(LocalizedString seperator, std::vector<LocalizedString> args)
      : _seperator(std::move(seperator)), _args(std::move(args)) {}
  void AppendTo(std::string& out, const TranslationContext& context) const override;
  bool Equals(const ILocalizedString& other) const override;
  std::string ToString() const override;

 private:
  LocalizedString _seperator;
  std::vector<LocalizedString> _args;
};

// Keeps the original instead of an uppercased string, because the case rules belong to the
// culture, which is known only at translation.
class RawUppercasedString final : public ILocalizedString {
 public:
  explicit RawUppercasedString(LocalizedString original) : _original(std::move(original)) {}
  void AppendTo(std::string& out, const TranslationContext& context) const override;
  bool Equals(const ILocalizedString& other) const override;
  std::string ToString() const override;

 private:
  LocalizedString _original;
};

// A noun keeps its capitals in a culture that writes nouns with them.
class RawLowercasedString final : public ILocalizedString {
 public:
  RawLowercasedString(LocalizedString original, bool isNoun) : _original(std::move(original)), _isNoun(isNoun) {}
  void AppendTo(std::string& out, const TranslationContext& context) const override;
  bool Equals(const ILocalizedString& other) const override;
  std::string ToString() const override;

 private:
  LocalizedString _original;
  // Counts in Equals, since the same original can translate differently as a noun.
  bool _isNoun;
};

// Wraps a text in a pair of rich-text tags, as in "<b>text</b>".
class StylizedString final : public ILocalizedString {
 public:
  // Tag names come without angle brackets, which AppendTo writes. The constructor takes
  // std::string, so a caller has to convert these views explicitly.
  static constexpr std::string_view BoldTag = "b";
  static constexpr std::string_view ItalicTag = "i";
  static constexpr std::string_view ColorTag = "color";
  static constexpr std::string_view FontSizeTag = "size";

  // The two tags are given separately because an opening tag may carry a value: "size=24" with
  // "size" gives "<size=24>text</size>".
  StylizedString(LocalizedString originalString, std::string openTag, std::string closeTag)
      : _originalString(std::move(originalString)), _openTag(std::move(openTag)), _closeTag(std::move(closeTag)) {}
  const std::string& OpenTag() const { return _openTag; }
  const std::string& CloseTag() const { return _closeTag; }
  void AppendTo(std::string& out, const TranslationContext& context) const override;
  bool Equals(const ILocalizedString& other) const override;
  std::string ToString() const override;

 private:
  LocalizedString _originalString;
  std::string _openTag;
  std::string _closeTag;
};

}  // namespace isle
