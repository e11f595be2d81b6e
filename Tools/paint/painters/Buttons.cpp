// Things to press.
#include "drawing/Looks.h"

namespace paint {
namespace {

// Leaves room for the shadow, which lies mostly below.
Box bodyOf(const Box& box) {
  // A side of 60 gives a margin of 4: 2.8 at left and right, 1.6 above, and 8 - 1.6 = 6.4 below.
  const double margin = std::min(box.side() / 15, 5.0);
  return {box.x + margin * 0.7, box.y + margin * 0.4, box.width - margin * 1.4, box.height - margin * 2};
}

// The shadow has to come first, so that the body covers its middle.
void drawBody(Canvas& canvas, const Box& body, double radius, const Tone& tone) {
  drawShadow(canvas, Shape::rounded(body, radius), std::min(body.side() / 15, 4.5));
  drawGlossy(canvas, body, radius, tone);
}

void paintButton(Canvas& canvas, const Arguments& arguments) {
  const Box body = bodyOf(canvas.box());
  const Tone tone = arguments.tone("gold");
  // Half the side makes the ends fully round unless a radius is given.
  const double radius = arguments.number("radius", body.side() / 2);
  // A bare skin gets a white label with no edge, which needs a deeper ground.
  const Tone deeper{tone.light.mixed(tone.base, 0.8), tone.base.mixed(tone.dark, 0.45), tone.dark.mixed(kBlack, 0.2)};
  drawBody(canvas, body, radius, arguments.has("text") || arguments.has("icon") ? tone : deeper);

  const Lettering lettering = Lettering::on(tone, body.side() / 2).adjusted(arguments);
  // Rounder corners push the label further in. A side of 60 with radius 30 leaves 9 + 6 = 15 at
  // each end and 7.2 above and below.
  Box room = body.inset(std::min(radius, body.side() / 2) * 0.3 + body.side() * 0.1, body.side() * 0.12);
  const std::string text = arguments.text("text", ""), icon = arguments.text("icon", "");
  if (!icon.empty()) {
    const double side = body.side() * 0.6;
    // An icon alone sits in the middle, and with a text it moves to the left end of the room.
    drawIcon(canvas, icon, Box::around(text.empty() ? body.centre() : Point{room.x + side / 2, body.centre().y}, side),
             lettering);
    // The text gets what lies right of the icon, with a gap of 2.
    room = {room.x + side + 2, room.y, room.width - side - 2, room.height};
  }
  drawText(canvas, text, room, lettering);
}

// A round button with a dark sign on it, as the close button is.
void paintKnob(Canvas& canvas, const Arguments& arguments) {
  const Box body = bodyOf(canvas.box()).square();
  const Tone tone = arguments.tone("gold");
  drawBody(canvas, body, body.side() / 2, tone);
  // With no tone given the knob is gold, so the default here must match the one above.
  const bool isGold = arguments.text("tone", "gold") == "gold";
  const Lettering lettering = isGold ? Lettering{.fill = {rgb(0x7a3a00)}} : Lettering::on(tone);
  if (arguments.has("icon")) drawIcon(canvas, arguments.text("icon"), body.scaled(0.56), lettering.adjusted(arguments));
}

// An icon on a gilt-rimmed disc, with its name below when it has one.
void paintBadge(Canvas& canvas, const Arguments& arguments) {
  const Box& box = canvas.box();
  const std::string text = arguments.text("text", "");
  const double caption = text.empty() ? 0 : box.height * 0.27;
  // The disc gives up just 85% of the caption's height, so the two may overlap a little. In a box
  // 100 high the caption is 27 and starts at 73, while the disc's room ends at 77.05.
  const Box disc = bodyOf({box.x, box.y, box.width, box.height - caption * 0.85}).square();
  const Tone tone = arguments.tone("paper");
  // Goes by whether a tone was given, so writing the paper tone out takes the plain tone colours
  // and not the warmer ones used here by default.
  const bool isPaper = !arguments.has("tone");
  drawShadow(canvas, Shape::oval(disc), disc.side() / 18);
  canvas.fill(Shape::oval(disc), Ink::down(disc, {rgb(0xfff0b8), kGilt, rgb(0xc8963c)}));
  // At 0.88 of the size, the inner disc leaves a rim of 6% of the width showing all round.
  canvas.fill(Shape::oval(disc.scaled(0.88)), Ink::down(disc, {tone.light, isPaper ? rgb(0xffe2a8) : tone.base}));
  canvas.stroke(Shape::oval(disc.scaled(0.88)), rgb(0xa35a08, 0.35), 1);
  drawIcon(canvas, arguments.text("icon"), disc.scaled(0.62),
           isPaper ? Lettering{.fill = {rgb(0xc9781a), rgb(0x8a4608)}} : Lettering::on(tone));
  drawText(canvas, text, {box.x, box.bottom() - caption, box.width, caption},
           Lettering{.edge = rgb(0x06262b)}.adjusted(arguments));
}

void paintTab(Canvas& canvas, const Arguments& arguments) {
  // The inset keeps the outer half of the 1.5 wide edge, 0.75, inside the canvas.
  const Box box = canvas.box().inset(1);
  const bool isOn = arguments.has("on");
  const Tone tone = arguments.tone(isOn ? "gold" : "deep");
  const double radius = arguments.number("radius", 12);
  const Shape body = Shape::rounded(box, radius);
  if (isOn) {
    drawGlossy(canvas, box, radius, tone);
  } else {
    canvas.fill(body, Ink::down(box, {tone.light.mixed(kWhite, 0.06), tone.base}));
    canvas.stroke(body, Color::named("mint/0.35"), 1.5);
  }
  // A side of 50 gives letters of size 24, and from a side of about 67 they stay at 32.
  const double size = std::min(32.0, box.side() * 0.48);
  const Lettering lettering = isOn ? Lettering::on(tone, size) : Lettering{.size = size, .fill = {rgb(0xa8e6dc)}};
  drawText(canvas, arguments.text("text", ""), box.inset(8, 4), lettering.adjusted(arguments));
}

void paintSwitch(Canvas& canvas, const Arguments& arguments) {
  const Box box = canvas.box().inset(1);
  const bool isOn = arguments.has("on");
  const Tone tone = arguments.tone(isOn ? "green" : "deep");
  canvas.fill(Shape::pill(box), Ink::down(box, {tone.base.mixed(tone.dark, 0.4), tone.base}));
  canvas.stroke(Shape::pill(box), isOn ? tone.light : Color::named("mint/0.4"), 1.5);
  // The knob is as wide as the switch is high and sits at the right when on. In a box of 100 by 40
  // that is 60 to 100, which leaves 0 to 60 for the text; when off, the two change sides.
  const Box knob{isOn ? box.right() - box.height : box.x, box.y, box.height, box.height};
  drawBody(canvas, knob.inset(2), box.height, Tone::named(isOn ? "gold" : "silver"));
  const Box rest{isOn ? box.x : knob.right(), box.y, box.width - box.height, box.height};
  drawText(canvas, arguments.text("text", ""), rest.inset(box.height * 0.24), {});
}

void paintCheckbox(Canvas& canvas, const Arguments& arguments) {
  const Box box = canvas.box().square().inset(2);
  const bool isRound = arguments.has("round");
  // Half the side as radius makes a circle, and a fifth makes a square with soft corners.
  const Shape body = Shape::rounded(box, box.side() / (isRound ? 2 : 5));
  canvas.fill(body, Ink::down(box, {rgb(0x041c20), rgb(0x0d3a3e)}));
  canvas.stroke(body, Color::named("2bbfa6"), 2);
  // The empty box above is the whole picture when off, and the mark is laid over it when on.
  if (!arguments.has("on")) return;
  drawIcon(canvas, isRound ? "dot" : "tick", box.scaled(0.72), {.fill = {rgb(0xfff0a0), rgb(0xf5a623)}});
}

// The texts are the names by which a layer asks for its painter. They need not match the
// variables: "switch" is a C++ keyword, so its variable has another name.
const Painter button("button", paintButton);
const Painter knob("knob", paintKnob);
const Painter badge("badge", paintBadge);
const Painter tab("tab", paintTab);
const Painter toggle("switch", paintSwitch);
const Painter checkbox("checkbox", paintCheckbox);

}  // namespace
}  // namespace paint
