// A text for the player that says how it is made (look up a key, fill a pattern, join parts, change
// case) and becomes a string only when it is shown, so a change of language reaches every text the
// next time it is translated. Values are immutable and cheap to copy: LocalizedString shares one.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace isle {

class ITextLocalizer;
class LocalizationCulture;

// What a translation reads besides the value: the culture's rules and where keys are looked up
// (the loaded translation tables, or a test's localizer).
struct TranslationContext {
  const LocalizationCulture& culture;
  const ITextLocalizer* keys = nullptr;
};

class ILocalizedString {
 public:
  virtual ~ILocalizedString() = default;

  // The text for the culture, without the right-to-left treatment (Localization::Translate adds it).
  std::string Translate(const LocalizationCulture& culture) const;

  virtual void AppendTo(std::string& out, const TranslationContext& context) const = 0;
  // True only for a value of the same class with equal fields.
  virtual bool Equals(const ILocalizedString& other) const = 0;
  virtual std::string ToString() const = 0;
};

class LocalizedString {
 public:
  // The shared empty literal (Localization::LiteralEmpty).
  LocalizedString();
  // A null value becomes the shared empty literal.
  explicit LocalizedString(std::shared_ptr<const ILocalizedString> value);

  const ILocalizedString& Get() const { return *_value; }
  const ILocalizedString* operator->() const { return _value.get(); }

  std::string Translate(const LocalizationCulture& culture) const { return _value->Translate(culture); }
  // The text with keys looked up in the localizer and numbers written for the current culture.
  std::string Resolve(const ITextLocalizer& localizer) const;
  void AppendTo(std::string& out, const TranslationContext& context) const { _value->AppendTo(out, context); }
  std::string ToString() const { return _value->ToString(); }

  // The very same value, not only an equal one.
  bool IsSameObject(const LocalizedString& other) const { return _value == other._value; }

  friend bool operator==(const LocalizedString& a, const LocalizedString& b) {
    return a._value == b._value || a._value->Equals(*b._value);
  }

 private:
  std::shared_ptr<const ILocalizedString> _value;
};

}  // namespace isle
