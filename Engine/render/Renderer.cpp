#include "Engine/render/Renderer.h"

#include <GLES2/gl2.h>
#include <pthread.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstring>
#include <span>
#include <limits>
#include <thread>
#include <type_traits>
#include <utility>

#include "Engine/core/Clock.h"
#include "Engine/core/Cores.h"
#include "Engine/render/BatchQueue.h"
#include "Engine/render/Changes.h"
#include "Engine/render/Framebuffer.h"
#include "Engine/render/GlyphAtlas.h"
#include "Engine/render/Shaders.h"
#include "Engine/render/ThreadContext.h"

namespace engine {
namespace {

using Quad = BatchQueue::Quad;
using Vertex = BatchQueue::Vertex;

// With fewer pixels than this to a texel, plain filtering skips texels and mipmaps take over.
constexpr float ShrunkBelow = 0.4f;
constexpr unsigned AllStencilBits = 0xFF;

Color premultiplied(Color color) { return multiply(color, {color.a, color.a, color.a}); }

float squared(Vec2 v) { return v.x * v.x + v.y * v.y; }

// Whether a channel of the colour is 0.
bool hasNought(Color color) {
  const auto bits = std::bit_cast<uint32_t>(color);
  return ((bits - 0x01010101u) & ~bits & 0x80808080u) != 0;
}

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

// OpenGL's share of a frame: its wall time, and the CPU time that this thread spent in it.
// The thread's clock costs about a microsecond a read, so it is read only while a tool measures frames, and only by
// the outermost of stopwatches inside one another: half of each read falls outside what it times.
class OpenGlStopwatch {
 public:
  OpenGlStopwatch(Renderer::Stats& stats, bool timesCpu) : outermost_(depth_++ == 0) {
    if (!outermost_) return;
    wall_.emplace(stats.glSeconds);
    if (timesCpu) {
      cpu_ = &stats.glCpuSeconds;
      cpuStart_ = clock::threadCpuSeconds();
    }
  }
  ~OpenGlStopwatch() {
    --depth_;
    if (cpu_) *cpu_ += clock::threadCpuSeconds() - cpuStart_;
  }
  OpenGlStopwatch(const OpenGlStopwatch&) = delete;
  OpenGlStopwatch& operator=(const OpenGlStopwatch&) = delete;

 private:
  static thread_local int depth_;
  bool outermost_;
  std::optional<Stopwatch> wall_;
  double* cpu_ = nullptr;
  double cpuStart_ = 0;
};

thread_local int OpenGlStopwatch::depth_ = 0;

// The few rectangles that cover what differs between two frames.
class Damage {
 public:
  using Extent = BatchQueue::Extent;

  void add(const Extent& extent) {
    if (extent.area() <= 0) return;
    // Inside a rectangle, while none touches another, it only takes that one in, which then comes last. Apart, no two
    // hold it, and the last is the likeliest.
    if (apart_) {
      if (!areas_.empty() && areas_.back().contains(extent)) return;
      const auto holder = std::ranges::find_if(areas_, [&](const Extent& area) { return area.contains(extent); });
      if (holder != areas_.end()) {
        if (holder + 1 != areas_.end()) {
          std::rotate(holder, holder + 1, areas_.end());
          area_.reset();
        }
        return;
      }
    }
    area_.reset();
    Extent grown = extent;
    // A rectangle that touches others takes them in, and those near it that add little more.
    for (bool merged = true; merged;) {
      merged = false;
      for (auto other = areas_.begin(); other != areas_.end(); ++other) {
        if (!joins(*other, grown)) continue;
        grown.include(*other);
        areas_.erase(other);
        merged = true;
        break;
      }
    }
    areas_.push_back(grown);
    if (areas_.size() > MostAreas) mergeClosestPair();
  }
  const std::vector<Extent>& areas() const { return areas_; }
  float area() const {
    if (area_) return *area_;
    float total = 0;
    for (const Extent& extent : areas_) total += extent.area();
    area_ = total;
    return total;
  }

 private:
  // Each rectangle costs a pass over what the frame draws.
  static constexpr size_t MostAreas = 6;
  static constexpr float Margin = 2;

  // Rectangles so near, with no more than so much between them, are drawn as one, as the words of a text are: what
  // lies between costs less than another pass.
  static constexpr float Near = 16;
  static constexpr float MostBetween = 32 * 32;

  static bool touches(const Extent& a, const Extent& b, float margin = Margin) {
    return a.left <= b.right + margin && b.left <= a.right + margin && a.bottom <= b.top + margin &&
           b.bottom <= a.top + margin;
  }
  static bool joins(const Extent& a, const Extent& b) {
    if (touches(a, b)) return true;
    if (!touches(a, b, Near)) return false;
    Extent both = a;
    both.include(b);
    return both.area() - a.area() - b.area() <= MostBetween;
  }

  void mergeClosestPair() {
    size_t best = 0;
    size_t bestOther = 1;
    float leastGrowth = std::numeric_limits<float>::infinity();
    for (size_t i = 0; i < areas_.size(); ++i) {
      for (size_t j = i + 1; j < areas_.size(); ++j) {
        Extent both = areas_[i];
        both.include(areas_[j]);
        const float growth = both.area() - areas_[i].area() - areas_[j].area();
        if (growth < leastGrowth) std::tie(leastGrowth, best, bestOther) = std::tuple(growth, i, j);
      }
    }
    areas_[best].include(areas_[bestOther]);
    areas_.erase(areas_.begin() + static_cast<std::ptrdiff_t>(bestOther));
    // The pair taken together may now touch another.
    apart_ = true;
    for (size_t i = 0; i < areas_.size(); ++i) {
      for (size_t j = i + 1; j < areas_.size(); ++j) apart_ = apart_ && !joins(areas_[i], areas_[j]);
    }
  }

  std::vector<Extent> areas_;
  // Of them all, as last summed in their order: it is asked for after each quad compared.
  mutable std::optional<float> area_;
  bool apart_ = true;  // No two rectangles touch, as each added takes in those that it touches.
};

// A quad that stands upright and shows its texture unturned, mirrored or not, in one tint: it can be cut into smaller
// rectangles that show the same pixels.
struct Upright {
  static bool holds(const Quad& quad) {
    if (!standsUpright(quad)) return false;
    for (const Vertex& vertex : quad) {
      if (vertex.tint != quad[0].tint) return false;
    }
    return isLinear(quad);
  }
  // Whether its corners alone make an upright rectangle, as `holds` takes them.
  static bool standsUpright(const Quad& quad) {
    const Vertex& a = quad[0];
    const Vertex& c = quad[2];
    return quad[1].place.y == a.place.y && quad[3].place.x == a.place.x && quad[1].place.x == c.place.x &&
           quad[3].place.y == c.place.y && a.place.x != c.place.x && a.place.y != c.place.y;
  }
  // Of a quad that stands upright in one tint: whether the texture follows the place linearly, as it does across both
  // triangles of the quad only then.
  static bool isLinear(const Quad& quad) { return quad[0].source + quad[2].source == quad[1].source + quad[3].source; }
  // Of a quad that `holds` takes: its first and third corners are opposite, the second shares the first's row and the
  // fourth its column.
  static Upright known(const Quad& quad) {
    const Vertex& a = quad[0];
    const Vertex& c = quad[2];
    const bool firstRight = a.place.x > c.place.x;
    const bool firstTop = a.place.y > c.place.y;
    Upright upright{placeOf(quad), {}, a.tint, firstRight, firstTop};
    upright.source[firstRight][firstTop] = a.source;
    upright.source[!firstRight][firstTop] = quad[1].source;
    upright.source[!firstRight][!firstTop] = c.source;
    upright.source[firstRight][!firstTop] = quad[3].source;
    return upright;
  }

  // Of such a quad, the place alone.
  static BatchQueue::Extent placeOf(const Quad& quad) {
    const Vec2 a = quad[0].place;
    const Vec2 c = quad[2].place;
    const bool firstRight = a.x > c.x;
    const bool firstTop = a.y > c.y;
    return {firstRight ? c.x : a.x, firstTop ? c.y : a.y, firstRight ? a.x : c.x, firstTop ? a.y : c.y};
  }

  // A quad of the same texture over a part of the place, its corners in the same order as those of the quad known.
  Quad part(const BatchQueue::Extent& within) const {
    // How far across and up the place each side of the part lies, the same for the two corners on it.
    const float width = place.right - place.left;
    const float height = place.top - place.bottom;
    const float across[2] = {(within.left - place.left) / width, (within.right - place.left) / width};
    const float up[2] = {(within.bottom - place.bottom) / height, (within.top - place.bottom) / height};
    const Vec2 alongAcross = source[1][0] - source[0][0];
    const Vec2 alongUp = source[0][1] - source[0][0];
    const float sides[2][2] = {{within.left, within.right}, {within.bottom, within.top}};
    const auto corner = [&](bool right, bool top) -> Vertex {
      return {{sides[0][right], sides[1][top]}, source[0][0] + alongAcross * across[right] + alongUp * up[top], tint};
    };
    return {corner(firstRight, firstTop), corner(!firstRight, firstTop), corner(!firstRight, !firstTop),
            corner(firstRight, !firstTop)};
  }

  BatchQueue::Extent place;
  Vec2 source[2][2];  // At the left and right, bottom and top.
  Color tint;
  // Where the quad's first corner lies.
  bool firstRight = false;
  bool firstTop = false;
};

// Values by the index of a piece, added in the order of the indices: looked up by halving, and kept from one frame to the
// next without allocating.
template <class Value>
class ByPiece {
 public:
  void clear() { entries_.clear(); }
  bool empty() const { return entries_.empty(); }
  // An index already there keeps its value.
  void add(size_t index, const Value& value) {
    if (entries_.empty() || entries_.back().first < index) {
      entries_.emplace_back(index, value);
      return;
    }
    const auto at = std::ranges::lower_bound(entries_, index, {}, &std::pair<size_t, Value>::first);
    if (at == entries_.end() || at->first != index) entries_.emplace(at, index, value);
  }
  const Value* find(size_t index) const {
    const auto at = std::ranges::lower_bound(entries_, index, {}, &std::pair<size_t, Value>::first);
    return at != entries_.end() && at->first == index ? &at->second : nullptr;
  }

 private:
  std::vector<std::pair<size_t, Value>> entries_;
};

// Whether every byte of a value is part of what it holds: a quad's are its numbers.
template <class T>
constexpr bool hasNoPadding = std::has_unique_object_representations_v<T>;
template <>
constexpr bool hasNoPadding<Quad> = sizeof(Quad) == 4 * (sizeof(Vec2) * 2 + sizeof(Color));

// Mixes the bytes of a value into a hash, eight at a time and then the four left over.
template <class T>
uint64_t mixed(uint64_t hash, const T& value) {
  static_assert(sizeof(T) % 4 == 0 && std::is_trivially_copyable_v<T> && hasNoPadding<T>);
  constexpr uint64_t Prime = 0x100000001b3;
  std::array<uint64_t, sizeof(T) / 8> words;
  std::memcpy(words.data(), &value, sizeof(words));
  for (const uint64_t word : words) hash = (hash ^ word) * Prime;
  if constexpr (sizeof(T) % 8 != 0) {
    uint32_t last = 0;
    std::memcpy(&last, reinterpret_cast<const char*>(&value) + sizeof(words), sizeof(last));
    hash = (hash ^ last) * Prime;
  }
  return hash;
}

// Where each of a frame's hashes first stands: an open table, rebuilt each frame without allocating or clearing it, as
// a slot is taken only by the filling that wrote it.
class HashPlaces {
 public:
  // From the last index to the first, so that the first of equal hashes wins.
  void fill(std::span<const uint64_t> hashes, size_t from, size_t to) {
    size_t size = 16;
    while (size < (to - from) * 2) size *= 2;
    if (slots_.size() < size) slots_.resize(size);
    if (++filling_ == 0) {
      std::ranges::fill(slots_, Slot{});
      filling_ = 1;
    }
    mask_ = size - 1;
    for (size_t k = to; k-- > from;) slots_[slotOf(hashes[k])] = {hashes[k], static_cast<uint32_t>(k), filling_};
  }
  std::optional<size_t> at(uint64_t hash) const {
    const Slot& slot = slots_[slotOf(hash)];
    return slot.filling == filling_ ? std::optional<size_t>(slot.place) : std::nullopt;
  }

