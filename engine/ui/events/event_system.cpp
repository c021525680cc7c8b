/*
 * Keeps the enabled event systems in one shared list whose front is the current one, and lets only
 * that one work in Update. There it updates the enabled input modules, picks the first that is
 * supported and wants to be active, and has it process the input. RaycastAll gathers the hits of
 * the active raycasters and sorts them by a key per raycaster, then by the fields of each hit.
 * Selection changes run through SetSelectedGameObject, which sends deselect and then select by way
 * of ExecuteEvents.
 */
#include "engine/ui/events/event_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/events/base_input_module.h"
#include "engine/ui/events/base_raycaster.h"
#include "engine/ui/events/execute_events.h"
#include "engine/ui/events/pointer_event_data.h"

namespace engine {

namespace {
// Enabled event systems, current first.
std::vector<EventSystem*>& Systems() {
  // Built on first use, so it does not depend on the order in which statics are initialized. The
  // pointers are not owned.
  static std::vector<EventSystem*> systems;
  return systems;
}

// What the order of two results from different raycasters depends on, gathered once per raycast.
struct ModuleKey {
  const BaseRaycaster* module = nullptr;
  const Camera* camera = nullptr;
  // Stays 0 without a camera; InFront compares it only when both raycasters have one.
  float cameraDepth = 0;
  int sortOrder = 0;
  int renderOrder = 0;
  const BaseRaycaster* root = nullptr;
};

// True when a goes in front of b.
bool InFront(const RaycastResult& a, const ModuleKey& ka, const RaycastResult& b, const ModuleKey& kb) {
  // Two hits of one raycaster share these values, so they go straight to the comparison of their
  // own fields.
  if (ka.module != kb.module) {
    if (ka.camera != nullptr && kb.camera != nullptr && ka.cameraDepth != kb.cameraDepth) {
      return ka.cameraDepth > kb.cameraDepth;  // the later camera draws on top
    }
    if (ka.sortOrder != kb.sortOrder) return ka.sortOrder > kb.sortOrder;
    if (ka.renderOrder != kb.renderOrder) return ka.renderOrder > kb.renderOrder;
  }
  if (a.sortingLayer != b.sortingLayer) return a.sortingLayer > b.sortingLayer;
  if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
  // Depths are comparable only under the same root raycaster; hits from unrelated roots fall
  // through to distance.
  if (a.depth != b.depth && ka.root == kb.root) return a.depth > b.depth;
  if (a.distance != b.distance) return a.distance < b.distance;
  // The last tie-break: the hit with the lower index stays in front.
  return a.index < b.index;
}
}  // namespace

EventSystem::~EventSystem() { std::erase(Systems(), this); }

EventSystem* EventSystem::current() { return Systems().empty() ? nullptr : Systems().front(); }

void EventSystem::SetCurrent(EventSystem* eventSystem) {
  auto& systems = Systems();
  auto it = std::find(systems.begin(), systems.end(), eventSystem);
  if (it == systems.end()) return;
  // Moves the chosen system to the front and keeps the order of the rest: [A, B, C] with C chosen
  // becomes [C, A, B].
  std::rotate(systems.begin(), it, it + 1);
}

int EventSystem::pixelDragThreshold() const {
  if (_pixelDragThreshold) return *_pixelDragThreshold;
  // At 320 dpi this gives 320 * 5 / 160 = 10 pixels; at 96 dpi it gives 3, which is raised to 5
  // below.
  const float scaled = Screen::dpi() * static_cast<float>(kDefaultPixelDragThreshold) / kReferenceDpi;
  // Converting a NaN or a value beyond int's range would be undefined, so such a density falls
  // back to the default.
  if (!std::isfinite(scaled) || scaled > 1e6f) return kDefaultPixelDragThreshold;
  return std::max(kDefaultPixelDragThreshold, static_cast<int>(scaled));
}

void EventSystem::SetPixelDragThreshold(int pixels) {
  if (pixels < 0) {
    Log::ErrorFormat("EventSystem '{0}': a drag threshold of {1} pixels is refused", name(), pixels);
    return;
  }
  _pixelDragThreshold = pixels;
}

void EventSystem::SetFirstSelectedGameObject(GameObject* object) { _firstSelected = object; }

void EventSystem::SetSelectedGameObject(GameObject* selected, BaseEventData* pointer) {
  // Handlers run inside this call. A nested selection would change _currentSelected between the
  // two events.
  if (_selecting) {
    Log::ErrorFormat("EventSystem '{0}': selecting '{1}' while a selection is under way is refused", name(),
                     selected != nullptr ? selected->name() : std::string("nothing"));
    return;
  }
  if (selected == _currentSelected) return;
  _selecting = true;
  BaseEventData own(this);
  BaseEventData& data = pointer != nullptr ? *pointer : own;
  // During deselect the old object still counts as the selected one; during select the new one
  // already does. Execute ignores null, so either side may be nothing.
  ExecuteEvents::Execute(_currentSelected, data, ExecuteEvents::deselectHandler);
  _currentSelected = selected;
  ExecuteEvents::Execute(_currentSelected, data, ExecuteEvents::selectHandler);
  _selecting = false;
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& raycastResults) const {
  raycastResults.clear();
  std::vector<ModuleKey> modules;
  std::vector<size_t> moduleOf;  // per result, its entry in modules
  for (BaseRaycaster* raycaster : BaseRaycaster::ActiveRaycasters()) {
    if (!raycaster->isActiveAndEnabled()) continue;
    const size_t before = raycastResults.size();
    raycaster->Raycast(eventData, raycastResults);
    if (raycastResults.size() == before) continue;
    ModuleKey key;
    key.module = raycaster;
    key.camera = raycaster->eventCamera();
    key.cameraDepth = key.camera != nullptr ? key.camera->depth() : 0;
    key.sortOrder = raycaster->sortOrderPriority();
    key.renderOrder = raycaster->renderOrderPriority();
    key.root = raycaster->rootRaycaster();
    modules.push_back(key);
    // Fills in the key's position for the hits just added: two hits from the first raycaster and
    // three from the second give 0, 0, 1, 1, 1.
    moduleOf.resize(raycastResults.size(), modules.size() - 1);
  }
  if (modules.size() <= 1 && raycastResults.size() <= 1) return;
  std::vector<size_t> order(raycastResults.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  // Sorts positions instead of the results themselves, because moduleOf is indexed by the original
  // position.
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    return InFront(raycastResults[a], modules[moduleOf[a]], raycastResults[b], modules[moduleOf[b]]);
  });
  std::vector<RaycastResult> sorted;
  sorted.reserve(order.size());
  for (size_t i : order) sorted.push_back(std::move(raycastResults[i]));
  raycastResults = std::move(sorted);
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  BaseInputModule* module = _currentInputModule;
  return module != nullptr && module->IsPointerOverGameObject(pointerId);
}

