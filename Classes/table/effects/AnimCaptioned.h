#pragma once

#include <functional>
#include <vector>

#include "table/effects/AnimBase.h"

// An effect that dims the table and stamps a caption on it, piece by piece in a shower of sparks.
class AnimCaptioned : public AnimBase {
 protected:
  struct Shower {
    const char* net;
    const char* sparks;
    int sparkFrames;
  };

  AnimCaptioned(Vec2 from, Vec2 to, Shower shower);

  // `x` is in design units from the window's middle. A piece is made twice: once more for its echo.
  void runPieceAction(const std::function<Node*()>& makePiece, float x);
  void runTextAction(const char* picture, float x);
  void runTextPair(const char* left, const char* right);
  // Fades the caption out, and ends the effect.
  Action* fadeText();

 private:
  Shower shower_;
  std::vector<RefPtr<Node>> texts_;
};
