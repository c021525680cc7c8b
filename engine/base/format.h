// "{0}"-style message formatting, the form in which the system's messages are written.
#pragma once

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

namespace detail {
std::string FormatIndexed(std::string_view pattern, const std::vector<std::string>& args);

template <class T>
std::string ToFormatArg(const T& value) {
  if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    return std::string(std::string_view(value));
  } else if constexpr (std::is_same_v<T, bool>) {
    return value ? "True" : "False";
  } else if constexpr (requires { ToString(value); }) {
    return ToString(value);
  } else {
    std::ostringstream out;
    out << value;
    return out.str();
  }
}
}  // namespace detail

// Replaces "{N}" with the N-th argument; "{{" and "}}" stand for braces. A placeholder without an
// argument is left as it stands, so a bad message never throws from a log call.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  return detail::FormatIndexed(pattern, {detail::ToFormatArg(args)...});
}

}  // namespace engine
