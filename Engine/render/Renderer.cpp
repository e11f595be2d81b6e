#include "Engine/render/Renderer.h"

#include <GLES2/gl2.h>

#include <chrono>
#include <cmath>
#include <limits>

#include "Engine/render/BatchQueue.h"
#include "Engine/render/Framebuffer.h"
#include "Engine/render/Shaders.h"

namespace engine {
namespace {

using Quad = BatchQueue::Quad;
using Vertex = BatchQueue::Vertex;

// With fewer pixels than this to a texel, plain filtering skips texels and mipmaps take over.
constexpr float ShrunkBelow = 0.4f;
constexpr unsigned AllStencilBits = 0xFF;

Color premultiplied(Color color) { return multiply(color, {color.a, color.a, color.a}); }

float squared(Vec2 v) { return v.x * v.x + v.y * v.y; }

std::vector<GLushort> makeQuadIndices() {
  std::vector<GLushort> indices;
  indices.reserve(BatchQueue::MaxQuads * 6);
  for (size_t quad = 0; quad < BatchQueue::MaxQuads; ++quad) {
    for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<GLushort>(quad * 4 + corner));
  }
  return indices;
}

// Adds the time until it goes out of scope to a total.
class Stopwatch {
 public:
  explicit Stopwatch(double& total) : total_(total) {}
  ~Stopwatch() { total_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count(); }

 private:
  double& total_;
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace

struct Renderer::State {
  // Each nested mask owns one bit of the stencil.
  struct Masks {
    unsigned bitsInUse = 0;
    unsigned bitsRequired = 0;
  };

  void begin(Size worldSize, const Rect& pixels, Color background);
  void queueQuad(const BatchQueue::Material& material, const Quad& quad);
  // Ends the run of batches being collected, and then changes the way of drawing.
  void record(std::function<void()> change);
  void endRun();
  // Decodes the pictures of all that was collected together, and sends it to OpenGL.
  void send();
  void submit(const BatchQueue::Batch& batch, std::optional<float> threshold);
  void setClip(const Rect& rect);
  void setMasks(Masks wanted);

  std::optional<Shaders> shaders;
  std::vector<GLushort> indices;
  RefPtr<Texture> white;
  int context = 0;
  int contextsSoFar = 0;

