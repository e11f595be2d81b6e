#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Engine/core/Geometry.h"
#include "Engine/core/Ref.h"
#include "Engine/core/Threads.h"
#include "Engine/render/Image.h"
#include "Engine/render/OpaqueMap.h"

namespace engine {

// A picture that can be drawn. It reaches OpenGL only when it is first drawn, and a file is not decoded before that.
class Texture : public Ref {
 public:
  // `fullPath` names the file that the image was decoded from, if any, to read it again when need be.
  explicit Texture(Image image, float pixelsPerUnit = 1, std::string name = {}, std::string fullPath = {});
  Texture(std::string fullPath, Size pixelSize, float pixelsPerUnit, std::string name);
  ~Texture() override;

  // An autoreleased texture of a picture file's bytes, or null when they are none.
  static Texture* fromBytes(std::string_view bytes, std::string name = {});

  // The path that it was asked for by.
  const std::string& name() const { return name_; }
  // In units.
  Size size() const { return pixelSize_ / pixelsPerUnit_; }
  Size pixelSize() const { return pixelSize_; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }

  // Binds the texture, uploading it if need be. `shrunk` asks for smoothing fit for a fraction of its size.
  void bind(bool shrunk = false);
  // Drawn small, it is smoothed as at its size, with no mipmaps: for a picture that changes piece by piece, such as
  // the glyphs' atlas, whose mipmaps would be made anew over the whole of it after each change, and would take a third
  // as much again.
  void keepOneLevel() { hasOneLevel_ = true; }
  // Its pixels are all as grey as they are opaque, as the glyphs' atlas's are: OpenGL holds them in two bytes each
  // rather than four, and gives back the same colours.
  void holdGreyOnly() { holdsGreyOnly_ = true; }

  // Lets a picture whose file stays as it is reach OpenGL at a half, a quarter or an eighth of its size when it is
  // drawn no larger than that, and be read again when it is drawn larger. A window with fewer pixels than the
  // package's pictures then holds no more of them than it shows, nor of a downloaded picture shown small.
  void allowReducing() { reducible_ = !fullPath_.empty(); }
  // Tells how many pixels of the screen one pixel of the picture covered in a drawing, along its sharper side.
  void noteDrawnAt(float pixelsPerPixel) {
    if (pixelsPerPixel > sharpestDrawing_) sharpestDrawing_ = pixelsPerPixel;
  }
  // The same of a drawing to come, at `scale` times its size in units, in the window as it is now.
  void noteShownAt(float scale);
  // The size of the picture as OpenGL holds it, once it is there.
  Size sizeInOpenGL() const { return storedSize_; }

  struct Use {
    Texture* texture = nullptr;
    bool shrunk = false;
  };
  // Decodes the pictures of those that have not reached OpenGL yet, with their mipmaps when they are shrunk, on
  // several threads at once, so that binding them then costs little. A new screen's first frame would otherwise
  // decode them one by one.
  // Tells how many it decoded, or waited for while they were being read ahead.
  static size_t prepare(std::span<const Use> uses);
  // How many pictures have been decoded or waited for so far by prepare(), or taken read ahead before a reader had read
  // them, and so decoded by the taker or waited for: a step that readies one pays for it all the same, though its frame
  // may show none of them.
  static uint64_t readiedSoFar();

