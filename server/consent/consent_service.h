// The consent service: the game posts the player's terms answer with the ids the player is known by,
// one form per change ("command" "getrules", "data" the record as JSON). Answers come before anyone
// signs in, so it checks what it can: the form, the record's members, their kinds and sizes, and the
// address's request rate; ids it does not know are not kept. The reply's text is not read by the game.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "server/consent/consent_storage.h"
#include "server/form_route.h"

namespace httplib {
class Server;
}

namespace isle::server {

class ConsentService {
 public:
  using Form = server::Form;
  using Answer = FormAnswer;
  static constexpr std::size_t kMaxBodyBytes = 16 * 1024;
  static constexpr std::size_t kMaxTextBytes = 256;

  explicit ConsentService(std::shared_ptr<IConsentStorage> storage);

  // nowMillis: the server's time. Throws StorageError.
  Answer Take(const Form& form, std::int64_t nowMillis);

  // Serves POST at path (such as "/consent/"); admit is asked first with the caller's address and
  // refuses with 429.
  void AddRoutes(httplib::Server& http, const std::string& path, std::function<bool(const std::string&)> admit);

  IConsentStorage& Storage() { return *_storage; }

 private:
  std::shared_ptr<IConsentStorage> _storage;
};

}  // namespace isle::server
