// The states and errors of the in-app store, and where a purchase was started.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "src/storage/properties/parsing/enum_names.h"

namespace isle {

// None is zero, so a value-initialised error reads as no error. A store that has not synced yet
// reports ProductsNotLoaded.
enum class IAPStoreError : std::int32_t {
  None = 0,
  ProductsNotLoaded = 1,
  StoreInitializing = 2,
  PurchasingUnavailable = 3,
  NoProductsAvailable = 4,
  AppNotKnown = 5,
  StoreInitializeFailed = 6,
};

// There is no success value here: zero is ProductNull. The numbers do not line up with
// IAPStoreError either, where 5 is AppNotKnown and here ProductUnavailable, so convert by name and
// not by cast.
enum class IAPStorePurchaseFailedError : std::int32_t {
  ProductNull = 0,
  StoreLoadingError = 1,
  StoreNull = 2,
  PurchasingUnavailable = 3,
  ExistingPurchasePending = 4,
  ProductUnavailable = 5,
  SignatureInvalid = 6,
  UserCancelled = 7,
  PaymentDeclined = 8,
  DuplicateTransaction = 9,
  Unknown = 10,
};

// Zero is Unknown, so a value-initialised source claims no particular place.
enum class IapSource : std::int32_t {
  Unknown = 0,
  MoreCashGoldPopup = 1,
  OneTimeOffer = 2,
  BuildingPack = 3,
  CraneOffer = 4,
  CraneHire = 5,
  LiveOpsEventSale = 6,
  ShopPopup = 7,
  TreasureChestPopup = 8,
  StarterPackPopup = 9,
  CheatMenu = 10,
};

template <>
struct EnumNames<IAPStoreError> {
  using E = IAPStoreError;
  static constexpr std::string_view kTypeName = "IAPStoreError";
  // The array size is written by hand. A new enumerator needs a new entry and a larger count: too
  // many entries do not compile, while too few leave a default entry at the end.
  static constexpr std::array<EnumName<E>, 7> kValues{{
      {"None", E::None},
      {"ProductsNotLoaded", E::ProductsNotLoaded},
      {"StoreInitializing", E::StoreInitializing},
      {"PurchasingUnavailable", E::PurchasingUnavailable},
      {"NoProductsAvailable", E::NoProductsAvailable},
      {"AppNotKnown", E::AppNotKnown},
      {"StoreInitializeFailed", E::StoreInitializeFailed},
  }};
};

template <>
struct EnumNames<IAPStorePurchaseFailedError> {
  using E = IAPStorePurchaseFailedError;
  static constexpr std::string_view kTypeName = "IAPStorePurchaseFailedError";
  // Holds one entry for each value from 0 to 10, so a failure added to the enum must be added here
  // to have a name.
  static constexpr std::array<EnumName<E>, 11> kValues{{
      {"ProductNull", E::ProductNull},
      {"StoreLoadingError", E::StoreLoadingError},
      {"StoreNull", E::StoreNull},
      {"PurchasingUnavailable", E::PurchasingUnavailable},
      {"ExistingPurchasePending", E::ExistingPurchasePending},
      {"ProductUnavailable", E::ProductUnavailable},
      {"SignatureInvalid", E::SignatureInvalid},
      {"UserCancelled", E::UserCancelled},
      {"PaymentDeclined", E::PaymentDeclined},
      {"DuplicateTransaction", E::DuplicateTransaction},
      {"Unknown", E::Unknown},
  }};
};

template <>
struct EnumNames<IapSource> {
  using E = IapSource;
  static constexpr std::string_view kTypeName = "IapSource";
  // The spelling of a name is separate from the enumerator, so renaming one does not rename the
  // other.
  static constexpr std::array<EnumName<E>, 11> kValues{{
      {"Unknown", E::Unknown},
      {"MoreCashGoldPopup", E::MoreCashGoldPopup},
      {"OneTimeOffer", E::OneTimeOffer},
      {"BuildingPack", E::BuildingPack},
      {"CraneOffer", E::CraneOffer},
      {"CraneHire", E::CraneHire},
      {"LiveOpsEventSale", E::LiveOpsEventSale},
      {"ShopPopup", E::ShopPopup},
      {"TreasureChestPopup", E::TreasureChestPopup},
      {"StarterPackPopup", E::StarterPackPopup},
      {"CheatMenu", E::CheatMenu},
  }};
};

}  // namespace isle
