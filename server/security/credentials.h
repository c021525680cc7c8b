// Password hashes (argon2id) and session tokens (256 random bits, kept only as their SHA-256).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace isle::server {

struct PasswordHashCost {
  unsigned long long Operations;
  std::size_t MemoryBytes;
  // libsodium's interactive cost; tests choose the smallest one.
  static PasswordHashCost Interactive();
  static PasswordHashCost Minimal();
};

// Throws std::runtime_error when the hash cannot be made (out of memory).
std::string HashPassword(std::string_view password, const PasswordHashCost& cost);
bool VerifyPassword(std::string_view password, const std::string& hash);

// A new session token: 64 lower-case hexadecimal digits.
std::string NewSessionToken();
std::string HashToken(std::string_view token);

// Compares in time independent of where the texts differ.
bool ConstantTimeEquals(std::string_view a, std::string_view b);

// Random bytes as hexadecimal digits (keys made at first start).
std::string RandomHex(std::size_t bytes);

}  // namespace isle::server
