// Where the older game server's routes keep the players they know and the newsletter sign-ups.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace isle::server {

struct WebServiceUser {
  std::int64_t Id = -1;
  std::string Key;
};

class IWebServiceStorage {
 public:
  virtual ~IWebServiceStorage() = default;
  // All throw StorageError when the storage cannot be reached.
  virtual WebServiceUser CreateUser(const std::string& key, std::int64_t nowSeconds) = 0;
  virtual std::optional<WebServiceUser> FindUser(std::int64_t id) = 0;
  virtual bool DeleteUser(std::int64_t id) = 0;
  // True when the address was new.
  virtual bool AddNewsletterSubscription(const std::string& email, std::int64_t userId, std::int64_t nowSeconds) = 0;
  virtual bool HasNewsletterSubscription(const std::string& email) = 0;
};

}  // namespace isle::server
