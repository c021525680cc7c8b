/*
 * Turns a type's runtime name into a short readable one. The type_info overload demangles it and
 * hands the text to the string_view overload, which drops qualifiers in a single left-to-right
 * pass.
 */
#include "src/foundations/utilities/extensions.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace isle {

std::string Extensions::FriendlyName(const std::type_info& type) {
  int status = 0;
  // The demangler allocates its result with malloc, hence std::free as the deleter. On failure the
  // raw name is used instead.
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                   std::free);
  return FriendlyName(status == 0 && demangled ? std::string_view(demangled.get()) : std::string_view(type.name()));
}

std::string Extensions::FriendlyName(std::string_view typeName) {
  // Drops every qualifier ("isle::", "Outer<int>::", "(anonymous namespace)::") and the blanks the
  // demangler puts after commas and before a closing ">".
  constexpr std::string_view kAnonymous = "(anonymous namespace)";
  std::string name;
  name.reserve(typeName.size());
  std::vector<size_t> starts{0};  // where the current name begins, per template nesting level
  for (size_t i = 0; i < typeName.size(); ++i) {
    const char c = typeName[i];
    if (c == ':' && i + 1 < typeName.size() && typeName[i + 1] == ':') {
      // Only the innermost name is cut: in "A<isle::B>" the start is 2, so "isle" goes and "A<"
      // stays.
      name.erase(starts.back());
      ++i;
    } else if (c == ' ' && (name.empty() || name.back() == ',' || name.back() == '<')) {
      continue;
    } else if (c == ' ' && i + 1 < typeName.size() && (typeName[i + 1] == '>' || typeName[i + 1] == ',')) {
      continue;
    } else if (typeName.substr(i).starts_with(kAnonymous)) {
      // One less than the length, as the loop's ++i takes the last character.
      i += kAnonymous.size() - 1;
    } else {
      name.push_back(c);
      if (c == '<') {
        starts.push_back(name.size());
      } else if (c == '>' && starts.size() > 1) {
        // The enclosing name's start counts again, so a "::" after "Outer<int>" erases all of it.
        starts.pop_back();
      } else if (c == ',' || c == ' ' || c == '(' || c == '*' || c == '&') {
        starts.back() = name.size();
      }
    }
  }
  return name;
}

}  // namespace isle
