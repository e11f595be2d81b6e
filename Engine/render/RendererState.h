#pragma once

#include <GLES2/gl2.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "Engine/render/BatchQueue.h"
#include "Engine/render/Comparison.h"
#include "Engine/render/CoverCut.h"
#include "Engine/render/Frame.h"
#include "Engine/render/Framebuffer.h"
#include "Engine/render/PreparedWays.h"
#include "Engine/render/Renderer.h"
#include "Engine/render/Shaders.h"
#include "Engine/render/Submission.h"
#include "Engine/render/Upright.h"

// What the renderer holds from one frame to the next, and the steps of a frame over it, each step in a file of its own:
// collecting the scene's quads (Collection.cpp), leaving out what covers hide (Hidden.cpp) and what the masks let show
// (Masks.cpp), comparing the frame with the one kept (Comparison.h), queueing what is drawn again (Replay.cpp),
// sending it to OpenGL (Submission.cpp) and preparing the ways of drawing ahead (PreparedWays.cpp). Renderer.cpp runs
// them in the order of a frame.
namespace engine {

struct Renderer::State {
  using Extent = drawing::Extent;
  using Quad = drawing::Quad;
  using Vertex = drawing::Vertex;
  using Item = drawing::Item;
  using Frame = drawing::Frame;
  using Place = drawing::Place;
  using PartSpan = drawing::PartSpan;
  using CoverMark = drawing::CoverMark;
  using Pixels = drawing::Pixels;
  using Redraw = drawing::Redraw;
  using Damage = drawing::Damage;
  template <class Value>
  using ByPiece = drawing::ByPiece<Value>;
  static constexpr uint32_t NotKept = drawing::NotKept;

  // The frame's flow (Renderer.cpp).
  void begin(Size worldSize, const Rect& pixels, Color background);
  // Decodes the pictures of what was collected that have not been decoded yet, but for those that the frame shows
  // nowhere.
  void prepareTextures();
  // The collected items become the whole ones, each its own piece, as a frame redrawn in parts has them: there the
  // search of each part leaves out what is hidden in it, and nothing else need be cut. With `hashes`, each is also
  // given its hash, in the same pass over them.
  void takeCollected(bool hashes = false);
  // Hashes what was collected, compares it with the frame kept, or with nothing, and queues what is drawn again. False
  // when nothing is.
  bool queueChanges(bool compares);
  // Adds what the last replay drew to what the window has yet to show.
  void noteDrawn();
  // Makes room in the frames' lists for the quads of a busy window, once the renderer's first frame is drawn.
  void makeRoom();

  // Collecting (Collection.cpp).
  // A quad drawn from a node whose origin is `origin`, its corners from it as `Item::local` has them.
  void queueQuad(const BatchQueue::Material& material, const Quad& quad, Vec2 origin, const std::array<Vec2, 4>& local,
                 bool isPicture);
  // The quad of a picture drawn as `drawPicture` draws it, its corners from the node's origin, the most pixels of the
  // target that it gives a pixel of the picture, and whether it is drawn so small that mipmaps take over.
  struct PictureQuad {
    Quad quad;
    std::array<Vec2, 4> local;
    float drawnAt = 0;
    bool shrunk = false;
  };
  PictureQuad pictureQuad(const DrawState& state, const Texture& texture, const Rect& source, const Rect& place) const;
  // Of the node being collected: it draws quads in `tint`, before it is premultiplied, or leaves them out as unseen in
  // it.
  void noteTint(Color tint);
  // Of the node being collected: its quads do not follow its origin alone.
  void fixInPlace();
  // Collects once more, in the way now, the items collected from `begin` to `end`, as the nodes that drew them would
  // draw them again where the clip and the masks around them are the same.
  void collectOnceMore(size_t begin, size_t end);
  void setWay(const Way& wanted);
  // The number of the way of drawing among the frame's, the same for equal ways.
  uint32_t wayNumber();
  uint32_t numberOf(const Way& wanted);
  // Where the masks around what is collected now show anything, as kept with a node's collection.
  Surroundings surroundings(const DrawState& inherited) const;
  // Around the collection of a window's drawing: nodes that did not change take their quads from the last one's.
  void startCollection();
  void finishCollection();
  // Keeps the pictures of what was collected, whose items the kept frame holds for the next drawing of the window.
  void keepCollection();

