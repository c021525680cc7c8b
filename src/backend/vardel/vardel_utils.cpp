#include "src/backend/vardel/vardel_utils.h"

#include <openssl/evp.h>

#include <cstdint>

namespace isle {
namespace {

// UTF-16 units of UTF-8 text: one per character, two above the basic plane.
int Utf16Units(std::string_view text) {
  int units = 0;
  for (unsigned char c : text) {
    if ((c & 0xC0) == 0x80) continue;
    units += c >= 0xF0 ? 2 : 1;
  }
  return units;
}

}  // namespace

std::optional<std::string> VardelUtils::ValidateUsernamePasswordInput(std::string_view username,
                                                                      std::string_view password, bool termsAccepted) {
  if (!termsAccepted) return "QVP_TOS_ACCEPT";
  if (username.empty()) return "QVP_USERNAME_EMPTY";
  const int nameLength = Utf16Units(username);
  if (nameLength < MinUserNameLength || nameLength > MaxUserNameLength) return "QVP_NAME_LENGTH_ERROR";
  if (password.empty()) return "QVP_PASSWORD_EMPTY";
  if (Utf16Units(password) < MinPasswordLength) return "QVP_PASSWORD_LENGTH_ERROR";
  return std::nullopt;
}

std::string SecurityUtils::ToHashedString(std::string_view text) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  EVP_Digest(text.data(), text.size(), digest, &size, EVP_sha1(), nullptr);
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(size * 2);
  for (unsigned int i = 0; i < size; ++i) {
    out += kHex[digest[i] >> 4];
    out += kHex[digest[i] & 0x0F];
  }
  return out;
}

}  // namespace isle
