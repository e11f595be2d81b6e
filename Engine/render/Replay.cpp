#include "Engine/render/RendererState.h"

#include <algorithm>
#include <bit>
#include <limits>

#include "Engine/render/Hashing.h"

// Queueing what is drawn again of a frame: all of it, or each part where it differs from the frame kept, cleared first
// as far as it must be, and what was only added on top, drawn over the kept picture. Each part is queued as the pieces
// that show in it, in batches of the quads drawn in the same way, and a large blended picture's opaque middle apart.
namespace engine {
using namespace drawing;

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

void Renderer::State::beginReplay() {
  replayed.clear();
  knowsMaskedShown = false;
  knowsSpared = false;
  for (Still& each : stills) each.drawnNow = false;
}

bool Renderer::State::replayWholeOverStill() {
  beginReplay();
  // Each piece is a whole item here, not cut yet, and the comparison tells which are the same as in the frame kept.
  if (!keptPicture || !frame.pieces.empty() || comparison.same().size() != frame.whole.size() ||
      frame.whole.empty()) {
    return false;
  }
  const Pixels area = around({0, 0, world.width, world.height});
  const Extent within = unitsOf(area);
  if (!replayOverStill(area, within, piecesIn(within, nullptr), true)) return false;
  stats.pixels += static_cast<double>(area.width) * area.height;
  framesWithoutStill = 0;
  return true;
}

void Renderer::State::replay(const Redraw& redraw) {
  beginReplay();
  if (redraw.whole) {
    replayArea(std::nullopt);
    return;
  }
  const Damage& damage = redraw.damage;
  const Damage& over = redraw.over;
  posesRecalled.clear();
  posesTaken.clear();
  loopsAlone = !redraw.movementShows;
  const bool overCopied = !over.areas().empty() && posesHold(over);
  if (overCopied) {
    // What was added there has lain there before, over the same: as a cover that comes back on a cell, it is copied
    // with all that lies there, what is drawn over it too.
    for (const Extent& extent : over.areas()) {
      replayed.push_back(around(extent));
      replayArea(replayed.back());
    }
  } else if (!over.areas().empty()) {
    // Drawn first, as what is drawn again whole draws them again where it lies.
    replayOnTop(comparison.onTop(), over);
    notePosesOnTop(over);
  }
  for (const Extent& extent : damage.areas()) {
    if (overCopied && std::ranges::any_of(over.areas(), [&](const Extent& area) { return area.contains(extent); })) {
      continue;
    }
    // Out to whole pixels, which may touch a neighbour's edge: they are drawn again as they were.
    replayed.push_back(around(extent));
    replayArea(replayed.back());
  }
  // Over what was drawn on top; the parts drawn again lie apart.
  if (!posesRecalled.empty()) commands.push_back({.kind = Command::Kind::RecallPoses, .end = posesRecalled.size()});
  // Once all is drawn.
  for (const uint32_t square : posesTaken) {
    commands.push_back({.kind = Command::Kind::TakePose,
                        .area = poses[square].area,
                        .left = static_cast<GLint>(viewport.left()),
                        .bottom = static_cast<GLint>(viewport.bottom()),
                        .start = square});
  }
  stats.areas = static_cast<int>(damage.areas().size() + over.areas().size());
  const bool drewIntoStill = std::ranges::any_of(stills, &Still::drawnNow);
  framesWithoutStill = stats.copied > 0 || drewIntoStill ? 0 : framesWithoutStill + 1;
  if (still && framesWithoutStill > MostFramesWithoutStill) {
    still.reset();
    stills.clear();
    keptPicture->bind();
  }
  framesWithoutPose = stats.recalled > 0 ? 0 : framesWithoutPose + 1;
  // Rectangles that cover as many pixels as the window cost more to show one by one than the whole does.
  double replayedPixels = 0;
  for (const Pixels& area : replayed) replayedPixels += static_cast<double>(area.width) * area.height;
  if (replayedPixels >= static_cast<double>(viewport.size.width) * viewport.size.height) replayed.clear();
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
  if (!area) {
    const Extent whole{0, 0, world.width, world.height};
    if (!queueArea(std::nullopt, whole, piecesIn(whole, nullptr))) stats.cleared += pixels;
    return;
  }
  const Extent within = unitsOf(*area);
  const std::span<const uint32_t> among = piecesIn(within, nullptr);
  if (replayFromPoses(*area, within, among)) return;
  drawPart(*area, within, among);
}

void Renderer::State::drawPart(const Pixels& area, const Extent& within, std::span<const uint32_t> among) {
  // Over a part of the target, what is hidden there is left out, as a part of a picture that covers the whole
  // window costs as much to draw as all that lies over it. With a software rasteriser a clear costs as much as drawing
  // a picture, so a part is cleared first only as far as it must be: its colours where no opaque picture covers all of
  // it, and its stencil only where it is set or read there.
  if (replayOverStill(area, within, among)) return;
  if (!queueArea(area, within, among)) stats.cleared += static_cast<double>(area.width) * area.height;
}

Renderer::State::Extent Renderer::State::unitsOf(const Pixels& area) const {
  return {area.x / pixelsPerUnit, area.y / pixelsPerUnit, (area.x + area.width) / pixelsPerUnit,
          (area.y + area.height) / pixelsPerUnit};
}

bool Renderer::State::posesApply(const Pixels& area) {
  // Each piece is a whole item here, as in any frame redrawn in parts.
  if (!keptPicture || !frame.pieces.empty() || frame.hashes.size() != frame.whole.size() || area.width <= 0 ||
      area.height <= 0) {
    return false;
  }
  // Their areas are in pixels of a world of that size.
  if (poseWorld != world || posePixelsPerUnit != pixelsPerUnit) {
    forgetPoses();
    posesSeen.clear();
    poseWorld = world;
    posePixelsPerUnit = pixelsPerUnit;
  }
  return true;
}

uint64_t Renderer::State::poseKeyOf(const SquareKey& square) {
  // 0 stands for no pose.
  return (square.covered && !square.maskedAfter ? square.fromCover : square.all) | 1;
}

std::optional<uint32_t> Renderer::State::poseFor(const SquareKey& square) const {
  const auto found = keepsPoses ? poseOfKey.find(poseKeyOf(square)) : poseOfKey.end();
  // The key takes in the part, which a pose's pixels are written back over. Two parts of the window redrawn may
  // overlap, as two bars that cross: a pose taken in this drawing has no pixels until all is drawn.
  if (found == poseOfKey.end() || !(poses[found->second].area == square.part) ||
      poses[found->second].taken == drawing) {
    return std::nullopt;
  }
  return found->second;
}

bool Renderer::State::mayComeRound(const Damage& parts) const {
  // Past so much of the window, as a dialog's shade over all of it, what is added there does not come round.
  constexpr double MostShare = 0.25;
  double pixels = 0;
  for (const Extent& extent : parts.areas()) {
    const Pixels area = around(extent);
    pixels += static_cast<double>(area.width) * area.height;
  }
  return pixels <= MostShare * viewport.size.width * viewport.size.height;
}

bool Renderer::State::posesHold(const Damage& parts) {
  if (!keepsPoses || !mayComeRound(parts)) return false;
  for (const Extent& extent : parts.areas()) {
    const Pixels area = around(extent);
    if (!posesApply(area)) return false;
    const Extent within = unitsOf(area);
    findPoseKeys(area, within, piecesIn(within, nullptr));
    if (!std::ranges::all_of(squareKeys, [this](const SquareKey& square) { return poseFor(square).has_value(); })) {
      return false;
    }
  }
  return true;
}

void Renderer::State::notePosesOnTop(const Damage& parts) {
  if (!mayComeRound(parts)) return;
  for (const Extent& extent : parts.areas()) {
    const Pixels area = around(extent);
    if (!posesApply(area)) return;
    const Extent within = unitsOf(area);
    findPoseKeys(area, within, piecesIn(within, nullptr));
    for (const SquareKey& square : squareKeys) notePose(square.part, poseKeyOf(square));
  }
}

bool Renderer::State::replayFromPoses(const Pixels& area, const Extent& within, std::span<const uint32_t> among) {
  // However small a part, it is looked for too: a frame whose parts all come from poses gives the software rasteriser
  // nothing to draw, and waking its threads for a few pixels costs more than copying many.
  if (!posesApply(area)) return false;
  // The part square by square, with what lies in each.
  findPoseKeys(area, within, among);
  poseSquares.clear();
  bool anyCopied = false;
  for (const SquareKey& square : squareKeys) {
    const Pixels& part = square.part;
    const uint64_t key = poseKeyOf(square);
    const std::optional<uint32_t> found = poseFor(square);
    const bool copied = found.has_value();
    poseSquares.push_back({.part = part, .key = key, .copied = copied});
    if (!copied) continue;
    anyCopied = true;
    poses[*found].used = drawing;
    posesRecalled.push_back(*found);
    stats.recalled += static_cast<double>(part.width) * part.height;
    lastRecalled = drawing;
  }
  if (!anyCopied) {
    for (const PoseSquare& square : poseSquares) notePose(square.part, square.key);
    return false;
  }
  // The rest is drawn in runs along each row of squares, a run joined to the one below when they are as wide.
  poseRuns.clear();
  for (size_t k = 0; k < poseSquares.size(); ++k) {
    if (poseSquares[k].copied) continue;
    Pixels run = poseSquares[k].part;
    while (k + 1 < poseSquares.size() && poseSquares[k + 1].part.y == run.y && !poseSquares[k + 1].copied) {
      run.width += poseSquares[++k].part.width;
    }
    const auto below = std::ranges::find_if(poseRuns, [&](const Pixels& each) {
      return each.x == run.x && each.width == run.width && each.y + each.height == run.y;
    });
    if (below != poseRuns.end()) {
      below->height += run.height;
    } else {
      poseRuns.push_back(run);
    }
  }
  for (const Pixels& run : poseRuns) {
    const Extent runWithin = unitsOf(run);
    drawPart(run, runWithin, piecesIn(runWithin, nullptr));
  }
  for (const PoseSquare& square : poseSquares) {
    if (!square.copied) notePose(square.part, square.key);
  }
  return true;
}

void Renderer::State::findPoseKeys(const Pixels& area, const Extent& within, std::span<const uint32_t> among) {
  const GLint firstLeft = area.x / PoseSide * PoseSide;
  const GLint firstBottom = area.y / PoseSide * PoseSide;
  const GLint across = (area.x + area.width - firstLeft + PoseSide - 1) / PoseSide;
  const GLint up = (area.y + area.height - firstBottom + PoseSide - 1) / PoseSide;
  squareKeys.clear();
  for (GLint row = 0; row < up; ++row) {
    for (GLint column = 0; column < across; ++column) {
      const Pixels part =
          area.intersection({firstLeft + column * PoseSide, firstBottom + row * PoseSide, PoseSide, PoseSide});
      const uint64_t start = mixed(mixed(0xcbf29ce484222325, part), uint64_t{std::bit_cast<uint32_t>(background)});
      squareKeys.push_back({.part = part,
                            .within = unitsOf(part).intersection(within),
                            .start = start,
                            .all = start,
                            .fromCover = start});
    }
  }
  // The squares that a piece may lie in, one more on each side than its extent reaches, which rounding may move; each
  // is then tested as it would be alone.
  const auto squareOf = [this](float units, GLint first, GLint count) {
    const float at = std::floor((units * pixelsPerUnit - static_cast<float>(first)) / PoseSide);
    return static_cast<GLint>(std::clamp(at, -1.f, static_cast<float>(count)));
  };
  for (const uint32_t index : among) {
    const Extent& extent = frame.pieceExtents[index];
    const GLint fromColumn = std::max(squareOf(extent.left, firstLeft, across) - 1, 0);
    const GLint toColumn = std::min(squareOf(extent.right, firstLeft, across) + 1, across - 1);
    const GLint fromRow = std::max(squareOf(extent.bottom, firstBottom, up) - 1, 0);
    const GLint toRow = std::min(squareOf(extent.top, firstBottom, up) + 1, up - 1);
    const Item& item = frame.whole[index];
    const uint64_t hash = frame.hashes[index];
    // What is tested against the stencil shows as the masks drawn before it let it, however far back they lie.
    const bool masked = frame.ways[item.way].masks.bitsInUse;
    // Only where it is known already, as of a panel that lies still: working it out for each picture that moves
    // through would cost the frame more than the pose spares.
    const std::optional<Extent> cover = !masked && item.opaquePlace ? opaqueCover(item) : std::nullopt;
    for (GLint row = fromRow; row <= toRow; ++row) {
      for (GLint column = fromColumn; column <= toColumn; ++column) {
        SquareKey& square = squareKeys[static_cast<size_t>(row * across + column)];
        if (!extent.overlaps(square.within)) continue;
        square.all = mixed(square.all, hash);
        if (cover && cover->contains(square.within)) {
          square.fromCover = mixed(square.start, hash);
          square.covered = true;
          square.maskedAfter = false;
        } else {
          square.fromCover = mixed(square.fromCover, hash);
          square.maskedAfter = square.maskedAfter || masked;
        }
      }
    }
  }
}

void Renderer::State::notePose(const Pixels& area, uint64_t key) {
  // A pose that comes round only after so many drawings, as one of a long loop or of pages that slide now and then,
  // would take more room than it spares drawing; one not copied for as long gives way to a new one.
  constexpr uint64_t MostDrawingsApart = 20;
  // However few its pixels, as the end of a row of lamps in a corner of a square, or a sliver of a square that a part
  // barely reaches into: the one part left to paint in a frame would wake the rasteriser's threads for it.
  const auto pixels = static_cast<size_t>(area.width) * static_cast<size_t>(area.height);
  if (pixels == 0 || (keepsPoses && poseOfKey.contains(key))) return;
  // The key's high bits, which its last words mixed in reach most, pick its place.
  static_assert(std::has_single_bit(MostSeen));
  if (posesSeen.empty()) posesSeen.resize(MostSeen);
  SeenPose& seen = posesSeen[key >> (64 - std::countr_zero(MostSeen))];
  const bool again = seen.key == key && drawing - seen.drawing <= MostDrawingsApart;
  // Poses are kept from the moment the same has been drawn twice, starting with this one, or from the first that only
  // the loops changed.
  if (!keepsPoses && (again || loopsAlone)) keepPoses();
  // One drawn for the first time is taken too while there is room and poses are being copied, as on a board whose
  // loops come round, where only the loops changed or where the square has had a pose before, as a cell whose cover
  // blinks; and where only the loops changed, in the round of them that follows the start, so that the next round is
  // copied rather than drawn twice more. Where none comes round, as where cards move through before any pose is
  // copied, of loops whose looks never come back, or of what changes once beside a loop, as a ring that fills as
  // players come round a counter that pulses, reading back what is drawn only costs the frame.
  const uint64_t place = mixed(0xcbf29ce484222325, area);
  const bool copying = lastRecalled != 0 && drawing - lastRecalled <= MostDrawingsApart &&
                       (loopsAlone || squaresPosed.contains(place));
  const bool firstRound = loopsAlone && lastRecalled == 0 && drawing - keptSince <= MostDrawingsApart;
  const bool takesNew = (copying || firstRound) && posePixelsHeld + pixels <= mostPosePixels;
  if (!keepsPoses || (!again && !takesNew)) {
    seen = {.key = key, .drawing = drawing};
    return;
  }
  // Once full, one drawn again takes the room of the poses copied longest ago, if long enough.
  while (posePixelsHeld + pixels > mostPosePixels) {
    const auto oldest = std::ranges::min_element(poses, [](const Pose& a, const Pose& b) {
      constexpr uint64_t Free = std::numeric_limits<uint64_t>::max();
      return (a.key ? a.used : Free) < (b.key ? b.used : Free);
    });
    if (oldest == poses.end() || oldest->key == 0 || drawing - oldest->used <= MostDrawingsApart) {
      seen.drawing = drawing;
      return;
    }
    poseOfKey.erase(oldest->key);
    posePixelsHeld -= static_cast<size_t>(oldest->area.width) * static_cast<size_t>(oldest->area.height);
    *oldest = {};
    freePoses.push_back(static_cast<uint32_t>(oldest - poses.begin()));
  }
  seen = {};
  squaresPosed.insert(place);
  uint32_t slot = static_cast<uint32_t>(poses.size());
  if (freePoses.empty()) {
    poses.emplace_back();
  } else {
    slot = freePoses.back();
    freePoses.pop_back();
  }
  poses[slot] = {.area = area,
                 .key = key,
                 .used = drawing,
                 .taken = drawing,
                 .pixels = std::make_unique_for_overwrite<uint32_t[]>(pixels)};
  posePixelsHeld += pixels;
  poseOfKey[key] = slot;
  posesTaken.push_back(slot);
  stats.taken += static_cast<double>(pixels);
}

void Renderer::State::keepPoses() {
  // As many pixels as a square for each of the kept picture's, and room for a few poses more in a small one.
  constexpr GLint LeastSquares = 64;
  const auto across = [](GLint pixels) { return (pixels + PoseSide - 1) / PoseSide; };
  const auto squares = std::max(across(keptPicture->width()) * across(keptPicture->height()), LeastSquares);
  mostPosePixels = static_cast<size_t>(squares) * PoseSide * PoseSide;
  keepsPoses = true;
  keptSince = drawing;
  lastRecalled = 0;
  poseOfKey.clear();
  squaresPosed.clear();
  framesWithoutPose = 0;
}

void Renderer::State::forgetPoses() {
  keepsPoses = false;
  poses.clear();
  freePoses.clear();
  posePixelsHeld = 0;
  poseOfKey.clear();
  squaresPosed.clear();
  framesWithoutPose = 0;
}

bool Renderer::State::queueArea(std::optional<Pixels> area, const Extent& within, std::span<const uint32_t> among,
                                bool overStill) {
  std::vector<std::pair<size_t, Extent>>& cuts = partCuts;
  cuts.clear();
  const bool covered = area && (hideCoveredIn(within, among, cuts) || overStill);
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
  return covered;
}

bool Renderer::State::replayOverStill(const Pixels& area, const Extent& within, std::span<const uint32_t> among,
                                      bool wholeTarget) {
  // A part redrawn over a picture that spares less than about two layers of pictures costs more than drawing them.
  constexpr float LeastLayersSpared = 2;
  // A picture of what lies still is taken a little beyond the part, as what moves there moves a little.
  constexpr GLint Beyond = 8;
  // Each piece is a whole item here, as in any frame redrawn in parts.
  const std::vector<char>& same = comparison.same();
  if (!keptPicture || !frame.pieces.empty() || same.size() != frame.whole.size()) return false;
  // Its items are in units, and it in pixels.
  if (stillWorld != world || stillPixelsPerUnit != pixelsPerUnit) {
    stills.clear();
    stillWorld = world;
    stillPixelsPerUnit = pixelsPerUnit;
  }
  const auto holds = [](const Pixels& outer, const Pixels& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
  };
  // Of the items that lie in a part, in their order, the first so many, or else all of them before the first that is
  // not the same as in the kept frame: their hashes mixed, and the index after the last of them.
  struct Prefix {
    uint64_t hash = 0xcbf29ce484222325;
    size_t count = 0;
    size_t end = 0;
    float layers = 0;  // Their extents within the part redrawn, in its areas.
  };
  const auto prefixIn = [&](const Extent& part, std::optional<size_t> count) -> std::optional<Prefix> {
    Prefix prefix;
    for (size_t index = 0; index < frame.whole.size(); ++index) {
      if (!frame.pieceExtents[index].overlaps(part)) continue;
      if (count ? prefix.count == *count : !same[index]) return prefix;
      prefix.hash = mixed(prefix.hash, frame.hashes[index]);
      ++prefix.count;
      prefix.end = index + 1;
      prefix.layers += frame.pieceExtents[index].intersection(within).area() / within.area();
    }
    // Without a count, none of them differs: what did was taken away, and the part is drawn as any other.
    if (!count || prefix.count != *count) return std::nullopt;
    return prefix;
  };
  // Whether a picture of so much spares more than it costs: what lies under an opaque picture above it costs little
  // already, as it is left out.
  const auto worth = [&](const std::optional<Prefix>& prefix) {
    if (!prefix || prefix->count == 0) return false;
    float hidden = 0;
    for (auto index = std::ranges::lower_bound(among, static_cast<uint32_t>(prefix->end)); index != among.end();
         ++index) {
      if (const std::optional<Extent> cover = opaqueCover(frame.whole[*index], 32 * 32, true)) {
        hidden = std::max(hidden, cover->intersection(within).area() / within.area());
      }
    }
    return prefix->layers * (1 - hidden) >= LeastLayersSpared;
  };
  const auto holder = std::ranges::find_if(stills, [&](const Still& each) { return holds(each.area, area); });
  const std::optional<Prefix> held = holder != stills.end() ? prefixIn(holder->within, holder->count) : std::nullopt;
  if (!held || held->hash != holder->hash) {
    // A picture is drawn only once a part has been redrawn twice over the same that lies still there: what differs
    // first may change from one frame to the next, and a picture drawn each time costs more than it spares.
    const Pixels whole{0, 0, keptPicture->width(), keptPicture->height()};
    const Pixels taken =
        Pixels{area.x - Beyond, area.y - Beyond, area.width + 2 * Beyond, area.height + 2 * Beyond}.intersection(whole);
    const Extent takenWithin{taken.x / pixelsPerUnit, taken.y / pixelsPerUnit, (taken.x + taken.width) / pixelsPerUnit,
                             (taken.y + taken.height) / pixelsPerUnit};
    const std::optional<Prefix> prefix = prefixIn(takenWithin, std::nullopt);
    if (worth(prefix)) {
      std::erase_if(stills, [&](const Still& each) {
        const Pixels both = each.area.intersection(taken);
        return both.width > 0 && both.height > 0;
      });
      stills.push_back(
          {.area = taken, .within = takenWithin, .hash = prefix->hash, .count = prefix->count, .whole = wholeTarget});
      // Making the picture costs a software rasteriser milliseconds: a frame that draws nothing before the part is
      // redrawn makes it, rather than the frame that first draws into it.
      wantsStill = !stillFits() || (!wholeTarget && !still->keepsCopy());
    }
    return false;
  }
  const size_t end = held->end;
  if (!holder->drawn) {
    // Seen once: drawn only when the same lies still there again, up to the first change then or before.
    const std::optional<Prefix> now = prefixIn(holder->within, std::nullopt);
    if (!now || now->count < held->count) {
      if (worth(now)) {
        holder->hash = now->hash;
        holder->count = now->count;
      } else {
        stills.erase(holder);
      }
      return false;
    }
    // A picture of all of the target is taken only where all of it is drawn again: a small part would draw all that
    // lies still under the rest of it for nothing.
    if (holder->whole != wholeTarget) return false;
    if (wholeTarget) {
      // Taken out of the kept picture, it needs no more than the surface, which a frame that draws nothing makes.
      if (!stillFits()) {
        wantsStill = true;
        return false;
      }
      // What lies still is drawn into the kept picture first, as it is anyway, and taken from there to be drawn from
      // in the frames after; then what lies over it. What covers hide of it is left out only among its own.
      holder->drawn = holder->copied = true;
      stillPieces.clear();
      for (size_t index = 0; index < end; ++index) {
        if (frame.pieceExtents[index].overlaps(within)) stillPieces.push_back(static_cast<uint32_t>(index));
      }
      queueArea(area, within, stillPieces);
      commands.push_back({.kind = Command::Kind::TakeStill,
                          .area = area,
                          .left = static_cast<GLint>(viewport.left()),
                          .bottom = static_cast<GLint>(viewport.bottom())});
      overStill.clear();
      for (const uint32_t index : among) {
        if (index >= end || frame.ways[frame.whole[index].way].stamp) overStill.push_back(index);
      }
      queueArea(area, within, overStill, true);
      return true;
    }
    if (!makeStill(stats.targetsMade)) return false;
    holder->drawn = holder->drawnNow = true;
    holder->copied = false;
    // What lies still there, drawn into the picture as into any part of the target.
    stillPieces.clear();
    for (size_t index = 0; index < end; ++index) {
      if (frame.pieceExtents[index].overlaps(holder->within)) stillPieces.push_back(static_cast<uint32_t>(index));
    }
    const size_t first = commands.size();
    commands.push_back({.kind = Command::Kind::DrawStill});
    queueArea(holder->area, holder->within, stillPieces);
    commands.push_back({.kind = Command::Kind::DrawKept});
    // Drawn before all else in the frame, as it depends on nothing drawn in the kept picture: each change of target
    // sends off what was given to draw before it.
    std::rotate(commands.begin() + static_cast<std::ptrdiff_t>(stillCommandsEnd),
                commands.begin() + static_cast<std::ptrdiff_t>(first), commands.end());
    stillCommandsEnd += commands.size() - first;
  } else if (const std::optional<Prefix> now = prefixIn(holder->within, std::nullopt);
             now && now->count > holder->count) {
    // More lies still there now than the picture holds, as once what changed under a sparkle rests: after a few such
    // frames it is taken again, up to the first change then.
    constexpr int FramesToTakeMore = 2;
    if (++holder->longer >= FramesToTakeMore && worth(now)) {
      *holder = {.area = holder->area,
                 .within = holder->within,
                 .hash = now->hash,
                 .count = now->count,
                 .whole = holder->whole};
    }
  } else {
    holder->longer = 0;
  }
  // Copying the part out of the picture waits for it to be drawn: the frame that draws it draws the part as any other,
  // and the copy is taken in a later frame, first of all, long drawn by then.
  if (holder->drawnNow) return false;
  if (!holder->copied) {
    holder->copied = true;
    const size_t first = commands.size();
    commands.push_back({.kind = Command::Kind::DrawStill});
    commands.push_back({.kind = Command::Kind::DrawKept,
                        .area = holder->area,
                        .left = static_cast<GLint>(viewport.left()),
                        .bottom = static_cast<GLint>(viewport.bottom())});
    std::rotate(commands.begin() + static_cast<std::ptrdiff_t>(stillCommandsEnd),
                commands.begin() + static_cast<std::ptrdiff_t>(first), commands.end());
    stillCommandsEnd += commands.size() - first;
  }
  // What lies above the picture is drawn over it as in any part, and the masks' pictures under it again: the picture
  // holds colours, not what the stencil holds.
  overStill.clear();
  for (const uint32_t index : among) {
    if (index >= end || frame.ways[frame.whole[index].way].stamp) overStill.push_back(index);
  }
  commands.push_back({.kind = Command::Kind::CopyStill, .area = area});
  stats.copied += static_cast<double>(area.width) * area.height;
  queueArea(area, within, overStill, true);
  return true;
}

bool Renderer::State::makeStill(int& made) {
  const bool there = stillFits();
  if (!makeStillSurface(made, true)) return false;
  // Made ahead in shares, with the copy still to make: it is made now, a picture of the window's size of its own.
  if (there && !still->keepsCopy()) {
    still->makeCopy(keepsWholeStill());
    ++made;
  }
  return true;
}

bool Renderer::State::keepsWholeStill() const {
  return stillFits() && !still->keepsCopy() &&
         std::ranges::any_of(stills, [](const Still& each) { return each.whole && each.drawn; });
}

bool Renderer::State::makeStillSurface(int& made, bool withCopy) {
  wantsStill = false;
  if (!keptPicture) return false;
  if (stillFits()) return true;
  still.reset();
  still.emplace(keptPicture->width(), keptPicture->height(), withCopy);
  ++made;
  const bool usable = still->isUsable();
  keptPicture->bind();
  if (!usable) {
    still.reset();
    return false;
  }
  for (Still& each : stills) each.drawn = false;
  return true;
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

}  // namespace engine