  // What covers hide (Hidden.cpp).
  // Of the pictures of what was collected that are still to be decoded, those that the frame shows nowhere: each of
  // their quads lies wholly under opaque pictures drawn after it, as far as those are known before any is decoded, and
  // is left out as the search below leaves it out. The first frame that shows one decodes it, with all its uses there.
  // For a frame that has some to decode.
  void findUnshownToDecode(std::vector<const Texture*>& unshown) const;
  // Finds what opaque pictures drawn later hide of the whole items: the frame's cuts, the pieces that show of the items
  // that are cut, from the last item to the first, none for an item hidden whole.
  void findCovered();
  // Takes the results of the last drawing's search for a stretch of its items, from `last` back, that come again from
  // `index` back in this one. The index of the first item of the stretch.
  size_t takeCovered(size_t index, size_t last);
  // Leaves out what they hide over the whole target, or cuts it down to what shows of it, as the frame's pieces.
  void cutCovered();
  // Of an item that a node took again from the last drawing, and of its cuts now, from `cut` on, the pieces that were
  // cut from it there, when they are the same: they are then made alike. Nothing when they differ.
  template <class Cut>
  const Item* const* keptPiecesCutAs(const Item& item, Cut cut, Cut end) const;
  // The pieces that show, within a part of the target, of the items there (`among`, as `piecesIn` finds them) that
  // opaque pictures drawn later hide in part or whole, by the items' order: none for an item hidden there. True when
  // one opaque picture covers the whole part, so that what was there before shows nowhere in it.
  bool hideCoveredIn(const Extent& within, std::span<const uint32_t> among,
                     std::vector<std::pair<size_t, Extent>>& cuts) const;
  // The part of the target that an item paints opaque, in whole pixels, if it paints that many pixels.
  std::optional<Extent> opaqueCover(const Item& item, float leastPixels = 32 * 32, bool evenMasked = false) const;
  // The part of the target where an item's picture is clear and so changes nothing, in whole pixels.
  std::optional<Extent> clearHole(const Item& item) const;
  // Where a part of the texture that an item shows, as `partOf` finds it in what it shows, lies on the target, in whole
  // pixels. Known as `known` has it, or else found and kept there.
  std::optional<Extent> placeOfPart(const Item& item, std::optional<Rect> (Texture::*partOf)(const Rect&),
                                    PartSpan& known) const;
  std::optional<Extent> inWholePixels(const Extent& extent) const;
  Extent outToWholePixels(const Extent& extent) const;

  // What the masks let show (Masks.cpp).
  // Where a mask's picture surely lets what it masks show, in whole pixels.
  std::optional<Extent> stampCover(const Item& item) const;
  // Of the items overlapping a part of the target, by their index, where the masks around them surely let them show:
  // `maskedShown`.
  void findShownThroughMasks(const Extent& within) const;
  // A large mask whose pictures surely set its bit over a rectangle: there what it masks is drawn without the stencil
  // test, which a software rasteriser does far more slowly than it fills plain pixels, and its own pictures need not
  // set the bit. What it masks is drawn as it would be beyond the rectangle, and its pictures too, in strips out to
  // where they lie. Only the scissor cuts the pictures up, so that each pixel is worked out as in a drawing of them
  // whole.
  struct SparedMask {
    Extent sure;  // In whole pixels, as the strips are.
    drawing::Remainder strips;
  };
  // The masks that can be spared so, `spared`, and of the items, by their index, the mask that each is or draws
  // through, `sparedOf`.
  void findSparedMasks();
  // Adds to `stencilParts` where within a part of the target the stencil is set or read, in rectangles of whole pixels.
  void stencilledIn(const Extent& within);