  // Begins to decode the picture on a reader thread, at the detail of its drawings so far, with its mipmaps when it
  // is shrunk, so that neither the frame that first draws it nor the frames before decode it: at once, or, while the
  // pictures read and still to reach OpenGL take much memory, once some of those have reached it. Drawn before that
  // ends, it waits for the reader, or decodes at once if the reader has not begun it: it is never drawn missing. It may
  // be asked before OpenGL has started. False, and nothing begun, for a picture that is ready already, or that has no
  // file to read or is decoded in memory.
  bool readAhead(bool shrunk);
  // Called in each frame while pictures read ahead are on their way. In a frame that draws nothing it takes those that
  // a reader has read and hands them to OpenGL, as many a frame as can be sent at little cost, first come first, and
  // lets go of what was read for them; a frame that draws leaves that to later ones, but while others wait for room
  // it takes what has been read, and hands some over when every frame has drawn for a while. It never decodes a
  // picture nor waits for a reader: one not read yet waits for a later frame. True while some are still to come or to
  // be let go of, but for those on their way to OpenGL on the thread below, which brings the look that takes them. On
  // a simulated clock, where no thread may decide in which frame something happens, a picture is taken no earlier than
  // so many frames after it was asked for, and whoever steps the frames waits for the readers between them
  // (waitForReadingAhead) so that which frame takes it is the same in every run.
  // Where OpenGL can make a context that shares the window's textures, those frames hand the pictures to a thread of
  // its own, which makes their textures there; a frame takes each once OpenGL has finished with it, and only binds it
  // then. A frame that draws one still on its way waits for that thread, or makes it itself if the thread has not begun
  // it.
  static bool handOverReadAhead();
  // On the wall clock, where what is still to come is only being read, no frame need look for it: true then, and the
  // reader that ends next hands over what it read in the frame that it wakes, as handOverReadAhead() would.
  static bool waitsForReadersAlone();
  // Called in every frame: takes those that the thread has brought to OpenGL since the frames last looked, which costs
  // nothing while none has come, so that neither the thread nor a look in each frame wakes the stage for them. True
  // when some have come back to be handed over by the frames (the thread could not take them).
  static bool takeHandedOver();
  static constexpr int ReadAheadFrames = 30;
  // Whether pictures read ahead reach OpenGL on that thread in the window's context now: false before a frame has
  // needed it, and where it cannot be made.
  static bool handsOverOnAThread();
  // How many pictures read ahead the calling thread has handed to OpenGL itself, so far.
  static uint64_t handedOverByTheFrames();
  // Called before the window's context goes: lets go of the pictures on their way to OpenGL, and of that thread and
  // its context.
  static void stopHandingOver();
  // Tells handOverReadAhead() whether the frame under way will be drawn, as the stage knows: also a frame in which only
  // endless loops change is drawn now and then. Without it, only a frame in which something moves counts as drawn.
  static void setFrameDraws(std::function<bool()> frameDraws);
  // Lets go of the pictures read ahead that nobody has taken, and waits for the readers to be idle.
  static void stopReadingAhead();
  // Waits, for at most so long, until the readers have read all that they have been given, and the pictures handed to
  // OpenGL on a thread of its own are there, which the frames then take and give them more; false when they have not.
  static bool waitForReadingAhead(std::chrono::milliseconds most);

  // Whether a frame that draws it would decode it first: it is neither in OpenGL, nor ready, nor being read ahead.
  bool waitsToBeDecoded() const { return needsUploading() && !isReady_ && !reading_ && !upload_; }
  // Hands the picture to OpenGL now rather than when it is first drawn, if OpenGL has been started.
  void sendToOpenGL();
  // Lets go of the pixels, in OpenGL and in memory, of a picture that has a file to read them from again: the next
  // drawing decodes it, or the next reading ahead. What it has learnt of where it is opaque stays. False, with nothing
  // let go of, for one decoded in memory.
  bool unload();
  // What its pixels take, in OpenGL and in memory, beside the picture read ahead for it.
  size_t bytesHeld() const;
  // What the pictures being read ahead will take once they are in OpenGL, of those still to reach it.
  static size_t bytesOnTheirWay();
  // Pictures let go of leave the heaps that held them holding the memory, for the program's later use, unless it is
  // handed back to the system: on a reader thread, which the frames do not wait for.
  static void handBackFreedMemory();
  // The same once pixels of at least so many bytes have been let go of since it was last handed back: the pictures
  // decoded for those that have reached OpenGL, and those unloaded or gone. Most are smaller than the heaps' blocks of
  // their own, and a walk over a few screens left 30-70 MB of them free in the heaps.
  static constexpr size_t HandedBackBytes = 1 << 20;
  static void handBackFreedMemoryOnceMuch();
  static size_t bytesFreedSinceHandedBack();

