#pragma once

#include <string>
#include <vector>

namespace paint {

// Where a thing stands, in units from its home with y up, and how it looks there.
struct Pose {
  double x = 0;
  double y = 0;
  double rotation = 0;
  double scaleX = 1;
  double scaleY = 1;
  double opacity = 1;
};

// Which of several things that share a motion this one is, so that each can go its own way.
struct Ordinal {
  int index = 0;
  int count = 1;
};

// Simple moves that add up, each with its own stretch of time: "pop@0-0.3+move(0,80)@0.3-1+fadeout@0.8-1".
// It moves the bones of an armature, and poses a layer for one frame of a sequence.
class Motion {
 public:
  // A move with no times takes the whole duration.
  Motion(const std::string& text, double duration);

  Pose at(double time, Ordinal ordinal = {}) const;

 private:
  struct Move {
    std::string name;
    std::vector<double> amounts;
    double from;
    double to;
  };

  std::vector<Move> moves_;
};

}  // namespace paint