  // Queueing what is drawn again (Replay.cpp).
  // Turns what was collected into batches, where it is drawn again.
  void replay(const Redraw& redraw);
  // Forgets what the last replay queued and found, before another.
  void beginReplay();
  // Queues all of the target, where it differs from the frame kept over most of it, over the picture of what lies
  // still when that holds all that lies under what changed there, as the page beneath a dialog that closes or fades;
  // else it notes what lies still there as any part does. False when it is to be drawn whole as any other.
  bool replayWholeOverStill();
  void replayArea(std::optional<Pixels> area);
  // Queues the pieces that lie in a part of the target, `among`, cleared first as far as it must be: not at all where
  // an opaque picture covers the whole part, which it then tells, nor `overStill`, where what lies under them is there.
  bool queueArea(std::optional<Pixels> area, const Extent& within, std::span<const uint32_t> among,
                 bool overStill = false);
  // Queues a part of the target redrawn over a picture of what lies still under what changes there, `still`, when it
  // holds one or can take one that spares more than it costs: that part of it copied, and what lies over it drawn.
  // `among` are the pieces that lie in the part. False when it is drawn as any other.
  // `wholeTarget` where the part is all of the target.
  bool replayOverStill(const Pixels& area, const Extent& within, std::span<const uint32_t> among,
                       bool wholeTarget = false);
  // Makes the picture of what lies still, of the kept picture's size, unless it is there, counting it in `made`: false
  // when it cannot be.
  bool makeStill(int& made);
  // Whether a picture of all of the target that lies still, taken from the kept picture into the colours that it is
  // drawn from, is there: a copy made later takes those colours.
  bool keepsWholeStill() const;
  // Whether that picture is there, of the kept picture's size.
  bool stillFits() const {
    return still && keptPicture && still->width() == keptPicture->width() && still->height() == keptPicture->height();
  }
  // The same where it is not there, but the copy drawn from only `withCopy`: the surface with its stencil and the copy
  // are each a picture of the window's size, which frames that draw nothing may make apart. False when it cannot be.
  bool makeStillSurface(int& made, bool withCopy);
  // Queues a part of the target redrawn, square by square of the poses' picture where those hold what lies there
  // now: those are copied from it, and the rest drawn as any part. False when none is.
  bool replayFromPoses(const Pixels& area, const Extent& within, std::span<const uint32_t> among);
  // Whether poses may serve a part of the target in this frame, which they then do at this size of the world.
  bool posesApply(const Pixels& area);
  struct SquareKey;
  static uint64_t poseKeyOf(const SquareKey& square);
  // The place of the pose that holds what lies in a square now, if one does and its pixels are there.
  std::optional<uint32_t> poseFor(const SquareKey& square) const;
  // Whether what lies in the parts may be drawn the same there again, as far as their size tells.
  bool mayComeRound(const Damage& parts) const;
  // Whether poses hold all that lies in each of the parts, as where what was added over the kept picture has lain
  // there before, over the same; not where the parts take much of the window.
  bool posesHold(const Damage& parts);
  // After the parts are queued to be drawn over the kept picture, notes each of their squares' poses as any part's.
  void notePosesOnTop(const Damage& parts);
  // Queues a part of the target drawn again, over a picture of what lies still there or as any other.
  void drawPart(const Pixels& area, const Extent& within, std::span<const uint32_t> among);
  Extent unitsOf(const Pixels& area) const;
  // The squares of a part of the target, row by row, each with the key of what shows there: what lies there, in order,
  // from the last that covers all of the square with opaque pixels as far as is known already, as a panel over a page
  // that turns beneath it, or else all of it, mixed with the square itself and the backdrop. The same again draws the
  // same pixels there. One pass over what lies in the part finds the squares that each piece lies in.
  void findPoseKeys(const Pixels& area, const Extent& within, std::span<const uint32_t> among);
  // After a part is queued to be drawn: takes its picture, once the same has been drawn there shortly before.
  void notePose(const Pixels& area, uint64_t key);
  // Begins to keep poses, with room for about as many pixels as the kept picture holds.
  void keepPoses();
  void forgetPoses();
  // Draws the quads marked over the kept picture, leaving out what those marked after them hide.
  void replayOnTop(const std::vector<char>& onTop, const Damage& over);
  // The pieces that lie within a part of the target, or those of them that are marked, by their index in their order:
  // the passes over the part look at those alone.
  std::span<const uint32_t> piecesIn(const Extent& within, const std::vector<char>* only);
  // Queues the pieces in `among`, which lie within a part of the target, and what clears the masks' bits after them.
  void queueItems(const Extent& within, std::span<const uint32_t> among,
                  const std::vector<std::pair<size_t, Extent>>& cuts);
  // Queues an item, or a piece of it, that shows within a part of the target: a piece shows the part of the item's quad
  // that `known`, the quad known upright, gives it.
  void queuePart(const Item& item, const BatchQueue::Access& access, const std::optional<Extent>& piece,
                 const Extent& within, const drawing::Upright* known);

