#pragma once

#include <string>
#include <vector>

#include "Engine/core/Value.h"
#include "Engine/scene/Node.h"

namespace engine {

class Texture;

// Sprays small pictures from its position while it is on the scene. See docs/animation-formats.md.
class ParticleSystem : public Node {
 public:
  ParticleSystem(Value recipe, Texture* texture);

  // Whether it leaves its parent when the last particle has died.
  void setRemovesItself(bool removes) { removesItself_ = removes; }
  // No more are born; the living play out.
  void stopEmitting() { emitting_ = false; }
  int particleCount() const { return static_cast<int>(particles_.size()); }

  void onEnter() override;

 protected:
  void draw(Renderer& renderer, const DrawState& state) override;

 private:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    float startSize = 0;
    float endSize = 0;
    float rotation = 0;
    float spin = 0;
    float life = 0;
    float age = 0;
  };

  void advance(float seconds);
  void emit(float seconds);
  Particle newParticle() const;
  float number(const std::string& key, float fallback = 0) const;
  float varied(const std::string& key, float fallback = 0) const;

  Value recipe_;
  RefPtr<Texture> texture_;
  std::vector<Particle> particles_;
  float elapsed_ = 0;
  float due_ = 0;  // Particles waiting to be born.
  bool emitting_ = true;
  bool removesItself_ = false;
};

// An autoreleased system from a property list, or null and a logged error when it or its picture is missing.
ParticleSystem* particles(const std::string& path);

}  // namespace engine
