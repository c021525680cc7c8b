// Where the older game server's routes keep the players they know, the newsletter sign-ups and the
// purchases players started.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace isle::server {

// The player's key is kept only as its SHA-256: a copy of the table lets nobody act as them.
struct WebServiceUser {
  std::int64_t Id = -1;
  std::string KeyDigest;
};

class IWebServiceStorage {
 public:
  virtual ~IWebServiceStorage() = default;
  // All throw StorageError when the storage cannot be reached.
  virtual WebServiceUser CreateUser(const std::string& keyDigest, std::int64_t nowSeconds) = 0;
  virtual std::optional<WebServiceUser> FindUser(std::int64_t id) = 0;
  virtual bool DeleteUser(std::int64_t id) = 0;
  // True when the address was new.
  virtual bool AddNewsletterSubscription(const std::string& email, std::int64_t userId, std::int64_t nowSeconds) = 0;
  virtual bool HasNewsletterSubscription(const std::string& email) = 0;
  // userId -1: a player the server does not know.
  virtual void AddPurchaseIntent(std::int64_t userId, const std::string& item, std::int64_t nowSeconds) = 0;
  // The items of a player's purchase intents, oldest first.
  virtual std::vector<std::string> PurchaseIntents(std::int64_t userId) = 0;
};

}  // namespace isle::server
