// A request that carries the Model into the next scene, where the bootstrapper takes it.
#pragma once

#include <memory>

namespace isle {

class Model;

class IModelSceneRequest {
 public:
  virtual ~IModelSceneRequest() = default;
  // May be empty: a model-loading request whose model could not be built carries none.
  virtual std::shared_ptr<Model> GetModel() const = 0;
};

}  // namespace isle
