#include "Engine/animation/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Engine/core/Log.h"
#include "Engine/core/Random.h"
#include "Engine/core/ValueFormats.h"
#include "Engine/render/ColorMix.h"
#include "Engine/render/Renderer.h"
#include "Engine/render/TextureCache.h"

namespace engine {
namespace {

constexpr float RadiansPerDegree = std::numbers::pi_v<float> / 180;

Color readColor(const Value& value, Color fallback) {
  const ValueList& parts = value.asList();
  if (parts.size() < 3) return fallback;
  return {parts[0].asInt(), parts[1].asInt(), parts[2].asInt(), parts.size() > 3 ? parts[3].asInt() : 255};
}

Vec2 direction(float degrees) { return {std::cos(degrees * RadiansPerDegree), std::sin(degrees * RadiansPerDegree)}; }

}  // namespace

ParticleSystem::ParticleSystem(Value recipe, Texture* texture)
    : recipe_(std::move(recipe)), texture_(texture), due_(number("burst")) {}

void ParticleSystem::onEnter() {
  schedule(&ParticleSystem::advance);
  Node::onEnter();
}

void ParticleSystem::draw(Renderer& renderer, const DrawState& state) {
  const Color startColor = readColor(recipe_["startColor"], colors::White);
  const Color endColor = readColor(recipe_["endColor"], colors::White.withAlpha(0));
  const Blend mode = recipe_["additive"].asBool() ? Blend::Additive : Blend::Normal;
  const Size picture = texture_->size();

  for (const Particle& particle : particles_) {
    const float t = particle.age / particle.life;
    const Size size = picture * (std::max(std::lerp(particle.startSize, particle.endSize, t), 0.f) / picture.width);
    const Vec2 right = direction(-particle.rotation);
    const DrawState own{state.toWorld * Transform{right, {-right.y, right.x}, particle.position},
                        multiply(state.tint, mix(startColor, endColor, t)), state.gray};
    renderer.drawPicture(own, texture_, {{}, picture}, {-size.center(), size}, mode);
  }
}

void ParticleSystem::advance(float seconds) {
  if (!particles_.empty() || emitting_) noteChange();
  const Vec2 gravity(number("gravityX"), number("gravityY"));
  for (Particle& particle : particles_) {
    particle.velocity += gravity * seconds;
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
    particle.age += seconds;
  }
  if (emitting_) emit(seconds);
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });

  if (emitting_ || !particles_.empty()) return;
  unschedule(&ParticleSystem::advance);
  if (removesItself_) removeFromParent();
}

void ParticleSystem::emit(float seconds) {
  due_ += number("rate") * seconds;
  const int room = static_cast<int>(number("maxParticles", 200)) - particleCount();
  const int born = std::min(static_cast<int>(due_), room);
  for (int i = 0; i < born; ++i) particles_.push_back(newParticle());
  due_ -= std::floor(due_);

  elapsed_ += seconds;
  const float duration = number("duration", -1);
  if (duration >= 0 && elapsed_ >= duration) stopEmitting();
}

ParticleSystem::Particle ParticleSystem::newParticle() const {
  Particle particle;
  particle.position.x = varied("x");
  particle.position.y = varied("y");
  const float angle = varied("angle", 90);
  particle.velocity = direction(angle) * varied("speed");
  particle.startSize = varied("startSize", 32);
  particle.endSize = varied("endSize", particle.startSize);
  particle.rotation = varied("rotation");
  particle.spin = varied("spin");
  particle.life = varied("life", 1);
  return particle;
}

float ParticleSystem::number(const std::string& key, float fallback) const {
  return recipe_.has(key) ? recipe_[key].asFloat() : fallback;
}

float ParticleSystem::varied(const std::string& key, float fallback) const {
  return number(key, fallback) + number(key + "Variance") * random::betweenFloats(-1, 1);
}

ParticleSystem* particles(const std::string& path) {
  Value recipe = readValueFile(path);
  if (!recipe.has("picture")) {
    log::error("No particle system in %s", path.c_str());
    return nullptr;
  }
  Texture* texture = textures().load(recipe["picture"].asString());
  return texture ? make<ParticleSystem>(std::move(recipe), texture) : nullptr;
}

}  // namespace engine
