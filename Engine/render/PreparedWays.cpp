#include "Engine/render/PreparedWays.h"

#include <pthread.h>

#include <algorithm>
#include <chrono>
#include <span>

#include "Engine/core/Threads.h"
#include "Engine/render/Framebuffer.h"
#include "Engine/render/RendererState.h"
#include "Engine/render/Submission.h"

namespace engine {
namespace drawing {
namespace {

// A white texture given to OpenGL as pictures are, with its mipmaps down to one pixel or none: a software rasteriser
// takes tens of milliseconds to make a texture's mipmaps itself, more than all that it is prepared for.
GLuint whiteTexture(int width, int height, bool withMipmaps) {
  GLuint handle = 0;
  glGenTextures(1, &handle);
  glBindTexture(GL_TEXTURE_2D, handle);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  const std::vector<uint32_t> white(static_cast<size_t>(width) * static_cast<size_t>(height), 0xFFFFFFFF);
  for (int level = 0;; ++level) {
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, white.data());
    if (!withMipmaps || (width == 1 && height == 1)) break;
    width = std::max(1, width / 2);
    height = std::max(1, height / 2);
  }
  return handle;
}

// Sides of the textures of the ways.
constexpr int PowerOfTwo = PreparingSide;
constexpr int NoPowerOfTwo = PreparingSide - 1;

// What the splash, the hall, the offline hall, the tables and their settlements draw in, at every window shape, in the
// order in which they first draw them: with a cold cache they are ready before the other ways, within a second or so of
// the splash. The textures of pictures mostly have sides of no power of two, the glyphs' have two, the backdrops' one;
// the armatures' and the heads' have mipmaps also when they are drawn at their size.
// clang-format off
constexpr WayToPrepare FirstWays[] = {
    {.clears = true},
    {.width = NoPowerOfTwo, .height = NoPowerOfTwo},
    {.width = NoPowerOfTwo, .height = NoPowerOfTwo, .blends = true},
    {.width = NoPowerOfTwo, .height = NoPowerOfTwo, .test = WayToPrepare::Stamping, .kind = Shaders::Mask, .blends = true},
    {.width = PowerOfTwo, .height = NoPowerOfTwo},
    {.width = NoPowerOfTwo, .height = NoPowerOfTwo, .mipmaps = true, .blends = true},
    {.width = NoPowerOfTwo, .height = NoPowerOfTwo, .mipmaps = true, .filter = GL_LINEAR_MIPMAP_NEAREST, .blends = true},
    {.width = PowerOfTwo, .height = NoPowerOfTwo, .blends = true},
    {.width = NoPowerOfTwo, .height = NoPowerOfTwo, .test = WayToPrepare::Masked, .blends = true},
    {.width = PowerOfTwo, .height = PowerOfTwo, .blends = true},
    {.width = NoPowerOfTwo, .height = PowerOfTwo, .blends = true},
    {.width = NoPowerOfTwo, .height = NoPowerOfTwo, .mipmaps = true, .filter = GL_LINEAR_MIPMAP_NEAREST,
     .test = WayToPrepare::Stamping, .kind = Shaders::Mask, .blends = true},
    {.width = NoPowerOfTwo, .height = NoPowerOfTwo, .mipmaps = true, .filter = GL_LINEAR_MIPMAP_NEAREST,
     .test = WayToPrepare::Masked, .blends = true},
    {.width = NoPowerOfTwo, .height = NoPowerOfTwo, .mipmaps = true, .filter = GL_LINEAR_MIPMAP_NEAREST,
     .test = WayToPrepare::Masked},
    {.width = NoPowerOfTwo, .height = NoPowerOfTwo, .mipmaps = true, .test = WayToPrepare::Stamping,
     .kind = Shaders::Mask, .blends = true},
    {.width = NoPowerOfTwo, .height = NoPowerOfTwo, .mipmaps = true, .test = WayToPrepare::Masked, .blends = true},
    {.width = PowerOfTwo, .height = PowerOfTwo, .test = WayToPrepare::Masked, .blends = true},
    {.width = NoPowerOfTwo, .height = NoPowerOfTwo, .kind = Shaders::Gray, .blends = true},
    {.width = NoPowerOfTwo, .height = NoPowerOfTwo, .mipmaps = true},
    {.width = NoPowerOfTwo, .height = NoPowerOfTwo, .mipmaps = true, .filter = GL_LINEAR_MIPMAP_NEAREST,
     .kind = Shaders::Gray, .blends = true},
    {.width = NoPowerOfTwo, .height = NoPowerOfTwo, .mipmaps = true, .kind = Shaders::Gray, .blends = true},
};
// clang-format on

// Each of them, but for the clears first, is one of the ways that waysToPrepare() puts together, and once.
constexpr bool namesWaysOnce(std::span<const WayToPrepare> ways) {
  for (size_t i = 1; i < ways.size(); ++i) {
    const WayToPrepare& way = ways[i];
    const auto isSide = [](int side) { return side == PowerOfTwo || side == NoPowerOfTwo; };
    if (way.clears || !isSide(way.width) || !isSide(way.height) ||
        !(way.filter == GL_LINEAR || (way.mipmaps && way.filter == GL_LINEAR_MIPMAP_NEAREST)) ||
        (way.test == WayToPrepare::Stamping) != (way.kind == Shaders::Mask) ||
        !(way.blends || way.blend == Blend::Normal) || std::ranges::count(ways, way) != 1) {
      return false;
    }
  }
  return ways[0] == WayToPrepare{.clears = true};
}
static_assert(namesWaysOnce(FirstWays));

}  // namespace

// Every way: first those of the first screens, then plain pictures before those masked, grey or added, and pictures
// drawn whole before those shown smaller.
const std::vector<WayToPrepare>& waysToPrepare() {
  static const std::vector<WayToPrepare> ways = [] {
    std::vector<std::pair<int, WayToPrepare>> ranked;
    struct Sampling {
      bool mipmaps;
      GLint filter;
      int rank;
    };
    const Sampling samplings[] = {{false, GL_LINEAR, 0}, {true, GL_LINEAR_MIPMAP_NEAREST, 2}, {true, GL_LINEAR, 3}};
    struct Look {
      WayToPrepare::Test test;
      Shaders::Kind kind;
      int rank;
    };
    const Look looks[] = {{WayToPrepare::Open, Shaders::Plain, 0},
                          {WayToPrepare::Masked, Shaders::Plain, 1},
                          {WayToPrepare::Stamping, Shaders::Mask, 1},
                          {WayToPrepare::Open, Shaders::Gray, 2},
                          {WayToPrepare::Masked, Shaders::Gray, 3}};
    struct Blending {
      bool blends;
      Blend blend;
      int rank;
    };
    const Blending blendings[] = {{true, Blend::Normal, 0}, {false, Blend::Normal, 0}, {true, Blend::Additive, 2}};
    for (const int width : {PowerOfTwo, NoPowerOfTwo}) {
      for (const int height : {PowerOfTwo, NoPowerOfTwo}) {
        const int sides = width == height ? 0 : 1;
        for (const Sampling& sampling : samplings) {
          for (const Look& look : looks) {
            for (const Blending& blending : blendings) {
              const WayToPrepare way{.width = width,
                                     .height = height,
                                     .mipmaps = sampling.mipmaps,
                                     .filter = sampling.filter,
                                     .test = look.test,
                                     .kind = look.kind,
                                     .blends = blending.blends,
                                     .blend = blending.blend};
              if (std::ranges::find(FirstWays, way) == std::end(FirstWays)) {
                ranked.push_back({sides + sampling.rank + look.rank + blending.rank, way});
              }
            }
          }
        }
      }
    }
    std::ranges::stable_sort(ranked, {}, &std::pair<int, WayToPrepare>::first);
    std::vector<WayToPrepare> ordered(std::begin(FirstWays), std::end(FirstWays));
    for (const auto& [rank, way] : ranked) ordered.push_back(way);
    return ordered;
  }();
  return ways;
}

// Drawn through the same calls as a frame's batches, so that OpenGL sees each way as frames show it to it.
void drawWay(const WayToPrepare& way, Shaders& shaders, Size world, const GLushort* indices) {
  static const Way open;
  static const Way masked{.masks = {.bitsInUse = 1, .bitsRequired = 1}};
  static const Way stamping{.stamp = Stamp{.bit = 1, .operation = GL_REPLACE, .threshold = 0}};
  static const std::array<const Way*, 3> tests = {&open, &masked, &stamping};
  if (way.clears) {
    // A clear of a part of the target, and one of some of the stencil's bits, are drawn by OpenGL itself as quads.
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glStencilMask(AllStencilBits);
    glClear(GL_STENCIL_BUFFER_BIT);
    glStencilMask(stamping.stamp->bit);
    glClear(GL_STENCIL_BUFFER_BIT);
    return;
  }
  // The quad covers the world, which fills the target.
  const std::array<Vertex, 4> quad = {{{{0, 0}, {0, 0}, colors::White},
                                       {{world.width, 0}, {1, 0}, colors::White},
                                       {{world.width, world.height}, {1, 1}, colors::White},
                                       {{0, world.height}, {0, 1}, colors::White}}};
  // A texture of its own, which OpenGL sees as a picture's: first drawn with the filter that the way samples it with.
  const GLuint texture = whiteTexture(way.width, way.height, way.mipmaps);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, way.filter);
  glDisable(GL_SCISSOR_TEST);
  applyTest(*tests[way.test]);
  drawQuadsWith(shaders, world, indices, quad[0], 1, way.kind, 0, way.blends, way.blend);
  glDeleteTextures(1, &texture);
}

