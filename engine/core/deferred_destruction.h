// Plain objects (no scene objects) that must outlive the call that ends them, such as an object let
// go from inside one of its own callbacks, are handed to the loop, which frees them at the end of the
// frame, after the pending destroys of scene objects, in the order they were handed over. What is
// still waiting when the loop ends is freed with it. Without a loop no frame runs, and the object is
// freed at once.
#pragma once

#include <memory>

namespace engine {

namespace detail {
using DeferredObject = std::unique_ptr<void, void (*)(void*)>;
void DestroyAtEndOfFrame(DeferredObject object);
}  // namespace detail

template <class T>
void DestroyAtEndOfFrame(std::unique_ptr<T> object) {
  if (!object) return;
  detail::DestroyAtEndOfFrame(
      detail::DeferredObject(object.release(), [](void* pointer) { delete static_cast<T*>(pointer); }));
}

}  // namespace engine