 private:
  struct Slot {
    uint64_t hash = 0;
    uint32_t place = 0;
    uint32_t filling = 0;  // Of the filling that took it; an earlier one's is empty.
  };
  // Where the hash stands, or the empty slot where it would.
  size_t slotOf(uint64_t hash) const {
    size_t i = (hash ^ (hash >> 29)) & mask_;
    while (slots_[i].filling == filling_ && slots_[i].hash != hash) i = (i + 1) & mask_;
    return i;
  }

  std::vector<Slot> slots_;
  size_t mask_ = 0;
  uint32_t filling_ = 0;
};

// What is left of a rectangle when another is taken away from it: up to four rectangles, none when it is all gone.
struct Remainder {
  std::array<BatchQueue::Extent, 4> parts;
  size_t count = 0;

  Remainder(const BatchQueue::Extent& whole, const BatchQueue::Extent& hole) {
    const BatchQueue::Extent gone = whole.intersection(hole);
    if (whole.left < gone.left) parts[count++] = {whole.left, whole.bottom, gone.left, whole.top};
    if (gone.right < whole.right) parts[count++] = {gone.right, whole.bottom, whole.right, whole.top};
    if (whole.bottom < gone.bottom) parts[count++] = {gone.left, whole.bottom, gone.right, gone.bottom};
    if (gone.top < whole.top) parts[count++] = {gone.left, gone.top, gone.right, whole.top};
  }
  std::span<const BatchQueue::Extent> all() const { return {parts.data(), count}; }
};

// The rectangle that two make, when they lie side by side along the whole of an edge.
std::optional<BatchQueue::Extent> joined(const BatchQueue::Extent& a, const BatchQueue::Extent& b) {
  if (a.bottom == b.bottom && a.top == b.top && (a.right == b.left || b.right == a.left)) {
    return BatchQueue::Extent{std::min(a.left, b.left), a.bottom, std::max(a.right, b.right), a.top};
  }
  if (a.left == b.left && a.right == b.right && (a.top == b.bottom || b.top == a.bottom)) {
    return BatchQueue::Extent{a.left, std::min(a.bottom, b.bottom), a.right, std::max(a.top, b.top)};
  }
  return std::nullopt;
}

// A few rectangles, in room of a fixed size: the pieces that a rectangle is cut into, which change with each cover met.
template <size_t Room>
class Extents {
 public:
  void assign(const BatchQueue::Extent& only) {
    parts_[0] = only;
    count_ = 1;
  }
  void clear() { count_ = 0; }
  void push(const BatchQueue::Extent& extent) { parts_[count_++] = extent; }
  void append(std::span<const BatchQueue::Extent> more) {
    std::copy(more.begin(), more.end(), parts_.begin() + static_cast<std::ptrdiff_t>(count_));
    count_ += more.size();
  }
  template <size_t OtherRoom>
  void assign(const Extents<OtherRoom>& other) {
    clear();
    append(other);
  }
  // Makes one of each two that lie side by side along the whole of an edge, until no two do.
  void join() {
    for (bool joinedAny = true; joinedAny;) {
      joinedAny = false;
      for (size_t i = 0; i < count_; ++i) {
        for (size_t j = i + 1; j < count_;) {
          const std::optional<BatchQueue::Extent> both = joined(parts_[i], parts_[j]);
          if (!both) {
            ++j;
            continue;
          }
          parts_[i] = *both;
          std::copy(parts_.begin() + static_cast<std::ptrdiff_t>(j + 1),
                    parts_.begin() + static_cast<std::ptrdiff_t>(count_),
                    parts_.begin() + static_cast<std::ptrdiff_t>(j));
          --count_;
          joinedAny = true;
        }
      }
    }
  }
  // Takes away, of the first 32, those whose bits are set; the others keep their order.
  void remove(uint32_t marked) {
    size_t kept = 0;
    for (size_t i = 0; i < count_; ++i) {
      if (i >= 32 || !(marked >> i & 1)) parts_[kept++] = parts_[i];
    }
    count_ = kept;
  }
  size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  const BatchQueue::Extent& operator[](size_t index) const { return parts_[index]; }
  const BatchQueue::Extent* begin() const { return parts_.data(); }
  const BatchQueue::Extent* end() const { return parts_.data() + count_; }
  operator std::span<const BatchQueue::Extent>() const { return {parts_.data(), count_}; }

 private:
  std::array<BatchQueue::Extent, Room> parts_;
  size_t count_ = 0;
};

// Of a rectangle cut by covers: a piece is cut into at most four only while there are no more than eight, so there are
// never more than sixteen.
using CutPieces = Extents<16>;

// Takes from a rectangle what covers hide of it, where that saves much: cut into three pieces, by a fifth of it; into
// four, by more than half. The covers, at most 32, are taken from the last, which lies nearest over it and so hides
// most. True when anything was taken; `pieces` then holds what shows of it, none when it is all hidden. `scratch` is
// room for the work, which the caller keeps from one rectangle to the next, as new room is filled with zeros first.
bool cutAway(const BatchQueue::Extent& whole, std::span<const BatchQueue::Extent> covers, CutPieces& pieces,
             CutPieces& scratch) {
  constexpr float LeastCut = 0.2f;
  constexpr float LeastHole = 0.6f;
  constexpr size_t MostPieces = 8;
  // A cover that misses the rectangle misses each of its pieces too, and leaves them as they are.
  uint32_t meeting = 0;
  for (size_t c = 0; c < covers.size(); ++c) meeting |= uint32_t{covers[c].overlaps(whole)} << c;
  if (!meeting) return false;
  bool isCut = false;
  CutPieces* now = &pieces;
  CutPieces* next = &scratch;
  now->assign(whole);
  for (; meeting && !now->empty(); meeting &= ~(uint32_t{1} << (31 - std::countl_zero(meeting)))) {
    const BatchQueue::Extent& cover = covers[static_cast<size_t>(31 - std::countl_zero(meeting))];
    next->clear();
    for (const BatchQueue::Extent& piece : *now) {
      const BatchQueue::Extent gone = piece.intersection(cover);
      const float share = gone.right > gone.left && gone.top > gone.bottom ? gone.area() / piece.area() : 0;
      if (share <= 0) {
        next->push(piece);
        continue;
      }
      const Remainder left(piece, cover);
      const bool worth = share >= 1 || (left.count <= 3 && share >= LeastCut) || share >= LeastHole;
      if (worth && now->size() + left.count <= MostPieces) {
        next->append(left.all());
        isCut = true;
      } else {
        next->push(piece);
      }
    }
    std::swap(now, next);
  }
  if (now != &pieces) pieces.assign(*now);
  // As with `cutAwayAll`.
  pieces.join();
  return isCut;
}

// The opaque parts met last in a part of the target, at most 16, in slots that the newest takes over from the oldest.
// Each side has a list of its own, so that a rectangle is measured against all of them together; a slot not taken yet
// is empty and meets nothing.
class CoverSlots {
 public:
  static constexpr size_t Count = 16;

  void add(const BatchQueue::Extent& cover) {
    lefts_[next_] = cover.left;
    bottoms_[next_] = cover.bottom;
    rights_[next_] = cover.right;
    tops_[next_] = cover.top;
    next_ = (next_ + 1) % Count;
  }
  // The covers that overlap a rectangle, cut to it, the newest first, and then `extra` if it does, as far as there is
  // room. How many.
  size_t meeting(const BatchQueue::Extent& whole, const std::optional<BatchQueue::Extent>& extra,
                 std::array<BatchQueue::Extent, Count>& met) const {
    uint32_t hits = 0;
    for (size_t i = 0; i < Count; ++i) {
      const int meets = int{lefts_[i] < whole.right} & int{whole.left < rights_[i]} & int{bottoms_[i] < whole.top} &
                        int{whole.bottom < tops_[i]};
      hits |= static_cast<uint32_t>(meets) << i;
    }
    // By age, the newest highest: the slot at `next_`, taken over next, holds the oldest.
    uint32_t aged = ((hits >> next_) | (hits << (Count - next_))) & ((uint32_t{1} << Count) - 1);
    size_t count = 0;
    for (; aged; aged &= ~(uint32_t{1} << (31 - std::countl_zero(aged)))) {
      const size_t i = (static_cast<size_t>(31 - std::countl_zero(aged)) + next_) % Count;
      met[count++] = BatchQueue::Extent{lefts_[i], bottoms_[i], rights_[i], tops_[i]}.intersection(whole);
    }
    if (extra && extra->overlaps(whole) && count < Count) met[count++] = extra->intersection(whole);
    return count;
  }

 private:
  static constexpr float Far = std::numeric_limits<float>::infinity();
  static constexpr std::array<float, Count> filled(float value) {
    std::array<float, Count> sides{};
    sides.fill(value);
    return sides;
  }

  std::array<float, Count> lefts_ = filled(Far);
  std::array<float, Count> bottoms_ = filled(Far);
  std::array<float, Count> rights_ = filled(-Far);
  std::array<float, Count> tops_ = filled(-Far);
  size_t next_ = 0;
};

// Of a small rectangle cut by all the covers over it: no more than 24 pieces before a cover, each cut into four.
using AllPieces = Extents<24 * 4>;

// Takes from a small rectangle what the covers over it, at most 16, hide, cut to it, the nearest over it first, as
// `cutAway` does, while it falls into no more than a couple of dozen pieces, which cost little to draw beside the
// pixels they leave out.
// A cover that hides at least `leastHidden` of a piece always cuts it. True when that leaves out a fifth of it or more;
// `pieces` then holds what shows, none when it is all hidden. `left` is room for what each cover leaves of the pieces
// that it meets, as with `cutAway`.
bool cutAwayAll(const BatchQueue::Extent& whole, std::span<const BatchQueue::Extent> over, float leastHidden,
                AllPieces& pieces, AllPieces& left) {
  constexpr float LeastCut = 0.2f;
  constexpr float LeastHole = 0.6f;
  constexpr size_t MostPieces = 24;
  if (over.empty()) return false;
  // A card deep in a pile meets the dozen over it, any of which hides it whole. The covers are cut to the rectangle.
  if (std::ranges::find(over, whole) != over.end()) {
    pieces.clear();
    return true;
  }
  pieces.assign(whole);
  // Over a hand or a pile, what the covers after the first hide of the rectangle lies mostly within what it hid.
  std::optional<BatchQueue::Extent> firstCut;
  for (const BatchQueue::Extent& cover : over) {
    if (pieces.empty()) break;
    if (firstCut && firstCut->contains(cover)) continue;
    left.clear();
    uint32_t met = 0;  // The pieces that it cuts.
    for (size_t i = 0; i < pieces.size(); ++i) {
      const BatchQueue::Extent& piece = pieces[i];
      if (!piece.overlaps(cover)) continue;
      // A sliver taken off a piece saves fewer pixels than its parts cost to draw, whatever is left of it.
      const float hidden = piece.intersection(cover).area();
      const float share = hidden / piece.area();
      if (hidden < leastHidden && share < LeastCut) continue;
      const Remainder rest(piece, cover);
      if (hidden < leastHidden && share < 1 && rest.count > 3 && share < LeastHole) continue;
      met |= uint32_t{1} << i;
      left.append(rest.all());
    }
    if (!met) continue;
    if (pieces.size() - static_cast<size_t>(std::popcount(met)) + left.size() > MostPieces) break;
    pieces.remove(met);
    pieces.append(left);
    if (!firstCut) firstCut = cover;
  }
  float shows = 0;
  for (const BatchQueue::Extent& piece : pieces) shows += piece.area();
  // Each cover cuts what the ones before it left, so the edge of a pile, where the cards over it end a little further
  // along each, falls into strips cut across again and again: joined, each strip is drawn as one.
  pieces.join();
  return shows <= whole.area() * (1 - LeastCut);
}

// Of the covers met so far, from the last item of a frame back, those that are looked at over the next item: a card is
// mostly hidden by the next one of its hand.
std::span<const BatchQueue::Extent> lastCovers(const std::vector<BatchQueue::Extent>& covers, size_t met) {
  constexpr size_t MostCovers = 8;
  const size_t count = std::min(met, MostCovers);
  return {covers.data() + met - count, count};
}

// The side of the target and of the textures that the ways of drawing are prepared with; the textures' sides are
// this power of two or one less.
constexpr int PreparingSide = 4;

// One of the ways in which a frame's batches can draw, as they are prepared, or the clears of a partial redraw.
struct WayToPrepare {
  bool clears = false;
  int width = PreparingSide;  // Of the texture drawn.
  int height = PreparingSide;
  bool mipmaps = false;
  GLint filter = GL_LINEAR;
  enum Test { Open, Masked, Stamping } test = Open;
  Shaders::Kind kind = Shaders::Plain;
  bool blends = false;
  Blend blend = Blend::Normal;

