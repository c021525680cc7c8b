// What kind of offer a store product is. Game features find their products by category and game
// product name, never by the platform's identifier.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "src/storage/properties/parsing/enum_names.h"

namespace isle {

enum class StoreProductCategory : std::int32_t {
  Unknown = 0,
  Shop = 1,
  ShopSale = 2,
  Crane = 3,
  Chest = 4,
  ChestSale = 5,
  BuildingPack = 6,
  BuildingPackSale = 7,
  StarterPack = 8,
  PreOrderReward = 9,
};

template <>
struct EnumNames<StoreProductCategory> {
  using E = StoreProductCategory;
  static constexpr std::string_view kTypeName = "StoreProductCategory";
  static constexpr std::array<EnumName<E>, 10> kValues{{
      {"Unknown", E::Unknown},
      {"Shop", E::Shop},
      {"ShopSale", E::ShopSale},
      {"Crane", E::Crane},
      {"Chest", E::Chest},
      {"ChestSale", E::ChestSale},
      {"BuildingPack", E::BuildingPack},
      {"BuildingPackSale", E::BuildingPackSale},
      {"StarterPack", E::StarterPack},
      {"PreOrderReward", E::PreOrderReward},
  }};
};

}  // namespace isle
