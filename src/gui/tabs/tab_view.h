// One entry of a tab bar: a button that is made non-interactable while its tab is selected (so the
// button's non-interactable look is the selected look), and an optional animation whose end is the
// selected look, played only on a real change. A flag tab stands for every identifier it contains.
#pragma once

#include <cstdint>
#include <functional>
#include <type_traits>

#include "engine/core/game_object.h"
#include "engine/core/object_ref.h"
#include "src/foundations/tweener/tweener.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/visibility/activatable_behaviour.h"

namespace isle {

template <class TTabId>
class TabView : public ActivatableBehaviour {
  static_assert(std::is_enum_v<TTabId>, "tab identifiers are an enumeration");

 public:
  // Scene data, set by the builder.
  void SetTabId(TTabId tabId, bool allowFlags = false) {
    _tabId = tabId;
    _allowFlags = allowFlags;
  }
  // The builder also binds the button's click to OnClicked.
  void SetButton(LumoButton* button) { _button = button; }
  void SetSelectedTweener(Tweener* tweener) { _selectedTweener = tweener; }

  TTabId TabId() const { return _tabId; }
  LumoButton* button() const { return _button.get(); }
  bool IsSelected() const { return _isSelected; }

  void Initialize(std::function<void(TTabId)> onClicked) { _onClicked = std::move(onClicked); }
  void OnClicked() {
    if (_onClicked) _onClicked(_tabId);
  }

  void ToggleSelection(TTabId tabId) {
    if (CheckTabId(tabId)) {
      Select();
    } else {
      Deselect();
    }
  }
  void TryToggleVisibility(TTabId tabId, bool visible) {
    if (CheckTabId(tabId)) gameObject()->SetActive(visible);
  }

 protected:
  void ShowInternal() override {}
  void HideInternal() override {}

 private:
  using Bits = std::make_unsigned_t<std::underlying_type_t<TTabId>>;

  bool CheckTabId(TTabId tabId) const {
    if (!_allowFlags) return tabId == _tabId;
    const Bits asked = static_cast<Bits>(tabId);
    const Bits own = static_cast<Bits>(_tabId);
    return asked == 0 ? own == 0 : (own & asked) == asked;
  }

  void Select() {
    if (LumoButton* shown = _button.get()) shown->SetInteractable(false);
    if (!_isSelected) {
      if (Tweener* tweener = _selectedTweener.get()) tweener->PlayFromStart();
    }
    _isSelected = true;
  }

  void Deselect() {
    if (LumoButton* shown = _button.get()) shown->SetInteractable(true);
    if (_isSelected) {
      if (Tweener* tweener = _selectedTweener.get()) tweener->PlayReverseFromEnd();
    }
    _isSelected = false;
  }

  TTabId _tabId{};
  bool _allowFlags = false;
  engine::ObjectRef<LumoButton> _button;
  engine::ObjectRef<Tweener> _selectedTweener;
  std::function<void(TTabId)> _onClicked;
  bool _isSelected = false;
};

}  // namespace isle
