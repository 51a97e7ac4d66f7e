/*
 * Turns a draw state and its needs into a GL program. Each stage has one source, and the #define
 * lines put in front of it choose what it does; the string of those lines is also the key under
 * which the linked program is kept. Use builds the string, fetches or compiles the program and
 * sets the effect's uniforms, while KeyOf hashes the same properties without touching GL.
 */
#include "engine/render/gl/shaders.h"

#include "engine/render/damage.h"
#include "engine/render/material.h"
#include "engine/scene/clock.h"

#include <array>
#include <bit>
#include <cmath>
#include <stdexcept>

namespace brumvale::engine {
namespace {

/// Effects see the time start again after this long, which keeps it precise as a float.
constexpr double kTimePeriod = 600.0;

// Only gl_Position follows toTarget; effects and mask follow toScreen, so they keep their place on
// the screen wherever the target stores the pixel. A pixel becomes a clip coordinate: x = 50 in a
// target 200 wide gives 50 / 200 * 2 - 1 = -0.5. An upward of -1 turns the picture over.
constexpr const char* kVertexSource = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
layout(location = 3) in float vertexDesaturation;
uniform vec2 targetSize;
uniform float upward;
uniform mat3x2 toMask;
// Added to a point, they give its pixel in the target painted and on the screen.
uniform vec2 toTarget;
uniform vec2 toScreen;
out vec2 uv;
out vec4 color;
out float desaturation;
out vec2 screen;
out vec2 inMask;

void main() {
    uv = vertexUv;
    color = vertexColor;
    desaturation = vertexDesaturation;
    screen = (position + toScreen) / targetSize;
    inMask = toMask * vec3(position + toScreen, 1.0);
    gl_Position = vec4(((position + toTarget) / targetSize * 2.0 - 1.0) * vec2(1.0, upward), 0.0, 1.0);
}
)";

// One branch fills the result, an effect ahead of a picture, and white when there is neither, so
// that the tint alone gives the colour. Greying comes before the tint, which keeps its hue. The
// mask scales all four channels, as premultiplied colour needs, and a point that clamping would
// move lies outside it and gets 0.
constexpr const char* kFragmentSource = R"(
precision highp float;
uniform highp sampler2D picture;
uniform highp sampler2D mask;
uniform vec4 maskUv;
uniform vec2 targetSize;
uniform float time;
in vec2 uv;
in vec4 color;
in float desaturation;
in vec2 screen;
in vec2 inMask;
out vec4 result;

#ifdef VIGNETTE
uniform float _PosX, _PosY, _Aspect, _Radius;

vec4 Vignette() {
    const vec3 shade = vec3(0.05, 0.04, 0.08);
    const float softness = 0.06;
    float away = length((screen - vec2(_PosX, 1.0 - _PosY)) * vec2(_Aspect, 1.0));
    return vec4(shade, 1.0) * smoothstep(_Radius, _Radius + softness, away);
}
#endif

#ifdef RAIN
uniform float _rainDensity, _brightness, _lineLength, _lineWidth, _paralax, _speed;

float Scatter(vec2 seed) {
    vec2 v = fract(seed * vec2(0.3183099, 0.3678794) + 0.17) * 37.0;
    return fract(v.x * v.y * (v.x + v.y));
}

// Lanes of drops, each lane at its own pace; a nearer layer is larger and faster.
float Streaks(vec2 at, float nearness) {
    float lane = (at.x - at.y * (0.2 + _paralax * nearness)) / (_lineWidth * 2.5 * nearness);
    float chance = Scatter(vec2(floor(lane), nearness));
    float fall = (at.y + time * _speed * nearness * (2.0 + chance)) / (_lineLength * 8.0 * nearness) + chance * 9.0;
    float present = step(Scatter(vec2(floor(lane), floor(fall))), _rainDensity * 0.2);
    float across = max(0.0, 1.0 - abs(fract(lane) - 0.5) * 7.0);
    return present * across * (1.0 - fract(fall));
}

vec4 Rain() {
    const vec4 water = vec4(0.88, 0.94, 1.0, 1.0);
    vec2 at = screen * vec2(targetSize.x / targetSize.y, 1.0);
    return water * min(1.0, (Streaks(at, 1.0) + Streaks(at, 1.5)) * _brightness * 4.5);
}
#endif

void main() {
#if defined(VIGNETTE)
    result = Vignette();
#elif defined(RAIN)
    result = Rain();
#elif defined(TEXTURED)
    result = texture(picture, uv);
#else
    result = vec4(1.0);
#endif
#ifdef DESATURATED
    result.rgb = mix(result.rgb, vec3(dot(result.rgb, vec3(0.3, 0.59, 0.11))), desaturation);
#endif
#ifdef TINTED
    result *= color;
#endif
#ifdef MASKED
    vec2 held = clamp(inMask, 0.0, 1.0);
    result *= held == inMask ? texture(mask, mix(maskUv.xy, maskUv.zw, held)).a : 0.0;
#endif
}
)";

