#include "sdk/social/platform_sign_in_sdk.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <nlohmann/json.hpp>
#include <system_error>
#include <utility>

#include "engine/core/application.h"

namespace sdk {

namespace {

using PKey = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using SignContext = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

PKey PrivateKey(const std::array<unsigned char, 32>& seed) {
  return PKey(EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr, seed.data(), seed.size()), &EVP_PKEY_free);
}

bool ReadSeed(const std::filesystem::path& file, std::array<unsigned char, 32>& seed) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const ssize_t read = ::read(fd, seed.data(), seed.size());
  ::close(fd);
  return read == static_cast<ssize_t>(seed.size());
}

// Written whole to a private temporary file and renamed, so a half-written key is never read.
bool WriteSeed(const std::filesystem::path& file, const std::array<unsigned char, 32>& seed) {
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  const std::filesystem::path temporary = file.string() + ".tmp";
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  const bool written = ::write(fd, seed.data(), seed.size()) == static_cast<ssize_t>(seed.size()) && ::fsync(fd) == 0;
  ::close(fd);
  if (!written) return false;
  std::filesystem::rename(temporary, file, error);
  return !error;
}

std::int64_t SystemSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::filesystem::path DeviceKeyFile() { return engine::Application::persistentDataPath() / LocalIdentityKey::FileName; }

std::string Encode(std::string_view bytes, bool url) {
  static constexpr char kStandard[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  static constexpr char kUrl[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
  const char* alphabet = url ? kUrl : kStandard;
  std::string out;
  std::size_t i = 0;
  for (; i + 2 < bytes.size(); i += 3) {
    const unsigned n = (static_cast<unsigned char>(bytes[i]) << 16) | (static_cast<unsigned char>(bytes[i + 1]) << 8) |
                       static_cast<unsigned char>(bytes[i + 2]);
    out += alphabet[(n >> 18) & 63];
    out += alphabet[(n >> 12) & 63];
    out += alphabet[(n >> 6) & 63];
    out += alphabet[n & 63];
  }
  const std::size_t rest = bytes.size() - i;
  if (rest > 0) {
    unsigned n = static_cast<unsigned char>(bytes[i]) << 16;
    if (rest == 2) n |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    out += alphabet[(n >> 18) & 63];
    out += alphabet[(n >> 12) & 63];
    if (rest == 2) out += alphabet[(n >> 6) & 63];
    if (!url) out.append(rest == 1 ? "==" : "=");
  }
  return out;
}

}  // namespace

std::string Base64UrlEncode(std::string_view bytes) { return Encode(bytes, true); }
std::string Base64Encode(std::string_view bytes) { return Encode(bytes, false); }

std::optional<LocalIdentityKey> LocalIdentityKey::LoadOrCreate(const std::filesystem::path& file) {
  LocalIdentityKey key;
  if (!ReadSeed(file, key._seed)) {
    if (RAND_bytes(key._seed.data(), static_cast<int>(key._seed.size())) != 1) return std::nullopt;
    if (!WriteSeed(file, key._seed)) return std::nullopt;
  }
  PKey pkey = PrivateKey(key._seed);
  std::size_t length = key._public.size();
  if (!pkey || EVP_PKEY_get_raw_public_key(pkey.get(), key._public.data(), &length) != 1 || length != 32) {
    return std::nullopt;
  }
  return key;
}

std::optional<LocalIdentityKey> LocalIdentityKey::ForDevice() { return LoadOrCreate(DeviceKeyFile()); }

std::string LocalIdentityKey::PlayerIdOf(const std::array<unsigned char, 32>& publicKey) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EVP_Digest(publicKey.data(), publicKey.size(), digest, &length, EVP_sha256(), nullptr);
  static constexpr char kHex[] = "0123456789abcdef";
  std::string id(PlayerIdPrefix);
  for (unsigned int i = 0; i < 16 && i < length; ++i) {
    id += kHex[digest[i] >> 4];
    id += kHex[digest[i] & 15];
  }
  return id;
}

std::string LocalIdentityKey::Sign(std::string_view message) const {
  PKey pkey = PrivateKey(_seed);
  SignContext context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
  std::string signature(64, '\0');
  std::size_t length = signature.size();
  if (!pkey || !context || EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, pkey.get()) != 1 ||
      EVP_DigestSign(context.get(), reinterpret_cast<unsigned char*>(signature.data()), &length,
                     reinterpret_cast<const unsigned char*>(message.data()), message.size()) != 1) {
    return {};
  }
  signature.resize(length);
  return signature;
}

std::string MakeIdentityToken(const LocalIdentityKey& key, const IdentityTokenClaims& claims) {
  const std::string header = Base64UrlEncode(R"({"alg":"EdDSA","typ":"JWT"})");
  const std::string publicKey(reinterpret_cast<const char*>(key.PublicKey().data()), key.PublicKey().size());
  const nlohmann::json payload{{"provider", claims.Provider},
                               {"sub", key.PlayerId()},
                               {"aud", claims.Audience},
                               {"iat", claims.IssuedAtSeconds},
                               {"exp", claims.IssuedAtSeconds + claims.LifetimeSeconds},
                               {"key", Base64UrlEncode(publicKey)}};
  const std::string signedPart = header + "." + Base64UrlEncode(payload.dump());
  const std::string signature = key.Sign(signedPart);
  if (signature.empty()) return {};
  return signedPart + "." + Base64UrlEncode(signature);
}

