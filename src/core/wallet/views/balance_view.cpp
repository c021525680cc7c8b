/*
 * Ties the coin sound to the wallet's spent event; initializing again drops the old subscription
 * first, and the balance must live until OnDestroy has unsubscribed.
 */
#include "src/core/wallet/views/balance_view.h"

#include "src/citylife/audio/audio_manager.h"
#include "src/core/wallet/balance.h"

namespace isle {

void BalanceView::Initialize(Balance& balance) {
  OnDestroy();
  _balance = &balance;
  _spentHandle = balance.CurrenciesSpentEvent.Add([](const Currencies&) { AudioManager::PlayClip(Clip::CoinsCashSpent); });
}

void BalanceView::OnDestroy() {
  if (_balance != nullptr) _balance->CurrenciesSpentEvent.Remove(_spentHandle);
  _balance = nullptr;
  _spentHandle = 0;
}

}  // namespace isle
