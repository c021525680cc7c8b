/*
 * Makes argon2id password strings and checks them, and produces random session tokens and SHA-256
 * token digests through libsodium. Digests and random bytes alike leave as text through Hex, and
 * Ready runs ahead of the hashing and random calls because libsodium must be initialised before
 * use.
 */
#include "server/security/credentials.h"

#include <sodium.h>

#include <stdexcept>
#include <vector>

namespace isle::server {
namespace {

// Cheap to repeat: sodium_init returns 1 when the library is already initialised, and only a
// negative result means failure.
void Ready() {
  if (sodium_init() < 0) throw std::runtime_error("libsodium could not start");
}

std::string Hex(const unsigned char* bytes, std::size_t size) {
  // Two digits for each byte plus the terminating zero that sodium_bin2hex writes; dropping that
  // zero leaves 64 characters for 32 bytes.
  std::string hex(size * 2 + 1, '\0');
  sodium_bin2hex(hex.data(), hex.size(), bytes, size);
  hex.pop_back();
  return hex;
}

}  // namespace

PasswordHashCost PasswordHashCost::Interactive() {
  return {crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE};
}

PasswordHashCost PasswordHashCost::Minimal() { return {crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN}; }

std::string HashPassword(std::string_view password, const PasswordHashCost& cost) {
  Ready();
  char hash[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str_alg(hash, password.data(), password.size(), cost.Operations, cost.MemoryBytes,
                            crypto_pwhash_ALG_ARGON2ID13) != 0) {
    throw std::runtime_error("The password hash could not be made");
  }
  // The text carries its own salt and cost, which is why VerifyPassword asks for neither.
  return hash;
}

bool VerifyPassword(std::string_view password, const std::string& hash) {
  Ready();
  return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

std::string NewSessionToken() { return RandomHex(32); }

std::string HashToken(std::string_view token) {
  Ready();
  unsigned char digest[crypto_hash_sha256_BYTES];
  crypto_hash_sha256(digest, reinterpret_cast<const unsigned char*>(token.data()), token.size());
  return Hex(digest, sizeof digest);
}

bool ConstantTimeEquals(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  return a.empty() || sodium_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string RandomHex(std::size_t bytes) {
  Ready();
  std::vector<unsigned char> buffer(bytes);
  randombytes_buf(buffer.data(), buffer.size());
  return Hex(buffer.data(), buffer.size());
}

}  // namespace isle::server
