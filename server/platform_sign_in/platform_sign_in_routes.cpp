/*
 * Registers four POST routes that turn a platform proof, or a refresh token issued earlier, into a
 * game session. Add wraps each handler with what they share: the rate limit, the size limit, the
 * API key, form parsing and the mapping of exceptions to replies. A handler reads its fields, has
 * the proof checked, finds the account and returns the session's JSON with the ids added. Refusals
 * travel as thrown Refusal values. The handlers hold the settings and the storage by reference, so
 * both must outlive the HTTP server's use of these routes.
 */
#include "server/platform_sign_in/platform_sign_in_routes.h"

#include <httplib.h>

#include <charconv>
#include <iostream>
#include <optional>
#include <utility>

#include "server/json_text.h"
#include "server/platform_sign_in/platform_identity_verifier.h"
#include "server/security/credentials.h"
#include "server/server_settings.h"
#include "src/backend/vardel/vardel_api_response_code.h"

namespace isle::server {

namespace {

using nlohmann::json;
using Code = isle::VardelAPIResponseCode;

// A sign-in form is a few proofs and names; anything larger is not one.
constexpr std::size_t kMaxFormBytes = 16 * 1024;

// Not derived from std::exception, so a catch of that type does not see it; the catch in Add turns
// it into a reply.
struct Refusal {
  Code code;
  std::string message;
};

// The decoded fields of one request. Field returns a reference into the map, valid only while the
// form lives, which covers the handler's run.
struct Form {
  httplib::Params fields;
  const std::string& Field(const char* name, std::size_t maxBytes) const {
    const auto found = fields.find(name);
    if (found == fields.end()) throw Refusal{Code::BadRequest, std::string("The field '") + name + "' is missing"};
    if (found->second.size() > maxBytes) {
      throw Refusal{Code::BadRequest, std::string("The field '") + name + "' is too long"};
    }
    // Some values go back out in the JSON reply, and JSON text has to be UTF-8.
    if (!IsUtf8(found->second)) {
      throw Refusal{Code::BadRequest, std::string("The field '") + name + "' is not UTF-8 text"};
    }
    return found->second;
  }
  // Only absence is forgiven: a field that is present but too long or not UTF-8 is still refused.
  std::string Optional(const char* name, std::size_t maxBytes) const {
    return fields.count(name) != 0 ? Field(name, maxBytes) : std::string();
  }
  // Only the exact text "True" counts, so "true" and "1" mean false. More than 8 bytes is a bad
  // request, not false.
  bool Flag(const char* name) const { return Optional(name, 8) == "True"; }
  std::int64_t Number(const char* name) const {
    const std::string& text = Field(name, 24);
    std::int64_t value = 0;
    // The end must be reached as well, since from_chars stops quietly at the first character that
    // is no digit: "12x" gives 12 and is refused here. Empty text and overflow come back as
    // errors.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0) {
      throw Refusal{Code::BadRequest, std::string("The field '") + name + "' is not a number in range"};
    }
    return value;
  }
};

using Handler = std::function<json(const Form&, std::int64_t nowMillis)>;

// For a game id "g" and the route "auth/x" the path is "/api/g/auth/x". A handler returns only its
// own members; the response code and message are added here.
void Add(httplib::Server& http, const ServerSettings& settings, const PlatformSignInRoutes::Admit& admit,
         const PlatformSignInRoutes::Clock& nowMillis, const std::string& route, Handler handler) {
  http.Post("/api/" + settings.GameId + "/" + route,
            [&settings, admit, nowMillis, handler](const httplib::Request& request, httplib::Response& response) {
              // Counted before the key is looked at, so calls with a wrong key use up the
              // address's allowance too.
              if (!admit("address " + request.remote_addr, settings.RequestsPerMinutePerAddress)) {
                response.status = 429;
                response.set_content("Too many requests", "text/plain");
                return;
              }
              if (request.body.size() > kMaxFormBytes) {
                response.status = 413;
                response.set_content("The request is too large", "text/plain");
                return;
              }
              try {
                if (!ConstantTimeEquals(request.get_header_value("AuthAPIKey"), settings.GameAPIKey)) {
                  throw Refusal{Code::Unauthorized, "The game's API key is missing or wrong."};
                }
                Form form;
                // The body is parsed as a form whatever content type the request declares.
                httplib::detail::parse_query_text(request.body, form.fields);
                // The clock is read once per request, so the proof's age, the account's time and a
                // token's expiry all rest on one instant.
                json reply = handler(form, nowMillis());
                reply["ResponseCode"] = isle::ToInt(Code::OK);
                reply["ResponseMessage"] = "OK";
                response.status = 200;
                response.set_content(WriteJson(reply), "application/json");
              } catch (const Refusal& refusal) {
                // Refusals are the replies with status 418 and a JSON error; the limits and
                // storage failures answer in plain text with their own status.
                response.status = 418;
                response.set_content(
                    WriteJson(json{{"ErrorCode", isle::ToInt(refusal.code)}, {"ErrorMessage", refusal.message}}),
                    "application/json");
              } catch (const StorageError& error) {
                // The detail goes to the server's log only, and the caller gets a general
                // sentence.
                std::clog << "storage: " << error.what() << '\n';
                response.status = 500;
                response.set_content("The server could not reach its storage", "text/plain");
              }
            });
}

// The subject's account (made when asked for), followed to the account it is linked to.
AccountRecord SignIn(IAccountStorage& storage, const ServerSettings& settings, const IdentityCheck& check,
                     bool registerIfNotExist, const std::string& displayName, std::int64_t nowSeconds) {
  // Handlers pass a failed check straight in; it ends here, before the storage is touched.
  if (!check.identity) throw Refusal{Code::InvalidCredential, check.reason};
  const PlatformIdentity& identity = *check.identity;
  // Without registerIfNotExist this only looks up, and an unknown identity becomes AccountNotFound
  // instead of a new account.
  std::optional<AccountRecord> account =
      registerIfNotExist ? storage.FindOrCreatePlatformAccount(identity.Provider, identity.Subject, displayName, nowSeconds)
                         : storage.FindPlatformLogin(identity.Provider, identity.Subject);
  if (!account) throw Refusal{Code::AccountNotFound, "No account signs in with this identity."};
  return storage.FindLinkTarget(account->Id, settings.GameId).value_or(*account);
}

// A display name for an account that the platform gave none.
std::string DefaultName(const std::string& subject) {
  // The last four characters: a subject ending in "9af3" gives "Islander 9af3". A shorter subject
  // is used whole, as the start position must not pass its end.
  return "Islander " + subject.substr(subject.size() >= 4 ? subject.size() - 4 : 0);
}

}  // namespace

