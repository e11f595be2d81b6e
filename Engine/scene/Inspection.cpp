/*
 * Walks the running scene from the top down and records nodes with the part of their box that is
 * left after clipping. The other functions build on two such lists: nodes that show something and
 * nodes that react to touch. A search matches a string against the first; aiming then probes
 * points of each match against the second to learn which node would take a touch there. The lists
 * hold plain node pointers, so they are good only while those nodes live.
 */
#include "Engine/scene/Inspection.h"

#include <cxxabi.h>

#include <cstdio>
#include <memory>

#include "Engine/scene/Scene.h"
#include "Engine/scene/Stage.h"

namespace engine::inspection {
namespace {

using Visitor = std::function<void(Node&, const Rect& box)>;

// From the top down, leaving out what is hidden, clipped away or off the window.
void visitShown(Node& node, const Transform& parentToWorld, Rect clip, const Visitor& visit) {
  if (!node.isVisible()) return;
  const Transform toWorld = parentToWorld * node.transform();
  // The clip is a copy, so narrowing it affects this node and all below it but not its siblings.
  if (node.clipsChildren()) clip = clip.intersection(toWorld.apply(node.clipBounds()));

  const std::vector<Node*> children = node.children();
  auto child = children.rbegin();
  // Children with z of 0 or more lie above their parent, the others beneath it. With z of -1, 0
  // and 2 the order is 2, 0, the node, -1, which relies on children() being sorted by rising z.
  for (; child != children.rend() && (*child)->z() >= 0; ++child) visitShown(**child, toWorld, clip, visit);
  // A node with nothing left in the clip is skipped, but its children are still walked, as they
  // may reach beyond its box.
  if (const Rect box = clip.intersection(toWorld.apply(Rect({}, node.size()))); !box.size.isEmpty()) visit(node, box);
  for (; child != children.rend(); ++child) visitShown(**child, toWorld, clip, visit);
}

void visitShown(const Visitor& visit) {
  if (Scene* scene = stage().scene()) visitShown(*scene, {}, {{}, stage().size()}, visit);
}

bool isWithin(const Node* node, const Node* ancestor) {
  while (node && node != ancestor) node = node->parent();
  return node;
}

bool fillsWindow(const Sight& sight) { return sight.box.size == stage().size(); }

// A window-sized listener that is no barrier mostly looks at a touch and lets it pass.
const Sight* topmostAt(const std::vector<Sight>& touchables, Vec2 point) {
  const auto found = std::ranges::find_if(touchables, [point](const Sight& sight) {
    return sight.box.contains(point) && (!fillsWindow(sight) || sight.node->isBarrier());
  });
  // The result points into the caller's vector and must not outlive it.
  return found == touchables.end() ? nullptr : &*found;
}

bool isBehindBarrier(const Sight& target) {
  // Nodes met before the target lie above it. The target clears the flag before its own barrier
  // test, so it never counts as covering itself.
  bool isAbove = true;
  bool isCovered = false;
  visitShown([&](Node& node, const Rect& box) {
    isAbove = isAbove && &node != target.node;
    isCovered = isCovered || (isAbove && node.isBarrier() && box.contains(target.box.center()));
  });
  return isCovered;
}

// A point at which the touch goes to the target's own button or card: the middle if possible, else one nearer the edge.
std::optional<Vec2> freePointOf(const Sight& target, const std::vector<Sight>& touchables) {
  // The middle row is tried first, from its middle. In a box 200 wide that starts at x = 100, the
  // first points lie at x = 200, 150 and 250.
  constexpr float Fractions[] = {0.5f, 0.25f, 0.75f, 0.08f, 0.92f};
  for (const float y : Fractions) {
    for (const float x : Fractions) {
      const Vec2 point = target.box.origin + Vec2(target.box.size.width * x, target.box.size.height * y);
      const Sight* taker = topmostAt(touchables, point);
      // The taker must be the target or one of its ancestors. A touchable child lying on the
      // target does not count.
      if (taker && !fillsWindow(*taker) && isWithin(target.node, taker->node)) return point;
    }
  }
  return std::nullopt;
}

std::string lineOf(const Sight& sight) {
  const auto& [text, picture] = sight.description;
  char box[64];
  std::snprintf(box, sizeof box, "%5.0f,%-4.0f %4.0fx%-4.0f ", sight.box.center().x, sight.box.center().y,
                sight.box.size.width, sight.box.size.height);
  std::string line = box;
  if (!text.empty()) line += " \"" + text + '"';
  if (!picture.empty()) line += ' ' + picture;
  // The search resumes at the replaced spot, which is fine because the replacement holds no
  // newline itself.
  for (size_t at = 0; (at = line.find('\n', at)) != line.npos;) line.replace(at, 1, "\\n");
  return line;
}

}  // namespace

std::vector<Sight> sights() {
  std::vector<Sight> found;
  visitShown([&](Node& node, const Rect& box) {
    Description description = node.describe();
    const bool showsSomething = !description.text.empty() || !description.picture.empty();
    if (showsSomething && node.displayedColor().a > 0) found.push_back({&node, std::move(description), box});
  });
  return found;
}

std::vector<Sight> touchables() {
  std::vector<Sight> found;
  visitShown([&](Node& node, const Rect& box) {
    if (node.reactsToTouch()) found.push_back({&node, {}, box});
  });
  return found;
}

std::vector<Sight> find(const std::string& target) {
  std::vector<Sight> whole;
  std::vector<Sight> partial;
  // An empty string would be found in every text.
  if (target.empty()) return {};
  for (Sight& sight : sights()) {
    const auto& [text, picture] = sight.description;
    // A picture's path must match as a whole. Where "Play" and "Play again" are shown, "Play"
    // finds only the first and "again" the second.
    if (text == target || picture == target) {
      whole.push_back(std::move(sight));
    } else if (text.find(target) != text.npos) {
      partial.push_back(std::move(sight));
    }
  }
  return whole.empty() ? partial : whole;
}

Node* touchableAt(Vec2 point) {
  const std::vector<Sight> all = touchables();
  const Sight* topmost = topmostAt(all, point);
  return topmost ? topmost->node : nullptr;
}

std::optional<Aim> aimAt(const std::string& target) {
  const std::vector<Sight> matches = find(target);
  if (matches.empty()) return std::nullopt;
  const std::vector<Sight> all = touchables();
  for (const Sight& match : matches) {
    if (const std::optional<Vec2> point = freePointOf(match, all)) return Aim{*point, true};
  }
  // No match has a free point, so the topmost one's centre is given. The flag then speaks of
  // barriers only, not of whether anything takes the touch.
  return Aim{matches[0].box.center(), !isBehindBarrier(matches[0])};
}

std::string classOf(const Node& node) {
  // The demangled name is allocated with malloc, hence std::free; on failure it is null and the
  // raw name serves.
  const std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
  return name ? name.get() : typeid(node).name();
}

std::string dump() {
  const std::vector<Sight> seen = sights();
  const std::vector<Sight> all = touchables();
  std::string lines;
  for (auto sight = seen.rbegin(); sight != seen.rend(); ++sight) {
    lines += lineOf(*sight);
    if (const Sight* taker = topmostAt(all, sight->box.center())) lines += "  -> " + classOf(*taker->node);
    lines += '\n';
  }
  return lines;
}

}  // namespace engine::inspection
