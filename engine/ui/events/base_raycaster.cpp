/*
 * Keeps the enabled raycasters in one shared list, in enabling order. Each raycaster stores its
 * own slot, so it can leave without a search.
 */
#include "engine/ui/events/base_raycaster.h"

#include "engine/core/game_object.h"

namespace engine {

struct RaycasterRegistry {
  static std::vector<BaseRaycaster*>& Slots() {
    static std::vector<BaseRaycaster*> slots;
    return slots;
  }

  static void Add(BaseRaycaster* raycaster) {
    if (raycaster->_slot != BaseRaycaster::kNoSlot) return;
    raycaster->_slot = Slots().size();
    Slots().push_back(raycaster);
  }

  static void Remove(BaseRaycaster* raycaster) {
    if (raycaster->_slot == BaseRaycaster::kNoSlot) return;
    // Erasing here would shift later entries and make their stored slots wrong.
    Slots()[raycaster->_slot] = nullptr;
    raycaster->_slot = BaseRaycaster::kNoSlot;
  }

  // Closes the gaps and renumbers the slots: A, null, C becomes A, C, with C's slot going from 2
  // to 1. Callers get a copy, so enabling or disabling raycasters doesn't disturb their loop.
  static std::vector<BaseRaycaster*> Compacted() {
    auto& slots = Slots();
    std::size_t kept = 0;
    for (BaseRaycaster* raycaster : slots) {
      if (raycaster == nullptr) continue;
      raycaster->_slot = kept;
      slots[kept++] = raycaster;
    }
    slots.resize(kept);
    return slots;
  }
};

BaseRaycaster::~BaseRaycaster() { RaycasterRegistry::Remove(this); }

void BaseRaycaster::OnEnable() { RaycasterRegistry::Add(this); }
void BaseRaycaster::OnDisable() { RaycasterRegistry::Remove(this); }

std::vector<BaseRaycaster*> BaseRaycaster::ActiveRaycasters() { return RaycasterRegistry::Compacted(); }

BaseRaycaster* BaseRaycaster::rootRaycaster() const {
  BaseRaycaster* root = const_cast<BaseRaycaster*>(this);
  // The loop goes on past the first match, so the last one found is the outermost.
  for (Transform* t = transform()->parent(); t != nullptr; t = t->parent()) {
    if (auto* outer = t->gameObject()->GetComponent<BaseRaycaster>()) root = outer;
  }
  return root;
}

}  // namespace engine
