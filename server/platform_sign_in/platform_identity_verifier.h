// Checks the identity proofs the games' platform sign-in libraries hand out. The desktop's libraries
// sign with a device key of their own and name the player by a digest of that key, so a proof is
// trusted when its signature holds for the key it carries, the player it names is that key's, it is
// meant for this game and it has not expired. A key address other than an inline key is never fetched.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace isle::server {

struct PlatformIdentity {
  std::string Provider;
  std::string Subject;  // the platform's id of the player
};

// Why a proof was refused, for the refusal's message (never the proof itself).
struct IdentityCheck {
  std::optional<PlatformIdentity> identity;
  std::string reason;
};

class PlatformIdentityVerifier {
 public:
  static constexpr std::string_view GooglePlayProvider = "google_play";
  static constexpr std::string_view GameCenterProvider = "game_center";
  static constexpr std::string_view SignInWithAppleProvider = "sign_in_with_apple";
  static constexpr std::string_view LocalKeyUrlScheme = "local-key:";
  static constexpr std::int64_t MaxClockSkewSeconds = 60;
  static constexpr std::int64_t GameCenterProofLifetimeSeconds = 10 * 60;

  // audience: the game's bundle identifier.
  explicit PlatformIdentityVerifier(std::string audience) : _audience(std::move(audience)) {}

  // A signed identity token (header.payload.signature) of that provider.
  IdentityCheck VerifyIdentityToken(std::string_view token, std::string_view provider, std::int64_t nowSeconds) const;
  // A Game Center identity proof; playerId may be empty (the client does not always know it).
  IdentityCheck VerifyGameCenterProof(std::string_view playerId, std::string_view bundleId,
                                      std::string_view publicKeyUrl, std::string_view signature, std::string_view salt,
                                      std::int64_t timestampMillis, std::int64_t nowMillis) const;

  // "local." and 32 hexadecimal digits of the SHA-256 of the 32-byte public key.
  static std::string PlayerIdOf(std::string_view publicKey);

 private:
  std::string _audience;
};

}  // namespace isle::server
