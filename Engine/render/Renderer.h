#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <type_traits>
#include <vector>

#include "Engine/render/DrawState.h"
#include "Engine/render/DrawingWay.h"
#include "Engine/render/Texture.h"

namespace engine {

enum class Blend { Normal, Additive };

// Collects what the nodes draw into as few OpenGL calls as keep the picture the same.
class Renderer {
 private:
  using Masks = drawing::Masks;
  using Stamp = drawing::Stamp;
  using Way = drawing::Way;
  // What a node's drawing depends on beside the node itself: the state that its parent passes on, the way in which
  // it is drawn, and where the masks around it show anything.
  struct Surroundings {
    DrawState inherited;
    Way way;
    std::array<float, 4> shown{};

    // How those of a drawing compare with these: the same, the same but for where the parent's origin lies, or not.
    // Numbers are compared by their bits, which give the same quads again; the few that are equal in other bits, as
    // 0 and -0, only have them collected anew.
    enum class Likeness { Same, Moved, Other };
    Likeness likeness(const DrawState& state, const Way& wayNow, const std::array<float, 4>& shownNow) const {
      const Transform& a = inherited.toWorld;
      const Transform& b = state.toWorld;
      if (!(sameBits(a.xAxis, b.xAxis) && sameBits(a.yAxis, b.yAxis) && sameBits(inherited.tint, state.tint) &&
            inherited.gray == state.gray && sameBits(shown, shownNow) && sameBits(way.clip, wayNow.clip) &&
            way.masks == wayNow.masks && way.stamp == wayNow.stamp)) {
        return Likeness::Other;
      }
      return sameBits(a.origin, b.origin) ? Likeness::Same : Likeness::Moved;
    }
    template <class T>
    static bool sameBits(const T& a, const T& b) {
      static_assert(std::is_trivially_copyable_v<T> && sizeof(T) % sizeof(float) == 0);
      return std::memcmp(&a, &b, sizeof(T)) == 0;
    }
  };

 public:
  // A corner of a polygon: where it stands in the node's space, and which point of the texture it shows.
  struct Corner {
    Vec2 place;
    Vec2 source;
  };

  struct Stats {
    int drawCalls = 0;
    int quads = 0;
    int reused = 0;        // Quads taken from the last drawing, of nodes that did not change, moved with them or not.
    int decoded = 0;       // Pictures that had to be decoded first.
    int glyphs = 0;        // Rasterised for the texts drawn.
    double pixels = 0;     // Of the target, drawn again.
    double cleared = 0;    // Of those, cleared to the backdrop first: where no opaque picture covers what is redrawn.
    double copied = 0;     // Of those, copied from the picture kept of what lies still under what moves there.
    double recalled = 0;   // Of those, copied from a picture of the same drawn there before, and drawn no further.
    double taken = 0;      // Of the target, read back once drawn, to be copied so when drawn the same again.
    double painted = 0;    // Of the target, under each picture drawn: what the rasteriser filled.
    double blended = 0;    // Of those, the pixels blended with what lies under them.
    double tested = 0;     // Of those, under pictures tested against the stencil or written to it.
    double glSeconds = 0;  // Spent inside OpenGL, which on a software renderer includes rasterising.
    double glCpuSeconds = 0;  // The drawing thread's CPU time inside OpenGL, without the rasteriser's own threads.
    // Our own share, by step: collecting the scene's quads, leaving out what is hidden, hashing the quads, comparing
    // them with the frame kept and batching what differs.
    double collectSeconds = 0;
    double cutSeconds = 0;
    double hashSeconds = 0;
    double compareSeconds = 0;
    double prepareSeconds = 0;  // Seeing that the pictures drawn are in OpenGL, decoding those that are not.
    int areas = 0;              // Redrawn; 0 for the whole window.
    double shown = 0;           // Pixels handed to the window system to show.
    double showSeconds = 0;     // Showing them, OpenGL's share included.
    // Pictures of the window's size made to draw into or from: the kept one, or that of what lies still under what
    // moves.
    int targetsMade = 0;
    // What was kept of parts drawn as before, let go of in a frame that draws nothing.
    int targetsGone = 0;
    // Room made in the frames' lists for a busy window's quads: once, in the first frame after the renderer's first
    // that draws nothing, or else in its second drawing.
    int roomsMade = 0;
  };
  // What has been drawn of the window's kept picture since it was last shown, in its pixels from the bottom left.
  struct Drawn {
    bool whole = false;
    std::vector<Rect> areas;
  };