  bool operator==(const WayToPrepare&) const = default;
};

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

}  // namespace

struct Renderer::State {
  using Extent = BatchQueue::Extent;

  // Of an item that is not the same as one of the last drawing's.
  static constexpr uint32_t NotKept = std::numeric_limits<uint32_t>::max();

  // Where a part of the texture that a quad shows lies on it, once it has been found: how far across and up from its
  // first side, as its texture's picture of that revision has it.
  struct PartSpan {
    bool known = false;
    bool found = false;
    int revision = 0;
    std::array<float, 4> span{};  // Across, from and to, then up.
  };
  // A quad as the scene drew it, in the order of the tree. What the passes over all of a frame's items look at comes
  // first, so that each touches as little of the memory as it can: the frame's items are many, and from one frame to
  // the next the rasteriser takes the caches.
  struct Item {
    BatchQueue::Material material;  // Its texture is alive only while the frame is drawn.
    Extent extent;  // Cut to the clip, and to where the masks around it show anything.
    uint32_t way = 0;
    // Where the same item stands among the whole ones of the last drawing, when a node that did not change took it
    // from there.
    uint32_t was = NotKept;
    bool isPicture = true;
    bool upright = false;  // Of its quad, as `Upright::holds` takes it.
    // Of the quad and its look, but for its way, once it has been worked out.
    std::optional<uint64_t> hash;
    // Where it may change the target's pixels: cut to the clip alone, as a mask's picture is drawn where that of
    // another, drawn at the same time, lets it.
    Extent reach;
    // The parts of the target where the quad's picture is opaque, and where it is clear, once they have been worked out.
    mutable std::optional<std::optional<Extent>> opaquePlace;
    mutable std::optional<std::optional<Extent>> clearPlace;
    Quad quad;
    uint64_t serial = 0;
    int revision = 0;
    // How far across and up its quad those parts lie, as `placeOfPart` finds them: a quad that only moves, of the same
    // texture's same part at the same size and along the same axes, keeps them.
    mutable PartSpan opaqueSpan;
    mutable PartSpan clearSpan;
    // The place of the node that drew it, among the frame's, and its corners less that node's origin: a picture's
    // first corner, then how far it goes across and up; a polygon's corners each. A move of the node's parent alone
    // moves them as the node would place them.
    uint32_t place = 0;
    std::array<Vec2, 4> local{};

    // Its quad, drawn from a node whose origin is there.
    void placeAt(Vec2 origin) {
      if (!isPicture) {
        for (size_t corner = 0; corner < quad.size(); ++corner) quad[corner].place = local[corner] + origin;
        return;
      }
      const Vec2 first = local[0] + origin;
      quad[0].place = first;
      quad[1].place = first + local[1];
      quad[2].place = quad[1].place + local[2];
      quad[3].place = first + local[2];
    }
  };
  // Where a node collected lies: its parent's origin, moved by an offset that does not depend on where that lies.
  struct Place {
    Vec2 offset;
    Vec2 origin;
    uint32_t parent = 0;  // Among the frame's places.
  };
  // How far the search for what is covered had come, from the last item back, once it had passed an item.
  struct CoverMark {
    uint32_t covers = 0;
    uint32_t cuts = 0;
  };
  struct Frame {
    std::vector<Item> items;  // As they are collected.
    std::vector<Way> ways;
    std::vector<RefPtr<Texture>> textures;  // Those of the items, alive until the frame is drawn.
    // The items as the scene drew them, before what is hidden was cut away: frames are compared by these, as the cuts
    // change only what is hidden. They take the collected ones' place once those are cut.
    std::vector<Item> whole;
    // What shows of them, in their order, as it is batched and drawn: each piece a whole item that was not cut, or
    // else one of `cutPieces`, and where it lies, apart, as each part redrawn passes over them all. Where the pieces of
    // each whole item begin, and where they end. Neither the pieces nor where they begin while nothing was cut: each
    // whole item is then its own piece.
    std::vector<const Item*> pieces;
    std::vector<Extent> pieceExtents;
    std::vector<Item> cutPieces;
    std::vector<uint32_t> firstPiece;
    // Of the pieces, by their index, those that write the stencil or are tested against it, in their order: the passes
    // that look only at those need not visit the others, which are most.
    std::vector<uint32_t> stencilled;
    // Of each whole item, but for its texture's address and with its way by value: most items that differ differ in it.
    std::vector<uint64_t> hashes;
    // Of the search for what the whole items hide, from the last one back: the pieces that show of those cut, the
    // opaque parts met, in the order met, and by each item how far it had come once it had passed that item and all
    // those after it (one more, for none passed). A later drawing takes the results for a stretch of the same items
    // where it meets the same covers after it.
    std::vector<std::pair<size_t, Extent>> cuts;
    std::vector<Extent> covers;
    std::vector<CoverMark> coverMarks;
    // Of the nodes collected, in the order of the tree; the first stands for the whole drawing.
    std::vector<Place> places;

    size_t pieceStart(size_t index) const { return firstPiece.empty() ? index : firstPiece[index]; }
    size_t pieceCount() const { return pieceExtents.size(); }
    const Item& piece(size_t index) const { return pieces.empty() ? whole[index] : *pieces[index]; }
    // A whole item that is its own piece, while none is cut.
    void addWholePiece(const Item& item) {
      const Way& itemWay = ways[item.way];
      if (itemWay.stamp || itemWay.masks.bitsInUse) stencilled.push_back(static_cast<uint32_t>(pieceExtents.size()));
      pieceExtents.push_back(item.extent);
    }
    void addPiece(const Item& item) {
      addWholePiece(item);
      pieces.push_back(&item);
    }

    void clearPieces() {
      pieces.clear();
      pieceExtents.clear();
      cutPieces.clear();
      firstPiece.clear();
      stencilled.clear();
    }
    void clear() {
      items.clear();
      whole.clear();
      clearPieces();
      hashes.clear();
      ways.clear();
      textures.clear();
      cuts.clear();
      covers.clear();
      coverMarks.clear();
      places.clear();
    }
  };
  // A rectangle of the target's pixels.
  struct Pixels {
    GLint x = 0;
    GLint y = 0;
    GLint width = 0;
    GLint height = 0;

    Pixels intersection(const Pixels& other) const {
      const GLint left = std::max(x, other.x);
      const GLint bottom = std::max(y, other.y);
      return {left, bottom, std::max(std::min(x + width, other.x + other.width) - left, 0),
              std::max(std::min(y + height, other.y + other.height) - bottom, 0)};
    }
  };

  void begin(Size worldSize, const Rect& pixels, Color background);
  // Decodes the pictures of what was collected that have not been decoded yet.
  void prepareTextures();
  // The collected items become the whole ones, each its own piece, as a frame redrawn in parts has them: there the
  // search of each part leaves out what is hidden in it, and nothing else need be cut. With `hashes`, each is also
  // given its hash, in the same pass over them.
  void takeCollected(bool hashes = false);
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
  // The pieces that lie within a part of the target, or those of them that are marked, by their index in their order:
  // the passes over the part look at those alone.
  std::span<const uint32_t> piecesIn(const Extent& within, const std::vector<char>* only);
  // The part of the target that an item paints opaque, in whole pixels, if it paints that many pixels.
  std::optional<Extent> opaqueCover(const Item& item, float leastPixels = 32 * 32, bool evenMasked = false) const;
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
    Remainder strips;
  };
  // The masks that can be spared so, `spared`, and of the items, by their index, the mask that each is or draws
  // through, `sparedOf`.
  void findSparedMasks();
  // The part of the target where an item's picture is clear and so changes nothing, in whole pixels.
  std::optional<Extent> clearHole(const Item& item) const;
  // Where a part of the texture that an item shows, as `partOf` finds it in what it shows, lies on the target, in whole
  // pixels. Known as `known` has it, or else found and kept there.
  std::optional<Extent> placeOfPart(const Item& item, std::optional<Rect> (Texture::*partOf)(const Rect&),
                                    PartSpan& known) const;
  std::optional<Extent> inWholePixels(const Extent& extent) const;
  Extent outToWholePixels(const Extent& extent) const;
  // A quad drawn from a node whose origin is `origin`, its corners from it as `Item::local` has them.
  void queueQuad(const BatchQueue::Material& material, const Quad& quad, Vec2 origin, const std::array<Vec2, 4>& local,
                 bool isPicture);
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
  // The hash of an item, but for its way.
  static uint64_t hashOf(const Item& item);
  // Around the collection of a window's drawing: nodes that did not change take their quads from the last one's.
  void startCollection();
  void finishCollection();
  // Keeps the pictures of what was collected, whose items the kept frame holds for the next drawing of the window.
  void keepCollection();
  // What is drawn again of a frame: all of the target, or the parts where it differs from the frame kept and the
  // quads drawn over the kept picture alone, which `onTop` marks.
  struct Redraw {
    bool whole = false;
    Damage damage;
    Damage over;
  };
  // Where the frame differs from `kept`, over all of the target without it. Nothing when nothing differs.
  std::optional<Redraw> compare(const Frame* kept);
  // Hashes what was collected, compares it with the frame kept, or with nothing, and queues what is drawn again. False
  // when nothing is.
  bool queueChanges(bool compares);
  // Turns what was collected into batches, where it is drawn again.
  void replay(const Redraw& redraw);
  void replayArea(std::optional<Pixels> area);
  // Adds to `stencilParts` where within a part of the target the stencil is set or read, in rectangles of whole pixels.
  void stencilledIn(const Extent& within);
  // Of the quads added since the kept frame, by their index among the whole ones, those that can be drawn over the kept
  // picture alone, where nothing that was there before is drawn over them; where something is, `damage` takes its
  // place, to be drawn again whole, as it takes that of an added quad within a mask that was there. Marks the pieces
  // drawn of them in `onTop`. False when none can, as when a quad that was there lies within an added mask.
  bool findOnTop(const std::vector<size_t>& added, std::vector<char>& onTop, Damage& over, Damage& damage) const;
  // Draws the quads marked over the kept picture, leaving out what those marked after them hide.
  void replayOnTop(const std::vector<char>& onTop, const Damage& over);
  // Queues the pieces in `among`, which lie within a part of the target, and what clears the masks' bits after them.
  void queueItems(const Extent& within, std::span<const uint32_t> among,
                  const std::vector<std::pair<size_t, Extent>>& cuts);
  // Queues an item, or a piece of it, that shows within a part of the target: a piece shows the part of the item's quad
  // that `known`, the quad known upright, gives it.
  void queuePart(const Item& item, const BatchQueue::Access& access, const std::optional<Extent>& piece,
                 const Extent& within, const Upright* known);
  Pixels toPixels(const Rect& rect) const;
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
  // The same with the shaders, world and indices of any context.
  static void drawQuadsWith(Shaders& shaders, Size world, const GLushort* indices, const Vertex& first, int quads,
                            Shaders::Kind kind, float threshold, bool blends, Blend blend);
  void applyWay(const Way& way, std::optional<Pixels> area);
  // The way's tests of the stencil.
  static void applyTest(const Way& way);
  // Draws out of sight in the next ways that `submitBatches` can draw in, for about so long and in one at least, so
  // that OpenGL has what each needs ready; no further than a rehearsal has come. False once every way is prepared.
  bool prepareDrawingStates(double mostSeconds);
  // Draws a quad over a target of the preparing side in a way, in any context.
  static void drawWay(const WayToPrepare& way, Shaders& shaders, Size world, const GLushort* indices);
  size_t waysPrepared = 0;  // Of `waysToPrepare()`, since the renderer started.
  // Draws in every way, in their order, in a context of its own on a thread of its own, so that a software rasteriser
  // makes each way's code there and keeps it in its cache, where the window's context finds it: with the cache cold,
  // the code of one way takes a few tens of milliseconds to make, which on the drawing thread would hold up a frame.
  struct Rehearsal {
    Rehearsal(std::unique_ptr<ThreadContext> context, std::function<void()> eachRehearsed);

