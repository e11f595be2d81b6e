#pragma once

#include <optional>
#include <span>
#include <vector>

#include "Engine/render/Damage.h"
#include "Engine/render/Frame.h"
#include "Engine/render/Hashing.h"

// The comparison of a frame with the one kept, whose picture the window shows: the quads of both are matched in order
// by their hashes, passing over runs added or taken away, and where they differ the few rectangles that cover both
// frames' quads there are drawn again. What was only added on top of the rest, as a dialog over the window, is drawn
// over the kept picture rather than with all that lies under it. A quad that differs where opaque pictures the same in
// both are drawn over it is left out, as the hall's loops under a screen are, and where they hide part of it, only what
// shows of it is drawn again.
namespace engine::drawing {

// What is drawn again of a frame: all of the target, or the parts where it differs from the frame kept and the quads
// drawn over the kept picture alone, which `Comparison::onTop` marks.
struct Redraw {
  bool whole = false;
  Damage damage;
  Damage over;
  int hidden = 0;  // Of the quads that differ, those left out as covers hide them.
  // Where all that differs is hidden: whether a quad collected anew shows, the same as it was, as a loop's that takes
  // the same pose twice running. What changes may then show in the next frame, though nothing is drawn in this one.
  bool anewShows = false;
  // Of what differs that the endless loops did not draw: whether any of it shows, and whether some of it lies hidden,
  // as a movement under a screen. Where none shows, all that shows of what differs is the loops' poses.
  bool movementShows = true;
  bool movementHidden = false;
};

// The opaque pictures of a frame that are the same in the frame kept: what they hide of a quad that differs, drawn
// before them in both, the window shows as it did, as under a screen that covers the hall's loops.
class Covers {
 public:
  // The part of an item that hides whatever is drawn before it, if it is worth looking at.
  virtual std::optional<Extent> placeOf(const Item& item) = 0;
  // What such parts, together, leave to show of the pixels that a quad of that extent would draw, in a few
  // rectangles: none when they hide all of it. Nothing when they hide none of it, or leave it in too many pieces.
  virtual std::optional<std::span<const Extent>> showing(std::span<const Extent> places, const Extent& extent) = 0;

 protected:
  ~Covers() = default;
};

class Comparison {
 public:
  // Where `now`, over a world of that size, differs from `before`, whose items those of `now` that were taken again
  // from it name (`Item::was`); all of the target without it, or when either has not been hashed. Nothing when nothing
  // differs. What `covers` hide of what differs is left out.
  std::optional<Redraw> compare(const Frame& now, const Frame* before, Size world, Covers* covers = nullptr);
  // Of the last comparison, by the index of the pieces of `now`, those drawn over the kept picture.
  const std::vector<char>& onTop() const { return onTop_; }
  // Of the last comparison, by the index of the whole items of `now`, those that are the same in both frames: none
  // where there was nothing to compare with.
  const std::vector<char>& same() const { return isSame_; }
  // Writes room for comparing frames of so many items once, so that the frame that first compares that many, as when a
  // table comes forward in place of a screen, does not wait for the system to hand the memory over page by page.
  void makeRoom(size_t items);

 private:
  // Of the quads added since the kept frame, by their index among the whole ones, those that can be drawn over the kept
  // picture alone, where nothing that was there before is drawn over them; where something is, `damage` takes its
  // place, to be drawn again whole, as it takes that of an added quad within a mask that was there. Marks the pieces
  // drawn of them in `onTop`. False when none can, as when a quad that was there lies within an added mask.
  bool findOnTop(const Frame& frame, const std::vector<size_t>& added, std::vector<char>& onTop, Damage& over,
                 Damage& damage);
  // Marks what differs that is hidden, and tells how much.
  int leaveOutHidden(const Frame& frame, Covers& covers);
  // Notes the opaque items that are the same in both frames, from that index on, with their places.
  void findCovers(const Frame& frame, Covers& covers, size_t from);
  // Whether a quad that a node collected anew, the same in both frames, is not wholly hidden.
  bool anyAnewShows(const Frame& frame, Covers& covers);

  static constexpr size_t NotAdded = ~size_t{0};
  // A quad of either frame that differs, and where it stands among the items of `now`: those from `at` on that are the
  // same in both are drawn over it. An added one's index.
  struct Differing {
    Extent extent;
    size_t at = 0;
    size_t added = NotAdded;
    bool mayHide = true;
    bool hidden = false;
    bool byLoop = false;
    // Where covers hide part of it, the pieces of it that show, among `shown_`, which are drawn again in its place.
    uint32_t shownBegin = 0;
    uint32_t shownCount = 0;
  };

  // Where each hash stands among the items compared, this frame's and the kept one's.
  HashPlaces nowAt_;
  HashPlaces beforeAt_;
  // Of the last comparison: the quads added, by their index, and which of them are drawn over the kept picture.
  std::vector<size_t> addedAt_;
  std::vector<char> onTop_;
  std::vector<char> addedMarks_;  // Room for `findOnTop`, kept from one frame to the next.
  // Room for the last comparison: what differs, which items of `now` are the same in both, and of those from the first
  // difference on, the opaque ones, with their places.
  std::vector<Differing> differing_;
  std::vector<char> isSame_;
  std::vector<size_t> coverAt_;
  std::vector<Extent> coverPlaces_;
  size_t coversFrom_ = 0;
  std::vector<Extent> shown_;
};

}  // namespace engine::drawing
