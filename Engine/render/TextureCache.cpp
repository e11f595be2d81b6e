#include "Engine/render/TextureCache.h"

#include <future>
#include <unordered_set>

#include "Engine/core/Clock.h"
#include "Engine/core/Cores.h"
#include "Engine/core/Files.h"
#include "Engine/core/Log.h"
#include "Engine/core/Scheduler.h"
#include "Engine/core/Threads.h"
#include "Engine/core/ValueFormats.h"

namespace engine {
namespace {

constexpr const char* PackageDescription = "package.json";
// Enough for the backdrop and the cards of a screen that a player goes back to.
constexpr size_t KeptUnusedBytes = 8 << 20;
// Those that a screen closed a moment ago showed are kept for its opening again, up to so many bytes: a large dialog
// closed over a table held 50 MB that nobody showed.
constexpr size_t MostUnshownBytes = 24 << 20;

// The program names relative paths itself; full ones lead to files that came from outside.
void reportFailure(const std::string& path) {
  (path.starts_with('/') ? log::warning : log::error)("Cannot load the picture %s", path.c_str());
}

bool isInPackage(const std::string& fullPath) { return fullPath.starts_with(files::packageFolder()); }

std::optional<Image> decodeFile(const std::string& fullPath) {
  return Image::decode(files::read(fullPath).value_or(""));
}

// Decodes on a thread of its own, and hands the picture over in the first frame after that. When no thread can be
// had, the picture is not decoded at all.
class BackgroundDecoder : public Ref {
 public:
  BackgroundDecoder(std::function<std::optional<Image>()> decode, std::function<void(std::optional<Image>)> done)
      : done_(std::move(done)) {
    try {
      image_ = cores::anywhere([&] { return threads::async(std::move(decode)); });
    } catch (const std::system_error& failure) {
      log::warning("Cannot start a thread to decode a picture: %s", failure.what());
    }
  }

  void deliverWhenReady() {
    if (!image_.valid()) return done_(std::nullopt);
    if (image_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) return done_(image_.get());
    scheduler().post([self = RefPtr(this)] { self->deliverWhenReady(); });
  }