  // Sending to OpenGL (Submission.cpp).
  Pixels toPixels(const Rect& rect) const {
    const auto pixels = [this](float units) { return static_cast<GLint>(std::lround(units * pixelsPerUnit)); };
    const GLint left = pixels(rect.left());
    const GLint bottom = pixels(rect.bottom());
    return {left, bottom, pixels(rect.right()) - left, pixels(rect.top()) - bottom};
  }
  // The whole pixels of the target that an extent touches.
  Pixels around(const Extent& extent) const;
  // Decodes the pictures of all that was collected together, and sends it to OpenGL.
  void send();
  // Draws the batches queued since `start`, within `area` of the target or over all of it.
  void submitBatches(size_t start, size_t end, std::optional<Pixels> area);
  void submit(const BatchQueue::Batch& batch, std::optional<float> threshold);
  // Draws quads that follow one another from `first`, with the bound texture, shaded as `kind` and blended with what
  // lies under them or not.
  void drawQuads(const Vertex& first, int quads, Shaders::Kind kind, float threshold, bool blends, Blend blend);
  void applyWay(const Way& way, std::optional<Pixels> area);
  // Clears a mask's bit of the stencil over an extent of whole pixels around its pictures, as drawing them with
  // GL_ZERO would.
  void clearStamp(const Way& stamping, const Extent& extent, std::optional<Pixels> area);
  // Clears the window's surface and draws the bound texture over `place` in it.
  void coverSurface(Size surface, const Rect& place);
  // What is sent to OpenGL once the frame has been queued, in order: a part of the target cleared over the kept picture
  // or before it is drawn again, or batches drawn.
  struct Command {
    // Besides: drawing goes to the picture of what lies still, or back to the kept picture, once the part drawn in the
    // one, if given, is copied out for drawing from it; a part of the one is copied to the other; a part of the kept
    // picture is taken as the picture of what lies still.
    // Poses' pictures, those of `posesRecalled` from `start` to `end`, are copied into the target; or one, by its
    // place in `start`, is taken from it.
    enum class Kind : uint8_t {
      ClearStencil,
      Clear,
      Draw,
      DrawStill,
      DrawKept,
      CopyStill,
      TakeStill,
      RecallPoses,
      TakePose
    };
    Kind kind = Kind::Draw;
    bool covered = false;        // Of a clear: nothing of the colours that were there shows.
    std::optional<Pixels> area;  // None for all of the target.
    Color color;
    GLint left = 0;  // Of the viewport.
    GLint bottom = 0;
    // Of a drawing, the batches; of a clear, the parts where the stencil is cleared, among `stencilParts`.
    size_t start = 0;
    size_t end = 0;
  };
  void run(const Command& command);
  // Draws the picture of what lies still over a part of the target, pixel for pixel.
  void copyStill(const Pixels& area);

  // Preparing the ways of drawing (PreparedWays.cpp).
  // Draws out of sight in the next ways that `submitBatches` can draw in, for about so long and in one at least, so
  // that OpenGL has what each needs ready; no further than a rehearsal has come. False once every way is prepared.
  bool prepareDrawingStates(double mostSeconds);
  // Those that may be prepared now: no further than the rehearsal has come, but for the last way that it drew in,
  // whose code the rasteriser may still be writing to its cache.
  size_t waysReady() const {
    const size_t all = drawing::waysToPrepare().size();
    const size_t rehearsed = rehearsal ? rehearsal->rehearsed.load() : all;
    return rehearsed == all ? all : rehearsed - std::min<size_t>(rehearsed, 1);
  }
  size_t waysPrepared = 0;  // Of `waysToPrepare()`, since the renderer started.
  std::unique_ptr<drawing::Rehearsal> rehearsal;

