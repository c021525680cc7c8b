// A timed process the player can finish early: with gold, for free, by watching a video, or by
// watching a video that halves the time left.
#pragma once

#include "src/economy/currencies/currency.h"

namespace isle {

class BaseVideoAdsManager;

class IUpspeedableProcess {
 public:
  virtual ~IUpspeedableProcess() = default;
  virtual BaseVideoAdsManager& VideoAdsManager() const = 0;
  // The gold the time left costs.
  virtual Currency UpspeedCost() const = 0;
  virtual bool CanSpeedUpWithCurrency() const = 0;
  virtual bool CanSpeedupWithVideo() const = 0;
  virtual bool CanHalfTimeWithVideo() const = 0;
  virtual void PaidSpeedup() = 0;
  virtual void FreeSpeedup() = 0;
  // False when no video could be shown or the speed-up is not allowed.
  virtual bool VideoSpeedup() = 0;
  virtual bool VideoHalfTime() = 0;
};

}  // namespace isle
