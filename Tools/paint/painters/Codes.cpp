// qrcode text=ADDRESS: a QR code that phones scan, dark on white with its quiet zone of four modules.
#include "drawing/Looks.h"
#include "drawing/QrCode.h"

namespace paint {
namespace {

constexpr int QuietModules = 4;

void paintQrCode(Canvas& canvas, const Arguments& arguments) {
  const std::string text = arguments.text("text");
  const auto modules = qrModules(text);
  if (!modules) throw std::invalid_argument("qrcode: \"" + text + "\" is too long");
  const Box box = canvas.box().square();
  canvas.fill(Shape::rectangle(box), Ink(arguments.color("background", "white")));
  const int count = static_cast<int>(modules->size());
  const double module = box.width / (count + 2 * QuietModules);
  const Ink dark(arguments.color("color", "black"));
  for (int y = 0; y < count; ++y)
    for (int x = 0; x < count; ++x)
      if ((*modules)[y][x])
        canvas.fill(Shape::rectangle({box.x + (x + QuietModules) * module, box.y + (y + QuietModules) * module,
                                      module + 0.02, module + 0.02}),
                    dark);
}

const Painter qrcode("qrcode", paintQrCode);

}  // namespace
}  // namespace paint
