/*
 * Draws a node into an off-screen picture, writes it to a file, hands the file to the platform and
 * shows a toast with the outcome. The steps after drawing run in callbacks: the result comes back
 * as ResultEvent, which the constructor's listener passes to onSaved(), so the object must stay
 * alive.
 */
#include "ui/overlays/SaveImage.h"

#include "Engine/core/Files.h"
#include "Engine/render/TextureCache.h"
#include "Engine/scene/RenderTarget.h"
#include "ui/View.h"
#include "util/platform/PlatformFunction.h"

namespace {

constexpr const char* ResultEvent = "NTF_SHOW_SAVE_IMAGE_RESULT";

}  // namespace

SaveImage* SaveImage::getInstance() {
  // A new object holds one reference, which this keeps for the life of the process.
  static SaveImage* const instance = new SaveImage();
  return instance;
}

SaveImage::SaveImage() {
  addEventListener(ResultEvent, [this](Event* event) { onSaved(event->asBool()); });
}

void SaveImage::saveImage(Node* node) {
  if (!node) node = engine::stage().scene();
  if (!node) return;
  const RefPtr<engine::RenderTarget> target = make<engine::RenderTarget>(win::sizeDevice, colors::Black);
  if (!target->draw(node)) return;
  const std::string path = engine::files::writableFolder() + "screenshot.jpg";
  target->save(path, [target, path](bool) {
    // The file name is the same every time, so a texture cached from an earlier screenshot would
    // be out of date.
    engine::textures().forget(path);
    PlatformFunction::onSaveImage(path, ResultEvent);
  });
}

void SaveImage::onSaved(bool saved) {
  toast(saved ? "已保存到相册，游戏结束后即可分享!" : "保存失败，请检查是否开启访问相册的权限");
}
