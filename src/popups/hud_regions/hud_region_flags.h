// A set of heads-up display region kinds: bit t stands for HUDRegionType t (modulo 64), and the named
// sets are the parts of the display that features hide together.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>

#include "src/popups/hud_regions/hud_region_type.h"

namespace isle {

// A small value type: the operators take sets by value and return new ones, so a set such as Top()
// can be combined freely without changing its source. Being constexpr throughout, sets can be
// computed at compile time.
class HUDRegionFlags {
 public:
  constexpr HUDRegionFlags() = default;
  constexpr HUDRegionFlags(HUDRegionType type) : _flags(Bit(type)) {}  // NOLINT: a kind is a set of one
  // Bits are joined with OR, so a kind listed twice counts once and an empty span gives the empty
  // set.
  constexpr explicit HUDRegionFlags(std::span<const HUDRegionType> types) {
    for (HUDRegionType type : types) _flags |= Bit(type);
  }
  constexpr HUDRegionFlags(std::initializer_list<HUDRegionType> types)
      : HUDRegionFlags(std::span<const HUDRegionType>(types.begin(), types.size())) {}

  constexpr std::uint64_t Flags() const { return _flags; }
  // Bit() is never zero, so this asks for one real bit. HUDRegionType::None is 0 and thus owns bit
  // 0: All() contains it, None() does not.
  constexpr bool Contains(HUDRegionType type) const { return Contains(_flags, Bit(type)); }
  constexpr bool IsEmpty() const { return _flags == 0; }

  friend constexpr HUDRegionFlags operator+(HUDRegionFlags set, HUDRegionType type) {
    return HUDRegionFlags(set._flags | Bit(type), Raw{});
  }
  friend constexpr HUDRegionFlags operator-(HUDRegionFlags set, HUDRegionType type) {
    // Taking out a kind that is not in the set changes nothing.
    return HUDRegionFlags(set._flags & ~Bit(type), Raw{});
  }
  friend constexpr HUDRegionFlags operator|(HUDRegionFlags a, HUDRegionFlags b) {
    return HUDRegionFlags(a._flags | b._flags, Raw{});
  }
  friend constexpr HUDRegionFlags operator&(HUDRegionFlags a, HUDRegionFlags b) {
    return HUDRegionFlags(a._flags & b._flags, Raw{});
  }
  // Flips all 64 bits, also those no kind uses, which makes ~None() equal to All().
  friend constexpr HUDRegionFlags operator~(HUDRegionFlags set) { return HUDRegionFlags(~set._flags, Raw{}); }
  friend constexpr bool operator==(HUDRegionFlags, HUDRegionFlags) = default;

  static constexpr HUDRegionFlags All() { return HUDRegionFlags(~std::uint64_t{0}, Raw{}); }
  static constexpr HUDRegionFlags None() { return HUDRegionFlags(); }
  static constexpr HUDRegionFlags TopLeftButtons() {
    using enum HUDRegionType;
    return HUDRegionFlags{OngoingQuests, DailyQuests, HUDVideoButton, StarterPackButton, HUDCatchingCrooksButton,
                          CraneOfferHUDButton} |
           TopLeftEventButtons();
  }
  static constexpr HUDRegionFlags TopRightButtons() {
    return HUDRegionFlags{HUDRegionType::SettingsButton, HUDRegionType::CranesOverviewButton} | TopRightToggles();
  }
  // Narrower than Top(): Level, CurrencyBars, HUDIAPButtons and PopulationBars are left out of
  // this set.
  static constexpr HUDRegionFlags TopButtonsAndBanners() {
    return HUDRegionFlags{HUDRegionType::EventIslandHUDEventBanner, HUDRegionType::IslandVisitingHUDHeader} |
           TopLeftButtons() | TopRightButtons();
  }
  static constexpr HUDRegionFlags Bottom() {
    return HUDRegionFlags(HUDRegionType::IslandVisitingHUDFooter) | BottomLeft() | BottomRight();
  }
  static constexpr HUDRegionFlags Top() {
    return HUDRegionFlags{HUDRegionType::EventIslandHUDEventBanner, HUDRegionType::IslandVisitingHUDHeader} |
           TopLeft() | TopRight();
  }
  // A subset of TopLeftButtons(), so hiding those hides the event buttons too.
  static constexpr HUDRegionFlags LiveOpsEventButtons() { return TopLeftEventButtons(); }

 private:
  // Marks the constructor that takes bits as they are. Both are private, so outside code has to
  // build sets from kinds.
  struct Raw {};
  constexpr HUDRegionFlags(std::uint64_t flags, Raw) : _flags(flags) {}

  static constexpr std::uint64_t Bit(HUDRegionType type) {
    // The one must be 64 bits wide, as kinds go past 31: CranesOverviewButton is 36 and gives 1 <<
    // 36. The modulo keeps the shift below the width, where a larger one would be undefined; a
    // kind of 64 would share bit 0 with None.
    return std::uint64_t{1} << (static_cast<std::uint32_t>(type) % 64u);
  }
  // An empty flag is contained only in an empty set.
  static constexpr bool Contains(std::uint64_t flags, std::uint64_t flag) {
    // Without the first case a zero flag would pass for every set, since flags & 0 equals 0.
    // Otherwise each bit of the flag must be present, not just one.
    return flag == 0 ? flags == 0 : (flags & flag) == flag;
  }

  static constexpr HUDRegionFlags TopLeftEventButtons() {
    using enum HUDRegionType;
    return HUDRegionFlags{IslandSaleEventButton,       WeeklyChallengesEventButton, BuildingPackSaleEventButton,
                          DoubleXpEventButton,         CurrencyExchangeEventButton, BuildingSaleEventButton,
                          ExpansionSaleEventButton,    AdventCalendarEventButton,   HUDEventIslandButton,
                          HUDLeaderboardEventIslandButton, UpgradeSaleEventButton};
  }
  static constexpr HUDRegionFlags TopRightToggles() {
    using enum HUDRegionType;
    return HUDRegionFlags{MagnifyingGlassButton, UpgradesButton, PhotoModeButton};
  }
  static constexpr HUDRegionFlags BottomLeft() {
    using enum HUDRegionType;
    return HUDRegionFlags{ShopButton, RoadsButton, MapButton, KeyDealsButton};
  }
  static constexpr HUDRegionFlags BottomRight() {
    using enum HUDRegionType;
    return HUDRegionFlags{SocialButton, WheelOfFortuneButton, WarehouseButton};
  }
  static constexpr HUDRegionFlags TopLeft() {
    using enum HUDRegionType;
    return HUDRegionFlags{Level, CurrencyBars, HUDIAPButtons} | TopLeftButtons();
  }
  static constexpr HUDRegionFlags TopRight() {
    return HUDRegionFlags(HUDRegionType::PopulationBars) | TopRightButtons();
  }

  std::uint64_t _flags = 0;
};

}  // namespace isle