void EventSystem::UpdateModules() {
  _modules.clear();
  for (BaseInputModule* module : gameObject()->GetComponents<BaseInputModule>()) {
    // The order kept here is the order of preference in Update.
    if (module->isActiveAndEnabled()) _modules.emplace_back(module);
  }
}

void EventSystem::OnEnable() {
  // A newly enabled system goes to the back, so it does not displace the current one.
  Systems().push_back(this);
  UpdateModules();
}

void EventSystem::OnDisable() {
  if (BaseInputModule* module = _currentInputModule) {
    // The module is deactivated first, so it can still finish what it has under way.
    module->DeactivateModule();
    _currentInputModule = nullptr;
  }
  std::erase(Systems(), this);
}

void EventSystem::Start() {
  if (GameObject* first = _firstSelected) SetSelectedGameObject(first);
}

void EventSystem::ChangeEventModule(BaseInputModule* module) {
  if (_currentInputModule == module) return;
  if (BaseInputModule* old = _currentInputModule) old->DeactivateModule();
  _currentInputModule = module;
  if (module != nullptr) module->ActivateModule();
}

void EventSystem::Update() {
  // Systems that are not current return before touching their modules.
  if (current() != this) return;
  std::vector<ObjectRef<BaseInputModule>> modules = _modules;  // a module may change the list
  for (BaseInputModule* module : modules) {
    // Modules that end up not chosen are updated too. The enabled state is checked again because
    // an earlier module may have changed it.
    if (module != nullptr && module->isActiveAndEnabled()) module->UpdateModule();
  }
  BaseInputModule* chosen = nullptr;
  for (BaseInputModule* module : modules) {
    if (module != nullptr && module->isActiveAndEnabled() && module->IsModuleSupported() &&
        module->ShouldActivateModule()) {
      chosen = module;
      break;
    }
  }
  // With no candidate this passes null, which deactivates the old module and leaves nothing to
  // process.
  ChangeEventModule(chosen);
  if (BaseInputModule* active = _currentInputModule) active->Process();
}

}  // namespace engine
