// Friends, gifts and game profiles in the shared PostgreSQL database, for several server processes
// at once.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "server/friends/friends_storage.h"

namespace isle::server {

// A forward declaration keeps the pool and libpqxx headers out of the files that include this one.
class PostgresPool;

// Keeps no cached rows, so what another process commits is seen by the next call.
class PostgresFriendsStorage : public IFriendsStorage {
 public:
  // Equals the number of migration steps in the source file; adding a step there means raising
  // this too.
  static constexpr int kSchemaVersion = 1;

  // `connectionString` is libpq's and appears in no message. Migrates the tables forward; throws
  // StorageError when the database cannot be reached or holds a newer schema.
  explicit PostgresFriendsStorage(const std::string& connectionString, std::size_t maxConnections = 4);
  // Only declared here: PostgresPool is incomplete at this point, and unique_ptr cannot delete an
  // incomplete type.
  ~PostgresFriendsStorage() override;
  // The pool has a single owner, so the storage is passed by reference or pointer.
  PostgresFriendsStorage(const PostgresFriendsStorage&) = delete;
  PostgresFriendsStorage& operator=(const PostgresFriendsStorage&) = delete;

  Relation RelationOf(const std::string& userId, const std::string& otherId) override;
  std::int64_t FriendCount(const std::string& userId) override;
  void AddRequest(const std::string& fromId, const std::string& toId, std::int64_t nowSeconds) override;
  bool RemoveRequest(const std::string& fromId, const std::string& toId) override;
  bool AcceptRequest(const std::string& fromId, const std::string& toId, std::int64_t nowSeconds) override;
  bool RemoveFriendship(const std::string& userId, const std::string& otherId) override;
  std::vector<std::pair<std::string, Relation>> Relations(const std::string& userId) override;

  std::optional<std::string> InviteCodeOf(const std::string& userId) override;
  bool SetInviteCode(const std::string& userId, const std::string& code) override;
  std::optional<std::string> OwnerOfInviteCode(const std::string& code) override;

  void AddGift(const GiftRecord& gift) override;
  std::optional<GiftRecord> FindGift(const std::string& giftId) override;
  bool MarkRedeemed(const std::string& giftId) override;
  std::vector<GiftRecord> OpenGifts(const std::string& userId, const std::string& otherId,
                                    std::int64_t nowSeconds) override;

  std::optional<ProfileRecord> FindProfile(const std::string& userId) override;
  void PutProfile(const ProfileRecord& profile) override;
  std::vector<ProfileRecord> ProfilesInLevelRange(std::int32_t minLevel, std::int32_t maxLevel, int amount,
                                                  const std::string& excludingUserId) override;
  void RemoveAccount(const std::string& userId) override;

  // Not part of IFriendsStorage. It asks the database for the version, whereas kSchemaVersion is
  // the constant built into the program.
  int SchemaVersion();

 private:
  // The only data member. It is set in the constructor and never replaced, and the methods reach
  // the database through it.
  std::unique_ptr<PostgresPool> _pool;
};

}  // namespace isle::server