  // Tells which of two textures was bound last.
  uint64_t lastBound() const { return lastBound_; }
  // Tells one texture from every other made before or after it, also from one at the same address.
  uint64_t serial() const { return serial_; }
  // Changes when a sharper picture replaces the one drawn so far.
  int revision() const { return revision_; }
  // Takes in the sharper pictures that have been read meanwhile; true when there were some.
  static bool takeSharperPictures();
  static bool isReadingSharperPictures();
  // Known once it has been bound.
  bool isOpaque() const { return opaque_; }
  // The largest rectangle around the middle of `part`, in coordinates from 0 to 1 with rows from the top, that shows
  // opaque at the picture's own size. Nothing where there is none, or while its pixels have not been decoded.
  std::optional<Rect> opaquePart(const Rect& part);
  bool mayBeOpaque() const { return opaqueMap_ && opaqueMap_->hasOpaqueBlocks(); }
  // Whether it is known yet where it is opaque: not before its pixels are decoded.
  bool knowsWhereOpaque() const { return opaqueMap_.has_value(); }
  // The same for a part that shows clear, colour and alpha.
  std::optional<Rect> clearPart(const Rect& part);
  bool mayBeClear() const { return opaqueMap_ && opaqueMap_->hasClearBlocks(); }
  // Where a drawing of `source`, in units from the top-left corner, takes the picture from: its sides in coordinates
  // from 0 to 1, with rows from the top.
  struct Sides {
    float left;
    float right;
    float upper;
    float lower;
  };
  Sides sidesOf(const Rect& source) const {
    const Size whole = size();
    return {source.left() / whole.width, source.right() / whole.width, source.origin.y / whole.height,
            (source.origin.y + source.size.height) / whole.height};
  }
  // The part between two opposite corners of a quad's, in those coordinates, as the parts above are asked for.
  static Rect partBetween(Vec2 corner, Vec2 opposite);
  // Works out now where the part that a drawing of `source` shows is opaque and where clear, as the frame that first
  // draws it would. For a screen that is built hidden and shown later. Nothing is learnt while its pixels have not
  // been decoded: a picture still being read ahead has it learnt later, once the frames have taken it.
  enum class Learning { Known, Learnt, Later };
  Learning learnPartsOf(const Rect& source);
  // Replaces a part, given by its top-left pixel, with an image whose colours are multiplied by their alpha.
  void update(int column, int row, const Image& premultiplied);

 private:
  static size_t prepareUses(std::span<const Use> uses);
  bool needsUploading() const;
  bool wantsMipmapsFromFile(bool shrunk) const;
  // How often the picture can be halved for the drawings so far; before any, for one at its size.
  int wantedHalvings() const;
  // Drawn larger than OpenGL holds it, it is read from its file again: on another thread, while it is drawn as it is.
  bool wantsMoreDetail() const;
  bool readsFileNow(bool shrunk) const;
  void readSharperMeanwhile();
  // A picture decoded ahead on a reader thread, which touches nothing else.
  struct Reading;
  enum class ReadAhead { Missed, Taken, Awaited };
  // Takes the pixels read ahead, waiting for them while they are being read. Missed when there were none, they were
  // not begun, they failed, or they lack the mipmaps or the detail now wanted: the caller then decodes the picture.
  ReadAhead takeReadAhead(bool withMipmaps);
  void dropReadAhead();
  // A picture on its way to OpenGL on the thread that hands them over.
  struct Upload;
  // Hands a picture taken from a reader to OpenGL: on that thread, where there is one, or else at once.
  void handToOpenGL();
  // Of one on its way: takes the texture that the thread made; makes it here rather if the thread has not begun it,
  // or waits for the thread; lets go of it, taking its pixels back if it was not begun.
  void takeUpload();
  void finishUpload();
  void dropUpload(bool keepsPixels);
  void takeBackPixels();
  // Stores the pixels in the texture bound, with the parameters that it is drawn with.
  static void fillBound(const Image& image, const std::vector<Image>& mipmaps, bool greyOnly);
  // Gives the readers those still to be begun, first asked first, while the pixels on their way leave room for them.
  static void beginReadingsWithinRoom();
  bool hasRoomToBegin() const;
  void beginReading();
  static void letGoOfRoom(size_t bytes);
  // Takes the texture off the list of those being read ahead.
  void leaveReadingsAhead();
  // Decodes the file if need be, halves it as far as its drawings allow, multiplies the colours by their alpha and
  // makes the mipmaps that are asked for. Touches this texture alone, and no OpenGL.
  void readyPixels(bool withMipmaps);

