#include "engine/render/shader_sources.h"

namespace engine::shaders {

// Lighting and fog are worked out per vertex: the light is directional, so a flat face
// gets the same light at every pixel, and fog by view depth is affine in position, so its
// perspective-correct interpolation is exact. The software rasterizer is spared per-pixel
// normals and distances.
const char* const kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aModel0;
layout(location = 4) in vec4 aModel1;
layout(location = 5) in vec4 aModel2;
layout(location = 6) in vec4 aModel3;
layout(location = 7) in vec4 aColor;
layout(location = 8) in vec4 aVertexColor;
uniform mat4 uViewProjection;
uniform vec2 uTiling;
uniform vec3 uLightDirection;   // the way light travels
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
uniform vec3 uCameraForward;
uniform vec2 uFog;              // start, end (view depth)
out vec2 vUv;
out vec4 vTint;
out float vFog;                 // 0 none .. 1 all fog, before clamping
void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vec4 world = model * vec4(aPosition, 1.0);
#ifdef SHADOW
    float down = min(uLightDirection.y, -0.2);
    world.xyz -= uLightDirection * (world.y / down);
    world.y = 0.015;
#endif
    vec3 light = vec3(1.0);
#ifdef LIT
    // The inverse transpose of rotation * scale, without inverting: divide by scale squared.
    mat3 linear = mat3(model);
    vec3 scaleSquared = vec3(dot(linear[0], linear[0]), dot(linear[1], linear[1]), dot(linear[2], linear[2]));
    vec3 normal = normalize(linear * (aNormal / max(scaleSquared, vec3(1e-8))));
    light = uAmbient + uLightColor * max(dot(normal, -uLightDirection), 0.0);
#endif
    vec4 color = aColor * aVertexColor;
    vTint = vec4(color.rgb * light, color.a);
    float depth = dot(world.xyz - uCameraPosition, uCameraForward);
    vFog = (depth - uFog.x) / max(uFog.y - uFog.x, 0.001);
    vUv = aUv * uTiling;
    gl_Position = uViewProjection * world;
}
)";

// Variants by #define: LIT (diffuse + ambient), FOG, TEXTURED, SHADOW (flat translucent black).
const char* const kMeshFragment = R"(
in vec2 vUv;
in vec4 vTint;
in float vFog;
uniform sampler2D uTexture;
uniform vec3 uFogColor;
out vec4 fragColor;
void main() {
#ifdef SHADOW
    fragColor = vec4(0.0, 0.0, 0.0, 0.38);
#else
#ifdef TEXTURED
    vec4 color = texture(uTexture, vUv) * vTint;
#else
    vec4 color = vTint;
#endif
#ifdef FOG
    color.rgb = mix(color.rgb, uFogColor, clamp(vFog, 0.0, 1.0));
#endif
    fragColor = color;
#endif
}
)";

const char* const kSkyVertex = R"(
layout(location = 0) in vec3 aDirection;
layout(location = 1) in vec2 aUv;   // around the horizon, elevation
uniform mat4 uViewRotationProjection;   // the camera's rotation only: the sky never comes closer
out vec2 vUv;
void main() {
    vUv = aUv;
    vec4 clip = uViewRotationProjection * vec4(aDirection, 1.0);
    gl_Position = clip.xyww;   // on the far plane
}
)";

const char* const kSkyFragment = R"(
in vec2 vUv;
uniform sampler2D uTexture;   // sampled clamped at the top and bottom rows
uniform vec4 uColor;
out vec4 fragColor;
void main() { fragColor = vec4(texture(uTexture, vUv).rgb * uColor.rgb, 1.0); }
)";

const char* const kParticleVertex = R"(
layout(location = 0) in vec3 aPosition;
uniform mat4 uViewProjection;
uniform float uPointScale;
void main() {
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
    gl_PointSize = clamp(uPointScale / max(gl_Position.w, 0.1), 1.0, 16.0);
}
)";

const char* const kParticleFragment = R"(
uniform vec4 uColor;
uniform int uRound;
out vec4 fragColor;
void main() {
    float alpha = uColor.a;
    if (uRound == 1) {
        vec2 offset = gl_PointCoord - vec2(0.5);
        alpha *= clamp(1.0 - dot(offset, offset) * 4.0, 0.0, 1.0);
    }
    fragColor = vec4(uColor.rgb, alpha);
}
)";

// A UI corner: where it is on screen, its premultiplied colour (one per element, so it
// is not interpolated: each interpolated value costs the software rasterizer at every
// pixel), its texture coordinate
// (a sliced sprite's: its middle's, see image_geometry.h), the picture's corner and size in
// the atlas, and a sliced sprite's shape (middle per border on each axis, its border).
const char* const kUiVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aRegion;
layout(location = 4) in vec3 aSlice;
uniform vec2 uScreen;
flat out vec4 vColor;
out vec2 vUv;
flat out vec4 vRegion;
flat out vec3 vSlice;
void main() {
    vColor = aColor;
    vUv = aUv;
    vRegion = aRegion;
    vSlice = aSlice;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* const kUiFragment = R"(
flat in vec4 vColor;
in vec2 vUv;
flat in vec4 vRegion;
flat in vec3 vSlice;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    vec2 nearer = clamp(vUv * vSlice.xy + 1.0, 0.0, 1.0), farther = clamp((vUv - 1.0) * vSlice.xy, 0.0, 1.0);
    vec2 uv = vSlice.z * (nearer + farther) + (1.0 - 2.0 * vSlice.z) * clamp(vUv, 0.0, 1.0);
    fragColor = texture(uTexture, vRegion.xy + uv * vRegion.zw) * vColor;
}
)";

}  // namespace engine::shaders
