#include "Engine/render/Texture.h"

#include <GLES2/gl2.h>
#include <SDL_thread.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <thread>
#include <unordered_set>

#include "Engine/core/Clock.h"
#include "Engine/core/Files.h"
#include "Engine/core/Log.h"
#include "Engine/render/Changes.h"
#include "Engine/render/Renderer.h"

namespace engine {
namespace {

// Plain OpenGL ES 2 has mipmaps only for sides that are powers of two.
bool hasMipmapsOfAnySize() {
  static const bool has = [] {
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return extensions && std::string_view(extensions).find("GL_OES_texture_npot") != std::string_view::npos;
  }();
  return has;
}

// A screen's pictures are shared out among at most so many threads.
constexpr unsigned MostDecodingThreads = 6;

// A picture that may be reduced is halved while each of its pixels still covers at most so many of the screen.
constexpr float MostEnlargement = 1.05f;
constexpr int MostHalvings = 3;

uint64_t nextSerial() {
  static std::atomic<uint64_t> made = 0;
  return ++made;
}

// Those whose sharper picture is being read on another thread.
std::vector<RefPtr<Texture>>& sharpening() { return immortal<std::vector<RefPtr<Texture>>>(); }

}  // namespace

Texture::Texture(Image image, float pixelsPerUnit, std::string name, std::string fullPath)
    : name_(std::move(name)),
      fullPath_(std::move(fullPath)),
      image_(std::move(image)),
      pixelSize_(image_->width, image_->height),
      pixelsPerUnit_(pixelsPerUnit),
      serial_(nextSerial()) {}

Texture::Texture(std::string fullPath, Size pixelSize, float pixelsPerUnit, std::string name)
    : name_(std::move(name)),
      fullPath_(std::move(fullPath)),
      pixelSize_(pixelSize),
      pixelsPerUnit_(pixelsPerUnit),
      serial_(nextSerial()) {}

Texture::~Texture() {
  if (handle_ && context_ == renderer().context()) glDeleteTextures(1, &handle_);
}

Texture* Texture::fromBytes(std::string_view bytes, std::string name) {
  std::optional<Image> image = Image::decode(bytes);
  return image ? make<Texture>(std::move(*image), 1.f, std::move(name)) : nullptr;
}

void Texture::bind(bool shrunk) {
  static uint64_t bindings = 0;
  lastBound_ = ++bindings;
  shrunk = shrunk && hasMipmapsOfAnySize();
  if (readsFileNow(shrunk) && !isReady_) readyPixels(shrunk);
  if (needsUploading() || isReady_) {
    upload();
  } else {
    glBindTexture(GL_TEXTURE_2D, handle_);
  }
  if (shrunk && !std::exchange(hasMipmaps_, true)) glGenerateMipmap(GL_TEXTURE_2D);
  if (std::exchange(usesMipmaps_, shrunk) != shrunk) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrunk ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  }
}

size_t Texture::prepare(std::span<const Use> uses) {
  const bool mipmaps = hasMipmapsOfAnySize();
  std::vector<Use> waiting;
  std::unordered_set<Texture*> seen;
  for (const Use& use : uses) {
    Texture* texture = use.texture;
    const bool isWaiting = texture->needsUploading() || texture->readsFileNow(use.shrunk && mipmaps);
    if (!isWaiting && texture->wantsMoreDetail() && !texture->isReady_) texture->readSharperMeanwhile();
    if (isWaiting && !texture->isReady_ && seen.insert(texture).second) waiting.push_back(use);
  }
  if (waiting.empty()) return 0;

  std::atomic<size_t> next = 0;
  const auto decode = [&] {
    for (size_t index = next++; index < waiting.size(); index = next++) {
      waiting[index].texture->readyPixels(waiting[index].shrunk && mipmaps);
    }
  };
  const size_t threads = std::min<size_t>({waiting.size(), MostDecodingThreads, std::thread::hardware_concurrency()});
  std::vector<std::jthread> helpers;
  for (size_t i = 1; i < threads; ++i) {
    helpers.emplace_back([&] {
      decode();
      // SDL keeps the error of a failed decoding for each thread, which a thread of our own must let go of.
      SDL_TLSCleanup();
    });
  }
  decode();
  return waiting.size();
}

void Texture::sendToOpenGL() {
  // Also what has been made ready of it since it was sent, such as its mipmaps.
  if (renderer().context() && (needsUploading() || isReady_)) upload();
}

bool Texture::needsUploading() const { return context_ != renderer().context(); }

// Making mipmaps in OpenGL costs a software renderer much more than reading the file again and making them here.
bool Texture::wantsMipmapsFromFile(bool shrunk) const {
  return shrunk && !hasMipmaps_ && !needsUploading() && !fullPath_.empty();
}

int Texture::wantedHalvings() const {
  if (!reducible_) return 0;
  const float sharpest = sharpestDrawing_ > 0 ? sharpestDrawing_ : renderer().pixelsPerUnit() / pixelsPerUnit_;
  int halvings = 0;
  while (halvings < MostHalvings && sharpest * static_cast<float>(2 << halvings) <= MostEnlargement) ++halvings;
  return halvings;
}

bool Texture::wantsMoreDetail() const { return !needsUploading() && halvings_ > wantedHalvings(); }

// On a simulated clock no thread may decide in which frame something happens.
bool Texture::readsFileNow(bool shrunk) const {
  return wantsMipmapsFromFile(shrunk) || (wantsMoreDetail() && clock::isSimulated());
}