    std::atomic<size_t> rehearsed = 0;  // Of `waysToPrepare()`, in order; all of them once it has stopped.
    std::jthread thread;
  };
  std::unique_ptr<Rehearsal> rehearsal;
  // Those that may be prepared now: no further than the rehearsal has come, but for the last way that it drew in,
  // whose code the rasteriser may still be writing to its cache.
  size_t waysReady() const {
    const size_t all = waysToPrepare().size();
    const size_t rehearsed = rehearsal ? rehearsal->rehearsed.load() : all;
    return rehearsed == all ? all : rehearsed - std::min<size_t>(rehearsed, 1);
  }
  // Clears a mask's bit of the stencil over an extent of whole pixels around its pictures, as drawing them with
  // GL_ZERO would.
  void clearStamp(const Way& stamping, const Extent& extent, std::optional<Pixels> area);
  // Clears the window's surface and draws the bound texture over `place` in it.
  void coverSurface(Size surface, const Rect& place);
  bool sameAsKept(const Item& item, const Frame& kept, const Item& keptItem) const;
  // Adds what the last replay drew to what the window has yet to show.
  void noteDrawn();
  // Makes room in the frames' lists for the quads of a busy window, as the renderer starts.
  void makeRoom();

  // Whether OpenGL's share is also taken in the thread's CPU time.
  bool timesCpu = false;
  std::optional<Shaders> shaders;
  std::vector<GLushort> indices;
  RefPtr<Texture> white;
  int context = 0;
  int contextsSoFar = 0;

  // A frame's drawing is collected whole, so that its new pictures are decoded at once, also those inside clipping,
  // and so that it can be compared with the frame before.
  Frame frame;
  // The last drawing of the window, as its kept picture shows it while `keptWorld` is set. Its whole items are the
  // quads as the nodes drew them, before what is hidden was cut away, from which nodes that did not change take theirs
  // again while `collected` says so.
  Frame kept;
  struct Collection {
    std::vector<RefPtr<Texture>> textures;  // Of the kept items.
    uint64_t recording = 0;  // Of the whole drawing; 0 for none.
    Size world;
    float pixelsPerUnit = 0;

    void clear() {
      textures.clear();
      recording = 0;
    }
  };
  Collection collected;
  // While a window's drawing is collected, from the outermost node to the one being collected.
  // Of each, what the nodes inside it look up: its surroundings go back to the node, which hands them over at its end.
  struct Nesting {
    uint64_t recording = 0;
    size_t begin = 0;
    std::optional<size_t> before;
    uint64_t recordingBefore = 0;
    size_t placesBegin = 0;  // Its own place.
    size_t placesBefore = 0;  // Among those of the last drawing, with `before`.
    Vec2 origin;
    bool movable = true;
    // That of its own content, and whether its own quads cannot take another, as `Collected::retintable` has it: a
    // channel of it is nought, or one of them is drawn in another.
    Color tint;
    bool tintedOtherwise = false;
  };
  std::vector<Nesting> collecting;
  // Where a node's quads and places stood among the last drawing's, if it drew there: found by those of the node
  // around it, when it was there too, or else where that drawing took them, as of a node moved from another parent.
  std::optional<std::pair<size_t, size_t>> lastPlaceOf(const Collected& collected, const Nesting& around) const;
  // The number in this drawing of each way of the last, once it has been asked for.
  std::vector<std::optional<uint32_t>> waysOfLast;
  uint64_t recordings = 0;
  uint64_t flushes = 0;  // Of what had been collected, sent off before the drawing was done.
  uint64_t drawing = 0;  // The number of the window's drawing being collected, that of the changes that came before it.
  uint64_t lastDrawing = 0;  // That of the drawing kept, while its quads can be taken again.
  // Where each hash stands among the items compared, this frame's and the kept one's.
  HashPlaces nowAt;
  HashPlaces beforeAt;
  // Of each of the frame's ways, by its number, the hash that the items drawn in it take in.
  std::vector<uint64_t> wayHashes;
  // Of the last comparison: the quads added, by their index, and which of them are drawn over the kept picture.
  std::vector<size_t> addedAt;
  std::vector<char> onTop;
  mutable std::vector<char> addedMarks;  // Room for `findOnTop`, kept from one frame to the next.
  // Of the part of the target being queued, the pieces that lie there, and those cut there.
  std::vector<uint32_t> inPart;
  std::vector<std::pair<size_t, Extent>> partCuts;
  std::optional<Framebuffer> keptPicture;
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
  // What is sent to OpenGL once the frame has been queued, in order: a part of the target cleared over the kept picture
  // or before it is drawn again, or batches drawn.
  struct Command {
    enum class Kind : uint8_t { ClearStencil, Clear, Draw };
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
  std::vector<Command> commands;
  std::vector<Pixels> stencilParts;
  std::vector<size_t> sparedSeen;  // Of `spared`, those whose strips `stencilledIn` has taken.
  void run(const Command& command);
  Stats stats;
  Size world;
  Rect viewport;
  Color background;
  float pixelsPerUnit = 1;
  Way way;
  uint32_t lastWay = 0;  // That of the last quad collected.
  std::optional<uint32_t> wayNow;  // The number of `way`, once asked for.
  // Where the masks around what is collected show anything. Beyond it nothing is collected, but it is not clipped to,
  // so that pictures under masks of different places still share their draw calls.
  Extent shown;
  Extent clipped;  // The way's clip, out to the pixels that it lets through.
};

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
                        .movable = false});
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

void Renderer::State::prepareTextures() {
  std::vector<Texture::Use> uses;
  for (const Item& item : frame.items) {
    if (uses.empty() || uses.back().texture != item.material.texture || uses.back().shrunk != item.material.shrunk)
      uses.push_back({item.material.texture, item.material.shrunk});
  }
  const Stopwatch preparing(stats.prepareSeconds);
  stats.decoded += static_cast<int>(Texture::prepare(uses));
}

std::span<const uint32_t> Renderer::State::piecesIn(const Extent& within, const std::vector<char>* only) {
  // Each piece is written in the next place, which it keeps when it lies there.
  if (inPart.size() < frame.pieceCount()) inPart.resize(frame.pieceCount());
  size_t count = 0;
  for (size_t index = 0; index < frame.pieceCount(); ++index) {
    inPart[count] = static_cast<uint32_t>(index);
    count += frame.pieceExtents[index].overlaps(within) && (!only || (*only)[index]);
  }
  return {inPart.data(), count};
}

bool Renderer::State::hideCoveredIn(const Extent& within, std::span<const uint32_t> among,
                                    std::vector<std::pair<size_t, Extent>>& cuts) const {
  // In a small part, most of the covers over an item are near it, and small pictures hide much together, as the cards
  // of a hand do.
  constexpr float LeastPixels = 16 * 16;
  constexpr float LeastHiddenPixels = 32 * 32;
  const float leastHidden = LeastHiddenPixels / (pixelsPerUnit * pixelsPerUnit);
  CoverSlots covers;
  std::array<Extent, CoverSlots::Count> over;
  AllPieces pieces;
  AllPieces left;
  // A masked picture hides what lies under it where both it and its masks' pictures are opaque.
  if (!knowsMaskedShown) findShownThroughMasks({0, 0, world.width, world.height});
  const ByPiece<Extent>& masked = maskedShown;
  bool coveredWhole = false;
  for (size_t k = among.size(); k-- > 0;) {
    const size_t index = among[k];
    const Item& item = frame.piece(index);
    // An item's own clear middle is left out as what covers it is.
    const std::optional<Extent> hole = clearHole(item);
    const Extent shows = item.extent.intersection(within);
    if (!frame.ways[item.way].stamp && item.upright &&
        cutAwayAll(shows, std::span(over.data(), covers.meeting(shows, hole, over)), leastHidden, pieces, left)) {
      if (pieces.empty()) cuts.emplace_back(index, Extent{});
      for (const Extent& piece : pieces) cuts.emplace_back(index, piece);
    }
    std::optional<Extent> cover;
    if (!frame.ways[item.way].masks.bitsInUse) {
      cover = opaqueCover(item, LeastPixels);
    } else if (const Extent* found = masked.find(index)) {
      cover = opaqueCover(item, LeastPixels, true);
      if (cover) cover = cover->intersection(*found);
    }
    if (cover) {
      const Extent inside = cover->intersection(within);
      if (inside.area() <= 0) continue;
      coveredWhole = coveredWhole || inside == within;
      covers.add(inside);
    }
  }
  // In the order of drawing.
  std::ranges::reverse(cuts);
  return coveredWhole;
}

std::optional<BatchQueue::Extent> Renderer::State::opaqueCover(const Item& item, float leastPixels,
                                                               bool evenMasked) const {
  const BatchQueue::Material& material = item.material;
  const Way& itemWay = frame.ways[item.way];
  // A shrunk picture is drawn from mipmaps, whose edges blur further in.
  // A small picture hides too little to be worth looking into.
  if (material.blend != Blend::Normal || material.shrunk || item.quad[0].tint.a != 255 || itemWay.stamp ||
      (itemWay.masks.bitsInUse && !evenMasked) ||
      item.extent.area() * pixelsPerUnit * pixelsPerUnit < leastPixels ||
      !material.texture->mayBeOpaque()) {
    return std::nullopt;
  }
  if (!item.opaquePlace) item.opaquePlace = placeOfPart(item, &Texture::opaquePart, item.opaqueSpan);
  return *item.opaquePlace;
}