  // What a node and those below it drew in a drawing of the window, where those quads stand among the drawing's, and
  // in what surroundings. A later drawing takes the same quads again when nothing changed in the node or around it,
  // rather than visiting the nodes again.
  struct Collected {
    uint64_t recording = 0;  // Of these quads, told from every other collection of a node's.
    uint64_t within = 0;     // That of the node around it, among whose quads these stand.
    size_t begin = 0;        // From the first of those.
    size_t count = 0;
    uint64_t drawing = 0;  // The number of the drawing that collected them.
    // Of the nodes' places, among the drawing's, that of the node first, as with the quads.
    size_t placesBegin = 0;
    size_t placeCount = 0;
    // Whether the quads follow the parent's origin alone, each from its node's: when only that moved, they are moved
    // with it rather than collected anew.
    bool movable = false;
    // Whether the node's own quads are tinted as it draws, with nothing else mixed in: when only its tint changed,
    // they take the new one rather than being collected anew.
    bool retintable = false;
    Surroundings around;
    // Where they stood in the last drawing that took them, among all of its quads and places: a node moved to another
    // parent since finds them there.
    uint64_t seenIn = 0;
    size_t seenAt = 0;
    size_t placesSeenAt = 0;
  };
  // Of a node whose quads are being collected.
  struct Collecting {
    uint64_t recording = 0;
    size_t begin = 0;
    size_t placesBegin = 0;
  };

  Renderer();
  ~Renderer();

  // While a window's drawing is collected, a node whose quads have been kept from the last, and which has not changed
  // since, adds them again in one go when its surroundings are the same, or the same but for where its parent lies:
  // they are then moved with it, as their nodes would draw them there. A node that has itself moved since, and no
  // more than that, gives its own transform as it is now, and they are moved likewise; one whose own tint has changed,
  // and that passes none of it on, gives the tint as it is now, which its own quads then take. True when it did.
  // `outsideLoop` tells that the node changed since outside an endless loop.
  bool collectAgain(Collected& collected, const DrawState& inherited, const Transform* moved = nullptr,
                    const Color* tinted = nullptr, bool outsideLoop = true);
  // Around the collection of a node and those below it, which is then kept. `own` is the node's own transform, and
  // `tint` the one that it draws its own content with.
  Collecting startCollecting(Collected& collected, const DrawState& inherited, const Transform& own, Color tint,
                             bool outsideLoop = true);
  void finishCollecting(Collected& collected, const Collecting& collecting);
  // Of the node being collected: what it draws follows where it lies on the target, beyond its own origin, as a text
  // kept on whole pixels does. Its quads, and those of the nodes around it, are then collected anew when it moves.
  void drawsByPlace();
  // Lets go of what was collected last, and of its pictures, as a new screen replaces the old.
  void forgetCollected();
  // Whether a picture that a node is about to draw, as drawPicture() would draw it now, hides all that the window's
  // drawing holds before it: drawn into the window at full opacity with normal blending, upright, neither clipped nor
  // masked, over all of the window and known to be opaque over every pixel of it. What is drawn after it still shows.
  // Nothing while that is not known yet, as of a picture over the window whose pixels have not been decoded.
  std::optional<bool> hidesTheWindow(const DrawState& state, Texture* texture, const Rect& source, const Rect& place,
                                     Blend blend = Blend::Normal);
  // Of a node that the window's drawing leaves out, as it lies under such a picture: what it collected when last drawn
  // is kept aside while it stays hidden, with its pictures, so that the drawing that shows it again takes its quads
  // from there rather than collecting them anew. `changedFor` is the drawing for which it, or one below it, last
  // changed.
  void leaveOut(Collected& collected, uint64_t changedFor);
  // The number of the window's drawing being collected; 0 outside one.
  uint64_t drawingNow() const;
  // Whether a box in the window's drawing being collected holds all of the window.
  bool liesOverTheWindow(const Rect& box) const;

  // Draws `source`, in units from the texture's top-left corner, over `place` in the node's space.
  // A negative width or height of `place` mirrors it.
  void drawPicture(const DrawState& state, Texture* texture, const Rect& source, const Rect& place,
                   Blend blend = Blend::Normal);
  // A polygon that can be seen whole from its first corner. Without a texture it is filled with the tint.
  void drawFan(const DrawState& state, Texture* texture, std::span<const Corner> corners);
  void fillRect(const DrawState& state, const Rect& place);

