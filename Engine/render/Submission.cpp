/*
 * Plays a frame's recorded commands back to OpenGL in the order they were queued. Sending first
 * has the textures of the batches prepared, then runs each command: it switches targets, clears,
 * moves pixels or draws a range of batches. A batch gets its scissor and stencil test from its
 * way, then becomes one indexed draw call. Commands refer to batches, poses and stencil parts by
 * index, so those lists must stay unchanged until the last command has run.
 */
#include "Engine/render/Submission.h"

#include <algorithm>
#include <cmath>

#include "Engine/render/FrameTiming.h"
#include "Engine/render/RendererState.h"

namespace engine {
using namespace drawing;

// Corners run around the quad, so both triangles share the diagonal from 0 to 2: quad 1 gives 4,
// 5, 6, 4, 6, 7. Four times MaxQuads must not exceed 65536, or the 16-bit indices would wrap.
std::vector<GLushort> drawing::makeQuadIndices() {
  std::vector<GLushort> indices;
  indices.reserve(BatchQueue::MaxQuads * 6);
  for (size_t quad = 0; quad < BatchQueue::MaxQuads; ++quad) {
    for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<GLushort>(quad * 4 + corner));
  }
  return indices;
}

// The meaning of start and end depends on the kind: batches for Draw, entries of posesRecalled for
// RecallPoses, stencil parts for Clear, while TakePose uses start alone, as the pose's index. The
// kinds that read the area without testing it must carry one. Clear alone leaves the switch for
// the code below.
void Renderer::State::run(const Command& command) {
  const std::optional<Pixels>& area = command.area;
  switch (command.kind) {
    case Command::Kind::Draw: submitBatches(command.start, command.end, area); return;
    case Command::Kind::DrawStill: still->bind(); return;
    case Command::Kind::DrawKept:
      // What was drawn into the picture of what lies still is drawn from its copy.
      if (area) still->copyOut(command.left + area->x, command.bottom + area->y, area->width, area->height);
      keptPicture->bind();
      return;
    case Command::Kind::CopyStill: copyStill(*area); return;
    case Command::Kind::TakeStill:
      still->take(command.left + area->x, command.bottom + area->y, area->width, area->height);
      return;
    case Command::Kind::RecallPoses:
      // Each pose's pixels are written where it lies. The rasteriser finishes what it has been given to draw into the
      // kept picture first, which showing it right after would wait for all the same.
      glBindTexture(GL_TEXTURE_2D, keptPicture->texture());
      for (size_t k = command.start; k < command.end; ++k) {
        const Pose& pose = poses[posesRecalled[k]];
        const Pixels& part = pose.area;
        glTexSubImage2D(GL_TEXTURE_2D, 0, viewport.left() + part.x, viewport.bottom() + part.y, part.width, part.height,
                        keptPicture->pixelFormat(), GL_UNSIGNED_BYTE, pose.pixels.get());
      }
      return;
    case Command::Kind::TakePose:
      // The kept picture is drawn by now, which the software rasteriser has to finish first: as its pixels are read
      // to be shown right after, that costs nothing more.
      glReadPixels(command.left + area->x, command.bottom + area->y, area->width, area->height,
                   keptPicture->pixelFormat(), GL_UNSIGNED_BYTE, poses[command.start].pixels.get());
      return;
    case Command::Kind::ClearStencil:
      glEnable(GL_SCISSOR_TEST);
      glScissor(command.left + area->x, command.bottom + area->y, area->width, area->height);
      // glClear obeys the stencil mask, which applyTest may have left at 0 or at a single bit; the
      // clear would then miss bits.
      glStencilMask(AllStencilBits);
      glClear(GL_STENCIL_BUFFER_BIT);
      return;
    case Command::Kind::Clear: break;
  }
  const Color color = command.color;
  glStencilMask(AllStencilBits);
  glClearColor(color.r / 255.f, color.g / 255.f, color.b / 255.f, color.a / 255.f);
  // Without an area the whole target is cleared, colour and stencil together, whatever `covered`
  // says.
  if (!area) {
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    return;
  }
  glEnable(GL_SCISSOR_TEST);
  // A covered area keeps its old colour, and only its listed stencil parts are cleared.
  if (!command.covered) {
    glScissor(command.left + area->x, command.bottom + area->y, area->width, area->height);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  for (size_t k = command.start; k < command.end; ++k) {
    const Pixels& part = stencilParts[k];
    glScissor(command.left + part.x, command.bottom + part.y, part.width, part.height);
    glClear(GL_STENCIL_BUFFER_BIT);
  }
}

// Draws the area of the still picture onto the same place of the bound target, unblended, so that
// it replaces what was there.
void Renderer::State::copyStill(const Pixels& area) {
  glBindTexture(GL_TEXTURE_2D, still->texture());
  glEnable(GL_SCISSOR_TEST);
  glScissor(viewport.left() + area.x, viewport.bottom() + area.y, area.width, area.height);
  glDisable(GL_STENCIL_TEST);
  // Each pixel's middle falls on that of its own in the picture, which is sampled at the nearest.
  const float left = static_cast<float>(area.x);
  const float bottom = static_cast<float>(area.y);
  const float right = left + static_cast<float>(area.width);
  const float top = bottom + static_cast<float>(area.height);
  const float width = static_cast<float>(still->width());
  const float height = static_cast<float>(still->height());
  const auto corner = [&](float x, float y) {
    // The shader divides places by the world, hence units here, while the texture wants fractions:
    // at 2 pixels per unit and a picture 200 wide, x = 50 gives place 25 and source 0.25.
    return Vertex{{x / pixelsPerUnit, y / pixelsPerUnit}, {x / width, y / height}, colors::White};
  };
  const Vertex corners[] = {corner(left, bottom), corner(right, bottom), corner(right, top), corner(left, top)};
  drawQuads(corners[0], 1, Shaders::Plain, 0, false, Blend::Normal);
}

void Renderer::State::submitBatches(size_t start, size_t end, std::optional<Pixels> area) {
  // The way whose state OpenGL holds now; empty at first, which differs from every way, so the
  // first batch drawn applies its own.
  std::optional<uint32_t> applied;
  for (const BatchQueue::Batch* each : queue.batches().subspan(start, end - start)) {
    const BatchQueue::Batch& batch = *each;
    const Way& batchWay = frame.ways[batch.way];
    if (batch.clears) {
      clearStamp(batchWay, batch.extent, area);
      // The clear has changed the scissor and the stencil mask, so even the same way must be
      // applied again.
      applied.reset();
      continue;
    }
    if (batch.way != applied) applyWay(batchWay, area);
    applied = batch.way;
    submit(batch, batchWay.stamp ? std::optional(batchWay.stamp->threshold) : std::nullopt);
  }
}

// Wipes one stamp's bit where the extent, the way's clip and the area overlap. Without overlap the
// scissor is empty and nothing is cleared.
void Renderer::State::clearStamp(const Way& stamping, const Extent& extent, std::optional<Pixels> area) {
  Pixels pixels = toPixels({extent.left, extent.bottom, extent.right - extent.left, extent.top - extent.bottom});
  pixels = pixels.intersection(toPixels(stamping.clip));
  if (area) pixels = pixels.intersection(*area);
  glEnable(GL_SCISSOR_TEST);
  glScissor(viewport.left() + pixels.x, viewport.bottom() + pixels.y, pixels.width, pixels.height);
  // The mask spares the bits of other stamps.
  glStencilMask(stamping.stamp->bit);
  glClear(GL_STENCIL_BUFFER_BIT);
}

// Rounds outwards, so that pixels touched only in part are included: at 1.5 pixels per unit, 1 to
// 3 becomes 1.5 to 4.5, thus pixel 1 with width 4. What lies outside the world is cut off.
Renderer::State::Pixels Renderer::State::around(const Extent& extent) const {
  const auto left = static_cast<GLint>(std::floor(extent.left * pixelsPerUnit));
  const auto bottom = static_cast<GLint>(std::floor(extent.bottom * pixelsPerUnit));
  const Pixels whole{left, bottom, static_cast<GLint>(std::ceil(extent.right * pixelsPerUnit)) - left,
                     static_cast<GLint>(std::ceil(extent.top * pixelsPerUnit)) - bottom};
  return whole.intersection(toPixels({{}, world}));
}

void Renderer::State::applyWay(const Way& wanted, std::optional<Pixels> area) {
  Pixels clip = toPixels(wanted.clip);
  if (area) clip = clip.intersection(*area);
  const bool isWhole = !area && wanted.clip == Rect({}, world);
  (isWhole ? glDisable : glEnable)(GL_SCISSOR_TEST);
  glScissor(viewport.left() + clip.x, viewport.bottom() + clip.y, clip.width, clip.height);
  applyTest(wanted);
}

void drawing::applyTest(const Way& wanted) {
  if (const std::optional<Stamp>& stamp = wanted.stamp) {
    // No pixel passes this test, so the mask writes the bit and no colour.
    glEnable(GL_STENCIL_TEST);
    glStencilMask(stamp->bit);
    // Failing the test triggers the first operation of glStencilOp, which is thus the stamp's.
    // Pixels that the Mask shader discards never get here and leave the bit alone.
    glStencilFunc(GL_NEVER, static_cast<GLint>(stamp->bit), stamp->bit);
    glStencilOp(stamp->operation, GL_KEEP, GL_KEEP);
  } else {
    const Masks& masks = wanted.masks;
    (masks.bitsInUse ? glEnable : glDisable)(GL_STENCIL_TEST);
    // Only the bits in use are compared: with 3 in use and 1 required, a stencil of 5 passes, as 5
    // & 3 is 1, but 3 fails.
    glStencilFunc(GL_EQUAL, static_cast<GLint>(masks.bitsRequired), masks.bitsInUse);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    // Nothing is written, whatever the mask; left as the last stamp set it, a software rasteriser would make another
    // program for each value.
    glStencilMask(0);
  }
}

// Textures are prepared for all batches before the first command runs, and in a block of its own,
// so that its stopwatch ends before the one for OpenGL starts.
void Renderer::State::send() {
  std::vector<Texture::Use> uses;
  for (const BatchQueue::Batch* batch : queue.batches()) {
    if (!batch->clears) uses.push_back({batch->material.texture, batch->material.shrunk});
  }
  {
    const Stopwatch preparing(stats.prepareSeconds);
    stats.decoded += static_cast<int>(Texture::prepare(uses));
  }
  const OpenGlStopwatch stopwatch(stats, timesCpu);
  for (const Command& command : commands) run(command);
  // The commands go together with the batches and stencil parts that they index, as the next frame
  // numbers these from 0 again.
  commands.clear();
  stillCommandsEnd = 0;
  stencilParts.clear();
  queue.clear();
}

void Renderer::State::submit(const BatchQueue::Batch& batch, std::optional<float> threshold) {
  const BatchQueue::Material& material = batch.material;
  material.texture->bind(material.shrunk);
  const Shaders::Kind look = material.gray ? Shaders::Gray : Shaders::Plain;
  // Blending can be skipped when nothing beneath shows through: either the material says so, or
  // tints and texture are both opaque under normal blending. Additive blending otherwise always
  // needs what lies beneath.
  const bool covers =
      material.opaque || (material.blend == Blend::Normal && batch.hasOpaqueTints && material.texture->isOpaque());
  const int quads = static_cast<int>(batch.quads.size());
  // The presence of a threshold selects Mask, not its value, so a threshold of 0 still masks. The
  // batch must hold at least one quad, and its quads lie one after another in memory.
  drawQuads(batch.quads[0][0], quads, threshold ? Shaders::Mask : look, threshold.value_or(0), !covers, material.blend);
  ++stats.drawCalls;
  stats.quads += quads;
}

void Renderer::State::drawQuads(const Vertex& first, int quads, Shaders::Kind kind, float threshold, bool blends,
                                Blend blend) {
  drawQuadsWith(*shaders, world, indices.data(), first, quads, kind, threshold, blends, blend);
}

void drawing::drawQuadsWith(Shaders& shaders, Size world, const GLushort* indices, const BatchQueue::Vertex& first,
                            int quads, Shaders::Kind kind, float threshold, bool blends, Blend blend) {
  shaders.use(kind, world, threshold);
  (blends ? glEnable : glDisable)(GL_BLEND);
  // Colours come already multiplied by their alpha, hence the source factor of 1. A red of 0.5
  // with alpha 0.5 over 0.4 gives 0.7 normally and 0.9 additively; alpha itself accumulates alike
  // in both.
  const GLenum beneath = blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA;
  glBlendFuncSeparate(GL_ONE, beneath, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // These pointers lead into the caller's memory, which OpenGL reads during the draw call, so the
  // vertices need to live only until it returns.
  glVertexAttribPointer(Shaders::Place, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.place);
  glVertexAttribPointer(Shaders::Source, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.source);
  glVertexAttribPointer(Shaders::Tint, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.tint);
  glDrawElements(GL_TRIANGLES, quads * 6, GL_UNSIGNED_SHORT, indices);
}

// Shows the texture that the caller has bound, whole, at `place` on the window's surface, with
// black around it. Passing the surface as the world makes `place` count in its pixels. The
// framebuffer and viewport stay changed afterwards.
void Renderer::State::coverSurface(Size surface, const Rect& place) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, static_cast<GLsizei>(surface.width), static_cast<GLsizei>(surface.height));
  // A scissor left by an earlier way would confine the black clear as well as the picture.
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_STENCIL_TEST);
  glDisable(GL_BLEND);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  shaders->use(Shaders::Plain, surface, 0);
  const Vertex corners[] = {{{place.left(), place.bottom()}, {0, 0}, colors::White},
                            {{place.right(), place.bottom()}, {1, 0}, colors::White},
                            {{place.right(), place.top()}, {1, 1}, colors::White},
                            {{place.left(), place.top()}, {0, 1}, colors::White}};
  glVertexAttribPointer(Shaders::Place, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &corners[0].place);
  glVertexAttribPointer(Shaders::Source, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &corners[0].source);
  glVertexAttribPointer(Shaders::Tint, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &corners[0].tint);
  // A fan over four corners forms the same two triangles as the quad indices, without needing
  // them.
  glDrawArrays(GL_TRIANGLE_FAN, 0, 4);
}

}  // namespace engine