void Texture::readSharperMeanwhile() {
  if (sharper_.valid()) return;
  sharper_ = std::async(std::launch::async, [path = fullPath_, halvings = wantedHalvings(), mipmaps = hasMipmaps_] {
    std::optional<Pixels> pixels = Pixels::make(std::nullopt, path, halvings, mipmaps);
    SDL_TLSCleanup();
    return pixels;
  });
  sharpening().emplace_back(this);
}

bool Texture::takeSharperPictures() {
  const auto isRead = [](const RefPtr<Texture>& texture) {
    if (texture->sharper_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    texture->take(texture->sharper_.get());
    ++texture->revision_;
    changes::note();
    return true;
  };
  return std::erase_if(sharpening(), isRead) > 0;
}

bool Texture::isReadingSharperPictures() { return !sharpening().empty(); }

void Texture::update(int column, int row, const Image& premultiplied) {
  bind();
  glTexSubImage2D(GL_TEXTURE_2D, 0, column, row, premultiplied.width, premultiplied.height, GL_RGBA, GL_UNSIGNED_BYTE,
                  premultiplied.pixels.data());
  opaque_ = hasMipmaps_ = false;
  opaqueMap_.reset();
  opaqueParts_.clear();
  clearParts_.clear();
}

size_t Texture::PartHash::operator()(const std::array<float, 4>& corners) const {
  // Of the corners' bits, minus zero taken as zero, so that equal corners hash alike.
  uint64_t hash = 0xcbf29ce484222325;
  for (const float corner : corners) hash = (hash ^ std::bit_cast<uint32_t>(corner + 0.f)) * 0x100000001b3;
  return static_cast<size_t>(hash ^ (hash >> 32));
}

std::optional<Rect> Texture::opaquePart(const Rect& part) {
  if (!opaqueMap_) return std::nullopt;
  return partOf(opaqueParts_, part, &OpaqueMap::innerPart);
}

std::optional<Rect> Texture::clearPart(const Rect& part) {
  if (!opaqueMap_) return std::nullopt;
  return partOf(clearParts_, part, &OpaqueMap::clearPart);
}

std::optional<Rect> Texture::partOf(Parts& known, const Rect& part,
                                    std::optional<Rect> (OpaqueMap::*find)(const Rect&) const) const {
  // A sheet has a few dozen parts.
  constexpr size_t MostParts = 256;
  const std::array<float, 4> corners{part.left(), part.bottom(), part.right(), part.top()};
  if (const auto found = known.find(corners); found != known.end()) return found->second;
  if (known.size() == MostParts) known.clear();
  return known.emplace(corners, ((*opaqueMap_).*find)(part)).first->second;
}

std::optional<Texture::Pixels> Texture::Pixels::make(std::optional<Image> image, const std::string& fullPath,
                                                     int halvings, bool withMipmaps) {
  if (!image) image = Image::decode(files::read(fullPath).value_or(""));
  if (!image) return std::nullopt;
  image->premultiply();
  for (int i = 0; i < halvings; ++i) image = image->halved();
  Pixels pixels{.image = std::move(*image), .halvings = halvings, .hasMipmaps = withMipmaps};
  pixels.opaqueMap.emplace(pixels.image);
  pixels.isOpaque = pixels.opaqueMap->isWhole();
  for (const Image* level = &pixels.image; withMipmaps && (level->width > 1 || level->height > 1);
       level = &pixels.mipmaps.back()) {
    pixels.mipmaps.push_back(level->halved());
  }
  return pixels;
}

void Texture::readyPixels(bool withMipmaps) {
  take(Pixels::make(std::exchange(image_, std::nullopt), fullPath_, wantedHalvings(), withMipmaps));
}

void Texture::take(std::optional<Pixels> pixels) {
  if (!pixels) return;
  image_ = std::move(pixels->image);
  mipmaps_ = std::move(pixels->mipmaps);
  madeHalvings_ = pixels->halvings;
  madeMipmaps_ = pixels->hasMipmaps;
  opaque_ = pixels->isOpaque;
  opaqueMap_ = std::move(pixels->opaqueMap);
  opaqueParts_.clear();
  clearParts_.clear();
  isReady_ = true;
}

void Texture::upload() {
  if (!isReady_) readyPixels(false);
  std::optional<Image> image = std::exchange(image_, std::nullopt);
  const std::vector<Image> mipmaps = std::exchange(mipmaps_, {});
  const bool madeMipmaps = std::exchange(madeMipmaps_, false);
  int halvings = std::exchange(madeHalvings_, 0);
  isReady_ = false;
  if (!image) {
    log::error("Cannot decode the picture %s", name_.c_str());
    image.emplace(1, 1);
    opaque_ = false;
    opaqueMap_.reset();
    opaqueParts_.clear();
    clearParts_.clear();
    halvings = halvings_;
  }
  hasMipmaps_ = usesMipmaps_ = false;
  // A texture whose mipmaps come later keeps its name; one of another size takes a new one, so that nothing of the
  // old size stays behind.
  const bool isResized = !needsUploading() && halvings != halvings_;
  if (isResized) glDeleteTextures(1, &handle_);
  if (needsUploading() || isResized) glGenTextures(1, &handle_);
  context_ = renderer().context();
  halvings_ = halvings;
  storedSize_ = Size(image->width, image->height);
  glBindTexture(GL_TEXTURE_2D, handle_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image->width, image->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               image->pixels.data());
  for (int level = 1; const Image& mipmap : mipmaps) {
    glTexImage2D(GL_TEXTURE_2D, level++, GL_RGBA, mipmap.width, mipmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 mipmap.pixels.data());
  }
  hasMipmaps_ = madeMipmaps;
}

}  // namespace engine
