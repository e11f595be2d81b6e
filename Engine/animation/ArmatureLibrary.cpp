#include "Engine/animation/ArmatureLibrary.h"

#include <filesystem>

#include "Engine/animation/ArmatureData.h"
#include "Engine/core/Log.h"
#include "Engine/core/ValueFormats.h"
#include "Engine/render/TextureCache.h"
#include "Engine/scene/SpriteFrame.h"

namespace engine {

bool ArmatureLibrary::load(const Files& files) { return add(files, textures().load(files.picture)); }

void ArmatureLibrary::loadAsync(const Files& files, std::function<void(float)> done) {
  ++requested_;
  textures().loadAsync(files.picture, [this, files, done = std::move(done)](Texture* texture) {
    add(files, texture);
    const float progress = static_cast<float>(++ended_) / requested_;
    if (ended_ == requested_) ended_ = requested_ = 0;
    if (done) done(progress);
  });
}

std::shared_ptr<const ArmatureData> ArmatureLibrary::find(const std::string& name) const {
  const auto entry = byName_.find(name);
  return entry == byName_.end() ? nullptr : entry->second;
}

bool ArmatureLibrary::add(const Files& files, Texture* texture) {
  if (!texture || !sheets().load(files.frameList, texture)) return false;
  const auto data = std::make_shared<ArmatureData>(ArmatureData::read(readValueFile(files.description)));
  if (data->movements.empty()) {
    log::error("No armature in %s", files.description.c_str());
    return false;
  }
  if (data->name.empty()) data->name = std::filesystem::path(files.description).stem();
  byName_[data->name] = data;
  return true;
}

ArmatureLibrary& armatures() { return immortal<ArmatureLibrary>(); }

}  // namespace engine
