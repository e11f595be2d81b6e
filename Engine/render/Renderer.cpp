#include "Engine/render/Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstring>
#include <system_error>
#include <utility>

#include "Engine/core/Cores.h"
#include "Engine/core/Log.h"
#include "Engine/render/Changes.h"
#include "Engine/render/FrameTiming.h"
#include "Engine/render/GlyphAtlas.h"
#include "Engine/render/Hashing.h"
#include "Engine/render/RendererState.h"
#include "Engine/render/ThreadContext.h"

// A frame's flow: the scene's quads are collected, those of nodes that did not change taken from the last drawing;
// they are hashed and compared with the frame kept; what differs is drawn again into the kept picture, which is then
// shown. The steps themselves live in files of their own beside this one, around the state that RendererState.h holds.
namespace engine {
using namespace drawing;

Renderer::Renderer() : state_(std::make_unique<State>()) {}
Renderer::~Renderer() = default;

bool Renderer::start() {
  state_->context = ++state_->contextsSoFar;
  state_->waysPrepared = 0;
  state_->indices = makeQuadIndices();
  state_->white = makeOwned<Texture>(Image(1, 1, colors::White));
  state_->drewFirstFrame = state_->madeRoom = false;
  return state_->shaders.emplace().isReady();
}

void Renderer::stop() {
  state_->rehearsal.reset();
  Texture::stopHandingOver();
  state_->collected.clear();
  state_->parked.clear();
  state_->readsBgra.reset();
  state_->keptPicture.reset();
  state_->still.reset();
  state_->stills.clear();
  state_->forgetPoses();
  state_->kept.clear();
  state_->white.reset();
  state_->shaders.reset();
  state_->context = 0;
}

int Renderer::context() const { return state_->context; }

bool Renderer::drawToWindow(Size world, const Rect& viewport, const std::function<void()>& content, bool changesOnly) {
  State& state = *state_;
  state.stats = {};
  // Where no frame that draws nothing has made it since the first.
  if (std::exchange(state.drewFirstFrame, true)) state.makeRoom();
  Texture::takeSharperPictures();
  const int width = static_cast<int>(viewport.size.width);
  const int height = static_cast<int>(viewport.size.height);
  bool fits = false;
  std::optional<OpenGlStopwatch> binding(std::in_place, state.stats, state.timesCpu);
  if (state.surfaceKeeps) {
    fits = state.surfaceIsKept && state.keptViewport == viewport;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  } else if (state.keptPicture && state.keptPicture->width() == width && state.keptPicture->height() == height) {
    fits = true;
    state.keptPicture->bind();
  } else {
    state.keptPicture.reset();
    state.still.reset();
    state.stills.clear();
    state.forgetPoses();
    state.keptPicture.emplace(width, height);
    ++state.stats.targetsMade;
    if (!state.keptPicture->isUsable()) state.keptPicture.reset();
  }
  // With no picture kept, the window is drawn whole each time.
  const bool keeps = state.surfaceKeeps || state.keptPicture;
  if (!state.keptPicture) glBindFramebuffer(GL_FRAMEBUFFER, 0);
  binding.reset();
  state.begin(world, state.keptPicture ? Rect({}, viewport.size) : viewport, colors::Black);
  {
    const Stopwatch stopwatch(state.stats.collectSeconds);
    const int glyphsBefore = glyphAtlas().rasterised();
    state.startCollection();
    content();
    state.finishCollection();
    state.stats.glyphs = glyphAtlas().rasterised() - glyphsBefore;
  }
  state.prepareTextures();
  const bool drew = state.queueChanges(changesOnly && fits && state.keptWorld == world);
  if (drew) {
    state.send();
    state.noteDrawn();
  }
  std::swap(state.frame, state.kept);
  state.frame.clear();
  state.wayNow.reset();
  state.kept.textures.clear();
  state.keptWorld = keeps ? world : Size();
  state.keptViewport = viewport;
  state.surfaceIsKept = state.surfaceKeeps;
  return drew;
}

void Renderer::State::begin(Size worldSize, const Rect& pixels, Color backdrop) {
  world = worldSize;
  viewport = pixels;
  background = backdrop;
  pixelsPerUnit = pixels.size.width / worldSize.width;
  frame.clear();
  setWay({.clip = {{}, world}});
  shown = {0, 0, world.width, world.height};
  const OpenGlStopwatch stopwatch(stats, timesCpu);
  glViewport(pixels.left(), pixels.bottom(), pixels.size.width, pixels.size.height);
}

void Renderer::State::prepareTextures() {
  std::vector<Texture::Use> uses;
  for (const Item& item : frame.items) {
    if (uses.empty() || uses.back().texture != item.material.texture || uses.back().shrunk != item.material.shrunk)
      uses.push_back({item.material.texture, item.material.shrunk});
  }
  if (std::ranges::any_of(uses, [](const Texture::Use& use) { return use.texture->waitsToBeDecoded(); })) {
    const Stopwatch stopwatch(stats.cutSeconds);
    std::vector<const Texture*> unshown;
    findUnshownToDecode(unshown);
    std::erase_if(uses,
                  [&](const Texture::Use& use) { return std::ranges::find(unshown, use.texture) != unshown.end(); });
  }
  const Stopwatch preparing(stats.prepareSeconds);
  stats.decoded += static_cast<int>(Texture::prepare(uses));
}

bool Renderer::State::queueChanges(bool compares) {
  {
    const Stopwatch stopwatch(stats.cutSeconds);
    keepCollection();
  }
  {
    const Stopwatch stopwatch(stats.hashSeconds);
    takeCollected(true);
  }
  std::optional<Redraw> redraw;
  {
    const Stopwatch stopwatch(stats.compareSeconds);
    redraw = comparison.compare(frame, compares ? &kept : nullptr, world, &opaqueCovers);
  }
  // What changed only in nodes left out, as they lie under a picture over the whole window, is hidden as what the
  // search below finds hidden: the loops there may rest.
  const bool movedHidden = hiddenChanged && changedOutsideLoops;
  if (!redraw) {
    if (hiddenChanged) {
      changes::noteUnseen(true);
      changes::noteMovements(false, movedHidden);
    }
    return false;
  }
  // Where all that differs is hidden, the window shows what it did: nothing is drawn, and what changed may rest, unless
  // something that changed in its nodes alone shows.
  const bool unseen = !redraw->whole && redraw->damage.areas().empty() && redraw->over.areas().empty();
  changes::noteUnseen(unseen && !redraw->anewShows);
  changes::noteMovements(redraw->movementShows, redraw->movementHidden || movedHidden);
  if (unseen) return false;
  if (redraw->whole) {
    {
      const Stopwatch stopwatch(stats.compareSeconds);
      if (replayWholeOverStill()) return true;
    }
    // Only what is drawn over the whole target is cut: each part drawn again leaves out what is hidden in it.
    {
      const Stopwatch stopwatch(stats.cutSeconds);
      cutCovered();
    }
    // What the masks let show is found again, of the pieces as cut.
    knowsMaskedShown = false;
    knowsSpared = false;
    const Stopwatch stopwatch(stats.compareSeconds);
    replayArea(std::nullopt);
    return true;
  }
  const Stopwatch stopwatch(stats.compareSeconds);
  replay(*redraw);
  return true;
}

void Renderer::State::takeCollected(bool hashes) {
  // The room of the whole items before serves the next frame's collection.
  std::swap(frame.whole, frame.items);
  frame.items.clear();
  frame.clearPieces();
  frame.pieceExtents.reserve(frame.whole.size());
  if (!hashes) {
    for (const Item& item : frame.whole) frame.addWholePiece(item);
    return;
  }
  wayHashes.clear();
  for (const Way& each : frame.ways) wayHashes.push_back(hashOf(each));
  frame.hashes.clear();
  frame.hashes.reserve(frame.whole.size());
  // One pass over the items, which are many and large: an item taken again from the last drawing has its hash.
  for (Item& item : frame.whole) {
    if (!item.hash) item.hash = hashOf(item);
    frame.hashes.push_back(mixed(*item.hash, wayHashes[item.way]));
    frame.addWholePiece(item);
  }
}

void Renderer::State::noteDrawn() {
  // Past so many rectangles, showing them one by one costs more than showing the whole.
  constexpr size_t MostShown = 32;
  if (replayed.empty() || drawn.areas.size() + replayed.size() > MostShown) {
    drawn = {.whole = true};
    return;
  }
  if (drawn.whole) return;
  for (const Pixels& area : replayed) {
    if (area.width > 0 && area.height > 0) drawn.areas.emplace_back(area.x, area.y, area.width, area.height);
  }
}

void Renderer::prepareWhileIdle() {
  State& state = *state_;
  if (state.drewFirstFrame) state.makeRoom();
  int made = 0;
  if (state.wantsStill && !state.stills.empty()) {
    // One of all of the target is taken out of the kept picture: the surface alone serves it, one picture of the
    // window's size.
    if (std::ranges::all_of(state.stills, &State::Still::whole)) {
      state.makeStillSurface(made, false);
    } else {
      state.makeStill(made);
    }
  }
  // Letting go of all the poses kept, as many as a window's pixels, costs the main thread time: a frame that draws
  // nothing does it.
  if (state.keepsPoses && state.framesWithoutPose > State::MostFramesWithoutPose) {
    state.forgetPoses();
    ++state.stats.targetsGone;
  }
}

bool Renderer::makeStillAhead(bool aShare) {
  State& state = *state_;
  int made = 0;
  const bool there = state.stillFits();
  if (!state.makeStillSurface(made, !aShare)) return true;
  state.framesWithoutStill = State::MostFramesWithoutStill - State::FramesForStillMadeAhead;
  if (!there && aShare) return false;
  state.still->makeCopy(state.keepsWholeStill());
  return true;
}

void Renderer::showKeptPicture(Size surface) {
  State& state = *state_;
  state.stats.shown += static_cast<double>(surface.width) * surface.height;
  if (!state.keptPicture) return;
  const OpenGlStopwatch stopwatch(state.stats, state.timesCpu);
  glBindTexture(GL_TEXTURE_2D, state.keptPicture->texture());
  state.coverSurface(surface, state.keptViewport);
}

Renderer::Drawn Renderer::takeDrawn() { return std::exchange(state_->drawn, {}); }

bool Renderer::readKeptPixels(const Rect& area, uint32_t* pixels) {
  State& state = *state_;
  if (!state.keptPicture) return false;
  constexpr GLenum Bgra = 0x80E1;  // GL_BGRA_EXT, of GL_EXT_read_format_bgra
  if (!state.readsBgra) {
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    state.readsBgra = extensions && std::strstr(extensions, "GL_EXT_read_format_bgra");
  }
  const auto count = static_cast<size_t>(area.size.width) * static_cast<size_t>(area.size.height);
  {
    const OpenGlStopwatch stopwatch(state.stats, state.timesCpu);
    state.keptPicture->bind();
    glReadPixels(static_cast<GLint>(area.left()), static_cast<GLint>(area.bottom()),
                 static_cast<GLsizei>(area.size.width), static_cast<GLsizei>(area.size.height),
                 *state.readsBgra ? Bgra : GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }
  state.stats.shown += static_cast<double>(count);
  if (!*state.readsBgra) {
    // Red and blue change places.
    std::transform(pixels, pixels + count, pixels,
                   [](uint32_t rgba) { return (rgba & 0xFF00FF00) | ((rgba & 0xFF) << 16) | ((rgba >> 16) & 0xFF); });
  }
  return true;
}

std::optional<Image> Renderer::keptPicture() const {
  const State& state = *state_;
  if (state.surfaceKeeps && state.surfaceIsKept) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    const Rect& place = state.keptViewport;
    return readPixels(static_cast<int>(place.left()), static_cast<int>(place.bottom()),
                      static_cast<int>(place.size.width), static_cast<int>(place.size.height));
  }
  if (!state.keptPicture) return std::nullopt;
  state.keptPicture->bind();
  Image image = state.keptPicture->read();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return image;
}

void Renderer::timeShowing(const std::function<void()>& call) {
  const Stopwatch stopwatch(state_->stats.showSeconds);
  const OpenGlStopwatch openGl(state_->stats, state_->timesCpu);
  call();
}

void Renderer::timeOpenGl(const std::function<void()>& call) {
  const OpenGlStopwatch stopwatch(state_->stats, state_->timesCpu);
  call();
}

void Renderer::drawBareFrame(Size surface) {
  state_->white->bind();
  state_->coverSurface(surface, {{}, surface});
  forgetKeptPicture();
}

void Renderer::setSurfaceKeepsPicture(bool keeps) {
  state_->surfaceKeeps = keeps;
  state_->keptPicture.reset();
  state_->still.reset();
  state_->forgetPoses();
  forgetKeptPicture();
}

void Renderer::forgetKeptPicture() {
  state_->drawn = {.whole = true};
  state_->surfaceIsKept = false;
  // What was drawn last is still what the nodes that did not change take again.
  state_->keptWorld = {};
}

void Renderer::forgetCollected() {
  state_->collected.clear();
  state_->parked.clear();
}

void Renderer::flush() {
  ++state_->flushes;
  state_->takeCollected();
  state_->replay({.whole = true});
  state_->send();
  state_->frame.clear();
  state_->wayNow.reset();
}

bool Renderer::drawToImage(Image& image, const std::function<void()>& content) {
  const Framebuffer target(image.width, image.height);
  if (!target.isUsable()) return false;
  const Rect whole(0, 0, image.width, image.height);
  state_->stats = {};
  state_->begin(whole.size, whole, colors::Clear);
  drawPicture({}, makeOwned<Texture>(std::move(image)), whole, whole);
  content();
  flush();
  image = target.read();
  return true;
}

float Renderer::pixelsPerUnit() const { return state_->pixelsPerUnit; }

const Renderer::Stats& Renderer::stats() const { return state_->stats; }

void Renderer::setTimingCpu(bool times) { state_->timesCpu = times; }

bool Renderer::prepareDrawingStates(double mostSeconds) {
  State& state = *state_;
  if (!state.shaders || state.surfaceKeeps || state.world.isEmpty()) return false;
  return state.prepareDrawingStates(mostSeconds);
}

void Renderer::rehearseDrawingStates(std::function<void()> eachRehearsed) {
  State& state = *state_;
  state.rehearsal.reset();
  if (std::unique_ptr<ThreadContext> context = ThreadContext::likeCurrent()) {
    const cores::Anywhere anywhere;
    try {
      state.rehearsal = std::make_unique<Rehearsal>(std::move(context), std::move(eachRehearsed));
    } catch (const std::system_error& failure) {
      // Preparing then goes on alone.
      log::warning("Renderer >>> cannot start the rehearsal: %s", failure.what());
    }
  }
}

bool Renderer::waitsForRehearsal() const {
  const State& state = *state_;
  return state.waysPrepared >= state.waysReady() && state.waysPrepared < waysToPrepare().size();
}

void Renderer::State::makeRoom() {
  // The first frame, a splash of a few pictures, goes without it: writing the room takes a few milliseconds of the
  // start, most of them the system's, finding and clearing megabytes of memory.
  if (std::exchange(madeRoom, true)) return;
  ++stats.roomsMade;
  // More than the busiest screens draw: about 600 quads, at a settlement over a table. A list that grows moves to
  // memory that the system hands over a page at a time as it is first written, some microseconds a page; each list
  // would make the frame that first needs it pay that, and the lists take turns from one frame to the next. Written
  // here once, the room is kept, as the lists are only ever cleared.
  constexpr size_t RoomForQuads = 2048;
  const auto makeRoomIn = [](auto& list) {
    if (!list.empty() || list.capacity() >= RoomForQuads) return;
    list.resize(RoomForQuads);
    list.clear();
  };
  for (Frame* each : {&frame, &kept}) {
    makeRoomIn(each->items);
    makeRoomIn(each->whole);
    makeRoomIn(each->pieces);
    makeRoomIn(each->pieceExtents);
    makeRoomIn(each->cutPieces);
    makeRoomIn(each->firstPiece);
    makeRoomIn(each->stencilled);
    makeRoomIn(each->hashes);
    makeRoomIn(each->cuts);
    makeRoomIn(each->covers);
    makeRoomIn(each->coverMarks);
    makeRoomIn(each->places);
    makeRoomIn(each->textures);
  }
  makeRoomIn(collected.textures);
  // A screen over the whole window parks the hall's quads under it in its first frame.
  makeRoomIn(parked.items);
  makeRoomIn(parked.places);
  makeRoomIn(parked.textures);
  comparison.makeRoom(RoomForQuads);
  // More batches than the busiest frames draw, as a table's first: about 50, most of a few dozen quads.
  constexpr size_t RoomForBatches = 64;
  constexpr size_t RoomForQuadsEach = 64;
  queue.makeRoom(RoomForBatches, RoomForQuadsEach);
}

Renderer& renderer() { return immortal<Renderer>(); }

}  // namespace engine
