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
  if (collected.recording == 0) parked.clear();
  waysOfLast.assign(kept.ways.size(), std::nullopt);
  waysOfParked.assign(parked.ways.size(), std::nullopt);
  parkedWaysOfLast.clear();
  leftOut = hiddenChanged = false;
  changedOutsideLoops = std::exchange(outsideLoopsNoted, changes::outsideLoops()) != outsideLoopsNoted;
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

std::optional<Renderer::State::LastPlace> Renderer::State::lastPlaceOf(const Collected& collected,
                                                                       const Nesting& around) const {
  if (collected.drawing == 0) return std::nullopt;
  if (around.before && collected.within == around.recordingBefore) {
    return LastPlace{*around.before + collected.begin, around.placesBefore + collected.placesBegin,
                     around.beforeParked};
  }
  if (lastDrawing != 0 && collected.seenIn == lastDrawing) return LastPlace{collected.seenAt, collected.placesSeenAt};
  if (collected.seenIn == parked.tag) return LastPlace{collected.seenAt, collected.placesSeenAt, true};
  return std::nullopt;
}

void Renderer::State::finishCollection() {
  collected.recording = collecting.front().recording;
  collecting.clear();
  // Once nothing is hidden so, all that was parked has been taken back or is no longer drawn.
  if (!leftOut) parked.clear();
}

