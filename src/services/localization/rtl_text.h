// The culture flags' text treatments for Arabic-script languages. The text stays in logical order:
// shaping and right-to-left ordering are the text renderer's work.
#pragma once

#include <string>
#include <string_view>

namespace isle {

struct RtlText {
  // For ArabicFixer: vowel marks (tashkeel) left out, Western digits written as Arabic-Indic digits.
  static std::string ArabicFix(std::string_view text);
  // For RtlFix: Persian letter forms of yeh and kaf, Western digits written as Persian digits.
  static std::string PersianFix(std::string_view text);
};

}  // namespace isle
