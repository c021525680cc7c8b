// The desktop's stand-ins for the phones' game-service sign-in libraries. There is no platform account
// here: the device's identity is an Ed25519 key of its own, kept in the data folder readable by its
// owner only, and the identity proofs the libraries hand out are signed with it, so the game's server
// checks them as it would check a platform's. The player id is derived from the public key, so no one
// can claim another device's id without its key.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "sdk/instance.h"

namespace sdk {

class LocalIdentityKey {
 public:
  static constexpr std::string_view FileName = "platform_identity.key";
  static constexpr std::string_view PlayerIdPrefix = "local.";

  // Reads the key file, or makes it (mode 0600) when missing. None when neither works.
  static std::optional<LocalIdentityKey> LoadOrCreate(const std::filesystem::path& file);
  // The key in the game's data folder.
  static std::optional<LocalIdentityKey> ForDevice();

  // "local." and 32 hexadecimal digits of the SHA-256 of the public key.
  static std::string PlayerIdOf(const std::array<unsigned char, 32>& publicKey);

  const std::array<unsigned char, 32>& PublicKey() const { return _public; }
  std::string PlayerId() const { return PlayerIdOf(_public); }
  // Ed25519 signature (64 bytes) of the message.
  std::string Sign(std::string_view message) const;

 private:
  std::array<unsigned char, 32> _seed{};
  std::array<unsigned char, 32> _public{};
};

// Base64 without padding in the URL's alphabet, and the standard alphabet, as the proofs use them.
std::string Base64UrlEncode(std::string_view bytes);
std::string Base64Encode(std::string_view bytes);

// A signed identity token: header.payload.signature, each part Base64url; the payload names the issuer
// ("provider"), the player ("sub"), the audience ("aud"), its issue and expiry seconds and the public key.
struct IdentityTokenClaims {
  std::string Provider;
  std::string Audience;
  std::int64_t IssuedAtSeconds = 0;
  std::int64_t LifetimeSeconds = 600;
};
std::string MakeIdentityToken(const LocalIdentityKey& key, const IdentityTokenClaims& claims);

// The Game Center proof's public key address: the key itself, so the server never fetches anything.
inline constexpr std::string_view LocalKeyUrlScheme = "local-key:";

// The game services plugin of one platform: its calls and their answers. Answers come on the main
// thread, at most once per request.
class IGooglePlayGamesPlugin {
 public:
  virtual ~IGooglePlayGamesPlugin() = default;
  // audience: the client identity the server authorisation codes are issued for.
  virtual void Configure(std::string audience, bool requestServerAuthCode, bool forceRefresh) = 0;
  virtual void SignIn(std::function<void(bool success, std::string message)> onDone) = 0;
  virtual void SignOut() = 0;
  virtual bool IsAuthenticated() = 0;
  virtual std::string UserId() = 0;
  virtual std::string UserDisplayName() = 0;
  // An empty code when none could be made.
  virtual void RequestServerSideAccess(bool forceReauthentication, std::function<void(std::string code)> onDone) = 0;
};

class LocalGooglePlayGamesPlugin : public IGooglePlayGamesPlugin {
 public:
  static constexpr std::string_view Provider = "google_play";
  using Clock = std::function<std::int64_t()>;  // Unix seconds

  // Null clock: the system's.
  explicit LocalGooglePlayGamesPlugin(std::filesystem::path keyFile = {}, Clock clock = {});

  void Configure(std::string audience, bool requestServerAuthCode, bool forceRefresh) override;
  void SignIn(std::function<void(bool success, std::string message)> onDone) override;
  void SignOut() override { _signedIn = false; }
  bool IsAuthenticated() override { return _signedIn; }
  std::string UserId() override;
  std::string UserDisplayName() override;
  void RequestServerSideAccess(bool forceReauthentication, std::function<void(std::string code)> onDone) override;

 private:
  const LocalIdentityKey* Key();

  std::filesystem::path _keyFile;
  Clock _clock;
  std::optional<LocalIdentityKey> _key;
  std::string _audience;
  bool _signedIn = false;
};

struct IdentityVerificationSignature {
  std::string PublicKeyUrl;
  std::string Signature;  // Base64
  std::string Salt;       // Base64
  std::uint64_t Timestamp = 0;  // Unix milliseconds
};

class IGameCenterBridge {
 public:
  virtual ~IGameCenterBridge() = default;
  virtual void AuthenticatePlayer(std::function<void(bool success, std::string message)> onDone) = 0;
  virtual bool IsAuthenticated() = 0;
  // bundleId is what the signature covers besides the player id, the time and the salt.
  virtual void GetIdentityVerificationSignature(
      std::string bundleId, std::function<void(std::optional<IdentityVerificationSignature>, std::string error)> onDone) = 0;
  virtual std::string DisplayName() = 0;
  virtual std::string PlayerId() = 0;
};

// The bridge where the platform has no Game Center: never signed in, every request refused.
class UnsupportedGameCenterBridge : public IGameCenterBridge {
 public:
  static constexpr std::string_view NotSupportedMessage =
      "KorvelGameCenterSDK is an iOS-only feature, and is not supported on this platform.";
  void AuthenticatePlayer(std::function<void(bool, std::string)> onDone) override;
  bool IsAuthenticated() override { return false; }
  void GetIdentityVerificationSignature(
      std::string bundleId, std::function<void(std::optional<IdentityVerificationSignature>, std::string)> onDone) override;
  std::string DisplayName() override { return {}; }
  std::string PlayerId() override { return {}; }
};

// The desktop's bridge: signs in at once and signs its proofs with the device's key.
class LocalGameCenterBridge : public IGameCenterBridge {
 public:
  using Clock = std::function<std::int64_t()>;  // Unix milliseconds

  explicit LocalGameCenterBridge(std::filesystem::path keyFile = {}, Clock clock = {});

  void AuthenticatePlayer(std::function<void(bool, std::string)> onDone) override;
  bool IsAuthenticated() override { return _signedIn; }
  void GetIdentityVerificationSignature(
      std::string bundleId, std::function<void(std::optional<IdentityVerificationSignature>, std::string)> onDone) override;
  std::string DisplayName() override { return {}; }
  std::string PlayerId() override;

  // The bytes the signature covers: player id, bundle id, the time as 8 big-endian bytes, the salt.
  static std::string SignedPayload(std::string_view playerId, std::string_view bundleId, std::uint64_t timestamp,
                                   std::string_view salt);

 private:
  const LocalIdentityKey* Key();

  std::filesystem::path _keyFile;
  Clock _clock;
  std::optional<LocalIdentityKey> _key;
  bool _signedIn = false;
};

using GooglePlayGamesPlugin = Instance<IGooglePlayGamesPlugin, LocalGooglePlayGamesPlugin>;
using GameCenterBridge = Instance<IGameCenterBridge, LocalGameCenterBridge>;

}  // namespace sdk
