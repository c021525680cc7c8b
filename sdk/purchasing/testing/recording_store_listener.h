// A store listener for tests: what the store delivered and what failed, in order.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "sdk/purchasing/purchasing_sdk.h"

namespace sdk::testing {

class RecordingStoreListener : public IStoreListener {
 public:
  void OnInitialized(const std::vector<StoreProductInfo>&) override { initialized = true; }
  void OnInitializeFailed(InitializationFailureReason, const std::string&) override {}
  PurchaseProcessingResult ProcessPurchase(const StoreTransaction& transaction) override {
    delivered.push_back(transaction.ProductId);
    return PurchaseProcessingResult::Complete;
  }
  void OnPurchaseFailed(const std::string& id, PurchaseFailureReason reason, const std::string&) override {
    failed.emplace_back(id, reason);
  }
  void OnPurchaseDeferred(const std::string&) override {}

  bool initialized = false;
  std::vector<std::string> delivered;
  std::vector<std::pair<std::string, PurchaseFailureReason>> failed;
};

}  // namespace sdk::testing
