// The weekly challenges' points: they live in the wallet as the event's own currency. Counts the
// challenges completed and tells when the points change.
#pragma once

#include <cstdint>

#include "engine/base/event.h"
#include "src/core/wallet/balance.h"
#include "src/storage/storage_dictionary/istorable.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

class WeelklyChallengesEventProgressTracker : public IStorable {
 public:
  static constexpr const char* ChallengesCompletedKey = "ChallengesCompleted";

  // The wallet outlives the tracker.
  WeelklyChallengesEventProgressTracker(StorageDictionary storage, Balance& balance);
  ~WeelklyChallengesEventProgressTracker() override;
  WeelklyChallengesEventProgressTracker(const WeelklyChallengesEventProgressTracker&) = delete;
  WeelklyChallengesEventProgressTracker& operator=(const WeelklyChallengesEventProgressTracker&) = delete;

  virtual std::int64_t Progress() const { return LocalProgress(); }
  std::int64_t LocalProgress() const { return _balance.GetValue(CurrencyType::WeeklyChallengeEventScore); }
  std::int32_t ChallengesCompleted() const { return _challengesCompleted; }
  void Release();
  StorageDictionary Serialize() const override;

  engine::Event<> ProgressChangedEvent;

 private:
  mutable StorageDictionary _storage;
  Balance& _balance;
  std::int32_t _challengesCompleted;
  engine::EventHandle _earnedHandle = 0;
};

}  // namespace isle