  // Whether OpenGL's share is also taken in the thread's CPU time.
  bool timesCpu = false;
  std::optional<Shaders> shaders;
  std::vector<GLushort> indices;
  RefPtr<Texture> white;
  int context = 0;
  int contextsSoFar = 0;
  // Since the renderer started: a frame has been drawn, and the room for a busy window's quads made after it.
  bool drewFirstFrame = false;
  bool madeRoom = false;

  // A frame's drawing is collected whole, so that its new pictures are decoded at once, also those inside clipping,
  // and so that it can be compared with the frame before.
  Frame frame;
  // The last drawing of the window, as its kept picture shows it while `keptWorld` is set. Its whole items are the
  // quads as the nodes drew them, before what is hidden was cut away, from which nodes that did not change take theirs
  // again while `collected` says so.
  Frame kept;
  struct Collection {
    std::vector<RefPtr<Texture>> textures;  // Of the kept items.
    uint64_t recording = 0;                 // Of the whole drawing; 0 for none.
    Size world;
    float pixelsPerUnit = 0;

    void clear() {
      textures.clear();
      recording = 0;
    }
  };
  Collection collected;
  // What the nodes that a drawing left out, hidden under a picture over the whole window, collected when they were
  // last drawn, with their places, ways and pictures: the drawing that shows them again takes their quads from here, as
  // from the last drawing. It holds while drawings leave nodes out, and goes with the first that leaves none out.
  struct Parked {
    std::vector<Item> items;
    std::vector<Place> places;
    std::vector<Way> ways;
    std::vector<RefPtr<Texture>> textures;
    // What a node's `Collected::seenIn` holds while its quads are here: told from every drawing's number, and from
    // what was parked before the last clearing.
    uint64_t tag = ParkedBit;
    static constexpr uint64_t ParkedBit = uint64_t{1} << 63;

    void clear() {
      items.clear();
      places.clear();
      ways.clear();
      textures.clear();
      ++tag;
    }
  };
  Parked parked;
  // The number in this drawing of each parked way, once it has been asked for; and among the parked ways, that of each
  // way of the last drawing, once a node parked there has drawn in it.
  std::vector<std::optional<uint32_t>> waysOfParked;
  std::vector<std::optional<uint32_t>> parkedWaysOfLast;
  // Of the drawing being collected: whether it left nodes out, whether one of them changed for it, and whether some
  // change was noted outside the endless loops since the last drawing.
  bool leftOut = false;
  bool hiddenChanged = false;
  bool changedOutsideLoops = false;
  uint64_t outsideLoopsNoted = 0;
  // Parks a node's quads and places of the last drawing, found there at `last`, and tells the node where they are.
  void park(Collected& collected, size_t at, size_t placesAt);
  // While a window's drawing is collected, from the outermost node to the one being collected.
  // Of each, what the nodes inside it look up: its surroundings go back to the node, which hands them over at its end.
  struct Nesting {
    uint64_t recording = 0;
    size_t begin = 0;
    std::optional<size_t> before;
    uint64_t recordingBefore = 0;
    size_t placesBegin = 0;     // Its own place.
    size_t placesBefore = 0;    // Among those of the last drawing, with `before`.
    bool beforeParked = false;  // Those are parked rather than of the last drawing.
    Vec2 origin;
    bool movable = true;
    // That of its own content, and whether its own quads cannot take another, as `Collected::retintable` has it: a
    // channel of it is nought, or one of them is drawn in another.
    Color tint;
    bool tintedOtherwise = false;
    // It, or a node around it, changed since outside an endless loop.
    bool outsideLoop = true;
  };
  std::vector<Nesting> collecting;
  // Where a node's quads and places stood among the last drawing's, if it drew there: found by those of the node
  // around it, when it was there too, or else where that drawing took them, as of a node moved from another parent.
  struct LastPlace {
    size_t at = 0;
    size_t placesAt = 0;
    bool parked = false;  // Among the parked quads and places rather than the last drawing's.
  };
  std::optional<LastPlace> lastPlaceOf(const Collected& collected, const Nesting& around) const;
  const std::vector<Item>& itemsOf(bool parkedOnes) const { return parkedOnes ? parked.items : kept.whole; }
  // The number in this drawing of each way of the last, once it has been asked for.
  std::vector<std::optional<uint32_t>> waysOfLast;
  uint64_t recordings = 0;
  uint64_t flushes = 0;  // Of what had been collected, sent off before the drawing was done.
  uint64_t drawing = 0;  // The number of the window's drawing being collected, that of the changes that came before it.
  uint64_t lastDrawing = 0;  // That of the drawing kept, while its quads can be taken again.
  // Of each of the frame's ways, by its number, the hash that the items drawn in it take in.
  std::vector<uint64_t> wayHashes;
  drawing::Comparison comparison;
  // The opaque parts of the frame's items that the comparison looks under for what need not be drawn again
  // (Hidden.cpp).
  struct OpaqueCovers final : drawing::Covers {
    explicit OpaqueCovers(const State& state) : state(state) {}
    std::optional<Extent> placeOf(const Item& item) override { return state.opaqueCover(item); }
    std::optional<std::span<const Extent>> showing(std::span<const Extent> places, const Extent& extent) override;

