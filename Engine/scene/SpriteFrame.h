#pragma once

#include <string>
#include <unordered_map>

#include "Engine/render/Texture.h"

namespace engine {

// A named rectangle of a texture: what a sprite shows.
class SpriteFrame : public Ref {
 public:
  explicit SpriteFrame(Texture* texture);
  SpriteFrame(Texture* texture, Rect rect, std::string name);

  // An autoreleased frame of a whole picture file, or null as for TextureCache::load().
  static SpriteFrame* fromFile(const std::string& path);

  Texture* texture() const { return texture_; }
  // In units, measured from the texture's top-left corner.
  Rect rect() const { return rect_; }
  Size size() const { return rect_.size; }
  const std::string& name() const { return name_; }

 private:
  RefPtr<Texture> texture_;
  Rect rect_;
  std::string name_;
};

// The frames of the sheets that have been loaded, by name.
class SheetCache {
 public:
  // Reads a frame list. Without a texture, its picture is the ".png" of the same name. False, and logged, on failure.
  bool load(const std::string& listPath, Texture* texture = nullptr);
  bool isLoaded(const std::string& listPath) const;
  void unload(const std::string& listPath);
  void clear();

  // Null when no loaded sheet has it, which frame() logs as an error and find() does not.
  SpriteFrame* frame(const std::string& name) const;
  SpriteFrame* find(const std::string& name) const;

  // Works out ahead, for the frames of a loaded sheet, where each is opaque and where clear (Texture::learnPartsOf), as
  // the drawing that first shows it at its size would: for a screen that shows a few of them at first and others
  // later, a few at a time. It stops after `most` frames that were not known yet. True while some are left: when it
  // stopped there, or while the sheet's picture is still being read ahead.
  bool learnParts(const std::string& listPath, int most);

  // For each texture of the loaded sheets, how many of its frames nobody but this cache holds: the references to the
  // texture that the cache holds without showing it.
  std::unordered_map<const Texture*, int> idleReferences() const;

 private:
  std::unordered_map<std::string, RefPtr<SpriteFrame>> frames_;
  std::unordered_map<std::string, std::vector<RefPtr<SpriteFrame>>> sheets_;
};

SheetCache& sheets();

}  // namespace engine
