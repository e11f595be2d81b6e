#pragma once

#include <optional>
#include <vector>

#include "Engine/render/Damage.h"
#include "Engine/render/Frame.h"
#include "Engine/render/Hashing.h"

// The comparison of a frame with the one kept, whose picture the window shows: the quads of both are matched in order
// by their hashes, passing over runs added or taken away, and where they differ the few rectangles that cover both
// frames' quads there are drawn again. What was only added on top of the rest, as a dialog over the window, is drawn
// over the kept picture rather than with all that lies under it.
namespace engine::drawing {

// What is drawn again of a frame: all of the target, or the parts where it differs from the frame kept and the quads
// drawn over the kept picture alone, which `Comparison::onTop` marks.
struct Redraw {
  bool whole = false;
  Damage damage;
  Damage over;
  int hidden = 0;  // Of the quads that differ, those left out as covers hide them.
};

// Opaque pictures drawn last in a frame, over all that differs, and the same in the frame kept: where they hide a quad
// that differs, the window shows the same as before, as over the loops of a screen that another covers.
class Covers {
 public:
  // They are the items of the frame from `from` on.
  virtual void startFrom(size_t from) = 0;
  // Whether they hide all the pixels that a quad of that extent would draw.
  virtual bool hide(const Extent& extent) = 0;

 protected:
  ~Covers() = default;
};

class Comparison {
 public:
  // Where `now`, over a world of that size, differs from `before`, whose items those of `now` that were taken again
  // from it name (`Item::was`); all of the target without it, or when either has not been hashed. Nothing when nothing
  // differs. What `covers` hide, of the items before those that are the same at the end of both, is left out.
  std::optional<Redraw> compare(const Frame& now, const Frame* before, Size world, Covers* covers = nullptr);
  // Of the last comparison, by the index of the pieces of `now`, those drawn over the kept picture.
  const std::vector<char>& onTop() const { return onTop_; }

 private:
  // Of the quads added since the kept frame, by their index among the whole ones, those that can be drawn over the kept
  // picture alone, where nothing that was there before is drawn over them; where something is, `damage` takes its
  // place, to be drawn again whole, as it takes that of an added quad within a mask that was there. Marks the pieces
  // drawn of them in `onTop`. False when none can, as when a quad that was there lies within an added mask.
  bool findOnTop(const Frame& frame, const std::vector<size_t>& added, std::vector<char>& onTop, Damage& over,
                 Damage& damage);

  // Where each hash stands among the items compared, this frame's and the kept one's.
  HashPlaces nowAt_;
  HashPlaces beforeAt_;
  // Of the last comparison: the quads added, by their index, and which of them are drawn over the kept picture.
  std::vector<size_t> addedAt_;
  std::vector<char> onTop_;
  std::vector<char> addedMarks_;  // Room for `findOnTop`, kept from one frame to the next.
};

}  // namespace engine::drawing
