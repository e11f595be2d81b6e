#pragma once

#include <memory>
#include <type_traits>
#include <vector>

#include "Engine/core/Ref.h"
#include "app/Application.h"

class Model;

// Creates and owns what `app` points to. None of the steps needs a window, so a test or a tool takes as many of them
// as it wants, in the order given here. The game keeps its parts for the life of the process.
class AppParts {
 public:
  // Sets `app`, with every member null.
  AppParts();
  AppParts(const AppParts&) = delete;
  AppParts& operator=(const AppParts&) = delete;
  // Destroys the parts, last first, and clears `app`.
  ~AppParts();

  // The work queue, the remote parameters and the models.
  void initializeState();
  // The connection with its services, the web manager and the controllers.
  void initializeLogic();
  // Only the first of those three.
  void initializeConnectServices();

  // The models, in the order in which they were created and initialised.
  const std::vector<const Model*>& models() const { return models_; }

 private:
  void initializeModels();

  template <class Part>
  Part* create(Part*& member) {
    if constexpr (std::is_base_of_v<engine::Ref, Part>) {
      const auto part = engine::makeOwned<Part>();
      member = part;
      parts_.emplace_back(member, [&member, part](void*) { member = nullptr; });
    } else {
      const auto part = std::make_shared<Part>();
      member = part.get();
      parts_.emplace_back(member, [&member, part](void*) { member = nullptr; });
    }
    return member;
  }

  template <class SomeModel>
  void createModel(SomeModel*& member) {
    create(member)->init();
    models_.push_back(member);
  }

  Application application_;
  std::vector<std::shared_ptr<void>> parts_;
  std::vector<const Model*> models_;
};
