// One thing a raycaster found under a pointer, with what the event system sorts by.
#pragma once

#include "engine/base/vector.h"
#include "engine/core/object_ref.h"

namespace engine {

class BaseRaycaster;
class GameObject;

struct RaycastResult {
  ObjectRef<GameObject> gameObject;
  ObjectRef<BaseRaycaster> module;  // the raycaster that found it
  float distance = 0;               // from the raycaster's camera; the nearer goes first
  float index = 0;                  // the order its raycaster found it in
  int depth = 0;                    // drawing depth within its canvas; the deeper (later drawn) goes first
  int sortingLayer = 0;             // a SortingLayer value; the higher goes first
  int sortingOrder = 0;             // order within the layer; the higher goes first
  Vector3 worldPosition;
  Vector3 worldNormal;
  Vector2 screenPosition;
  int displayIndex = 0;

  bool isValid() const { return gameObject != nullptr && module != nullptr; }
  void Clear() { *this = RaycastResult(); }
};

}  // namespace engine
