#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

namespace engine {

class Texture;
struct ArmatureData;

// The armatures that have been loaded, by name.
class ArmatureLibrary {
 public:
  struct Files {
    std::string picture;
    std::string frameList;
    std::string description;
  };

  // False, with a logged error, when a file is missing or unreadable.
  bool load(const Files& files);
  // Calls back in a later frame, also after a failure, with the share of all waiting loads that has ended.
  void loadAsync(const Files& files, std::function<void(float progress)> done = nullptr);

  // Null when it has not been loaded.
  std::shared_ptr<const ArmatureData> find(const std::string& name) const;
  void clear() { byName_.clear(); }

 private:
  bool add(const Files& files, Texture* texture);

  std::unordered_map<std::string, std::shared_ptr<const ArmatureData>> byName_;
  int requested_ = 0;
  int ended_ = 0;
};

ArmatureLibrary& armatures();

}  // namespace engine