  // A frame's drawing is collected whole, so that its new pictures are decoded at once, also those inside clipping.
  BatchQueue queue;
  size_t runStart = 0;
  std::vector<std::function<void()>> commands;
  Stats stats;
  Size world;
  Rect viewport;
  float pixelsPerUnit = 1;
  Rect clip;
  Masks masks;
  std::optional<float> maskThreshold;  // Set while a mask is being collected.
};

void Renderer::State::begin(Size worldSize, const Rect& pixels, Color background) {
  stats = {};
  world = worldSize;
  viewport = pixels;
  pixelsPerUnit = pixels.size.width / worldSize.width;

  const Stopwatch stopwatch(stats.glSeconds);
  glViewport(pixels.left(), pixels.bottom(), pixels.size.width, pixels.size.height);
  glDisable(GL_SCISSOR_TEST);
  glStencilMask(AllStencilBits);
  glClearColor(background.r / 255.f, background.g / 255.f, background.b / 255.f, background.a / 255.f);
  glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  setClip({{}, world});
  setMasks({});
}

void Renderer::State::queueQuad(const BatchQueue::Material& material, const Quad& quad) {
  const auto extent = BatchQueue::Extent::of(quad);
  if (extent.overlaps({clip.left(), clip.bottom(), clip.right(), clip.top()})) queue.add(material, quad, extent);
}

void Renderer::State::record(std::function<void()> change) {
  endRun();
  commands.push_back(std::move(change));
}

void Renderer::State::endRun() {
  const size_t end = queue.batches().size();
  if (end == runStart) return;
  commands.push_back([this, start = runStart, end, threshold = maskThreshold] {
    for (const BatchQueue::Batch& batch : queue.batches().subspan(start, end - start)) submit(batch, threshold);
  });
  runStart = end;
  queue.seal();
}

void Renderer::State::send() {
  endRun();
  std::vector<Texture::Use> uses;
  for (const BatchQueue::Batch& batch : queue.batches())
    uses.push_back({batch.material.texture, batch.material.shrunk});
  Texture::prepare(uses);
  const Stopwatch stopwatch(stats.glSeconds);
  for (const std::function<void()>& command : commands) command();
  commands.clear();
  queue.clear();
  runStart = 0;
}

void Renderer::State::submit(const BatchQueue::Batch& batch, std::optional<float> threshold) {
  const BatchQueue::Material& material = batch.material;
  material.texture->bind(material.shrunk);
  const Shaders::Kind look = material.gray ? Shaders::Gray : Shaders::Plain;
  shaders->use(threshold ? Shaders::Mask : look, world, threshold.value_or(0));

  const bool covers = material.blend == Blend::Normal && batch.hasOpaqueTints && material.texture->isOpaque();
  (covers ? glDisable : glEnable)(GL_BLEND);
  const GLenum beneath = material.blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA;
  glBlendFuncSeparate(GL_ONE, beneath, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

  const Vertex& first = batch.quads[0][0];
  glVertexAttribPointer(Shaders::Place, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.place);
  glVertexAttribPointer(Shaders::Source, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.source);
  glVertexAttribPointer(Shaders::Tint, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.tint);
  const int quads = static_cast<int>(batch.quads.size());
  glDrawElements(GL_TRIANGLES, quads * 6, GL_UNSIGNED_SHORT, indices.data());
  ++stats.drawCalls;
  stats.quads += quads;
}

void Renderer::State::setClip(const Rect& rect) {
  clip = rect;
  const auto toPixels = [this](float units) { return static_cast<GLint>(std::lround(units * pixelsPerUnit)); };
  const GLint left = toPixels(rect.left());
  const GLint bottom = toPixels(rect.bottom());
  const bool isWhole = rect == Rect({}, world);
  const GLint x = viewport.left() + left;
  const GLint y = viewport.bottom() + bottom;
  const GLint width = toPixels(rect.right()) - left;
  const GLint height = toPixels(rect.top()) - bottom;
  record([=] {
    (isWhole ? glDisable : glEnable)(GL_SCISSOR_TEST);
    glScissor(x, y, width, height);
  });
}

void Renderer::State::setMasks(Masks wanted) {
  masks = wanted;
  record([wanted] {
    (wanted.bitsInUse ? glEnable : glDisable)(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, static_cast<GLint>(wanted.bitsRequired), wanted.bitsInUse);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
  });
}

Renderer::Renderer() : state_(std::make_unique<State>()) {}
Renderer::~Renderer() = default;

void Renderer::drawPicture(const DrawState& state, Texture* texture, const Rect& source, const Rect& place,
                           Blend blend) {
  if (state.tint.a == 0) return;
  const Vec2 corner = state.toWorld.apply(place.origin);
  const Vec2 across = state.toWorld.xAxis * place.size.width;
  const Vec2 up = state.toWorld.yAxis * place.size.height;

  // Pixels of the screen for each pixel of the picture, along either side.
  const float perUnit = state_->pixelsPerUnit / texture->pixelsPerUnit();
  const float acrossEach = std::sqrt(squared(across)) * perUnit / source.size.width;
  const float upEach = std::sqrt(squared(up)) * perUnit / source.size.height;
  const bool shrunk = acrossEach < ShrunkBelow && upEach < ShrunkBelow;
  texture->noteDrawnAt(std::max(acrossEach, upEach));

  const Size whole = texture->size();
  const float left = source.left() / whole.width;
  const float right = source.right() / whole.width;
  const float upper = source.origin.y / whole.height;
  const float lower = (source.origin.y + source.size.height) / whole.height;
  const Color tint = premultiplied(state.tint);
  state_->queueQuad({texture, blend, state.gray, shrunk}, {{{corner, {left, lower}, tint},
                                                            {corner + across, {right, lower}, tint},
                                                            {corner + across + up, {right, upper}, tint},
                                                            {corner + up, {left, upper}, tint}}});
}

void Renderer::drawFan(const DrawState& state, Texture* texture, std::span<const Corner> corners) {
  if (state.tint.a == 0) return;
  if (!texture) texture = state_->white;
  // Its parts can be stretched any way.
  texture->noteDrawnAt(std::numeric_limits<float>::infinity());
  const Size whole = texture->size();
  const auto vertex = [&](size_t index) -> Vertex {
    const auto& [place, source] = corners[std::min(index, corners.size() - 1)];
    return {state.toWorld.apply(place), {source.x / whole.width, source.y / whole.height}, premultiplied(state.tint)};
  };
  for (size_t i = 1; i + 1 < corners.size(); i += 2) {
    state_->queueQuad({texture, Blend::Normal, state.gray}, {vertex(0), vertex(i), vertex(i + 1), vertex(i + 2)});
  }
}

void Renderer::fillRect(const DrawState& state, const Rect& place) { drawPicture(state, state_->white, {}, place); }

void Renderer::clipToRect(const Rect& world, const std::function<void()>& content) {
  const Rect outer = state_->clip;
  const Rect inner = outer.intersection(world);
  if (inner.size.isEmpty()) return;
  state_->setClip(inner);
  content();
  state_->setClip(outer);
}

void Renderer::clipToMask(const std::function<void()>& mask, float alphaThreshold, bool inverted,
                          const std::function<void()>& content) {
  const State::Masks outer = state_->masks;
  if (state_->maskThreshold || outer.bitsInUse == AllStencilBits) return content();
  const unsigned bit = outer.bitsInUse + 1;

  // No pixel passes this test, so the mask writes the bit and no colour.
  const auto stamp = [&](GLenum operation) {
    state_->record([bit, operation] {
      glEnable(GL_STENCIL_TEST);
      glStencilMask(bit);
      glStencilFunc(GL_NEVER, static_cast<GLint>(bit), bit);
      glStencilOp(operation, GL_KEEP, GL_KEEP);
    });
    state_->maskThreshold = alphaThreshold < 1 ? alphaThreshold : -1;
    mask();
    state_->endRun();
    state_->maskThreshold.reset();
  };
  stamp(GL_REPLACE);
  state_->setMasks({outer.bitsInUse | bit, outer.bitsRequired | (inverted ? 0 : bit)});
  content();
  stamp(GL_ZERO);
  state_->setMasks(outer);
}

float Renderer::pixelsPerUnit() const { return state_->pixelsPerUnit; }

void Renderer::flush() { state_->send(); }

void Renderer::drawToWindow(Size world, const Rect& viewport, const std::function<void()>& content) {
  state_->begin(world, viewport, colors::Black);
  content();
  flush();
}

bool Renderer::drawToImage(Image& image, const std::function<void()>& content) {
  const Framebuffer target(image.width, image.height);
  if (!target.isUsable()) return false;
  const Rect whole(0, 0, image.width, image.height);
  state_->begin(whole.size, whole, colors::Clear);
  drawPicture({}, makeOwned<Texture>(std::move(image)), whole, whole);
  content();
  flush();
  image = target.read();
  return true;
}

const Renderer::Stats& Renderer::stats() const { return state_->stats; }

bool Renderer::start() {
  state_->context = ++state_->contextsSoFar;
  state_->indices = makeQuadIndices();
  state_->white = makeOwned<Texture>(Image(1, 1, colors::White));
  return state_->shaders.emplace().isReady();
}

void Renderer::stop() {
  state_->white.reset();
  state_->shaders.reset();
  state_->context = 0;
}

int Renderer::context() const { return state_->context; }

Renderer& renderer() { return immortal<Renderer>(); }

}  // namespace engine