std::optional<BatchQueue::Extent> Renderer::State::stampCover(const Item& item) const {
  const Stamp& stamp = *frame.ways[item.way].stamp;
  // Without a threshold, the whole quad sets the bit.
  if (stamp.threshold < 0 && item.upright) {
    const Extent& extent = item.extent;
    const Extent inside{std::ceil(extent.left * pixelsPerUnit) / pixelsPerUnit,
                        std::ceil(extent.bottom * pixelsPerUnit) / pixelsPerUnit,
                        std::floor(extent.right * pixelsPerUnit) / pixelsPerUnit,
                        std::floor(extent.top * pixelsPerUnit) / pixelsPerUnit};
    if (inside.right <= inside.left || inside.top <= inside.bottom) return std::nullopt;
    return inside;
  }
  if (item.material.shrunk || item.quad[0].tint.a != 255 || !item.material.texture->mayBeOpaque()) return std::nullopt;
  return placeOfPart(item, &Texture::opaquePart, item.opaqueSpan);
}

void Renderer::State::findShownThroughMasks(const Extent& within) const {
  ByPiece<Extent>& shown = maskedShown;
  shown.clear();
  knowsMaskedShown = true;
  // By the number of its bit, what each mask drawn so far surely sets: the largest of its pictures' covers.
  std::array<std::optional<Extent>, 8> stamped{};
  for (const size_t index : frame.stencilled) {
    const Item& item = frame.piece(index);
    const Way& itemWay = frame.ways[item.way];
    if (itemWay.stamp) {
      std::optional<Extent>& bit = stamped[static_cast<size_t>(std::countr_zero(itemWay.stamp->bit)) % stamped.size()];
      if (itemWay.stamp->operation == GL_ZERO) {
        bit.reset();
      } else if (const std::optional<Extent> cover = stampCover(item); cover && (!bit || cover->area() > bit->area())) {
        bit = cover;
      }
      continue;
    }
    const Masks& masks = itemWay.masks;
    // A mask that lets through what lies beyond its pictures is passed over.
    if (!masks.bitsInUse || (masks.bitsRequired & masks.bitsInUse) != masks.bitsInUse ||
        !item.extent.overlaps(within)) {
      continue;
    }
    std::optional<Extent> shows = item.extent;
    for (unsigned bits = masks.bitsInUse; bits && shows; bits &= bits - 1) {
      const std::optional<Extent>& bit = stamped[static_cast<size_t>(std::countr_zero(bits)) % stamped.size()];
      shows = bit ? std::optional(shows->intersection(*bit)) : std::nullopt;
    }
    if (shows && shows->area() > 0) shown.add(index, *shows);
  }
}

void Renderer::State::findSparedMasks() {
  // Smaller masks, as those of heads, save too little for the draw calls that their strips take.
  constexpr float LeastSpared = 120 * 120;
  sparedOf.clear();
  knowsSpared = true;
  spared.clear();
  // Of each bit of the stencil, the mask that sets it now: its pictures and those that it masks, what its pictures
  // surely set and where they lie, and whether what it masks can be drawn so. What is masked also by another mask
  // inside is tested against both bits wherever either may not let it show, so neither mask is spared.
  struct Mask {
    std::vector<size_t>* items = nullptr;
    std::optional<Extent> sure;
    std::optional<Extent> lies;
    bool closing = false;
    bool spares = true;
  };
  std::array<Mask, 8> masks{};
  for (size_t bit = 0; bit < masks.size(); ++bit) {
    masks[bit].items = &maskItems[bit];
    maskItems[bit].clear();
  }
  const auto close = [&](Mask& mask) {
    if (mask.spares && mask.sure && mask.lies && mask.sure->area() * pixelsPerUnit * pixelsPerUnit >= LeastSpared) {
      for (const size_t index : *mask.items) sparedOf.add(index, spared.size());
      // Out to whole pixels: the bit is clear beyond the mask's pictures.
      spared.push_back({*mask.sure, Remainder(outToWholePixels(*mask.lies), *mask.sure)});
    }
    std::vector<size_t>* items = mask.items;
    items->clear();
    mask = {.items = items};
  };
  for (const size_t index : frame.stencilled) {
    const Item& item = frame.piece(index);
    const Way& itemWay = frame.ways[item.way];
    if (const std::optional<Stamp>& stamp = itemWay.stamp) {
      Mask& mask = masks[static_cast<size_t>(std::countr_zero(stamp->bit)) % masks.size()];
      const bool zero = stamp->operation == GL_ZERO;
      if (mask.closing && !zero) close(mask);
      mask.items->push_back(index);
      mask.closing = zero;
      if (zero) continue;
      if (mask.lies) {
        mask.lies->include(item.extent);
      } else {
        mask.lies = item.extent;
      }
      const std::optional<Extent> cover = stampCover(item);
      if (cover && (!mask.sure || cover->area() > mask.sure->area())) mask.sure = cover;
      continue;
    }
    const Masks& itemMasks = itemWay.masks;
    for (unsigned bits = itemMasks.bitsInUse; bits; bits &= bits - 1) {
      Mask& mask = masks[static_cast<size_t>(std::countr_zero(bits)) % masks.size()];
      mask.items->push_back(index);
      mask.spares =
          mask.spares && itemMasks.bitsInUse == (bits & ~(bits - 1)) && itemMasks.bitsRequired == itemMasks.bitsInUse;
    }
  }
  for (Mask& mask : masks) close(mask);
}

std::optional<BatchQueue::Extent> Renderer::State::clearHole(const Item& item) const {
  // A clear pixel adds nothing whatever the blending, the tint or the grey, but a mask's picture decides where its
  // masked pictures show.
  constexpr float LeastPixels = 32 * 32;
  if (item.material.shrunk || frame.ways[item.way].stamp ||
      item.extent.area() * pixelsPerUnit * pixelsPerUnit < LeastPixels || !item.material.texture->mayBeClear()) {
    return std::nullopt;
  }
  if (!item.clearPlace) item.clearPlace = placeOfPart(item, &Texture::clearPart, item.clearSpan);
  return *item.clearPlace;
}

std::optional<BatchQueue::Extent> Renderer::State::placeOfPart(const Item& item,
                                                               std::optional<Rect> (Texture::*partOf)(const Rect&),
                                                               PartSpan& known) const {
  if (!item.upright) return std::nullopt;
  Texture& texture = *item.material.texture;
  if (!known.known || known.revision != texture.revision()) {
    const Upright upright = Upright::known(item.quad);
    known = {.known = true, .revision = texture.revision()};
    // The texture's sides along the place's.
    if (upright.source[1][0].y != upright.source[0][0].y || upright.source[0][1].x != upright.source[0][0].x) {
      return std::nullopt;
    }
    const Vec2 corner = upright.source[0][0];
    const std::optional<Rect> inner = (texture.*partOf)(Texture::partBetween(corner, upright.source[1][1]));
    if (!inner) return std::nullopt;
    // Back from the texture's coordinates to the place, through the sides' linear mapping.
    const auto along = [](float from, float to, float at) { return from == to ? 0.f : (at - from) / (to - from); };
    const float x0 = along(corner.x, upright.source[1][0].x, inner->left());
    const float x1 = along(corner.x, upright.source[1][0].x, inner->right());
    const float y0 = along(corner.y, upright.source[0][1].y, inner->bottom());
    const float y1 = along(corner.y, upright.source[0][1].y, inner->top());
    known.found = true;
    known.span = {std::min(x0, x1), std::max(x0, x1), std::min(y0, y1), std::max(y0, y1)};
  }
  if (!known.found) return std::nullopt;
  const Extent place = Upright::placeOf(item.quad);
  const float width = place.right - place.left;
  const float height = place.top - place.bottom;
  Extent cover{place.left + width * known.span[0], place.bottom + height * known.span[2],
               place.left + width * known.span[1], place.bottom + height * known.span[3]};
  return inWholePixels(cover.intersection(item.extent));
}

std::optional<BatchQueue::Extent> Renderer::State::inWholePixels(const Extent& extent) const {
  // In to whole pixels, so that no pixel's centre lies on a cut.
  const Extent inside{
      std::ceil(extent.left * pixelsPerUnit) / pixelsPerUnit, std::ceil(extent.bottom * pixelsPerUnit) / pixelsPerUnit,
      std::floor(extent.right * pixelsPerUnit) / pixelsPerUnit, std::floor(extent.top * pixelsPerUnit) / pixelsPerUnit};
  if (inside.right <= inside.left || inside.top <= inside.bottom) return std::nullopt;
  return inside;
}

BatchQueue::Extent Renderer::State::outToWholePixels(const Extent& extent) const {
  return {std::floor(extent.left * pixelsPerUnit) / pixelsPerUnit,
          std::floor(extent.bottom * pixelsPerUnit) / pixelsPerUnit,
          std::ceil(extent.right * pixelsPerUnit) / pixelsPerUnit,
          std::ceil(extent.top * pixelsPerUnit) / pixelsPerUnit};
}

// Drawn over the whole target, an item is batched and drawn as the pieces that show of it.
void Renderer::State::findCovered() {
  std::vector<std::pair<size_t, Extent>>& cuts = frame.cuts;
  std::vector<Extent>& covers = frame.covers;
  cuts.clear();
  covers.clear();
  frame.coverMarks.resize(frame.whole.size() + 1);
  frame.coverMarks.back() = {};
  const bool canTake = kept.coverMarks.size() == kept.whole.size() + 1;
  CutPieces pieces;
  CutPieces scratch;
  for (size_t index = frame.whole.size(); index-- > 0;) {
    const Item& item = frame.whole[index];
    if (canTake && item.was != NotKept &&
        std::ranges::equal(lastCovers(covers, covers.size()),
                           lastCovers(kept.covers, kept.coverMarks[item.was + 1].covers))) {
      index = takeCovered(index, item.was);
      continue;
    }
    if (!frame.ways[item.way].stamp && item.upright &&
        cutAway(item.extent, lastCovers(covers, covers.size()), pieces, scratch)) {
      // One hidden whole is noted with an empty piece, which is not drawn.
      if (pieces.empty()) cuts.emplace_back(index, Extent{});
      for (const Extent& piece : pieces) cuts.emplace_back(index, piece);
    }
    // Worked out for the item as drawn whole, what is clear of it is known for each piece cut from it.
    clearHole(item);
    if (const std::optional<Extent> cover = opaqueCover(item)) covers.push_back(*cover);
    frame.coverMarks[index] = {static_cast<uint32_t>(covers.size()), static_cast<uint32_t>(cuts.size())};
  }
}

// The same items met with the same covers after them are cut the same, and add the same covers.
size_t Renderer::State::takeCovered(size_t index, size_t last) {
  // The stretch goes back while the items before come from just before in the last drawing.
  const size_t most = std::min(index, last);
  size_t length = 1;
  while (length <= most && frame.whole[index - length].was == last - length) ++length;
  const size_t first = index + 1 - length;
  const size_t lastFirst = last + 1 - length;
  const CoverMark& entry = kept.coverMarks[last + 1];
  const CoverMark now{static_cast<uint32_t>(frame.covers.size()), static_cast<uint32_t>(frame.cuts.size())};
  for (size_t k = 0; k < length; ++k) {
    const CoverMark& then = kept.coverMarks[lastFirst + k];
    frame.coverMarks[first + k] = {now.covers + then.covers - entry.covers, now.cuts + then.cuts - entry.cuts};
  }
  const CoverMark& exit = kept.coverMarks[lastFirst];
  for (size_t cut = entry.cuts; cut < exit.cuts; ++cut) {
    frame.cuts.emplace_back(kept.cuts[cut].first - lastFirst + first, kept.cuts[cut].second);
  }
  frame.covers.insert(frame.covers.end(), kept.covers.begin() + entry.covers, kept.covers.begin() + exit.covers);
  return first;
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
  for (const Way& each : frame.ways) {
    const std::array<float, 4> clip{each.clip.left(), each.clip.bottom(), each.clip.size.width, each.clip.size.height};
    const Stamp stamp = each.stamp.value_or(Stamp{});
    const std::array<uint32_t, 6> rest{each.masks.bitsInUse,   each.masks.bitsRequired,
                                       each.stamp.has_value(), stamp.bit,
                                       stamp.operation,        std::bit_cast<uint32_t>(stamp.threshold)};
    wayHashes.push_back(mixed(mixed(0xcbf29ce484222325, std::bit_cast<std::array<uint32_t, 4>>(clip)), rest));
  }
  frame.hashes.clear();
  frame.hashes.reserve(frame.whole.size());
  // One pass over the items, which are many and large: an item taken again from the last drawing has its hash.
  for (Item& item : frame.whole) {
    if (!item.hash) item.hash = hashOf(item);
    frame.hashes.push_back(mixed(*item.hash, wayHashes[item.way]));
    frame.addWholePiece(item);
  }
}

