// Where the game's server keeps friendships, friend requests, invite codes, gifts and game profiles.
// Every call throws StorageError when the engine fails.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace isle::server {

struct GiftRecord {
  std::string GiftId;
  std::string FromUserId;
  std::string ToUserId;
  std::string GiftType;
  std::int64_t CreatedAtSeconds = 0;
  std::int64_t ExpiresAtSeconds = 0;
  bool Redeemed = false;
};

struct ProfileRecord {
  std::string UserId;
  std::string DisplayName;
  std::int32_t PlayerLevel = 0;
  std::map<std::string, std::string> Custom;
};

// Between two accounts, as the first of them sees it.
enum class Relation { None, Outgoing, Incoming, Friends };

class IFriendsStorage {
 public:
  virtual ~IFriendsStorage() = default;

  virtual Relation RelationOf(const std::string& userId, const std::string& otherId) = 0;
  virtual std::int64_t FriendCount(const std::string& userId) = 0;
  virtual void AddRequest(const std::string& fromId, const std::string& toId, std::int64_t nowSeconds) = 0;
  // False when there was no such request.
  virtual bool RemoveRequest(const std::string& fromId, const std::string& toId) = 0;
  // Turns the request from fromId into a friendship; false when there was no such request.
  virtual bool AcceptRequest(const std::string& fromId, const std::string& toId, std::int64_t nowSeconds) = 0;
  virtual bool RemoveFriendship(const std::string& userId, const std::string& otherId) = 0;
  // Friends and pending requests either way, with how the account sees them.
  virtual std::vector<std::pair<std::string, Relation>> Relations(const std::string& userId) = 0;

  virtual std::optional<std::string> InviteCodeOf(const std::string& userId) = 0;
  // False when the code is taken by another account.
  virtual bool SetInviteCode(const std::string& userId, const std::string& code) = 0;
  virtual std::optional<std::string> OwnerOfInviteCode(const std::string& code) = 0;

  virtual void AddGift(const GiftRecord& gift) = 0;
  virtual std::optional<GiftRecord> FindGift(const std::string& giftId) = 0;
  // Marks the gift redeemed; false when it already was (so two redeems cannot both win).
  virtual bool MarkRedeemed(const std::string& giftId) = 0;
  // Unredeemed, unexpired gifts between the two accounts, either way, oldest first.
  virtual std::vector<GiftRecord> OpenGifts(const std::string& userId, const std::string& otherId,
                                            std::int64_t nowSeconds) = 0;

  virtual std::optional<ProfileRecord> FindProfile(const std::string& userId) = 0;
  virtual void PutProfile(const ProfileRecord& profile) = 0;
  // Profiles of other accounts with levels in [minLevel, maxLevel), in no fixed order.
  virtual std::vector<ProfileRecord> ProfilesInLevelRange(std::int32_t minLevel, std::int32_t maxLevel,
                                                          int amount, const std::string& excludingUserId) = 0;

  // Forgets a deleted account: its profile, invite code, requests, friendships and gifts either way.
  virtual void RemoveAccount(const std::string& userId) = 0;
};

}  // namespace isle::server