  // Runs `content` with drawing confined to a rectangle of the window, or to where `mask` draws. Both nest.
  void clipToRect(const Rect& world, const std::function<void()>& content);
  void clipToMask(const std::function<void()>& mask, float alphaThreshold, bool inverted,
                  const std::function<void()>& content);

  // Pixels of the surface to one unit of the window.
  float pixelsPerUnit() const;
  // Sends off what has been collected, before a texture that it uses is changed.
  void flush();

  // Draws a world of the given size into the window's picture, which is shown in `viewport`, in pixels. The picture is
  // kept: with `changesOnly`, only the parts that differ from what it shows are drawn again, and nothing at all when
  // none does. True when something was drawn.
  bool drawToWindow(Size world, const Rect& viewport, const std::function<void()>& content, bool changesOnly = false);
  // Called in a frame that draws nothing: makes what a frame to come is likely to draw into, so that it need not.
  void prepareWhileIdle();
  // For a screen being built that will show parts that change frame after frame over what lies still: makes the
  // picture of what lies still, of the window's size, now, with the screen's making, which one of its first frames would
  // otherwise make, milliseconds of a software rasteriser. It is kept a while longer than one made for a part. With
  // `aShare`, for a frame that draws nothing, only the next share of it is made, each about half (its surface, then the
  // copy drawn from): true once it is all there, or where it cannot be made; whatever is left is made at once in the
  // frame that first needs it.
  bool makeStillAhead(bool aShare = false);
  // Puts the kept picture on the window's surface, with black bars around the viewport, to be shown.
  void showKeptPicture(Size surface);
  // Runs a call into OpenGL or the window system outside the renderer, such as showing the surface, and counts its
  // time as spent inside OpenGL: on a software renderer, that is where the rasteriser is waited for.
  void timeOpenGl(const std::function<void()>& call);
  // Runs the showing of a frame and notes its time, all of it counted as spent inside OpenGL and the window system.
  void timeShowing(const std::function<void()>& call);
  // The least that a frame of the window's surface can cost: clearing it and covering it with one picture.
  void drawBareFrame(Size surface);
  // What has been drawn into the kept picture since the last call.
  Drawn takeDrawn();
  // Reads a rectangle of the renderer's own kept picture, in its pixels from the bottom left, as rows from the bottom
  // of pixels whose bytes are blue, green, red and alpha, into room for as many. False when the surface is the kept
  // picture.
  bool readKeptPixels(const Rect& area, uint32_t* pixels);
  // The window's kept picture as it stands, or nothing when the window is drawn whole each time.
  std::optional<Image> keptPicture() const;
  // Whether the window's surface keeps its pixels from one showing to the next, and so is the kept picture itself.
  // Otherwise the renderer keeps one of its own and copies it to the surface to show it.
  void setSurfaceKeepsPicture(bool keeps);
  // The next drawing of the window is whole, as after something else drew on its surface.
  void forgetKeptPicture();
  // Draws over an image, one pixel to the unit. False when OpenGL has no target of that size.
  bool drawToImage(Image& image, const std::function<void()>& content);

  // Of the last drawing.
  const Stats& stats() const;
  // Whether the stats take OpenGL's share in the drawing thread's CPU time too (`glCpuSeconds`), as tools that
  // measure frames want; the game's own loop leaves it out, as the thread's clock is slow to read.
  void setTimingCpu(bool times);

  // A software rasteriser makes its code for each combination of shading, blending, stencil test and kind of texture
  // the first time that it draws with it, which costs tens of milliseconds in the frame that first shows one, and
  // hundreds with its cache on disk cold. This draws out of sight in the next few ways that a frame can, for about
  // so long and in one at least, where the window is drawn into a picture of the renderer's own: called once the
  // first frame shows, between frames, until it returns false, as every way has then been drawn in.
  bool prepareDrawingStates(double mostSeconds);
  // Has a thread of its own draw in every way first, in the order in which they are prepared, in an OpenGL context of
  // its own, where EGL can make one: the rasteriser then makes the code of each there and keeps it in its cache, where
  // preparing finds it, and preparing goes no further than that thread has come. `eachRehearsed` is called on that
  // thread after each way, and once more if it stops before the last, and not once the renderer stops.
  void rehearseDrawingStates(std::function<void()> eachRehearsed);
  // Whether preparing waits for that thread to draw in the next way.
  bool waitsForRehearsal() const;

  // Whoever owns the OpenGL context calls these after making it and before destroying it.
  bool start();
  void stop();
  // Tells one context from the next, so that textures know when theirs has gone. 0 while there is none.
  int context() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

Renderer& renderer();

}  // namespace engine