  // What is opaque and what clear of the parts asked for, by their corners' coordinates, as far as each has been asked:
  // in one open table, so that a look-up reads one entry, which holds both of a part. Frames that show a new screen
  // look up a part for each of its pictures, when the table is likely to be far from the caches.
  class KnownParts {
   public:
    struct alignas(64) Entry {
      std::array<float, 4> corners{};
      std::optional<Rect> opaque;
      std::optional<Rect> clear;
      bool used = false;
      bool knowsOpaque = false;
      bool knowsClear = false;
    };
    const Entry* find(const std::array<float, 4>& corners) const;
    // The entry of a part, made if there is none: a sheet has a few dozen parts, so past a few hundred, as of pictures
    // cut into pieces that are not asked for again, one of the others goes.
    Entry& take(const std::array<float, 4>& corners);
    void clear();

   private:
    static constexpr size_t MostParts = 256;
    size_t home(const std::array<float, 4>& corners) const;
    void grow();
    void erase(size_t slot);

    std::vector<Entry> slots_;  // A power of two of them, no more than half of them used.
    size_t count_ = 0;
  };
  static std::array<float, 4> cornersOf(const Rect& part);

  // A picture made ready for OpenGL.
  struct Pixels {
    Image image;
    std::vector<Image> mipmaps;  // Beyond the picture itself.
    int halvings = 0;
    bool hasMipmaps = false;  // A picture of one pixel has none beyond itself.
    bool isOpaque = false;
    std::optional<OpaqueMap> opaqueMap;

    // Of a decoded image, or else of the file; its opaque map in the room given, if it holds it.
    static std::optional<Pixels> make(std::optional<Image> image, const std::string& fullPath, int halvings,
                                      bool withMipmaps, std::vector<uint8_t> mapRoom = {});
  };
  void take(std::optional<Pixels> pixels);
  size_t bytesPerPixelInOpenGL() const;
  static std::vector<uint8_t> greyAndAlphaOf(const Image& pixels);
  // Of a part: what is opaque of it, or else what clear, worked out the first time.
  std::optional<Rect> partOf(const Rect& part, bool opaque);
  void upload();

  std::string name_;
  std::string fullPath_;
  std::optional<Image> image_;
  bool isReady_ = false;        // image_ holds colours multiplied by their alpha, and opaque_ is known.
  std::vector<Image> mipmaps_;  // Beyond the picture itself, made with it.
  bool madeMipmaps_ = false;    // A picture of one pixel has none beyond itself.
  int madeHalvings_ = 0;        // Of image_, once it is ready.
  bool reducible_ = false;
  float sharpestDrawing_ = 0;
  int halvings_ = 0;  // Of the picture in OpenGL.
  Size storedSize_;
  threads::Outcome<std::optional<Pixels>> sharper_;
  std::shared_ptr<Reading> reading_;
  std::shared_ptr<Upload> upload_;
  size_t roomOnTheWay_ = 0;  // Of the pixels taken from a reader, until they reach OpenGL.
  Size pixelSize_;
  float pixelsPerUnit_;
  unsigned handle_ = 0;
  int context_ = 0;
  bool opaque_ = false;
  std::optional<OpaqueMap> opaqueMap_;
  KnownParts knownParts_;
  bool hasMipmaps_ = false;
  bool usesMipmaps_ = false;
  bool hasOneLevel_ = false;
  bool holdsGreyOnly_ = false;
  uint64_t lastBound_ = 0;
  uint64_t serial_;
  int revision_ = 0;
};

}  // namespace engine