void Renderer::State::cutCovered() {
  findCovered();
  const std::vector<std::pair<size_t, Extent>>& cuts = frame.cuts;
  if (cuts.empty()) return;
  frame.clearPieces();
  const std::vector<Item>& whole = frame.whole;
  frame.pieces.reserve(whole.size() + cuts.size());
  frame.pieceExtents.reserve(whole.size() + cuts.size());
  // Room for them all at once, as the pieces point at them.
  frame.cutPieces.reserve(cuts.size());
  frame.firstPiece.reserve(whole.size() + 1);
  auto cut = cuts.rbegin();
  for (size_t index = 0; index < whole.size(); ++index) {
    const Item& item = whole[index];
    frame.firstPiece.push_back(static_cast<uint32_t>(frame.pieces.size()));
    if (cut == cuts.rend() || cut->first != index) {
      frame.addPiece(item);
      continue;
    }
    // The pieces cut as in the last drawing from the same item are the same.
    const Item* const* before = item.was != NotKept ? keptPiecesCutAs(item, cut, cuts.rend()) : nullptr;
    const Upright upright = before ? Upright{} : Upright::known(item.quad);
    for (; cut != cuts.rend() && cut->first == index; ++cut) {
      if (cut->second.area() <= 0) continue;
      Item& part = frame.cutPieces.emplace_back(item);
      // Of another part of the texture.
      part.opaqueSpan = part.clearSpan = {};
      if (before) {
        part.quad = (*before)->quad;
        part.upright = (*before++)->upright;
      } else {
        part.quad = upright.part(cut->second);
        // Upright in one tint as it is made, over a piece that is not empty.
        part.upright = Upright::isLinear(part.quad);
      }
      part.extent = part.reach = cut->second;
      // What is opaque or clear of a piece is that of the item cut to it, as far as it is known.
      const Extent& piece = cut->second;
      for (auto place : {&Item::opaquePlace, &Item::clearPlace}) {
        if (const auto& all = item.*place) {
          part.*place = *all ? inWholePixels(piece.intersection(**all)) : std::nullopt;
        }
      }
      frame.addPiece(part);
    }
  }
  frame.firstPiece.push_back(static_cast<uint32_t>(frame.pieces.size()));
}

template <class Cut>
const Renderer::State::Item* const* Renderer::State::keptPiecesCutAs(const Item& item, Cut cut, Cut end) const {
  if (item.was == NotKept || kept.firstPiece.size() != kept.whole.size() + 1) return nullptr;
  const size_t first = kept.firstPiece[item.was];
  const size_t last = kept.firstPiece[item.was + 1];
  size_t next = first;
  for (const size_t index = cut->first; cut != end && cut->first == index; ++cut) {
    if (cut->second.area() <= 0) continue;
    // An item that was not cut there is its own piece.
    if (next == last || kept.pieces[next] == &kept.whole[item.was] || !(kept.pieceExtents[next] == cut->second)) {
      return nullptr;
    }
    ++next;
  }
  return next == last ? kept.pieces.data() + first : nullptr;
}

void Renderer::State::noteDrawn() {
  // Past so many rectangles, showing them one by one costs more than showing the whole.
  constexpr size_t MostShown = 12;
  if (replayed.empty() || drawn.areas.size() + replayed.size() > MostShown) {
    drawn = {.whole = true};
    return;
  }
  if (drawn.whole) return;
  for (const Pixels& area : replayed) {
    if (area.width > 0 && area.height > 0) drawn.areas.emplace_back(area.x, area.y, area.width, area.height);
  }
}

void Renderer::State::makeRoom() {
  // More than the busiest screens draw: about 600 quads, at a settlement over a table. A list that grows moves to memory
  // that the system hands over a page at a time as it is first written, some microseconds a page; each list would make
  // the frame that first needs it pay that, and the lists take turns from one frame to the next. Written here once,
  // the room is kept, as the lists are only ever cleared.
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
  // More batches than the busiest frames draw, as a table's first: about 50, most of a few dozen quads.
  constexpr size_t RoomForBatches = 64;
  constexpr size_t RoomForQuadsEach = 64;
  queue.makeRoom(RoomForBatches, RoomForQuadsEach);
}

uint64_t Renderer::State::hashOf(const Item& item) {
  const BatchQueue::Material& material = item.material;
  const std::array<uint32_t, 4> look{static_cast<uint32_t>(item.revision), static_cast<uint32_t>(material.blend),
                                     material.gray, material.shrunk};
  const uint64_t hash = mixed(mixed(mixed(0xcbf29ce484222325, item.serial), look), item.quad);
  // The high half, which words mixed in late reach most, reaches the low one too.
  return hash ^ (hash >> 32);
}

bool Renderer::State::sameAsKept(const Item& item, const Frame& old, const Item& keptItem) const {
  return item.serial == keptItem.serial && item.revision == keptItem.revision &&
         item.material.blend == keptItem.material.blend && item.material.gray == keptItem.material.gray &&
         item.material.shrunk == keptItem.material.shrunk && item.quad == keptItem.quad &&
         frame.ways[item.way] == old.ways[keptItem.way];
}

// A pixel that no differing quad covers, in either frame, is drawn by the same quads in the same order in both.
std::optional<Renderer::State::Redraw> Renderer::State::compare(const Frame* old) {
  // How far ahead a run of added or removed quads is looked for.
  constexpr size_t MostSkipped = 64;
  if (!old || frame.hashes.size() != frame.whole.size() || old->hashes.size() != old->whole.size()) {
    return Redraw{.whole = true};
  }
  const auto& now = frame.whole;
  const auto& before = old->whole;
  // An item that a node took again from the last drawing is the same as it was there.
  const bool fromKept = old == &kept;
  const auto matches = [&](size_t i, size_t j) __attribute__((always_inline)) {
    if (fromKept && now[i].was == j) return true;
    return frame.hashes[i] == old->hashes[j] && sameAsKept(now[i], *old, before[j]);
  };
  const size_t shorter = std::min(now.size(), before.size());
  size_t prefix = 0;
  while (prefix < shorter && matches(prefix, prefix)) ++prefix;
  size_t suffix = 0;
  while (suffix < shorter - prefix && matches(now.size() - 1 - suffix, before.size() - 1 - suffix)) ++suffix;
  // The quads between are matched in order, passing over those that were added or taken away, so that one change
  // elsewhere in the tree does not make all that lies between the two look changed.
  Damage damage;
  // Past this share of the window one pass over everything costs less than several over parts of it.
  constexpr float MostPartial = 0.6f;
  const float mostDamage = world.width * world.height * MostPartial;
  const size_t nowEnd = now.size() - suffix;
  const size_t beforeEnd = before.size() - suffix;
  const auto same = [&](size_t i, size_t j) { return i < nowEnd && j < beforeEnd && matches(i, j); };
  bool indexed = false;
  addedAt.clear();
  size_t i = prefix;
  size_t j = prefix;
  // Whether the pair after a changed quad is the same, once compared: the next pair when that quad differs in both.
  std::optional<bool> sameNext;
  while (i < nowEnd && j < beforeEnd) {
    const std::optional<bool> known = std::exchange(sameNext, std::nullopt);
    if (known ? *known : same(i, j)) {
      ++i;
      ++j;
      continue;
    }
    // Either one quad changed, or some were added here, or some taken away; else the one differs in both.
    size_t added = 0;
    size_t removed = 0;
    const bool nextIsSame = same(i + 1, j + 1);
    if (!nextIsSame) {
      if (!indexed) {
        indexed = true;
        nowAt.fill(frame.hashes, prefix, nowEnd);
        beforeAt.fill(old->hashes, prefix, beforeEnd);
      }
      // The nearest of the two, by the place of each hash; a hash that stands twice may hide a match, which then
      // only costs a larger drawing.
      const auto ahead = [](const HashPlaces& places, uint64_t hash, size_t from) -> size_t {
        const std::optional<size_t> at = places.at(hash);
        return at && *at > from && *at - from <= MostSkipped ? *at - from : 0;
      };
      added = ahead(nowAt, old->hashes[j], i);
      if (added && !same(i + added, j)) added = 0;
      removed = ahead(beforeAt, frame.hashes[i], j);
      if (removed && !same(i, j + removed)) removed = 0;
      if (added && removed) (added <= removed ? removed : added) = 0;
    }
    if (!added && !removed) {
      damage.add(now[i++].extent);
      damage.add(before[j++].extent);
      sameNext = nextIsSame;
    }
    for (; added > 0; --added) addedAt.push_back(i++);
    for (; removed > 0; --removed) damage.add(before[j++].extent);
    // Once so much differs, the rest need not be compared.
    if (damage.area() > mostDamage) break;
  }
  for (; i < nowEnd && damage.area() <= mostDamage; ++i) addedAt.push_back(i);
  for (; j < beforeEnd && damage.area() <= mostDamage; ++j) damage.add(before[j].extent);
  // What was only added on top of the rest, as a dialog's shade and panel over the whole window, is drawn over the kept
  // picture rather than with all that lies under it.
  Damage over;
  onTop.clear();
  if (!addedAt.empty() && damage.area() <= mostDamage && !findOnTop(addedAt, onTop, over, damage)) {
    for (const size_t index : addedAt) damage.add(now[index].extent);
    over = {};
  }
  if (damage.areas().empty() && over.areas().empty()) return std::nullopt;
  if (damage.area() > mostDamage) return Redraw{.whole = true};
  return Redraw{.damage = std::move(damage), .over = std::move(over)};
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
    redraw = compare(compares ? &kept : nullptr);
  }
  if (!redraw) return false;
  // Only what is drawn over the whole target is cut: each part drawn again leaves out what is hidden in it.
  if (redraw->whole) {
    const Stopwatch stopwatch(stats.cutSeconds);
    cutCovered();
  }
  const Stopwatch stopwatch(stats.compareSeconds);
  replay(*redraw);
  return true;
}

void Renderer::State::replay(const Redraw& redraw) {
  replayed.clear();
  knowsMaskedShown = false;
  knowsSpared = false;
  if (redraw.whole) {
    replayArea(std::nullopt);
    return;
  }
  const Damage& damage = redraw.damage;
  const Damage& over = redraw.over;
  // Drawn first, as what is drawn again whole draws them again where it lies.
  if (!over.areas().empty()) replayOnTop(onTop, over);
  for (const Extent& extent : damage.areas()) {
    // Out to whole pixels, which may touch a neighbour's edge: they are drawn again as they were.
    replayed.push_back(around(extent));
    replayArea(replayed.back());
  }
  stats.areas = static_cast<int>(damage.areas().size() + over.areas().size());
  // Rectangles that cover as many pixels as the window cost more to show one by one than the whole does.
  double replayedPixels = 0;
  for (const Pixels& area : replayed) replayedPixels += static_cast<double>(area.width) * area.height;
  if (replayedPixels >= static_cast<double>(viewport.size.width) * viewport.size.height) replayed.clear();
}