void Renderer::State::park(Collected& collected, size_t at, size_t placesAt) {
  const size_t itemsBegin = parked.items.size();
  const size_t placesBegin = parked.places.size();
  // Indices of places move by as much, in unsigned arithmetic.
  const auto placeShift = static_cast<uint32_t>(placesBegin - placesAt);
  for (size_t k = 0; k < collected.placeCount; ++k) {
    Place& place = parked.places.emplace_back(kept.places[placesAt + k]);
    if (k > 0) place.parent += placeShift;
  }
  if (parkedWaysOfLast.empty()) parkedWaysOfLast.assign(kept.ways.size(), std::nullopt);
  for (size_t i = 0; i < collected.count; ++i) {
    Item& item = parked.items.emplace_back(kept.whole[at + i]);
    item.leftOut = false;
    kept.whole[at + i].leftOut = true;
    item.place += placeShift;
    std::optional<uint32_t>& number = parkedWaysOfLast[item.way];
    if (!number) {
      const Way& itemWay = kept.ways[item.way];
      const auto known = std::ranges::find(parked.ways, itemWay);
      number = static_cast<uint32_t>(known - parked.ways.begin());
      if (known == parked.ways.end()) parked.ways.push_back(itemWay);
    }
    item.way = *number;
    // Held here, its picture stays with the caches while it is hidden.
    if (parked.textures.empty() || parked.textures.back() != item.material.texture)
      parked.textures.emplace_back(item.material.texture);
  }
  collected.within = 0;
  collected.seenIn = parked.tag;
  collected.seenAt = itemsBegin;
  collected.placesSeenAt = placesBegin;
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
      const std::vector<Item>& last = itemsOf(node.beforeParked);
      const size_t at = *node.before + (frame.items.size() - node.begin);
      if (at < last.size()) before = &last[at];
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
  const std::optional<State::LastPlace> last = state.lastPlaceOf(collected, around);
  if (!last) return false;
  const auto [from, placesFrom, parked] = *last;
  const std::vector<State::Item>& lastItems = state.itemsOf(parked);
  const std::vector<State::Place>& lastPlaces = parked ? state.parked.places : state.kept.places;
  const std::vector<Way>& lastWays = parked ? state.parked.ways : state.kept.ways;
  std::vector<std::optional<uint32_t>>& waysNow = parked ? state.waysOfParked : state.waysOfLast;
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
    std::optional<uint32_t>& number = waysNow[item.way];
    if (!number) number = state.numberOf(lastWays[item.way]);
    item.way = *number;
    Texture* texture = item.material.texture;
    if (texture != lastTexture) lastTexture = textures.emplace_back(texture).get();
    // Parked, it is not among the kept frame's items.
    item.was = parked ? State::NotKept : static_cast<uint32_t>(from + i);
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
  if (const std::optional<State::LastPlace> last = state.lastPlaceOf(collected, around)) {
    nesting.before = last->at;
    nesting.placesBefore = last->placesAt;
    nesting.beforeParked = last->parked;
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

void Renderer::leaveOut(Collected& collected, uint64_t changedFor) {
  State& state = *state_;
  if (state.collecting.empty()) return;
  state.leftOut = true;
  state.hiddenChanged = state.hiddenChanged || changedFor >= state.drawing;
  const std::optional<State::LastPlace> last = state.lastPlaceOf(collected, state.collecting.back());
  if (!last) return;
  if (last->parked) {
    // Parked already, with those around it.
    collected.within = 0;
    collected.seenIn = state.parked.tag;
    collected.seenAt = last->at;
    collected.placesSeenAt = last->placesAt;
    return;
  }
  if (last->at + collected.count > state.kept.whole.size() ||
      last->placesAt + collected.placeCount > state.kept.places.size()) {
    return;
  }
  state.park(collected, last->at, last->placesAt);
}

uint64_t Renderer::drawingNow() const { return state_->collecting.empty() ? 0 : state_->drawing; }

bool Renderer::liesOverTheWindow(const Rect& box) const {
  const State& s = *state_;
  // Within a pixel, as the window's edge falls on whole pixels.
  const float slack = 1 / s.pixelsPerUnit;
  return !s.collecting.empty() && box.left() <= s.clipped.left + slack && box.bottom() <= s.clipped.bottom + slack &&
         box.right() >= s.clipped.right - slack && box.top() >= s.clipped.top - slack;
}

Renderer::State::PictureQuad Renderer::State::pictureQuad(const DrawState& state, const Texture& texture,
                                                          const Rect& source, const Rect& place) const {
  const Vec2 first = state.toWorld.applyToVector(place.origin);
  const Vec2 corner = first + state.toWorld.origin;
  const Vec2 across = state.toWorld.xAxis * place.size.width;
  const Vec2 up = state.toWorld.yAxis * place.size.height;

  // Pixels of the screen for each pixel of the picture, along either side.
  const float perUnit = pixelsPerUnit / texture.pixelsPerUnit();
  const float acrossEach = std::sqrt(squared(across)) * perUnit / source.size.width;
  const float upEach = std::sqrt(squared(up)) * perUnit / source.size.height;

  const auto [left, right, upper, lower] = texture.sidesOf(source);
  const Color tint = premultiplied(state.tint);
  return {.quad = {{{corner, {left, lower}, tint},
                    {corner + across, {right, lower}, tint},
                    {corner + across + up, {right, upper}, tint},
                    {corner + up, {left, upper}, tint}}},
          .local = {first, across, up, {}},
          .drawnAt = std::max(acrossEach, upEach),
          .shrunk = acrossEach < ShrunkBelow && upEach < ShrunkBelow};
}

void Renderer::drawPicture(const DrawState& state, Texture* texture, const Rect& source, const Rect& place,
                           Blend blend) {
  state_->noteTint(state.tint);
  if (state.tint.a == 0) return;
  const State::PictureQuad drawn = state_->pictureQuad(state, *texture, source, place);
  texture->noteDrawnAt(drawn.drawnAt);
  state_->queueQuad({texture, blend, state.gray, drawn.shrunk}, drawn.quad, state.toWorld.origin, drawn.local, true);
}

std::optional<bool> Renderer::hidesTheWindow(const DrawState& state, Texture* texture, const Rect& source,
                                             const Rect& place, Blend blend) {
  State& s = *state_;
  // Drawn into the window, in no mask, and clipped to the window alone.
  if (s.collecting.empty() || blend != Blend::Normal || state.tint.a != 255 || s.way.stamp ||
      s.way.masks.bitsInUse != 0 || !(s.way.clip == Rect({}, s.world)) || s.shown.left > 0 || s.shown.bottom > 0 ||
      s.shown.right < s.world.width || s.shown.top < s.world.height) {
    return false;
  }
  const State::PictureQuad drawn = s.pictureQuad(state, *texture, source, place);
  const BatchQueue::Extent reach = BatchQueue::Extent::of(drawn.quad);
  if (drawn.shrunk ||
      !liesOverTheWindow({reach.left, reach.bottom, reach.right - reach.left, reach.top - reach.bottom})) {
    return false;
  }
  if (!texture->mayBeOpaque()) return texture->knowsWhereOpaque() ? std::optional(false) : std::nullopt;
  // As the frame's search for what is hidden takes it, were it drawn now.
  State::Item item;
  item.material = {texture, blend, state.gray, false};
  item.quad = drawn.quad;
  item.extent = reach.intersection(s.clipped);
  item.reach = item.extent;
  item.way = s.wayNumber();
  item.upright = Upright::standsUpright(drawn.quad) && Upright::isLinear(drawn.quad);
  item.isPicture = true;
  const std::optional<BatchQueue::Extent> cover = s.opaqueCover(item, 0);
  return cover.has_value() && cover->left <= s.clipped.left && cover->bottom <= s.clipped.bottom &&
         cover->right >= s.clipped.right && cover->top >= s.clipped.top;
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
