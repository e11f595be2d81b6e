#pragma once

#include "Engine/render/BatchQueue.h"

// A quad that stands upright and shows its texture unturned, mirrored or not, in one tint: most of what a frame draws.
// It can be cut into smaller rectangles that show the same pixels, which is how what covers hide is left out of it,
// and how its opaque middle is drawn apart from its edges.
namespace engine::drawing {

struct Upright {
  using Extent = BatchQueue::Extent;
  using Quad = BatchQueue::Quad;
  using Vertex = BatchQueue::Vertex;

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
  static Extent placeOf(const Quad& quad) {
    const Vec2 a = quad[0].place;
    const Vec2 c = quad[2].place;
    const bool firstRight = a.x > c.x;
    const bool firstTop = a.y > c.y;
    return {firstRight ? c.x : a.x, firstTop ? c.y : a.y, firstRight ? a.x : c.x, firstTop ? a.y : c.y};
  }

  // A quad of the same texture over a part of the place, its corners in the same order as those of the quad known.
  Quad part(const Extent& within) const {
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

  Extent place;
  Vec2 source[2][2];  // At the left and right, bottom and top.
  Color tint;
  // Where the quad's first corner lies.
  bool firstRight = false;
  bool firstTop = false;
};

}  // namespace engine::drawing
