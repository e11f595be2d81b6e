#include "Engine/render/Shaders.h"

#include <GLES2/gl2.h>

#include <string>

#include "Engine/core/Log.h"

namespace engine {
namespace {

constexpr const char* VertexSource = R"(
  uniform vec2 world;
  attribute vec2 place;
  attribute vec2 source;
  attribute vec4 tint;
  varying vec2 texel;
  varying vec4 color;
  void main() {
    gl_Position = vec4(place / world * 2.0 - 1.0, 0.0, 1.0);
    texel = source;
    color = tint;
  })";

// The bias picks the sharper of two mipmaps.
constexpr const char* FragmentStart = R"(
  precision highp float;
  uniform sampler2D picture;
  uniform float threshold;
  varying vec2 texel;
  varying vec4 color;
  void main() {
    vec4 pixel = texture2D(picture, texel, -0.6) * color;)";

constexpr std::array<const char*, Shaders::KindCount> FragmentEnds = {
    "gl_FragColor = pixel; }",
    "gl_FragColor = vec4(vec3(dot(pixel.rgb, vec3(0.2126, 0.7152, 0.0722))), pixel.a); }",
    "if (pixel.a <= threshold) discard; gl_FragColor = pixel; }",
};

void attach(GLuint program, GLenum stage, const char* source) {
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);
}

}  // namespace

// The plain way at once, which tells whether OpenGL can draw at all; the others as they are first used, which a window
// does once its first frame is shown, as it prepares its ways of drawing: a start spends no time on them.
Shaders::Shaders() {
  compile(Plain);
  for (const Attribute attribute : {Place, Source, Tint}) glEnableVertexAttribArray(attribute);
}

Shaders::~Shaders() {
  for (const Program& program : programs_) {
    if (program.handle != 0) glDeleteProgram(program.handle);
  }
}

void Shaders::compile(Kind kind) {
  const GLuint handle = glCreateProgram();
  attach(handle, GL_VERTEX_SHADER, VertexSource);
  attach(handle, GL_FRAGMENT_SHADER, (std::string(FragmentStart) + FragmentEnds[kind]).c_str());
  glBindAttribLocation(handle, Place, "place");
  glBindAttribLocation(handle, Source, "source");
  glBindAttribLocation(handle, Tint, "tint");
  glLinkProgram(handle);
  programs_[kind] = {handle, glGetUniformLocation(handle, "world"), glGetUniformLocation(handle, "threshold")};
  GLint linked = GL_FALSE;
  glGetProgramiv(handle, GL_LINK_STATUS, &linked);
  if (linked != GL_TRUE && kind != Plain)
    log::error("OpenGL cannot link the shaders of way %d", static_cast<int>(kind));
}

bool Shaders::isReady() const {
  GLint linked = GL_FALSE;
  glGetProgramiv(programs_[Plain].handle, GL_LINK_STATUS, &linked);
  return linked == GL_TRUE;
}

bool Shaders::isCompiled(Kind kind) const { return programs_[kind].handle != 0; }

void Shaders::use(Kind kind, Size world, float alphaThreshold) {
  if (programs_[kind].handle == 0) compile(kind);
  const Program& program = programs_[kind];
  glUseProgram(program.handle);
  glUniform2f(program.worldUniform, world.width, world.height);
  if (kind == Mask) glUniform1f(program.thresholdUniform, alphaThreshold);
}

}  // namespace engine
