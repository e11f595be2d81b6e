/*
 * Ties names to rectangles of textures and caches the frames of loaded sheets twice: by list path,
 * which decides what is loaded and unloaded together, and by name across all sheets for lookups.
 * Both hold references, so unloading has to release a frame from each.
 */
#include "Engine/scene/SpriteFrame.h"

#include <filesystem>

#include "Engine/core/Files.h"
#include "Engine/core/Log.h"
#include "Engine/core/ValueFormats.h"
#include "Engine/render/TextureCache.h"

namespace engine {

SpriteFrame::SpriteFrame(Texture* texture) : SpriteFrame(texture, {{}, texture->size()}, texture->name()) {}

SpriteFrame::SpriteFrame(Texture* texture, Rect rect, std::string name)
    : texture_(texture), rect_(rect), name_(std::move(name)) {}

SpriteFrame* SpriteFrame::fromFile(const std::string& path) {
  Texture* texture = textures().load(path);
  return texture ? make<SpriteFrame>(texture) : nullptr;
}

bool SheetCache::load(const std::string& listPath, Texture* texture) {
  if (isLoaded(listPath)) return true;
  const Value list = parsePropertyList(files::read(listPath).value_or(""));
  if (!list.has("frames")) {
    log::error("Cannot load the sheet %s", listPath.c_str());
    return false;
  }
  // A texture passed in takes precedence; otherwise "ui/cards.plist" looks for "ui/cards.png".
  if (!texture) texture = textures().load(std::filesystem::path(listPath).replace_extension(".png"));
  if (!texture) return false;

  // Entered only once the texture is there, because isLoaded() goes by this entry and a failed
  // load must stay open to another try.
  auto& sheet = sheets_[listPath];
  for (const auto& [name, box] : list["frames"].asMap()) {
    // The list measures in pixels, frames in units: at 2 pixels per unit, a width of 128 becomes
    // 64.
    const auto units = [&, &box = box](const char* key) { return box[key].asFloat() / texture->pixelsPerUnit(); };
    const Rect rect(units("x"), units("y"), units("width"), units("height"));
    // If another sheet has used this name, lookups by name now find the new frame, while the other
    // sheet keeps its own.
    frames_[name] = sheet.emplace_back(makeOwned<SpriteFrame>(texture, rect, name));
  }
  return true;
}

bool SheetCache::isLoaded(const std::string& listPath) const { return sheets_.contains(listPath); }

bool SheetCache::learnParts(const std::string& listPath, int most) {
  const auto sheet = sheets_.find(listPath);
  if (sheet == sheets_.end()) return false;
  int learnt = 0;
  for (const SpriteFrame* frame : sheet->second) {
    // Known frames do not use up the budget. Once it is spent, any frame still to be visited gives
    // true, even if it would prove to be known.
    if (learnt >= most) return true;
    switch (frame->texture()->learnPartsOf(frame->rect())) {
      case Texture::Learning::Known: break;
      case Texture::Learning::Learnt: ++learnt; break;
      case Texture::Learning::Later: return true;
    }
  }
  return false;
}

std::unordered_map<const Texture*, int> SheetCache::idleReferences() const {
  std::unordered_map<const Texture*, int> idle;
  for (const auto& [listPath, sheet] : sheets_) {
    for (const RefPtr<SpriteFrame>& frame : sheet) {
      // Held by its sheet, and by the frames by name unless another sheet's frame of that name took its place there.
      const int cached = find(frame->name()) == frame.get() ? 2 : 1;
      // A higher count means that something besides the cache holds the frame, so it is not idle.
      if (frame->referenceCount() == cached) ++idle[frame->texture()];
    }
  }
  return idle;
}

void SheetCache::unload(const std::string& listPath) {
  // Extracting keeps the sheet's references alive through the loop, so the frames can still be
  // compared and named after their entries by name are erased.
  const auto sheet = sheets_.extract(listPath);
  if (!sheet) return;
  for (const SpriteFrame* frame : sheet.mapped()) {
    // The name may belong to another sheet's frame by now, and that entry has to stay.
    if (find(frame->name()) == frame) frames_.erase(frame->name());
  }
}

void SheetCache::clear() {
  frames_.clear();
  sheets_.clear();
}

SpriteFrame* SheetCache::frame(const std::string& name) const {
  SpriteFrame* frame = find(name);
  if (!frame) log::error("No loaded sheet has the frame %s", name.c_str());
  return frame;
}

// Misses are silent here, unlike in frame(), because the cache's own checks also use it.
SpriteFrame* SheetCache::find(const std::string& name) const {
  const auto entry = frames_.find(name);
  return entry == frames_.end() ? nullptr : entry->second.get();
}

SheetCache& sheets() { return immortal<SheetCache>(); }

}  // namespace engine
