// Signs the player up for the maker's newsletter through the older game server, grants the
// reward of the first subscription through the server gifts and shows the outcome.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/lifetime.h"
#include "engine/core/routine.h"
#include "src/storage/storage_dictionary/istorable.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

class NewsletterProperties;
class PopupManager;
class RoutineRunner;
class ServerGifts;
class WebService;

class NewsletterManager : public IStorable {
 public:
  static constexpr std::string_view HasClaimedRewardKey = "HasClaimedReward";
  static constexpr std::string_view SuccessBody = "SUCCESS";

  using Callback = std::function<void(bool success)>;

  // All outlive it; the submission runs on the game's routine runner and ends with it.
  NewsletterManager(StorageDictionary storage, WebService& webService, PopupManager& popupManager,
                    ServerGifts& serverGifts, RoutineRunner& routineRunner, const NewsletterProperties& properties);
  ~NewsletterManager() override;

  // The server decides the rest: an address only needs an at sign here.
  static bool IsValidEmail(std::string_view address);
  // Calls back once, unless the game goes first.
  void SubmitEmailAsync(std::string address, Callback callback);

  bool HasClaimedReward() const { return _hasClaimedReward; }
  StorageDictionary Serialize() const override;

 private:
  engine::Routine SubmitEmail(std::string address, Callback callback);

  StorageDictionary _storage;
  WebService& _webService;
  PopupManager& _popupManager;
  ServerGifts& _serverGifts;
  RoutineRunner& _routineRunner;
  const NewsletterProperties& _properties;
  bool _hasClaimedReward = false;
  engine::Lifetime _lifetime;
};

}  // namespace isle
