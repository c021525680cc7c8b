/*
 * Gives the readable name of a sign-in type and decides whether a session token is still usable at
 * a given time.
 */
#include "src/backend/vardel/vardel_credential_manager.h"

namespace isle {

std::string VardelAuthenticationTypeName(VardelAuthenticationType type) {
  switch (type) {
    case VardelAuthenticationType::None: return "None";
    case VardelAuthenticationType::UsernamePassword: return "UsernamePassword";
    case VardelAuthenticationType::GooglePlay: return "GooglePlay";
    case VardelAuthenticationType::GameCenter: return "GameCenter";
    case VardelAuthenticationType::SignInWithApple: return "SignInWithApple";
    case VardelAuthenticationType::Facebook: return "Facebook";
  }
  // Reached only for a value outside the enum, such as one cast from 9, which comes out as "9".
  return std::to_string(static_cast<int>(type));
}

bool VardelAuthenticationToken::IsValid(engine::DateTime utcNow) const {
  // An empty or blank token is invalid whatever its expiry date.
  if (Token.find_first_not_of(" \t\r\n") == std::string::npos) return false;
  return TokenExpirationDate.ToUnixTimeMilliseconds() > utcNow.ToUnixTimeMilliseconds();
}

}  // namespace isle