    const State& state;
    drawing::AllPieces pieces;
    drawing::AllPieces left;
  };
  OpaqueCovers opaqueCovers{*this};
  // Of the part of the target being queued, the pieces that lie there, and those cut there.
  std::vector<uint32_t> inPart;
  std::vector<std::pair<size_t, Extent>> partCuts;
  std::optional<Framebuffer> keptPicture;
  // Beside the renderer's own kept picture, of the same size: where a small part of the window changes frame after
  // frame, as a sparkle on a board, what lies under it that does not change, drawn once and copied into the kept
  // picture in each of those frames before what lies over it, rather than drawn again each time. Each part of it
  // holds what the first so many items that lie there draw, as their hashes mixed in order say.
  struct Still {
    Pixels area;
    Extent within;  // The same, in units.
    uint64_t hash = 0;
    size_t count = 0;
    bool drawn = false;  // Into the picture, or only seen once.
    bool whole = false;  // Of all of the target, seen where all of it was drawn again.
    // Drawn into the picture in this frame, and into its copy, which is drawn from, in a later one.
    bool drawnNow = false;
    bool copied = false;
    int longer = 0;  // Frames in a row in which more than it holds lay still there.
  };
  std::optional<Framebuffer> still;
  std::vector<Still> stills;          // No two overlap.
  std::vector<uint32_t> stillPieces;  // Room for those drawn into it, and for those drawn over it.
  std::vector<uint32_t> overStill;
  Size stillWorld;
  float stillPixelsPerUnit = 0;
  int framesWithoutStill = 0;  // Of those redrawn in parts.
  // The picture takes as much memory as the window: it goes once no part has been drawn over it for so many of those
  // frames, as when the board whose sparkles it served has closed; made ahead for a screen, for so many more at first.
  static constexpr int MostFramesWithoutStill = 120;
  static constexpr int FramesForStillMadeAhead = 600;
  // A part has been seen once over what lies still, and the picture of it is not there yet.
  bool wantsStill = false;
  // Beside it, where a part of the window is drawn again as it was drawn before, as each pose of a loop comes round:
  // pictures of the squares of the window that it covers, each as the same that lay there drew it, copied into the
  // kept picture each time after rather than drawn. Their pixels are kept in memory, as much as the kept picture's
  // at most, from once the same has been drawn twice, or the loops alone have changed, until none has been copied for
  // a while: written into the kept picture as they are, they cost the rasteriser's threads nothing, where drawing them
  // from a picture would have them shade each pixel. While there is room, a square drawn as before soon after is
  // taken, while poses are being copied any square drawn, and where only the loops changed, any square drawn in their
  // first round; once full, one drawn as before soon after takes the room of those not copied for a while, or none is
  // taken.
  static constexpr GLint PoseSide = 64;  // Of a square, in pixels.
  struct Pose {
    Pixels area;         // Of the kept picture, within its square.
    uint64_t key = 0;    // Of all that lies there, in order, and of the backdrop, as `poseKey` mixes them; 0 for none.
    uint64_t used = 0;   // The window's drawing that last copied it or took it.
    uint64_t taken = 0;  // The drawing that took it, after which its pixels are read.
    // The area's, in rows from the bottom and in the kept picture's order of channels, as OpenGL reads and writes
    // them.
    std::unique_ptr<uint32_t[]> pixels;
  };
  bool keepsPoses = false;
  uint64_t keptSince = 0;     // The drawing in which poses were last begun to be kept.
  uint64_t lastRecalled = 0;  // The drawing that last copied a pose since they are kept, or 0.
  // Of the drawing being replayed in parts: whether all that shows of what differs is the loops' poses, which come
  // round, rather than a movement, as a card that flies.
  bool loopsAlone = false;
  size_t posePixelsHeld = 0;
  size_t mostPosePixels = 0;
  std::vector<Pose> poses;
  std::vector<uint32_t> freePoses;                   // Of `poses`, those that hold none.
  std::unordered_map<uint64_t, uint32_t> poseOfKey;  // Their places in `poses`.
  // The squares of the kept picture, by their place, where a pose has been taken since they are kept.
  std::unordered_set<uint64_t> squaresPosed;
  // Drawn once, each by its key's place among so many, where a later one takes its place: the drawing in which it
  // was. Empty until a part is noted.
  struct SeenPose {
    uint64_t key = 0;
    uint64_t drawing = 0;
  };
  static constexpr size_t MostSeen = 4096;
  std::vector<SeenPose> posesSeen;
  Size poseWorld;
  float posePixelsPerUnit = 0;
  int framesWithoutPose = 0;  // Of those redrawn in parts.
  // Of frames redrawn in parts in a row, so many may copy no pose before the poses go, as when the board whose loops
  // they served has closed.
  static constexpr int MostFramesWithoutPose = 120;
  // Of this frame, by their places: the poses copied into the kept picture, and those whose pictures are taken once
  // all is drawn.
  std::vector<uint32_t> posesRecalled;
  std::vector<uint32_t> posesTaken;
  // Room for the squares of a part, with their keys, and the runs of those drawn.
  struct PoseSquare {
    Pixels part;
    uint64_t key = 0;
    bool copied = false;
  };
  struct SquareKey {
    Pixels part;
    Extent within;
    uint64_t start = 0;  // Of the square and the backdrop alone.
    uint64_t all = 0;
    uint64_t fromCover = 0;  // From the last piece found to cover it, or else from the first.
    bool covered = false;
    bool maskedAfter = false;  // A piece tested against the stencil lies there after the last cover.
  };
  std::vector<PoseSquare> poseSquares;
  std::vector<SquareKey> squareKeys;
  std::vector<Pixels> poseRuns;
  // Of the kept picture, drawn since it was last shown: the areas of the last replay, none for all of it.
  std::vector<Pixels> replayed;
  Drawn drawn;
  std::optional<bool> readsBgra;
  // Of the frame being replayed, once asked for.
  mutable ByPiece<Extent> maskedShown;
  mutable bool knowsMaskedShown = false;
  ByPiece<size_t> sparedOf;
  bool knowsSpared = false;
  // Of the masks being looked into for `findSparedMasks`, by their bits, the pieces of each.
  std::array<std::vector<size_t>, 8> maskItems;
  std::vector<SparedMask> spared;
  bool surfaceKeeps = false;
  bool surfaceIsKept = false;  // What the surface shows is `kept`.
  Rect keptViewport;
  Size keptWorld;
  BatchQueue queue;
  std::vector<Command> commands;
  size_t stillCommandsEnd = 0;  // Of those, the first ones, which draw into the picture of what lies still.
  std::vector<Pixels> stencilParts;
  std::vector<size_t> sparedSeen;  // Of `spared`, those whose strips `stencilledIn` has taken.
  Stats stats;
  Size world;
  Rect viewport;
  Color background;
  float pixelsPerUnit = 1;
  Way way;
  uint32_t lastWay = 0;            // That of the last quad collected.
  std::optional<uint32_t> wayNow;  // The number of `way`, once asked for.
  // Where the masks around what is collected show anything. Beyond it nothing is collected, but it is not clipped to,
  // so that pictures under masks of different places still share their draw calls.
  Extent shown;
  Extent clipped;  // The way's clip, out to the pixels that it lets through.
};

}  // namespace engine
