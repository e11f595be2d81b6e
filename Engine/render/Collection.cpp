#include "Engine/render/RendererState.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <tuple>

#include "Engine/render/Changes.h"

// Collecting a window's drawing: the quads that the nodes draw, each with the way it is drawn in and the place of the
// node that drew it, and, for a node that did not change since the last drawing, the quads that it drew there, taken
// again in one go and moved with it when only where it lies has changed.
namespace engine {
using namespace drawing;

namespace {

// With fewer pixels than this to a texel, plain filtering skips texels and mipmaps take over.
constexpr float ShrunkBelow = 0.4f;

Color premultiplied(Color color) { return multiply(color, {color.a, color.a, color.a}); }

float squared(Vec2 v) { return v.x * v.x + v.y * v.y; }

// Whether a channel of the colour is 0.
bool hasNought(Color color) {
  const auto bits = std::bit_cast<uint32_t>(color);
  return ((bits - 0x01010101u) & ~bits & 0x80808080u) != 0;
}

}  // namespace

void Renderer::State::startCollection() {
  const uint64_t drawn = std::exchange(drawing, changes::nextDrawing());
  changes::startDrawing();
  // At another size or sharpness the nodes draw other quads.
  if (collected.world != world || collected.pixelsPerUnit != pixelsPerUnit) collected.clear();
  waysOfLast.assign(kept.ways.size(), std::nullopt);
  const bool keeps = collected.recording != 0 && !kept.places.empty();
  lastDrawing = keeps ? drawn : 0;
  collecting.assign(1, {.recording = ++recordings,
                        .before = keeps ? std::optional<size_t>(0) : std::nullopt,
                        .recordingBefore = collected.recording,
                        .origin = {std::numeric_limits<float>::quiet_NaN(), 0},
                        .movable = false,
                        // What a node collects is new where there is no drawing to take from.
                        .outsideLoop = !keeps});
  frame.places.push_back({});
}

std::optional<std::pair<size_t, size_t>> Renderer::State::lastPlaceOf(const Collected& collected,
                                                                      const Nesting& around) const {
  if (collected.drawing == 0) return std::nullopt;
  if (around.before && collected.within == around.recordingBefore) {
    return std::pair(*around.before + collected.begin, around.placesBefore + collected.placesBegin);
  }
  if (lastDrawing != 0 && collected.seenIn == lastDrawing) return std::pair(collected.seenAt, collected.placesSeenAt);
  return std::nullopt;
}

void Renderer::State::finishCollection() {
  collected.recording = collecting.front().recording;
  collecting.clear();
}

void Renderer::State::keepCollection() {
  collected.textures = frame.textures;
  collected.world = world;
  collected.pixelsPerUnit = pixelsPerUnit;
}

Renderer::Surroundings Renderer::State::surroundings(const DrawState& inherited) const {
  return {inherited, way, {shown.left, shown.bottom, shown.right, shown.top}};
}

void Renderer::State::queueQuad(const BatchQueue::Material& material, const Quad& quad, Vec2 origin,
                                const std::array<Vec2, 4>& local, bool isPicture) {
  const Extent reach = Extent::of(quad).intersection(clipped);
  // A mask's own pictures are cut to the clip alone: where the bit is set is what they draw, not where it shows.
  const Extent extent = way.stamp ? reach : reach.intersection(shown);
  if (extent.right <= extent.left || extent.top <= extent.bottom) {
    // Moved, it might show.
    fixInPlace();
    return;
  }
  if (frame.textures.empty() || frame.textures.back() != material.texture)
    frame.textures.emplace_back(material.texture);
  uint32_t place = 0;
  const Item* before = nullptr;  // The same node's quad in the same place among its own in the last drawing.
  if (!collecting.empty()) {
    State::Nesting& node = collecting.back();
    place = static_cast<uint32_t>(node.placesBegin);
    if (!(origin == node.origin)) node.movable = false;
    if (node.before) {
      const size_t at = *node.before + (frame.items.size() - node.begin);
      if (at < kept.whole.size()) before = &kept.whole[at];
    }
  }
  Item& item = frame.items.emplace_back();
  item.byLoop = !collecting.empty() && !collecting.back().outsideLoop;
  item.material = material;
  item.serial = material.texture->serial();
  item.revision = material.texture->revision();
  item.quad = quad;
  item.extent = extent;
  item.reach = reach;
  item.way = wayNumber();
  item.place = place;
  item.local = local;
  item.isPicture = isPicture;
  // A picture's corners share their tint.
  item.upright = isPicture ? Upright::standsUpright(quad) && Upright::isLinear(quad) : Upright::holds(quad);
  // Only moved, it shows its parts as far across and up.
  if (before && isPicture && before->isPicture && before->material.texture == material.texture &&
      before->local[1] == local[1] && before->local[2] == local[2] &&
      std::ranges::equal(before->quad, quad,
                         [](const Vertex& was, const Vertex& is) { return was.source == is.source; })) {
    item.opaqueSpan = before->opaqueSpan;
    item.clearSpan = before->clearSpan;
  }
}

void Renderer::State::noteTint(Color tint) {
  if (collecting.empty()) return;
  Nesting& node = collecting.back();
  node.tintedOtherwise |= std::bit_cast<uint32_t>(tint) != std::bit_cast<uint32_t>(node.tint);
}

void Renderer::State::fixInPlace() {
  if (!collecting.empty()) collecting.back().movable = false;
}

void Renderer::State::collectOnceMore(size_t begin, size_t end) {
  const uint32_t number = wayNumber();
  frame.items.reserve(frame.items.size() + (end - begin));
  for (size_t i = begin; i < end; ++i) {
    Item& item = frame.items.emplace_back(frame.items[i]);
    item.way = number;
    // Its hash leaves out its way, which the comparison with the last drawing takes in.
    item.was = NotKept;
  }
}

void Renderer::State::setWay(const Way& wanted) {
  way = wanted;
  wayNow.reset();
  // The pixels that the scissor lets through.
  const Pixels pixels = toPixels(way.clip);
  clipped = {pixels.x / pixelsPerUnit, pixels.y / pixelsPerUnit, (pixels.x + pixels.width) / pixelsPerUnit,
             (pixels.y + pixels.height) / pixelsPerUnit};
}

uint32_t Renderer::State::wayNumber() {
  if (!wayNow) wayNow = numberOf(way);
  return *wayNow;
}

uint32_t Renderer::State::numberOf(const Way& wanted) {
  if (lastWay < frame.ways.size() && frame.ways[lastWay] == wanted) return lastWay;
  const auto known = std::ranges::find(frame.ways, wanted);
  lastWay = static_cast<uint32_t>(known - frame.ways.begin());
  if (known == frame.ways.end()) frame.ways.push_back(wanted);
  return lastWay;
}

bool Renderer::collectAgain(Collected& collected, const DrawState& inherited, const Transform* movedOwn,
                            const Color* tinted, bool outsideLoop) {
  State& state = *state_;
  if (state.collecting.empty() || collected.drawing == 0) return false;
  const State::Nesting& around = state.collecting.back();
  const std::optional<std::pair<size_t, size_t>> last = state.lastPlaceOf(collected, around);
  if (!last) return false;
  const auto [from, placesFrom] = *last;
  const std::vector<State::Item>& lastItems = state.kept.whole;
  const std::vector<State::Place>& lastPlaces = state.kept.places;
  if (from + collected.count > lastItems.size() || placesFrom + collected.placeCount > lastPlaces.size()) return false;
  const auto likeness = collected.around.likeness(
      inherited, state.way, {state.shown.left, state.shown.bottom, state.shown.right, state.shown.top});
  const bool moved = movedOwn || likeness == Surroundings::Likeness::Moved;
  // Moved or tinted, they show the change that did it; else they are as they were.
  const bool changed = moved || tinted;
  const bool byLoop = !outsideLoop && !around.outsideLoop;
  if (likeness == Surroundings::Likeness::Other || (moved && !collected.movable)) return false;
  // As `drawPicture` and `drawFan` tint its own quads, which one that is not seen at all leaves out.
  std::optional<Color> retinted;
  if (tinted) {
    const Color tint = multiply(*tinted, inherited.tint);
    if (!collected.retintable || tint.a == 0) return false;
    retinted = premultiplied(tint);
  }

  // Indices of places move by as much, in unsigned arithmetic.
  std::vector<State::Place>& places = state.frame.places;
  const size_t placesBegin = places.size();
  const auto placeShift = static_cast<uint32_t>(placesBegin - placesFrom);
  for (size_t k = 0; k < collected.placeCount; ++k) {
    State::Place& place = places.emplace_back(lastPlaces[placesFrom + k]);
    if (k == 0) {
      place.parent = static_cast<uint32_t>(around.placesBegin);
      // As `startCollecting` places it.
      if (movedOwn) place.offset = inherited.toWorld.applyToVector(movedOwn->origin);
      if (moved) place.origin = place.offset + inherited.toWorld.origin;
      continue;
    }
    // Its parent comes before it, and has been placed.
    place.parent += placeShift;
    if (moved) place.origin = place.offset + places[place.parent].origin;
  }
  std::vector<State::Item>& items = state.frame.items;
  std::vector<RefPtr<Texture>>& textures = state.frame.textures;
  const size_t begin = items.size();
  const size_t texturesBefore = textures.size();
  Texture* lastTexture = textures.empty() ? nullptr : textures.back().get();
  for (size_t i = 0; i < collected.count; ++i) {
    // One by one: most nodes take one or two.
    State::Item& item = items.emplace_back(lastItems[from + i]);
    item.place += placeShift;
    std::optional<uint32_t>& number = state.waysOfLast[item.way];
    if (!number) number = state.numberOf(state.kept.ways[item.way]);
    item.way = *number;
    Texture* texture = item.material.texture;
    if (texture != lastTexture) lastTexture = textures.emplace_back(texture).get();
    item.was = static_cast<uint32_t>(from + i);
    if (changed) item.byLoop = byLoop;
    // A sharper picture may have replaced the one drawn, and a move changes what the quad covers.
    if (!moved && item.revision == texture->revision()) continue;
    item.revision = texture->revision();
    item.was = State::NotKept;
    item.hash.reset();
    item.opaquePlace.reset();
    item.clearPlace.reset();
    if (!moved) continue;
    item.placeAt(places[item.place].origin);
    // As `queueQuad` cuts it: moved where nothing of it shows, it would not have been collected.
    item.reach = BatchQueue::Extent::of(item.quad).intersection(state.clipped);
    item.extent = state.way.stamp ? item.reach : item.reach.intersection(state.shown);
    if (item.extent.right <= item.extent.left || item.extent.top <= item.extent.bottom) {
      items.resize(begin);
      places.resize(placesBegin);
      textures.resize(texturesBefore);
      return false;
    }
    // Its tints and where it shows the texture are as they were.
    item.upright = item.upright ? Upright::standsUpright(item.quad) : Upright::holds(item.quad);
  }
  if (retinted) {
    for (size_t i = begin; i < items.size(); ++i) {
      State::Item& item = items[i];
      if (item.place != placesBegin) continue;
      // Only its colours change: where it lies, and where its picture is opaque or clear, stay as they were.
      for (Vertex& corner : item.quad) corner.tint = *retinted;
      item.was = State::NotKept;
      item.hash.reset();
    }
  }
  collected.within = around.recording;
  collected.begin = begin - around.begin;
  collected.placesBegin = placesBegin - around.placesBegin;
  collected.seenIn = state.drawing;
  collected.seenAt = begin;
  collected.placesSeenAt = placesBegin;
  if (moved) {
    collected.around.inherited.toWorld.origin = inherited.toWorld.origin;
    // What those below it kept is not where they now lie: none of it is taken again.
    collected.recording = ++state.recordings;
  }
  state.stats.reused += static_cast<int>(collected.count);
  return true;
}

Renderer::Collecting Renderer::startCollecting(Collected& collected, const DrawState& inherited, const Transform& own,
                                               Color tint, bool outsideLoop) {
  State& state = *state_;
  if (state.collecting.empty()) return {};
  const State::Nesting& around = state.collecting.back();
  const Vec2 offset = inherited.toWorld.applyToVector(own.origin);
  State::Nesting nesting{.recording = ++state.recordings,
                         .begin = state.frame.items.size(),
                         .placesBegin = state.frame.places.size(),
                         .origin = offset + inherited.toWorld.origin,
                         .tint = tint,
                         // A channel at nought would hide what else its quads were multiplied by.
                         .tintedOtherwise = hasNought(tint),
                         .outsideLoop = outsideLoop || around.outsideLoop};
  // What it drew last is where its children find theirs.
  if (const std::optional<std::pair<size_t, size_t>> last = state.lastPlaceOf(collected, around)) {
    std::tie(nesting.before, nesting.placesBefore) = *last;
    nesting.recordingBefore = collected.recording;
  }
  state.frame.places.push_back({offset, nesting.origin, static_cast<uint32_t>(around.placesBegin)});
  collected.around = state.surroundings(inherited);
  state.collecting.push_back(nesting);
  return {nesting.recording, nesting.begin, nesting.placesBegin};
}

void Renderer::finishCollecting(Collected& collected, const Collecting& started) {
  State& state = *state_;
  if (started.recording == 0 || state.collecting.size() < 2) return;
  const bool movable = state.collecting.back().movable;
  const bool retintable = !state.collecting.back().tintedOtherwise;
  state.collecting.pop_back();
  State::Nesting& around = state.collecting.back();
  around.movable = around.movable && movable;
  collected.recording = started.recording;
  collected.within = around.recording;
  collected.begin = started.begin - around.begin;
  collected.count = state.frame.items.size() - started.begin;
  collected.drawing = state.drawing;
  collected.placesBegin = started.placesBegin - around.placesBegin;
  collected.placeCount = state.frame.places.size() - started.placesBegin;
  collected.movable = movable;
  collected.retintable = retintable;
  collected.seenIn = state.drawing;
  collected.seenAt = started.begin;
  collected.placesSeenAt = started.placesBegin;
}

void Renderer::drawsByPlace() { state_->fixInPlace(); }

void Renderer::drawPicture(const DrawState& state, Texture* texture, const Rect& source, const Rect& place,
                           Blend blend) {
  state_->noteTint(state.tint);
  if (state.tint.a == 0) return;
  const Vec2 first = state.toWorld.applyToVector(place.origin);
  const Vec2 corner = first + state.toWorld.origin;
  const Vec2 across = state.toWorld.xAxis * place.size.width;
  const Vec2 up = state.toWorld.yAxis * place.size.height;

  // Pixels of the screen for each pixel of the picture, along either side.
  const float perUnit = state_->pixelsPerUnit / texture->pixelsPerUnit();
  const float acrossEach = std::sqrt(squared(across)) * perUnit / source.size.width;
  const float upEach = std::sqrt(squared(up)) * perUnit / source.size.height;
  const bool shrunk = acrossEach < ShrunkBelow && upEach < ShrunkBelow;
  texture->noteDrawnAt(std::max(acrossEach, upEach));

  const auto [left, right, upper, lower] = texture->sidesOf(source);
  const Color tint = premultiplied(state.tint);
  state_->queueQuad({texture, blend, state.gray, shrunk},
                    {{{corner, {left, lower}, tint},
                      {corner + across, {right, lower}, tint},
                      {corner + across + up, {right, upper}, tint},
                      {corner + up, {left, upper}, tint}}},
                    state.toWorld.origin, {first, across, up, {}}, true);
}

void Renderer::drawFan(const DrawState& state, Texture* texture, std::span<const Corner> corners) {
  state_->noteTint(state.tint);
  if (state.tint.a == 0) return;
  if (!texture) texture = state_->white;
  // Its parts can be stretched any way.
  texture->noteDrawnAt(std::numeric_limits<float>::infinity());
  const Size whole = texture->size();
  const auto corner = [&](size_t index) -> const Corner& { return corners[std::min(index, corners.size() - 1)]; };
  const auto local = [&](size_t index) { return state.toWorld.applyToVector(corner(index).place); };
  const auto vertex = [&](size_t index) -> Vertex {
    const Vec2 source = corner(index).source;
    return {local(index) + state.toWorld.origin,
            {source.x / whole.width, source.y / whole.height},
            premultiplied(state.tint)};
  };
  for (size_t i = 1; i + 1 < corners.size(); i += 2) {
    state_->queueQuad({texture, Blend::Normal, state.gray}, {vertex(0), vertex(i), vertex(i + 1), vertex(i + 2)},
                      state.toWorld.origin, {local(0), local(i), local(i + 1), local(i + 2)}, false);
  }
}

void Renderer::fillRect(const DrawState& state, const Rect& place) { drawPicture(state, state_->white, {}, place); }

void Renderer::clipToRect(const Rect& world, const std::function<void()>& content) {
  // The clip lies where the node does.
  state_->fixInPlace();
  const Way outer = state_->way;
  Way inner = outer;
  inner.clip = outer.clip.intersection(world);
  if (inner.clip.size.isEmpty()) return;
  state_->setWay(inner);
  content();
  state_->setWay(outer);
}

void Renderer::clipToMask(const std::function<void()>& mask, float alphaThreshold, bool inverted,
                          const std::function<void()>& content) {
  state_->fixInPlace();
  const Way outer = state_->way;
  const BatchQueue::Extent outerShown = state_->shown;
  if (outer.stamp || outer.masks.bitsInUse == AllStencilBits) return content();
  const unsigned bit = outer.masks.bitsInUse + 1;

  const auto stamping = [&](GLenum operation) {
    Way stamping = outer;
    stamping.stamp = Stamp{bit, operation, alphaThreshold < 1 ? alphaThreshold : -1};
    return stamping;
  };
  const size_t maskStart = state_->frame.items.size();
  state_->setWay(stamping(GL_REPLACE));
  mask();
  const size_t maskEnd = state_->frame.items.size();
  const uint64_t flushes = state_->flushes;
  Way inside = outer;
  inside.masks = {outer.masks.bitsInUse | bit, outer.masks.bitsRequired | (inverted ? 0 : bit)};
  // Nothing shows through a mask beyond its own pictures: what lies outside them is left out of the frame, so that it
  // neither costs a drawing nor makes a change there, as a page sliding out of a clipped view would.
  if (!inverted) {
    const auto& items = state_->frame.items;
    std::optional<BatchQueue::Extent> masked;
    for (size_t i = maskStart; i < items.size(); ++i) {
      if (masked) {
        masked->include(items[i].extent);
      } else {
        masked = items[i].extent;
      }
    }
    state_->shown = outerShown.intersection(masked.value_or(BatchQueue::Extent{}));
  }
  state_->setWay(inside);
  content();
  state_->shown = outerShown;
  // Its pictures clear the bit where they set it: the same quads again, rather than the mask drawn anew, which would
  // keep it from taking what it drew from the last drawing, as it drew last in another way.
  state_->setWay(stamping(GL_ZERO));
  if (state_->flushes == flushes) {
    state_->collectOnceMore(maskStart, maskEnd);
  } else {
    mask();
  }
  state_->setWay(outer);
}

}  // namespace engine
