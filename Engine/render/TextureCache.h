#pragma once

#include <functional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/render/Texture.h"

namespace engine {

// The textures of picture files, one for each file.
class TextureCache {
 public:
  // Null when the file is missing or no picture: a logged error for a relative path, a warning for a full one.
  Texture* load(const std::string& path);
  // Decodes on another thread and calls back in a later frame, with null on failure. The texture is then in OpenGL
  // already, so that drawing it first costs no more than drawing it again.
  void loadAsync(const std::string& path, std::function<void(Texture*)> done);

  // Gets pictures that a screen may show later ready for OpenGL, decoded on reader threads while the frames go on and
  // handed to OpenGL a few at a time in frames in which nothing moves, so that no frame decodes them: one drawn before
  // its decoding ends waits for it.
  // A missing one is reported as by load().
  // The screen keeps what it returns: a picture that nobody holds is let go of when the screen changes. Those that it
  // shows at a fraction of their size too come with their mipmaps.
  // Whole, however large one is then shown, its first showing reads nothing again; as the window shows it, at its own
  // size, one holds no more pixels than a picture decoded when it is first drawn there.
  // As the window shows them, they may be shown at up to `scale` times their size in units.
  enum class Detail { Whole, AsTheWindowShows };
  std::vector<RefPtr<Texture>> preload(std::span<const char* const> paths, std::span<const char* const> alsoShrunk = {},
                                       Detail detail = Detail::Whole, float scale = 1);
  // The next load reads the file again.
  void forget(const std::string& path);
  // Lets go of the textures that nobody else holds, but for those drawn last, up to a few screens' worth: the next
  // screens are likely to draw them again. Downloaded pictures that nobody holds go too. `idleReferences` tells, of
  // some textures, how many references to them other caches hold without showing them, as the frames of a loaded sheet
  // do: the pixels of such a texture are let go of, and read from its file again when it is drawn. With `unusedMillis`,
  // those that have gone unused for so long on the clock go, and of the others those beyond a few screens' worth, drawn
  // longest ago first. Pictures being read ahead take their room from those kept until they have reached OpenGL.
  void dropUnused(const std::unordered_map<const Texture*, int>& idleReferences = {}, int64_t unusedMillis = 0);
  // Called as preload() begins to read pictures ahead, to let go of those kept that they take the room of.
  void setMakingRoom(std::function<void()> makeRoom) { makeRoom_ = std::move(makeRoom); }
  // The textures whose pixels are held, in OpenGL or in memory, and the bytes those take; of those, the bytes of the
  // files' pictures that nobody but the caches holds, which dropUnused() lets go of in time.
  struct Holding {
    size_t textures = 0;
    size_t bytes = 0;
    size_t unshownBytes = 0;
  };
  Holding holding(const std::unordered_map<const Texture*, int>& idleReferences = {}) const;
  void clear();

  // Pictures that came from elsewhere, such as a page's, keyed by their address. One that several views show is
  // decoded once, and is kept while somebody holds it: a holder that lets go calls release().
  // Null when nobody holds the picture of that address.
  Texture* downloaded(const std::string& url) const;
  // Decodes the bytes on another thread, unless the address's picture is there or on its way already, and calls back
  // in a later frame, with null when they are no picture or one of more pixels than allowed, or when no thread could
  // be had. A picture that nobody has taken by then is not kept.
  void decodeDownloaded(const std::string& url, std::string bytes, size_t mostPixels,
                        std::function<void(Texture*)> done);
  // Keeps a picture decoded elsewhere as the file's, which load() then gives without reading the file, and reads again
  // when it is drawn larger than OpenGL holds it.
  Texture* adopt(const std::string& fullPath, Image image);
  // Lets go of the address's picture unless somebody else holds it.
  void release(const std::string& url);
  // Called in every frame: takes the pictures read ahead that have reached OpenGL on a thread of their own.
  void takeHandedOver();
  // In each frame while pictures read ahead are still to be handed to OpenGL, but for those that are only being read:
  // then in the frame that the reader to end next wakes.
  void handOverReadAhead();

 private:
  float pixelsPerUnitOf(const std::string& fullPath);
  Texture* keep(const std::string& path, const std::string& fullPath, std::optional<Image> image);

  std::unordered_map<std::string, RefPtr<Texture>> byFullPath_;
  std::unordered_map<std::string, RefPtr<Texture>> byUrl_;
  // Since when, on the clock, those that nobody uses have gone unused.
  std::unordered_map<const Texture*, int64_t> unusedSince_;
  std::unordered_map<std::string, std::vector<std::function<void(Texture*)>>> decoding_;  // Those waiting, by address.
  std::string measuredPackage_;
  float packagePixelsPerUnit_ = 1;
  bool handingOver_ = false;
  std::function<void()> makeRoom_;
};

TextureCache& textures();

}  // namespace engine
