/*
 * Decides whether a sign-in proof holds and which player it names. Both verifiers take the same
 * path: decode the base64 parts, check the Ed25519 signature with the key the proof carries, and
 * compare the named player with the digest of that key, along with the audience and the times. The
 * first check that fails ends the call with a reason, and an identity is filled in only by the
 * last return. The caller passes the current time, in seconds for tokens and in milliseconds for
 * Game Center proofs.
 */
#include "server/platform_sign_in/platform_identity_verifier.h"

#include <sodium.h>

#include <nlohmann/json.hpp>
#include <vector>

#include "src/foundations/json/json_reader.h"

namespace isle::server {

namespace {

using nlohmann::json;

// Gives nothing for empty text, for more than 4096 characters or for text that is not base64 to
// its last character. A buffer as long as the text is always enough, since four characters give
// three bytes.
std::optional<std::string> Decode(std::string_view text, int variant) {
  if (text.empty() || text.size() > 4096) return std::nullopt;
  std::string out(text.size(), '\0');
  std::size_t length = 0;
  const char* end = nullptr;
  // Given an end pointer, libsodium stops at the first foreign character and still reports
  // success. The comparison with the text's end is what refuses "QUJD!", which would otherwise
  // pass as "ABC".
  if (sodium_base642bin(reinterpret_cast<unsigned char*>(out.data()), out.size(), text.data(), text.size(), nullptr,
                        &length, &end, variant) != 0 ||
      end != text.data() + text.size()) {
    return std::nullopt;
  }
  out.resize(length);
  return out;
}

std::optional<std::string> DecodeUrl(std::string_view text) {
  return Decode(text, sodium_base64_VARIANT_URLSAFE_NO_PADDING);
}

// The sizes are compared first because libsodium reads a fixed 64 signature bytes and 32 key
// bytes, whatever the views hold.
bool SignatureHolds(std::string_view signature, std::string_view message, std::string_view publicKey) {
  return signature.size() == crypto_sign_BYTES && publicKey.size() == crypto_sign_PUBLICKEYBYTES &&
         crypto_sign_verify_detached(reinterpret_cast<const unsigned char*>(signature.data()),
                                     reinterpret_cast<const unsigned char*>(message.data()), message.size(),
                                     reinterpret_cast<const unsigned char*>(publicKey.data())) == 0;
}

IdentityCheck Refused(std::string reason) { return IdentityCheck{std::nullopt, std::move(reason)}; }

// The pointer refers into the object, so the JSON value must outlive it. A missing member and one
// that is not a string both give null.
const std::string* Text(const json& object, const char* name) {
  const auto found = object.find(name);
  return found != object.end() && found->is_string() ? &found->get_ref<const std::string&>() : nullptr;
}

std::optional<std::int64_t> Number(const json& object, const char* name) {
  const auto found = object.find(name);
  if (found == object.end() || !found->is_number_integer()) return std::nullopt;
  return found->get<std::int64_t>();
}

}  // namespace

std::string PlatformIdentityVerifier::PlayerIdOf(std::string_view publicKey) {
  unsigned char digest[crypto_hash_sha256_BYTES];
  crypto_hash_sha256(digest, reinterpret_cast<const unsigned char*>(publicKey.data()), publicKey.size());
  // 16 of the digest's 32 bytes make 32 digits, and the last place is for the terminating zero.
  char hex[33];
  sodium_bin2hex(hex, sizeof hex, digest, 16);
  return std::string("local.") + hex;
}

IdentityCheck PlatformIdentityVerifier::VerifyIdentityToken(std::string_view token, std::string_view provider,
                                                            std::int64_t nowSeconds) const {
  const std::size_t first = token.find('.');
  // A token has exactly two dots. For "aa.bb.cc" first is 2 and second is 5, so the parts start at
  // 0, 3 and 6.
  const std::size_t second = first == std::string_view::npos ? first : token.find('.', first + 1);
  if (second == std::string_view::npos || token.find('.', second + 1) != std::string_view::npos) {
    return Refused("The identity token is not a signed token.");
  }
  const std::optional<std::string> header = DecodeUrl(token.substr(0, first));
  const std::optional<std::string> payload = DecodeUrl(token.substr(first + 1, second - first - 1));
  const std::optional<std::string> signature = DecodeUrl(token.substr(second + 1));
  if (!header || !payload) return Refused("The identity token does not read.");
  // Unreadable JSON becomes a null value here, which the object check below refuses.
  const json head = Json::TryReadJson(*header).value_or(json());
  const json claims = Json::TryReadJson(*payload).value_or(json());
  if (!head.is_object() || !claims.is_object()) return Refused("The identity token does not read.");
  const std::string* algorithm = Text(head, "alg");
  // The algorithm is pinned, so the header cannot select another one or none. A signature that did
  // not decode is refused here too.
  if (algorithm == nullptr || *algorithm != "EdDSA" || !signature) return Refused("The identity token is not signed.");

  const std::string* keyText = Text(claims, "key");
  const std::optional<std::string> key = keyText ? DecodeUrl(*keyText) : std::nullopt;
  // The signature covers the encoded text up to the second dot exactly as received, not the
  // decoded JSON. Apart from the key, no claim is used before this holds.
  if (!key || !SignatureHolds(*signature, token.substr(0, second), *key)) {
    return Refused("The identity token's signature does not hold.");
  }
  // Ties the name to the key: a valid signature by one key cannot speak for the player of another.
  const std::string* subject = Text(claims, "sub");
  if (subject == nullptr || *subject != PlayerIdOf(*key)) return Refused("The identity token names another player.");
  const std::string* issuer = Text(claims, "provider");
  if (issuer == nullptr || *issuer != provider) return Refused("The identity token is of another platform.");
  const std::string* audience = Text(claims, "aud");
  if (audience == nullptr || *audience != _audience) return Refused("The identity token is meant for another game.");
  const std::optional<std::int64_t> expires = Number(claims, "exp");
  const std::optional<std::int64_t> issued = Number(claims, "iat");
  // With now at 1000, an expiry of 1000 is refused and 1001 passes; an issue time of 1060 passes
  // and 1061 is refused. Missing times get the same reason.
  if (!expires || !issued || *expires <= nowSeconds || *issued > nowSeconds + MaxClockSkewSeconds) {
    return Refused("The identity token has expired.");
  }
  return IdentityCheck{PlatformIdentity{std::string(provider), *subject}, {}};
}

IdentityCheck PlatformIdentityVerifier::VerifyGameCenterProof(std::string_view playerId, std::string_view bundleId,
                                                              std::string_view publicKeyUrl,
                                                              std::string_view signature, std::string_view salt,
                                                              std::int64_t timestampMillis,
                                                              std::int64_t nowMillis) const {
  if (!publicKeyUrl.starts_with(LocalKeyUrlScheme)) return Refused("The public key's address is not trusted.");
  // The key follows the scheme in URL-safe base64 without padding, whereas signature and salt use
  // the standard alphabet with padding.
  const std::optional<std::string> key = DecodeUrl(publicKeyUrl.substr(LocalKeyUrlScheme.size()));
  const std::optional<std::string> signatureBytes = Decode(signature, sodium_base64_VARIANT_ORIGINAL);
  const std::optional<std::string> saltBytes = Decode(salt, sodium_base64_VARIANT_ORIGINAL);
  if (!key || !signatureBytes || !saltBytes) return Refused("The identity proof does not read.");
  const std::string subject = PlayerIdOf(*key);
  if (!playerId.empty() && playerId != subject) return Refused("The identity proof names another player.");
  // The signed bytes are the player id, the bundle id, the timestamp and the salt, in this order;
  // another order would make every signature fail. The id is the one derived from the key, so an
  // empty playerId changes nothing.
  std::string message = subject;
  message.append(bundleId);
  const auto stamp = static_cast<std::uint64_t>(timestampMillis);
  // Eight bytes, highest first: a timestamp of 258 becomes six zero bytes, then 1 and 2.
  for (int shift = 56; shift >= 0; shift -= 8) message += static_cast<char>((stamp >> shift) & 0xFF);
  message.append(*saltBytes);
  if (!SignatureHolds(*signatureBytes, message, *key)) return Refused("The identity proof's signature does not hold.");
  if (bundleId != _audience) return Refused("The identity proof is meant for another game.");
  // Accepts stamps from 600,000 ms before now to 60,000 ms after it, both ends included.
  if (timestampMillis < nowMillis - GameCenterProofLifetimeSeconds * 1000 ||
      timestampMillis > nowMillis + MaxClockSkewSeconds * 1000) {
    return Refused("The identity proof has expired.");
  }
  return IdentityCheck{PlatformIdentity{std::string(GameCenterProvider), subject}, {}};
}

}  // namespace isle::server