// A pixel where no quad that was there before is drawn after an added one shows what the kept picture shows with the
// added quads drawn over it. The masks' bits are clear over all the kept picture, so an added quad can be drawn over it
// within an added mask, and not within one kept.
bool Renderer::State::findOnTop(const std::vector<size_t>& added, std::vector<char>& marked, Damage& over,
                                Damage& damage) const {
  const std::vector<Item>& items = frame.whole;
  std::vector<char>& isNew = addedMarks;
  isNew.assign(items.size(), 0);
  for (const size_t index : added) isNew[index] = 1;
  // Of each bit of the stencil, whether the mask that sets it now was added, and whether it is being taken back.
  struct Mask {
    bool open = false;
    bool closing = false;
    bool added = false;
  };
  std::array<Mask, 8> masks{};
  const auto maskOf = [&](unsigned bit) -> Mask& { return masks[static_cast<size_t>(std::countr_zero(bit)) % 8]; };
  for (size_t index = 0; index < items.size(); ++index) {
    const Item& item = items[index];
    const Way& itemWay = frame.ways[item.way];
    const bool isAdded = isNew[index];
    if (const std::optional<Stamp>& stamp = itemWay.stamp) {
      Mask& mask = maskOf(stamp->bit);
      const bool zero = stamp->operation == GL_ZERO;
      if (!mask.open || (mask.closing && !zero)) {
        mask = {.open = true, .added = isAdded};
      } else if (mask.added != isAdded) {
        return false;
      }
      mask.closing = zero;
      continue;
    }
    bool alone = false;
    for (unsigned bits = itemWay.masks.bitsInUse; bits; bits &= bits - 1) {
      const Mask& mask = maskOf(bits & ~(bits - 1));
      if (!mask.open || mask.closing || mask.added == isAdded) continue;
      if (!isAdded) return false;
      alone = true;
    }
    // A quad added within a mask that was there is drawn again with all that lies where it does, the mask included.
    if (alone) {
      isNew[index] = 0;
      damage.add(item.extent);
    } else if (isAdded) {
      over.add(item.extent);
    } else if (std::ranges::any_of(over.areas(), [&](const Extent& area) { return area.overlaps(item.extent); })) {
      damage.add(item.extent);
    }
  }
  // Drawn as the pieces that show of them.
  marked.assign(frame.pieceCount(), 0);
  for (const size_t index : added) {
    if (!isNew[index]) continue;
    std::fill(marked.begin() + static_cast<std::ptrdiff_t>(frame.pieceStart(index)),
              marked.begin() + static_cast<std::ptrdiff_t>(frame.pieceStart(index + 1)), 1);
  }
  return true;
}

void Renderer::State::replayOnTop(const std::vector<char>& marked, const Damage& over) {
  const GLint left = viewport.left();
  const GLint bottom = viewport.bottom();
  bool masked = false;
  for (size_t k = 0; k < frame.stencilled.size() && !masked; ++k) masked = marked[frame.stencilled[k]];
  for (const Extent& extent : over.areas()) {
    const Pixels area = around(extent);
    replayed.push_back(area);
    stats.pixels += static_cast<double>(area.width) * area.height;
    // A surface that keeps its colours may not keep its stencil.
    if (masked) {
      commands.push_back({.kind = Command::Kind::ClearStencil, .area = area, .left = left, .bottom = bottom});
    }
  }
  const Extent whole{0, 0, world.width, world.height};
  std::vector<std::pair<size_t, Extent>>& cuts = partCuts;
  cuts.clear();
  const std::span<const uint32_t> among = piecesIn(whole, &marked);
  hideCoveredIn(whole, among, cuts);
  const size_t start = queue.batches().size();
  queueItems(whole, among, cuts);
  commands.push_back({.start = start, .end = queue.batches().size()});
}

void Renderer::State::replayArea(std::optional<Pixels> area) {
  const double pixels = area ? static_cast<double>(area->width) * area->height
                             : static_cast<double>(viewport.size.width) * viewport.size.height;
  stats.pixels += pixels;
  const Extent within = area ? Extent{area->x / pixelsPerUnit, area->y / pixelsPerUnit,
                                      (area->x + area->width) / pixelsPerUnit, (area->y + area->height) / pixelsPerUnit}
                             : Extent{0, 0, world.width, world.height};
  // Over a part of the target, what is hidden there is left out, as a part of a picture that covers the whole
  // window costs as much to draw as all that lies over it. With a software rasteriser a clear costs as much as drawing
  // a picture, so a part is cleared first only as far as it must be: its colours where no opaque picture covers all of
  // it, and its stencil only where it is set or read there.
  std::vector<std::pair<size_t, Extent>>& cuts = partCuts;
  cuts.clear();
  const std::span<const uint32_t> among = piecesIn(within, nullptr);
  const bool covered = area && hideCoveredIn(within, among, cuts);
  if (!covered) stats.cleared += pixels;
  const size_t stencilledFrom = stencilParts.size();
  if (area) {
    stencilledIn(within);
    const auto stencilled = stencilParts.begin() + static_cast<std::ptrdiff_t>(stencilledFrom);
    for (auto part = stencilled; part != stencilParts.end(); ++part) *part = part->intersection(*area);
    stencilParts.erase(std::remove_if(stencilled, stencilParts.end(),
                                      [](const Pixels& part) { return part.width <= 0 || part.height <= 0; }),
                       stencilParts.end());
  }
  commands.push_back({.kind = Command::Kind::Clear,
                      .covered = covered,
                      .area = area,
                      .color = background,
                      .left = static_cast<GLint>(viewport.left()),
                      .bottom = static_cast<GLint>(viewport.bottom()),
                      .start = stencilledFrom,
                      .end = stencilParts.size()});
  const size_t start = queue.batches().size();
  queueItems(within, among, cuts);
  commands.push_back({.area = area, .start = start, .end = queue.batches().size()});
}