Rehearsal::Rehearsal(std::unique_ptr<ThreadContext> context, std::function<void()> eachRehearsed) {
  std::promise<void> ending;
  ended_ = ending.get_future();
  threads::startDetached([this, stop = stopping_.get_token(), ending = std::move(ending), context = std::move(context),
                          eachRehearsed = std::move(eachRehearsed)]() mutable {
    const sched_param none{};
    pthread_setschedparam(pthread_self(), SCHED_BATCH, &none);
    const std::vector<WayToPrepare>& ways = waysToPrepare();
    if (context->makeCurrent()) {
      {
        Shaders shaders;
        const std::vector<GLushort> indices = makeQuadIndices();
        const Framebuffer scratch(PreparingSide, PreparingSide);
        if (shaders.isReady() && scratch.isUsable()) {
          glViewport(0, 0, PreparingSide, PreparingSide);
          const Size world(PreparingSide, PreparingSide);
          for (size_t next = 0; next < ways.size() && !stop.stop_requested(); ++next) {
            drawWay(ways[next], shaders, world, indices.data());
            glFinish();
            rehearsed.store(next + 1);
            eachRehearsed();
          }
        }
      }
      context->letGo();
    }
    // Whatever stopped it, the window's context goes on without it.
    if (rehearsed.exchange(ways.size()) < ways.size() && !stop.stop_requested()) eachRehearsed();
    // What the renderer waits for goes first.
    context.reset();
    eachRehearsed = nullptr;
    ending.set_value();
  });
}

Rehearsal::~Rehearsal() {
  stopping_.request_stop();
  ended_.wait();
}

}  // namespace drawing

using namespace drawing;

bool Renderer::State::prepareDrawingStates(double mostSeconds) {
  const std::vector<WayToPrepare>& ways = waysToPrepare();
  if (waysPrepared >= ways.size()) return false;
  const size_t ready = waysReady();
  if (waysPrepared >= ready) return true;
  const auto started = std::chrono::steady_clock::now();
  // A target of the kept picture's kind, whose formats are part of each way too.
  const Framebuffer scratch(PreparingSide, PreparingSide);
  if (!scratch.isUsable()) {
    waysPrepared = ways.size();
    return false;
  }
  // The quads cover the last drawing's world, which fills the scratch target; the next drawing sets its own viewport.
  glViewport(0, 0, PreparingSide, PreparingSide);
  do {
    drawWay(ways[waysPrepared++], *shaders, world, indices.data());
  } while (waysPrepared < ready &&
           std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count() < mostSeconds);
  glFinish();
  return waysPrepared < ways.size();
}

}  // namespace engine