void PlatformSignInRoutes::Register(httplib::Server& http, const ServerSettings& settings, Admit admit,
                                    IAccountStorage& storage, NewSession newSession, Clock nowMillis) {
  // Shared because the handlers outlive this call and std::function needs them copyable.
  const auto verifier = std::make_shared<PlatformIdentityVerifier>(settings.BundleId);
  Add(http, settings, admit, nowMillis, "auth/authenticateGooglePlay",
      [&storage, &settings, verifier, newSession](const Form& form, std::int64_t now) {
        const IdentityCheck check = verifier->VerifyIdentityToken(
            form.Field("serverAuthCode", 4096), PlatformIdentityVerifier::GooglePlayProvider, now / 1000);
        // Empty when the proof was refused; SignIn then throws before the name built from it is
        // used.
        const std::string subject = check.identity ? check.identity->Subject : std::string();
        const AccountRecord account =
            SignIn(storage, settings, check, form.Flag("registerIfNotExist"), DefaultName(subject), now / 1000);
        json reply = newSession(account);
        // The id after following the link, so it can differ from the account the platform identity
        // itself belongs to.
        reply["MasterAccountUserId"] = account.Id;
        reply["GooglePlayUserId"] = subject;
        return reply;
      });
  Add(http, settings, admit, nowMillis, "auth/authenticateGameCenter",
      [&storage, &settings, verifier, newSession](const Form& form, std::int64_t now) {
        // The time goes in as milliseconds here, undivided, to match the proof's timestamp.
        const IdentityCheck check = verifier->VerifyGameCenterProof(
            form.Optional("playerid", 128), form.Field("bundleid", 256), form.Field("publickeyurl", 512),
            form.Field("signature", 512), form.Field("salt", 256), form.Number("timestamp"), now);
        const std::string subject = check.identity ? check.identity->Subject : std::string();
        std::string name = form.Optional("name", 64);
        // A name that is absent or sent empty falls back to the default one.
        if (name.empty()) name = DefaultName(subject);
        const AccountRecord account = SignIn(storage, settings, check, form.Flag("registerIfNotExist"), name, now / 1000);
        json reply = newSession(account);
        reply["MasterAccountUserId"] = account.Id;
        reply["GameCenterUserId"] = subject;
        return reply;
      });
  // The authorisation code is what the platform's own service would exchange for its refresh token;
  // with no such service here the server issues the refresh token itself.
  Add(http, settings, admit, nowMillis, "auth/authenticateSignInWithApple",
      [&storage, &settings, verifier, newSession](const Form& form, std::int64_t now) {
        const std::string& appleUserId = form.Field("appleUserId", 256);
        if (form.Field("authorizationCode", 1024).empty()) {
          throw Refusal{Code::BadRequest, "The field 'authorizationCode' is empty"};
        }
        IdentityCheck check = verifier->VerifyIdentityToken(
            form.Field("identityToken", 4096), PlatformIdentityVerifier::SignInWithAppleProvider, now / 1000);
        // The form's user id is only a claim, so it must equal the subject proved by the token.
        // Replacing the check instead of throwing lets SignIn refuse it with the same code as any
        // other failed proof.
        if (check.identity && check.identity->Subject != appleUserId) {
          check = IdentityCheck{std::nullopt, "The identity token names another player."};
        }
        const AccountRecord account = SignIn(storage, settings, check, form.Flag("registerIfNotExist"),
                                             DefaultName(appleUserId), now / 1000);
        // Made only after SignIn succeeded, so a refused sign-in leaves no token behind. The
        // storage gets its hash; the token itself goes out only in the reply.
        const std::string refreshToken = NewSessionToken();
        storage.AddPlatformRefreshToken(
            HashToken(refreshToken),
            PlatformRefreshToken{std::string(PlatformIdentityVerifier::SignInWithAppleProvider), appleUserId, account.Id},
            now / 1000 + PlatformSignInRoutes::RefreshTokenLifetimeSeconds);
        json reply = newSession(account);
        reply["MasterAccountUserId"] = account.Id;
        reply["AppleUserId"] = appleUserId;
        reply["AppleRefreshToken"] = refreshToken;
        return reply;
      });
  // No proof is sent here: the stored grant stands for the earlier one, so no verifier is needed.
  Add(http, settings, admit, nowMillis, "auth/reauthenticateSignInWithApple",
      [&storage, &settings, newSession](const Form& form, std::int64_t now) {
        const std::string& refreshToken = form.Field("refreshToken", 256);
        const std::string& appleUserId = form.Field("appleUserId", 256);
        const std::optional<PlatformRefreshToken> grant =
            storage.FindPlatformRefreshToken(HashToken(refreshToken), now / 1000);
        // A token counts only together with the user id it was issued for. The different failures
        // share one message, so the reply does not tell which applied.
        if (!grant || grant->Provider != PlatformIdentityVerifier::SignInWithAppleProvider ||
            grant->Subject != appleUserId) {
          throw Refusal{Code::InvalidCredential, "The refresh token is unknown, expired or another player's."};
        }
        const std::optional<AccountRecord> signedIn = storage.FindAccount(grant->AccountId);
        if (!signedIn) throw Refusal{Code::AccountNotFound, "No account signs in with this identity."};
        // The link is looked up again each time, since the account may have been linked after the
        // token was issued.
        const AccountRecord account = storage.FindLinkTarget(signedIn->Id, settings.GameId).value_or(*signedIn);
        json reply = newSession(account);
        reply["MasterAccountUserId"] = account.Id;
        reply["AppleUserId"] = appleUserId;
        // The caller gets the same token back; this route issues no new one.
        reply["AppleRefreshToken"] = refreshToken;
        return reply;
      });
}

}  // namespace isle::server