LocalGooglePlayGamesPlugin::LocalGooglePlayGamesPlugin(std::filesystem::path keyFile, Clock clock)
    : _keyFile(std::move(keyFile)), _clock(clock ? std::move(clock) : Clock(&SystemSeconds)) {}

const LocalIdentityKey* LocalGooglePlayGamesPlugin::Key() {
  if (!_key) _key = LocalIdentityKey::LoadOrCreate(_keyFile.empty() ? DeviceKeyFile() : _keyFile);
  return _key ? &*_key : nullptr;
}

void LocalGooglePlayGamesPlugin::Configure(std::string audience, bool, bool) { _audience = std::move(audience); }

void LocalGooglePlayGamesPlugin::SignIn(std::function<void(bool, std::string)> onDone) {
  _signedIn = Key() != nullptr;
  if (onDone) onDone(_signedIn, _signedIn ? std::string() : std::string("The device's identity key is unavailable."));
}

std::string LocalGooglePlayGamesPlugin::UserId() {
  const LocalIdentityKey* key = _signedIn ? Key() : nullptr;
  return key ? key->PlayerId() : std::string();
}

std::string LocalGooglePlayGamesPlugin::UserDisplayName() {
  const std::string id = UserId();
  return id.empty() ? std::string() : "Islander " + id.substr(id.size() - 4);
}

void LocalGooglePlayGamesPlugin::RequestServerSideAccess(bool, std::function<void(std::string)> onDone) {
  const LocalIdentityKey* key = _signedIn ? Key() : nullptr;
  std::string code;
  if (key) code = MakeIdentityToken(*key, {.Provider = std::string(Provider), .Audience = _audience, .IssuedAtSeconds = _clock()});
  if (onDone) onDone(std::move(code));
}

void UnsupportedGameCenterBridge::AuthenticatePlayer(std::function<void(bool, std::string)> onDone) {
  if (onDone) onDone(false, std::string(NotSupportedMessage));
}

void UnsupportedGameCenterBridge::GetIdentityVerificationSignature(
    std::string, std::function<void(std::optional<IdentityVerificationSignature>, std::string)> onDone) {
  if (onDone) onDone(std::nullopt, std::string(NotSupportedMessage));
}

LocalGameCenterBridge::LocalGameCenterBridge(std::filesystem::path keyFile, Clock clock)
    : _keyFile(std::move(keyFile)), _clock(clock ? std::move(clock) : Clock([] { return SystemSeconds() * 1000; })) {}

const LocalIdentityKey* LocalGameCenterBridge::Key() {
  if (!_key) _key = LocalIdentityKey::LoadOrCreate(_keyFile.empty() ? DeviceKeyFile() : _keyFile);
  return _key ? &*_key : nullptr;
}

void LocalGameCenterBridge::AuthenticatePlayer(std::function<void(bool, std::string)> onDone) {
  _signedIn = Key() != nullptr;
  if (onDone) onDone(_signedIn, _signedIn ? std::string() : std::string("The device's identity key is unavailable."));
}

std::string LocalGameCenterBridge::PlayerId() {
  const LocalIdentityKey* key = _signedIn ? Key() : nullptr;
  return key ? key->PlayerId() : std::string();
}

std::string LocalGameCenterBridge::SignedPayload(std::string_view playerId, std::string_view bundleId,
                                                 std::uint64_t timestamp, std::string_view salt) {
  std::string payload;
  payload.append(playerId).append(bundleId);
  for (int shift = 56; shift >= 0; shift -= 8) payload += static_cast<char>((timestamp >> shift) & 0xFF);
  payload.append(salt);
  return payload;
}

void LocalGameCenterBridge::GetIdentityVerificationSignature(
    std::string bundleId, std::function<void(std::optional<IdentityVerificationSignature>, std::string)> onDone) {
  const LocalIdentityKey* key = _signedIn ? Key() : nullptr;
  std::string salt(16, '\0');
  if (!key || RAND_bytes(reinterpret_cast<unsigned char*>(salt.data()), static_cast<int>(salt.size())) != 1) {
    if (onDone) onDone(std::nullopt, "The player is not signed in to Game Center.");
    return;
  }
  IdentityVerificationSignature proof;
  proof.Timestamp = static_cast<std::uint64_t>(_clock());
  const std::string publicKey(reinterpret_cast<const char*>(key->PublicKey().data()), key->PublicKey().size());
  proof.PublicKeyUrl = std::string(LocalKeyUrlScheme) + Base64UrlEncode(publicKey);
  proof.Signature = Base64Encode(key->Sign(SignedPayload(key->PlayerId(), bundleId, proof.Timestamp, salt)));
  proof.Salt = Base64Encode(salt);
  if (onDone) onDone(std::move(proof), {});
}

}  // namespace sdk