 private:
  threads::Outcome<std::optional<Image>> image_;
  std::function<void(std::optional<Image>)> done_;
};

// On a simulated clock no thread may decide in which frame something happens: the picture is decoded in the next.
void decodeLater(std::function<std::optional<Image>()> decode, std::function<void(std::optional<Image>)> done) {
  if (clock::isSimulated()) {
    scheduler().post([decode = std::move(decode), done = std::move(done)] { done(decode()); });
    return;
  }
  const auto decoder = makeOwned<BackgroundDecoder>(std::move(decode), std::move(done));
  scheduler().post([decoder] { decoder->deliverWhenReady(); });
}

}  // namespace

Texture* TextureCache::load(const std::string& path) {
  const std::string fullPath = files::find(path);
  if (const auto known = byFullPath_.find(fullPath); known != byFullPath_.end()) return known->second;

  // The package's files are trusted to be what their headers say, so decoding can wait until they are drawn.
  const std::string bytes = files::read(fullPath).value_or("");
  if (const std::optional<Size> size = Image::measure(bytes); size && isInPackage(fullPath)) {
    Texture* texture = byFullPath_[fullPath] = makeOwned<Texture>(fullPath, *size, pixelsPerUnitOf(fullPath), path);
    texture->allowReducing();
    return texture;
  }
  return keep(path, fullPath, Image::decode(bytes));
}

void TextureCache::loadAsync(const std::string& path, std::function<void(Texture*)> done) {
  const std::string fullPath = files::find(path);
  if (byFullPath_.contains(fullPath)) {
    scheduler().post([this, path, done] { done(load(path)); });
    return;
  }
  const auto deliver = [this, path, fullPath, done](std::optional<Image> image) {
    Texture* texture = keep(path, fullPath, std::move(image));
    if (texture) texture->sendToOpenGL();
    done(texture);
  };
  decodeLater([fullPath] { return decodeFile(fullPath); }, deliver);
}

std::vector<RefPtr<Texture>> TextureCache::preload(std::span<const char* const> paths,
                                                   std::span<const char* const> alsoShrunk, Detail detail,
                                                   float scale) {
  std::vector<RefPtr<Texture>> wanted;
  std::vector<RefPtr<Texture>> readied;
  std::vector<Texture::Use> uses;
  bool readsAhead = false;
  for (const auto& [some, shrunk] : {std::pair(paths, false), std::pair(alsoShrunk, true)}) {
    for (const char* path : some) {
      Texture* texture = load(path);
      if (!texture) continue;
      // Held also when it is in OpenGL already, as the last screen's may be: nobody else may hold it once the screens
      // change, and it would be let go of and decoded again in the frame that first shows it.
      wanted.emplace_back(texture);
      // One in OpenGL already may still lack its mipmaps, which are then read off the frame too.
      if (!shrunk && !texture->sizeInOpenGL().isEmpty()) continue;
      if (detail == Detail::Whole) {
        texture->noteDrawnAt(1);
      } else if (scale != 1) {
        texture->noteShownAt(scale);
      }
      if (texture->readAhead(shrunk)) {
        readsAhead = true;
        continue;
      }
      // Decoded in memory already: its colours are readied in the next frame.
      readied.emplace_back(texture);
      uses.push_back({texture, shrunk});
    }
  }
  if (!readied.empty()) {
    scheduler().post([readied, uses] {
      Texture::prepare(uses);
      for (const RefPtr<Texture>& texture : readied) texture->sendToOpenGL();
    });
  }
  if (readsAhead) handOverReadAhead();
  // The pictures that a screen reads ahead come while those of the screens closed before it are still kept, so that
  // the two together would take the most memory of any moment, as a table made behind the hall right after another
  // had closed: some of those kept make room for them at once.
  if (readsAhead && makeRoom_) makeRoom_();
  return wanted;
}

void TextureCache::takeHandedOver() {
  if (Texture::takeHandedOver()) handOverReadAhead();
}

void TextureCache::handOverReadAhead() {
  if (std::exchange(handingOver_, true)) return;
  scheduler().post([this] {
    handingOver_ = false;
    if (Texture::handOverReadAhead() && !Texture::waitsForReadersAlone()) handOverReadAhead();
  });
}

void TextureCache::forget(const std::string& path) {
  byFullPath_.erase(path.starts_with('/') ? path : files::find(path));
}

void TextureCache::dropUnused(const std::unordered_map<const Texture*, int>& idleReferences, int64_t unusedMillis) {
  const int64_t now = clock::nowMillis();
  // Those on their way take their room.
  const size_t mostKept = MostUnshownBytes - std::min(Texture::bytesOnTheirWay(), MostUnshownBytes);
  std::unordered_map<const Texture*, int64_t> unusedSince;
  std::vector<Texture*> unused;
  std::vector<Texture*> recent;
  for (const auto& [path, texture] : byFullPath_) {
    const auto idle = idleReferences.find(texture);
    const int cached = 1 + (idle == idleReferences.end() ? 0 : idle->second);
    if (texture->referenceCount() != cached) continue;
    const auto known = unusedSince_.find(texture);
    const int64_t since = known == unusedSince_.end() ? now : known->second;
    unusedSince.emplace(texture, since);
    // Another cache keeps the texture itself, and only its pixels can go.
    const bool goes = cached == 1 || texture->bytesHeld() > 0;
    if (!goes) continue;
    if (now - since >= unusedMillis) {
      unused.push_back(texture);
    } else if (texture->bytesHeld() > 0) {
      recent.push_back(texture);
    }
  }
  unusedSince_ = std::move(unusedSince);

  // Of those that nobody shows, the ones drawn last stay: those let go of lately up to a limit, less what pictures read
  // ahead will take once they reach OpenGL, and of those unused a while a few screens' worth within the same. The
  // others go, drawn longest ago first.
  const auto byLastBound = [](const Texture* one, const Texture* other) {
    return one->lastBound() > other->lastBound();
  };
  std::ranges::sort(unused, byLastBound);
  std::ranges::sort(recent, byLastBound);
  std::unordered_set<const Texture*> gone;
  size_t bytes = 0;
  size_t recentBytes = 0;
  for (Texture* texture : recent) {
    recentBytes += texture->bytesHeld();
    if (recentBytes > mostKept) gone.insert(texture);
  }
  for (Texture* texture : unused) {
    if (texture->lastBound() > 0) {
      bytes += texture->bytesHeld();
      if (bytes <= std::min(KeptUnusedBytes, mostKept) && recentBytes + bytes <= mostKept) continue;
    }
    gone.insert(texture);
  }
  std::erase_if(byFullPath_, [&](const auto& entry) {
    Texture* texture = entry.second.get();
    if (!gone.contains(texture)) return false;
    if (texture->referenceCount() > 1) {
      texture->unload();
      return false;
    }
    unusedSince_.erase(texture);
    return true;
  });
  std::erase_if(byUrl_, [](const auto& entry) { return entry.second->referenceCount() == 1; });
  // Also what the pictures that reached OpenGL since the last look were decoded into.
  Texture::handBackFreedMemoryOnceMuch();
}

TextureCache::Holding TextureCache::holding(const std::unordered_map<const Texture*, int>& idleReferences) const {
  Holding holding;
  for (const auto& some : {&byFullPath_, &byUrl_}) {
    for (const auto& [key, texture] : *some) {
      const size_t bytes = texture->bytesHeld();
      if (bytes == 0) continue;
      ++holding.textures;
      holding.bytes += bytes;
      const auto idle = idleReferences.find(texture);
      const int cached = 1 + (idle == idleReferences.end() ? 0 : idle->second);
      if (some == &byFullPath_ && texture->referenceCount() == cached) holding.unshownBytes += bytes;
    }
  }
  return holding;
}

void TextureCache::clear() {
  Texture::stopReadingAhead();
  byFullPath_.clear();
  byUrl_.clear();
  unusedSince_.clear();
  decoding_.clear();
  measuredPackage_.clear();
}

float TextureCache::pixelsPerUnitOf(const std::string& fullPath) {
  if (!isInPackage(fullPath)) return 1;
  if (measuredPackage_ != files::packageFolder()) {
    measuredPackage_ = files::packageFolder();
    const Value description = parseJson(files::read(measuredPackage_ + PackageDescription).value_or(""));
    const float stated = description["pixelsPerUnit"].asFloat();
    packagePixelsPerUnit_ = stated > 0 ? stated : 1;
  }
  return packagePixelsPerUnit_;
}

Texture* TextureCache::keep(const std::string& path, const std::string& fullPath, std::optional<Image> image) {
  if (!image) {
    reportFailure(path);
    return nullptr;
  }
  RefPtr<Texture>& texture = byFullPath_[fullPath];
  if (!texture) {
    texture = makeOwned<Texture>(std::move(*image), pixelsPerUnitOf(fullPath), path, fullPath);
    texture->allowReducing();
  }
  return texture;
}

Texture* TextureCache::downloaded(const std::string& url) const {
  const auto known = byUrl_.find(url);
  return known == byUrl_.end() ? nullptr : known->second.get();
}

Texture* TextureCache::adopt(const std::string& fullPath, Image image) {
  RefPtr<Texture>& texture = byFullPath_[fullPath];
  texture = makeOwned<Texture>(std::move(image), 1.f, fullPath, fullPath);
  texture->allowReducing();
  return texture;
}

void TextureCache::decodeDownloaded(const std::string& url, std::string bytes, size_t mostPixels,
                                    std::function<void(Texture*)> done) {
  if (Texture* known = downloaded(url)) {
    scheduler().post([texture = RefPtr(known), done = std::move(done)] { done(texture.get()); });
    return;
  }
  auto [waiting, isFirst] = decoding_.try_emplace(url);
  waiting->second.push_back(std::move(done));
  if (!isFirst) return;
  const auto decode = [bytes = std::move(bytes), mostPixels] { return Image::decode(bytes, mostPixels); };
  decodeLater(decode, [this, url](std::optional<Image> image) {
    RefPtr<Texture> texture;
    if (image) {
      texture = byUrl_[url] = makeOwned<Texture>(std::move(*image), 1.f, url);
      texture->sendToOpenGL();
    } else {
      log::warning("Cannot decode the picture %s", url.c_str());
    }
    const auto waiting = decoding_.extract(url);
    if (!waiting.empty()) {
      for (const auto& done : waiting.mapped()) done(texture.get());
    }
    texture = nullptr;
    release(url);
  });
}

void TextureCache::release(const std::string& url) {
  if (const auto known = byUrl_.find(url); known != byUrl_.end() && known->second->referenceCount() == 1)
    byUrl_.erase(known);
}

TextureCache& textures() { return immortal<TextureCache>(); }

}  // namespace engine