// Use sets these and KeyOf hashes them, so a property that a shader reads has to stand here under
// its uniform's exact name; otherwise it is neither passed on nor noticed when it changes.
constexpr std::array kEffectProperties{"_PosX",       "_PosY",       "_Aspect",    "_Radius",  "_rainDensity",
                                       "_brightness", "_lineLength", "_lineWidth", "_paralax", "_speed"};

// A textured state without effect, mask or needs yields just this string, so it shares its program
// with UsePicture.
constexpr const char* kTextured = "#define TEXTURED\n";

std::string DefinesFor(const DrawList::State& state, unsigned needs) {
    const Shader shader = state.effect ? state.effect->shader() : Shader::Sprite;
    std::string defines;
    defines += shader == Shader::Vignette ? "#define VIGNETTE\n" : "";
    defines += shader == Shader::Rain ? "#define RAIN\n" : "";
    defines += state.texture ? kTextured : "";
    defines += state.mask ? "#define MASKED\n" : "";
    defines += needs & DrawList::kTinting ? "#define TINTED\n" : "";
    defines += needs & DrawList::kDesaturating ? "#define DESATURATED\n" : "";
    return defines;
}

/// Returns what the compiler had to say.
std::string AttachStage(GLuint program, GLenum stage, const std::string& defines, const char* source) {
    // GLSL ES wants the #version line before all else, so the defines go between it and the
    // source.
    const std::array parts{"#version 300 es\n", defines.c_str(), source};
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, parts.size(), parts.data(), nullptr);
    glCompileShader(shader);
    std::array<char, 1024> log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glAttachShader(program, shader);
    glDeleteShader(shader);
    return log.data();
}

float EffectTime() {
    return static_cast<float>(std::fmod(Time().game, kTimePeriod));
}

GLuint Compile(const std::string& defines) {
    const GLuint program = glCreateProgram();
    std::string log = AttachStage(program, GL_VERTEX_SHADER, defines, kVertexSource);
    log += AttachStage(program, GL_FRAGMENT_SHADER, defines, kFragmentSource);
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    // A stage that failed to compile makes the link fail too, so this one check covers both, and
    // the message carries both logs.
    if (!linked) {
        glDeleteProgram(program);
        throw std::runtime_error("The graphics driver refuses a shader: " + log);
    }
    glUseProgram(program);
    // Sampler uniforms start at unit 0, which suits the picture. The mask's unit is set just once,
    // as a program keeps its uniforms.
    glUniform1i(glGetUniformLocation(program, "mask"), 1);
    return program;
}

} // namespace

Shaders::~Shaders() {
    for (const auto& [defines, program] : _programs) {
        glDeleteProgram(program);
    }
}

GLuint Shaders::UsePicture() {
    return ProgramFor(kTextured);
}

GLuint Shaders::ProgramFor(const std::string& defines) {
    auto found = _programs.find(defines);
    if (found == _programs.end()) {
        // Compile runs before the entry is made, so a program that is refused leaves nothing in
        // the map.
        found = _programs.emplace(defines, Compile(defines)).first;
    }
    glUseProgram(found->second);
    return found->second;
}

GLuint Shaders::Use(const DrawList::State& state, unsigned needs) {
    const GLuint program = ProgramFor(DefinesFor(state, needs));
    if (state.effect) {
        glUniform1f(glGetUniformLocation(program, "time"), EffectTime());
        // A variant has only some of these uniforms; for the others the location is -1, which
        // glUniform1f ignores.
        for (const char* name : kEffectProperties) {
            glUniform1f(glGetUniformLocation(program, name), state.effect->GetFloat(name));
        }
    }
    return program;
}

std::uint64_t Shaders::KeyOf(const Material& effect) {
    std::uint64_t key = HashMix(0, static_cast<std::uint64_t>(effect.shader()));
    // Only rain reads the time; hashing it for the vignette would make a still effect look changed
    // from frame to frame.
    if (effect.shader() == Shader::Rain) {
        key = HashMix(key, std::bit_cast<std::uint32_t>(EffectTime()));
    }
    for (const char* name : kEffectProperties) {
        key = HashMix(key, std::bit_cast<std::uint32_t>(effect.GetFloat(name)));
    }
    return key;
}

} // namespace brumvale::engine
