// The checks of the user-name forms and the password hash that is all of a password that leaves the
// device.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace isle {

class VardelUtils {
 public:
  static constexpr int MinUserNameLength = 3;
  static constexpr int MaxUserNameLength = 25;
  static constexpr int MinPasswordLength = 5;

  // The text key of the first rule the input breaks, or none when it is acceptable. Lengths count
  // UTF-16 units of the raw input; nothing is trimmed.
  static std::optional<std::string> ValidateUsernamePasswordInput(std::string_view username, std::string_view password,
                                                                  bool termsAccepted);
};

class SecurityUtils {
 public:
  // SHA-1 of the text as 40 upper-case hexadecimal digits. The bytes hashed are the text's UTF-8, which
  // is its ASCII for every ASCII password; other characters keep their identity instead of all turning
  // into the same replacement byte.
  static std::string ToHashedString(std::string_view text);
};

}  // namespace isle