void Renderer::State::run(const Command& command) {
  const std::optional<Pixels>& area = command.area;
  switch (command.kind) {
    case Command::Kind::Draw: submitBatches(command.start, command.end, area); return;
    case Command::Kind::ClearStencil:
      glEnable(GL_SCISSOR_TEST);
      glScissor(command.left + area->x, command.bottom + area->y, area->width, area->height);
      glStencilMask(AllStencilBits);
      glClear(GL_STENCIL_BUFFER_BIT);
      return;
    case Command::Kind::Clear: break;
  }
  const Color color = command.color;
  glStencilMask(AllStencilBits);
  glClearColor(color.r / 255.f, color.g / 255.f, color.b / 255.f, color.a / 255.f);
  if (!area) {
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    return;
  }
  glEnable(GL_SCISSOR_TEST);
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

void Renderer::State::stencilledIn(const Extent& within) {
  // Past so many rectangles, clearing them costs more than clearing the part once.
  constexpr size_t MostParts = 8;
  if (!knowsSpared) findSparedMasks();
  std::vector<Pixels>& parts = stencilParts;
  const size_t from = parts.size();
  sparedSeen.clear();
  bool whole = false;
  for (size_t k = 0; k < frame.stencilled.size() && !whole; ++k) {
    const size_t index = frame.stencilled[k];
    if (!frame.pieceExtents[index].overlaps(within)) continue;
    const Item& item = frame.piece(index);
    // What a spared mask masks is tested, and its pictures written, only in the strips around where it surely shows.
    const size_t* found = sparedOf.find(index);
    if (!found) {
      parts.push_back(around(item.extent.intersection(within)));
    } else if (std::ranges::find(sparedSeen, *found) == sparedSeen.end()) {
      sparedSeen.push_back(*found);
      for (const Extent& strip : spared[*found].strips.all()) {
        if (strip.overlaps(within)) parts.push_back(around(strip.intersection(within)));
      }
    }
    whole = parts.size() - from > MostParts;
  }
  if (!whole) return;
  parts.resize(from);
  parts.push_back(around(within));
}

void Renderer::State::queueItems(const Extent& within, std::span<const uint32_t> among,
                                 const std::vector<std::pair<size_t, Extent>>& cuts) {
  const auto accessOf = [](const Way& itemWay) {
    if (itemWay.stamp) return BatchQueue::Access{.colour = false, .writesStencil = itemWay.stamp->bit};
    return BatchQueue::Access{.readsStencil = itemWay.masks.bitsInUse};
  };
  if (!knowsSpared) findSparedMasks();
  const auto sparedMask = [&](size_t index) -> const SparedMask* {
    if (sparedOf.empty()) return nullptr;
    const size_t* found = sparedOf.find(index);
    return found ? &spared[*found] : nullptr;
  };
  // Queues a quad, or a piece of it, where it lies in a part of the target, drawn in a way confined to that part.
  const auto queueIn = [&](uint32_t wayNumber, const BatchQueue::Material& material, const Quad& quad,
                           const Extent& lies, const Extent& part, bool tested) {
    const Extent drawn = lies.intersection(part).intersection(within);
    if (drawn.right <= drawn.left || drawn.top <= drawn.bottom) return;
    Way confined = frame.ways[wayNumber];
    confined.clip =
        confined.clip.intersection({part.left, part.bottom, part.right - part.left, part.top - part.bottom});
    if (!tested) confined.masks = {};
    const BatchQueue::Access access = accessOf(confined);
    queue.add(material, numberOf(confined), access, quad, lies.intersection(part));
    const double pixels = drawn.area() * pixelsPerUnit * pixelsPerUnit;
    stats.painted += pixels;
    if (access.readsStencil || access.writesStencil) stats.tested += pixels;
  };
  // Queues an item, or a piece of it, which shows a part of the item's quad, known as `upright`.
  const auto queueQuad = [&](size_t index, const std::optional<Extent>& piece, const Upright* upright) {
    const Item& item = frame.piece(index);
    const SparedMask* mask = sparedMask(index);
    if (!mask) {
      const BatchQueue::Access access = accessOf(frame.ways[item.way]);
      if (access.readsStencil || access.writesStencil) {
        stats.tested += (piece ? *piece : item.extent.intersection(within)).area() * pixelsPerUnit * pixelsPerUnit;
      }
      queuePart(item, access, piece, within, upright);
      return;
    }
    const Quad quad = piece ? upright->part(*piece) : item.quad;
    const Extent lies = piece ? *piece : item.extent;
    // Ways may be added meanwhile.
    const uint32_t way = item.way;
    const BatchQueue::Material material = item.material;
    if (!frame.ways[way].stamp) queueIn(way, material, quad, lies, mask->sure, false);
    for (const Extent& strip : mask->strips.all()) queueIn(way, material, quad, lies, strip, true);
  };
  std::optional<Extent> unstamped;
  const SparedMask* unstampedMask = nullptr;
  uint32_t unstampWay = 0;
  const auto unstamp = [&] {
    if (!unstamped) return;
    // Out to whole pixels: the bit is clear beyond the mask's pictures already. Its extent is then what it clears.
    const Extent whole = outToWholePixels(*unstamped);
    const BatchQueue::Access access = accessOf(frame.ways[unstampWay]);
    if (!unstampedMask) queue.addClear(unstampWay, access, whole);
    for (const Extent& strip : unstampedMask ? unstampedMask->strips.all() : std::span<const Extent>()) {
      const Extent set = whole.intersection(strip);
      if (set.right > set.left && set.top > set.bottom) queue.addClear(unstampWay, access, set);
    }
    unstamped.reset();
  };
  auto cut = cuts.begin();
  for (const size_t index : among) {
    const Item& item = frame.piece(index);
    const Way& itemWay = frame.ways[item.way];
    // A mask's bit is taken back by clearing it over the mask's pictures, which costs less than drawing them again.
    if (itemWay.stamp && itemWay.stamp->operation == GL_ZERO) {
      if (unstamped && unstampWay != item.way) unstamp();
      if (!unstamped) unstamped = item.extent;
      unstamped->include(item.extent);
      unstampedMask = sparedMask(index);
      unstampWay = item.way;
      continue;
    }
    unstamp();
    if (cut != cuts.end() && cut->first == index) {
      // Only a quad that stands upright is cut.
      const Upright upright = Upright::known(item.quad);
      for (; cut != cuts.end() && cut->first == index; ++cut) {
        if (cut->second.area() > 0) queueQuad(index, cut->second, &upright);
      }
      continue;
    }
    queueQuad(index, std::nullopt, nullptr);
  }
  unstamp();
  queue.seal();
}

void Renderer::State::queuePart(const Item& item, const BatchQueue::Access& access, const std::optional<Extent>& piece,
                                const Extent& within, const Upright* known) {
  // Below this many pixels, the draw call that the opaque middle may take costs more than blending it; and pictures as
  // small as a card, drawn many together in one draw call, would each break it in three.
  constexpr float LeastUnblended = 200 * 200;
  const float pixelsEach = pixelsPerUnit * pixelsPerUnit;
  const Extent shows = piece ? *piece : item.extent.intersection(within);
  const float painted = shows.area() * pixelsEach;
  stats.painted += painted;
  const BatchQueue::Material& material = item.material;
  const bool blends = material.blend != Blend::Normal || item.quad[0].tint.a != 255 || !material.texture->isOpaque();
  std::optional<Extent> middle;
  if (blends && !frame.ways[item.way].stamp && painted >= LeastUnblended) {
    if (const std::optional<Extent> opaque = opaqueCover(item, LeastUnblended, true)) {
      middle = piece ? inWholePixels(piece->intersection(*opaque)) : opaque;
    }
  }
  if (!middle || middle->intersection(within).area() * pixelsEach < LeastUnblended) {
    queue.add(material, item.way, access, piece ? known->part(*piece) : item.quad, piece ? *piece : item.reach);
    if (blends) stats.blended += painted;
    return;
  }
  // The opaque middle apart, and around it the rest, each part showing the pixels that the whole would.
  const Upright upright = known ? *known : Upright::known(item.quad);
  BatchQueue::Material unblended = material;
  unblended.opaque = true;
  queue.add(unblended, item.way, access, upright.part(*middle), *middle);
  const Remainder around(piece ? *piece : upright.place, *middle);
  for (const Extent& part : std::span(around.parts.data(), around.count)) {
    const Extent reach = piece ? part : part.intersection(item.reach);
    if (reach.right <= reach.left || reach.top <= reach.bottom) continue;
    queue.add(material, item.way, access, upright.part(part), reach);
  }
  stats.blended += painted - middle->intersection(within).area() * pixelsEach;
}

void Renderer::State::submitBatches(size_t start, size_t end, std::optional<Pixels> area) {
  std::optional<uint32_t> applied;
  for (const BatchQueue::Batch* each : queue.batches().subspan(start, end - start)) {
    const BatchQueue::Batch& batch = *each;
    const Way& batchWay = frame.ways[batch.way];
    if (batch.clears) {
      clearStamp(batchWay, batch.extent, area);
      applied.reset();
      continue;
    }
    if (batch.way != applied) applyWay(batchWay, area);
    applied = batch.way;
    submit(batch, batchWay.stamp ? std::optional(batchWay.stamp->threshold) : std::nullopt);
  }
}

void Renderer::State::clearStamp(const Way& stamping, const Extent& extent, std::optional<Pixels> area) {
  Pixels pixels = toPixels({extent.left, extent.bottom, extent.right - extent.left, extent.top - extent.bottom});
  pixels = pixels.intersection(toPixels(stamping.clip));
  if (area) pixels = pixels.intersection(*area);
  glEnable(GL_SCISSOR_TEST);
  glScissor(viewport.left() + pixels.x, viewport.bottom() + pixels.y, pixels.width, pixels.height);
  glStencilMask(stamping.stamp->bit);
  glClear(GL_STENCIL_BUFFER_BIT);
}

Renderer::State::Pixels Renderer::State::around(const Extent& extent) const {
  const auto left = static_cast<GLint>(std::floor(extent.left * pixelsPerUnit));
  const auto bottom = static_cast<GLint>(std::floor(extent.bottom * pixelsPerUnit));
  const Pixels whole{left, bottom, static_cast<GLint>(std::ceil(extent.right * pixelsPerUnit)) - left,
                     static_cast<GLint>(std::ceil(extent.top * pixelsPerUnit)) - bottom};
  return whole.intersection(toPixels({{}, world}));
}

Renderer::State::Pixels Renderer::State::toPixels(const Rect& rect) const {
  const auto pixels = [this](float units) { return static_cast<GLint>(std::lround(units * pixelsPerUnit)); };
  const GLint left = pixels(rect.left());
  const GLint bottom = pixels(rect.bottom());
  return {left, bottom, pixels(rect.right()) - left, pixels(rect.top()) - bottom};
}

void Renderer::State::applyWay(const Way& wanted, std::optional<Pixels> area) {
  Pixels clip = toPixels(wanted.clip);
  if (area) clip = clip.intersection(*area);
  const bool isWhole = !area && wanted.clip == Rect({}, world);
  (isWhole ? glDisable : glEnable)(GL_SCISSOR_TEST);
  glScissor(viewport.left() + clip.x, viewport.bottom() + clip.y, clip.width, clip.height);
  applyTest(wanted);
}

void Renderer::State::applyTest(const Way& wanted) {
  if (const std::optional<Stamp>& stamp = wanted.stamp) {
    // No pixel passes this test, so the mask writes the bit and no colour.
    glEnable(GL_STENCIL_TEST);
    glStencilMask(stamp->bit);
    glStencilFunc(GL_NEVER, static_cast<GLint>(stamp->bit), stamp->bit);
    glStencilOp(stamp->operation, GL_KEEP, GL_KEEP);
  } else {
    const Masks& masks = wanted.masks;
    (masks.bitsInUse ? glEnable : glDisable)(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, static_cast<GLint>(masks.bitsRequired), masks.bitsInUse);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    // Nothing is written, whatever the mask; left as the last stamp set it, a software rasteriser would make another
    // program for each value.
    glStencilMask(0);
  }
}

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
  commands.clear();
  stencilParts.clear();
  queue.clear();
}

void Renderer::State::submit(const BatchQueue::Batch& batch, std::optional<float> threshold) {
  const BatchQueue::Material& material = batch.material;
  material.texture->bind(material.shrunk);
  const Shaders::Kind look = material.gray ? Shaders::Gray : Shaders::Plain;
  const bool covers =
      material.opaque || (material.blend == Blend::Normal && batch.hasOpaqueTints && material.texture->isOpaque());
  const int quads = static_cast<int>(batch.quads.size());
  drawQuads(batch.quads[0][0], quads, threshold ? Shaders::Mask : look, threshold.value_or(0), !covers,
            material.blend);
  ++stats.drawCalls;
  stats.quads += quads;
}

void Renderer::State::drawQuads(const Vertex& first, int quads, Shaders::Kind kind, float threshold, bool blends,
                                Blend blend) {
  drawQuadsWith(*shaders, world, indices.data(), first, quads, kind, threshold, blends, blend);
}

void Renderer::State::drawQuadsWith(Shaders& shaders, Size world, const GLushort* indices, const Vertex& first,
                                    int quads, Shaders::Kind kind, float threshold, bool blends, Blend blend) {
  shaders.use(kind, world, threshold);
  (blends ? glEnable : glDisable)(GL_BLEND);
  const GLenum beneath = blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA;
  glBlendFuncSeparate(GL_ONE, beneath, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glVertexAttribPointer(Shaders::Place, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.place);
  glVertexAttribPointer(Shaders::Source, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.source);
  glVertexAttribPointer(Shaders::Tint, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.tint);
  glDrawElements(GL_TRIANGLES, quads * 6, GL_UNSIGNED_SHORT, indices);
}

// Drawn through the same calls as a frame's batches, so that OpenGL sees each way as frames show it to it.
void Renderer::State::drawWay(const WayToPrepare& way, Shaders& shaders, Size world, const GLushort* indices) {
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

Renderer::State::Rehearsal::Rehearsal(std::unique_ptr<ThreadContext> context, std::function<void()> eachRehearsed)
    : thread([this, context = std::move(context), eachRehearsed = std::move(eachRehearsed)](std::stop_token stop) {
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
      }) {}

Renderer::Renderer() : state_(std::make_unique<State>()) {}
Renderer::~Renderer() = default;

bool Renderer::collectAgain(Collected& collected, const DrawState& inherited, const Transform* movedOwn,
                            const Color* tinted) {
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
                                               Color tint) {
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
                         .tintedOtherwise = hasNought(tint)};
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
    return {local(index) + state.toWorld.origin, {source.x / whole.width, source.y / whole.height},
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

float Renderer::pixelsPerUnit() const { return state_->pixelsPerUnit; }

void Renderer::flush() {
  ++state_->flushes;
  state_->takeCollected();
  state_->replay({.whole = true});
  state_->send();
  state_->frame.clear();
  state_->wayNow.reset();
}

bool Renderer::drawToWindow(Size world, const Rect& viewport, const std::function<void()>& content, bool changesOnly) {
  State& state = *state_;
  state.stats = {};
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
    state.keptPicture.emplace(width, height);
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

void Renderer::setSurfaceKeepsPicture(bool keeps) {
  state_->surfaceKeeps = keeps;
  state_->keptPicture.reset();
  forgetKeptPicture();
}

void Renderer::forgetKeptPicture() {
  state_->drawn = {.whole = true};
  state_->surfaceIsKept = false;
  // What was drawn last is still what the nodes that did not change take again.
  state_->keptWorld = {};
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
    std::transform(pixels, pixels + count, pixels, [](uint32_t rgba) {
      return (rgba & 0xFF00FF00) | ((rgba & 0xFF) << 16) | ((rgba >> 16) & 0xFF);
    });
  }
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

void Renderer::State::coverSurface(Size surface, const Rect& place) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, static_cast<GLsizei>(surface.width), static_cast<GLsizei>(surface.height));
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
  glDrawArrays(GL_TRIANGLE_FAN, 0, 4);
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

const Renderer::Stats& Renderer::stats() const { return state_->stats; }

void Renderer::setTimingCpu(bool times) { state_->timesCpu = times; }

bool Renderer::start() {
  state_->context = ++state_->contextsSoFar;
  state_->waysPrepared = 0;
  state_->indices = makeQuadIndices();
  state_->white = makeOwned<Texture>(Image(1, 1, colors::White));
  state_->makeRoom();
  return state_->shaders.emplace().isReady();
}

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
    state.rehearsal = std::make_unique<State::Rehearsal>(std::move(context), std::move(eachRehearsed));
  }
}

bool Renderer::waitsForRehearsal() const {
  const State& state = *state_;
  return state.waysPrepared >= state.waysReady() && state.waysPrepared < waysToPrepare().size();
}

void Renderer::forgetCollected() { state_->collected.clear(); }

void Renderer::stop() {
  state_->rehearsal.reset();
  state_->collected.clear();
  state_->readsBgra.reset();
  state_->keptPicture.reset();
  state_->kept.clear();
  state_->white.reset();
  state_->shaders.reset();
  state_->context = 0;
}

int Renderer::context() const { return state_->context; }

Renderer& renderer() { return immortal<Renderer>(); }

}  // namespace engine
