// The languages the game can be played in (one bit each; the names are also the culture identifiers
// and the translation files' names) and the text treatments a culture asks for.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "src/storage/properties/parsing/enum_names.h"

namespace isle {

// Each value is a single bit, so languages can be combined into a set with the operator below. A
// new language takes the next free bit, 33554432 after Hindi, and needs an entry in EnumNames too,
// or ParseExactName and AllLanguages will not know it.
enum class LanguageType : std::int32_t {
  English = 1,
  German = 2,
  French = 4,
  Russian = 8,
  Italian = 16,
  Portugese = 32,
  Spanish = 64,
  Turkish = 128,
  Dutch = 256,
  Norwegian = 512,
  Swedish = 1024,
  Danish = 2048,
  Japanese = 4096,
  Chinese_Simplified = 8192,
  Chinese_Traditional = 16384,
  Thai = 32768,
  Korean = 65536,
  Arabic = 131072,
  Farsi = 262144,
  Filipino = 524288,
  Indonesian = 1048576,
  Malay = 2097152,
  Polish = 4194304,
  Vietnamese = 8388608,
  Hindi = 16777216
};

// Flags that can be combined: ArabicFixer with RtlFix is 3, a valid value of this type although no
// enumerator names it.
enum class CultureFlags : std::int32_t {
  None = 0,
  ArabicFixer = 1,   // shape Arabic letters
  RtlFix = 2,        // Persian right-to-left fix
  CapitalNouns = 4,  // nouns keep their capitals when a text is lower-cased
  // Every bit set, including those that no flag uses yet, so a flag added later is covered without
  // a change here.
  All = -1
};

// Scoped enums have no built-in operators, so the bits are joined as integers and cast back. Being
// constexpr, it also serves in constant tables.
constexpr CultureFlags operator|(CultureFlags a, CultureFlags b) {
  return static_cast<CultureFlags>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
// Joins languages into a set: English | French is 1 | 4 = 5. Such a set has no entry in the name
// table.
constexpr LanguageType operator|(LanguageType a, LanguageType b) {
  return static_cast<LanguageType>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

// The name table that ParseExactName searches and AllLanguages adds up. Each string must match its
// enumerator letter for letter, "Portugese" included, since the names also serve as culture
// identifiers and file names.
template <>
struct EnumNames<LanguageType> {
  using E = LanguageType;
  static constexpr std::string_view kTypeName = "LanguageType";
  // The array size must grow with the list; a 26th entry does not compile while it says 25.
  static constexpr std::array<EnumName<E>, 25> kValues{{{"English", E::English},
                                                        {"German", E::German},
                                                        {"French", E::French},
                                                        {"Russian", E::Russian},
                                                        {"Italian", E::Italian},
                                                        {"Portugese", E::Portugese},
                                                        {"Spanish", E::Spanish},
                                                        {"Turkish", E::Turkish},
                                                        {"Dutch", E::Dutch},
                                                        {"Norwegian", E::Norwegian},
                                                        {"Swedish", E::Swedish},
                                                        {"Danish", E::Danish},
                                                        {"Japanese", E::Japanese},
                                                        {"Chinese_Simplified", E::Chinese_Simplified},
                                                        {"Chinese_Traditional", E::Chinese_Traditional},
                                                        {"Thai", E::Thai},
                                                        {"Korean", E::Korean},
                                                        {"Arabic", E::Arabic},
                                                        {"Farsi", E::Farsi},
                                                        {"Filipino", E::Filipino},
                                                        {"Indonesian", E::Indonesian},
                                                        {"Malay", E::Malay},
                                                        {"Polish", E::Polish},
                                                        {"Vietnamese", E::Vietnamese},
                                                        {"Hindi", E::Hindi}}};
};

// Names for the single flags and for the two special values None and All; a combination such as
// ArabicFixer | RtlFix is not listed.
template <>
struct EnumNames<CultureFlags> {
  using E = CultureFlags;
  static constexpr std::string_view kTypeName = "CultureFlags";
  static constexpr std::array<EnumName<E>, 5> kValues{{{"None", E::None},
                                                       {"ArabicFixer", E::ArabicFixer},
                                                       {"RtlFix", E::RtlFix},
                                                       {"CapitalNouns", E::CapitalNouns},
                                                       {"All", E::All}}};
};

// The value with exactly this name (letter case counts); none for any other text.
template <NamedEnum E>
constexpr std::optional<E> ParseExactName(std::string_view name) {
  // Walks the table in order and compares whole strings, so "german", " German" and a list of
  // several names all give none.
  for (const auto& entry : EnumNames<E>::kValues) {
    // The name "None" of CultureFlags returns a filled optional holding 0, which is not the same
    // as the empty one below; callers must test the optional, not the value.
    if (entry.name == name) return entry.value;
  }
  return std::nullopt;
}

// Every language.
constexpr LanguageType AllLanguages() {
  // Built from the name table, so it follows the table without a second list to maintain. The bits
  // 1, 2, 4 and so on up to 16777216 join to 33554431.
  std::int32_t bits = 0;
  for (const auto& entry : EnumNames<LanguageType>::kValues) bits |= static_cast<std::int32_t>(entry.value);
  return static_cast<LanguageType>(bits);
}

}  // namespace isle
