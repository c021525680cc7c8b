// Plays the spending sound for every spend the wallet lets through.
#pragma once

#include "engine/base/event.h"
#include "engine/core/component.h"

namespace isle {

class Balance;

class BalanceView : public engine::Component {
 public:
  void Initialize(Balance& balance);

 protected:
  void OnDestroy() override;

 private:
  Balance* _balance = nullptr;
  engine::EventHandle _spentHandle = 0;
};

}  // namespace isle
