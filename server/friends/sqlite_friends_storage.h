// Friends, gifts and game profiles in a SQLite file of their own (WAL mode).
#pragma once

#include <filesystem>
#include <mutex>

#include "server/friends/friends_storage.h"
#include "server/storage/sqlite_statement.h"

// Declares the SQLite storage behind the IFriendsStorage interface: relations and requests, invite
// codes, gifts and profiles in one database. Its methods share one connection handle, one mutex
// and one statement cache. Callers hold it through the interface, whose methods it overrides.
struct sqlite3;

namespace isle::server {

class SqliteFriendsStorage : public IFriendsStorage {
 public:
  // ":memory:" keeps everything in memory. Throws StorageError when the file cannot be opened.
  explicit SqliteFriendsStorage(const std::filesystem::path& file);
  ~SqliteFriendsStorage() override;
  // Copying is deleted because two objects would otherwise hold the same raw connection pointer.
  // Declaring this also leaves the class without a move.
  SqliteFriendsStorage(const SqliteFriendsStorage&) = delete;
  SqliteFriendsStorage& operator=(const SqliteFriendsStorage&) = delete;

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

 private:
  Relation RelationLocked(const std::string& userId, const std::string& otherId);

  // Recursive, so a method that holds it can call another locking method on the same thread.
  std::recursive_mutex _lock;
  // A raw pointer closes nothing by itself, so the connection needs an explicit close.
  sqlite3* _db = nullptr;
  // SQLite refuses a plain sqlite3_close while prepared statements are open. This member is
  // destroyed only after the destructor's body has finished.
  sqlite::StatementCache _statements;
};

}  // namespace isle::server
