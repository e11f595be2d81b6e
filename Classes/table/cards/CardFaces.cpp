#include "table/cards/CardFaces.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "Engine/render/Renderer.h"
#include "game/rules/cards/RuleCard.h"
#include "table/cards/Card.h"

using engine::Image, engine::SpriteFrame, engine::Texture;

namespace {

constexpr int PlainKinds = CardValue::SmallJoker * 4;
constexpr int Kinds = PlainKinds + 2;
constexpr int FacesInARow = 9;
// Clear pixels around each piece, so that smoothing takes nothing of its neighbours.
constexpr int Gutter = 2;
constexpr const char* FaceName = "card/card_blank.png";
const engine::TimerKey Painting("paint card faces");

// A face or a mark. A face's top-left corner lies on a whole pixel of the picture; a mark's lies off it as far as it
// does on a card whose corner lies so, so that the pixels of either meet those of the window alike.
struct Piece {
  int cardId = -1;  // Of a face; a mark has its name.
  std::string name;
  Size size;
  Vec2 phase;  // In pixels, from 0 to 1.
  int left = 0;
  int top = 0;

  Vec2 corner() const { return Vec2(static_cast<float>(left), static_cast<float>(top)) + phase; }
};

struct Faces {
  float pixelsPerUnit = 0;
  int context = 0;  // Of OpenGL, which holds the picture.
  RefPtr<Texture> picture;
  std::array<RefPtr<SpriteFrame>, Kinds> faces;
  std::vector<RefPtr<SpriteFrame>> marks;  // By their order among Card::marksOverFace().

  bool isDone() const { return picture && context == engine::renderer().context(); }
};

Faces& faces() { return engine::immortal<Faces>(); }

int kindOf(int cardId) {
  const int value = RuleCard::getCardValue(cardId);
  if (value >= CardValue::SmallJoker) return PlainKinds + value - CardValue::SmallJoker;
  return value * 4 + RuleCard::getCommonType(RuleCard::getCardType(cardId)) - 1;
}

int cardOfKind(int kind) {
  if (kind < PlainKinds) return RuleCard::createCardID(kind % 4 + 1, kind / 4);
  const int value = CardValue::SmallJoker + kind - PlainKinds;
  return RuleCard::createCardID(value == CardValue::SmallJoker ? CardType::SmallJoker : CardType::BigJoker, value);
}

int wholePixels(float units, float pixelsPerUnit) { return static_cast<int>(std::ceil(units * pixelsPerUnit)); }

// The faces and the marks, laid out in rows as wide as so many faces. The height of the picture, or 0 when the card
// sheet lacks a mark.
int layOut(std::vector<Piece>& pieces, int width, float pixelsPerUnit) {
  for (int kind = 0; kind < Kinds; ++kind) {
    pieces.push_back({.cardId = cardOfKind(kind), .name = FaceName, .size = {Card::Width, Card::Height}});
  }
  const auto fraction = [](float pixels) { return pixels - std::floor(pixels); };
  for (const auto& [name, at] : Card::marksOverFace()) {
    const SpriteFrame* frame = engine::sheets().frame(name);
    if (!frame) return 0;
    const Size size = frame->size();
    const Vec2 fromCorner(at.x - size.width / 2, Card::Height - at.y - size.height / 2);
    pieces.push_back({.name = name,
                      .size = size,
                      .phase = {fraction(fromCorner.x * pixelsPerUnit), fraction(fromCorner.y * pixelsPerUnit)}});
  }
  int left = Gutter;
  int top = Gutter;
  int rowHeight = 0;
  for (Piece& piece : pieces) {
    const int pieceWidth = wholePixels(piece.size.width + piece.phase.x / pixelsPerUnit, pixelsPerUnit);
    if (left + pieceWidth + Gutter > width) {
      top += rowHeight;
      left = Gutter;
      rowHeight = 0;
    }
    piece.left = left;
    piece.top = top;
    left += pieceWidth + Gutter;
    rowHeight =
        std::max(rowHeight, wholePixels(piece.size.height + piece.phase.y / pixelsPerUnit, pixelsPerUnit) + Gutter);
  }
  return top + rowHeight;
}

// A tree of the pieces at their places on an image of the given height, whose rows count from its foot.
RefPtr<Node> pieceTree(const std::vector<Piece>& pieces, int height, float pixelsPerUnit) {
  RefPtr<Node> tree = group();
  for (const Piece& piece : pieces) {
    Node* node = nullptr;
    if (piece.cardId >= 0) {
      Card* card = Card::create(piece.cardId);
      card->setCentreShown(false);
      node = card;
    } else {
      node = sheetSprite(piece.name);
    }
    const Vec2 corner = piece.corner();
    add(tree.get(), node)
        .anchor(0, 0)
        .scale(pixelsPerUnit)
        .at(corner.x, static_cast<float>(height) - corner.y - piece.size.height * pixelsPerUnit);
  }
  return tree;
}

}  // namespace

void CardFaces::paintSoon(Node& owner, float pixelsPerUnit) {
  owner.scheduleOnce(Painting, 0, [pixelsPerUnit] { paint(pixelsPerUnit); });
}

bool CardFaces::paint(float pixelsPerUnit) {
  Faces& painted = faces();
  if (painted.isDone() && painted.pixelsPerUnit == pixelsPerUnit) return true;
  // The cards that are put together for the painting take their parts.
  forget();
  if (!engine::stage().prepareToDraw()) return false;

  std::vector<Piece> pieces;
  const int width = FacesInARow * (wholePixels(Card::Width, pixelsPerUnit) + Gutter) + Gutter;
  const int height = layOut(pieces, width, pixelsPerUnit);
  if (!height) return false;
  Image image(width, height);
  const RefPtr<Node> tree = pieceTree(pieces, image.height, pixelsPerUnit);
  engine::Renderer& renderer = engine::renderer();
  if (!renderer.drawToImage(image, [&] { tree->render(renderer, {}); })) return false;

  painted.picture = engine::makeOwned<Texture>(std::move(image), pixelsPerUnit, "card faces");
  // In OpenGL before the frame that first draws a card, which has enough to do.
  painted.picture->sendToOpenGL();
  for (const Piece& piece : pieces) {
    const Rect rect(piece.corner() / pixelsPerUnit, piece.size);
    RefPtr<SpriteFrame> frame = engine::makeOwned<SpriteFrame>(painted.picture.get(), rect, piece.name);
    if (piece.cardId >= 0) {
      painted.faces[kindOf(piece.cardId)] = std::move(frame);
    } else {
      painted.marks.push_back(std::move(frame));
    }
  }
  painted.pixelsPerUnit = pixelsPerUnit;
  painted.context = renderer.context();
  return true;
}

SpriteFrame* CardFaces::face(int cardId) {
  const Faces& painted = faces();
  return painted.isDone() ? painted.faces[kindOf(cardId)].get() : nullptr;
}

SpriteFrame* CardFaces::mark(size_t index) {
  const Faces& painted = faces();
  return painted.isDone() && index < painted.marks.size() ? painted.marks[index].get() : nullptr;
}

Size CardFaces::pixelSize() {
  const Faces& painted = faces();
  return painted.isDone() ? painted.picture->pixelSize() : Size();
}

void CardFaces::forget() { faces() = {}; }
