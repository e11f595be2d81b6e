/*
 * Keeps an image that draw() renders nodes into, and that texture() and save() read as it stands
 * at the time of the call.
 */
#include "Engine/scene/RenderTarget.h"

#include "Engine/render/Renderer.h"
#include "Engine/scene/Node.h"
#include "Engine/scene/Stage.h"

namespace engine {

RenderTarget::RenderTarget(Size size, Color background)
    : image_(std::max(0L, std::lround(size.width)), std::max(0L, std::lround(size.height)), background) {}

bool RenderTarget::draw(Node* node) {
  return node && stage().prepareToDraw() && renderer().drawToImage(image_, [node] { node->render(renderer(), {}); });
}

Texture* RenderTarget::texture() const { return make<Texture>(image_); }

void RenderTarget::save(const std::string& fullPath, std::function<void(bool saved)> done) const {
  const bool saved = image_.save(fullPath);
  // The file is already written here; just the report waits, with the result captured by value.
  if (done) scheduler().post([done = std::move(done), saved] { done(saved); });
}

}  // namespace engine
