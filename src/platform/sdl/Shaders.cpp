#include "platform/sdl/Shaders.h"

namespace engine::sdl {

const char* const Shaders::kMeshVertex = R"(
in vec3 aPosition;
in vec3 aNormal;
in vec2 aUv;
in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
uniform vec2 uTiling;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec3 vToCamera;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vNormal = mat3(uModel) * aNormal;
    vUv = aUv * uTiling;
    vColor = aColor;
    // The offset interpolates exactly; its length would not across large triangles.
    vToCamera = world.xyz - uCameraPosition;
    gl_Position = uViewProjection * world;
}
)";

const char* const Shaders::kMeshFragment = R"(
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec3 vToCamera;
uniform sampler2D uTexture;
uniform vec4 uColor;
uniform vec3 uLightDirection;
uniform vec4 uLightColor;
uniform vec4 uAmbient;
uniform vec4 uFogColor;
uniform vec3 uFogParams; // start, end, density (linear fog: 1 / (end - start) instead)
out vec4 fragColor;
void main() {
    vec4 base = uColor * vColor * texture(uTexture, vUv);
#if UNLIT
    fragColor = base;
#else
    vec3 n = normalize(vNormal);
    float diffuse = max(dot(n, -uLightDirection), 0.0);
    // A soft wrap term keeps faces turned from the sun readable instead of flat black.
    float wrap = 0.25 * (1.0 - abs(dot(n, -uLightDirection)));
    vec3 lit = base.rgb * (uAmbient.rgb + uLightColor.rgb * (diffuse + wrap) * uLightColor.a);
    float vDistance = length(vToCamera);
    float visible = 1.0;
    // FOG_MODE: 0 off, 1 linear, 2 exponential, 3 exponential squared (one program each, no branches).
#if FOG_MODE == 1
    visible = clamp((uFogParams.y - vDistance) * uFogParams.z, 0.0, 1.0);
#elif FOG_MODE == 2
    visible = exp(-uFogParams.z * vDistance);
#elif FOG_MODE == 3
    float d = uFogParams.z * vDistance;
    visible = exp(-d * d);
#endif
    fragColor = vec4(mix(uFogColor.rgb, lit, visible), base.a);
#endif
}
)";

const char* const Shaders::kSkyVertex = R"(
in vec2 aPosition;
uniform vec3 uForward;  // the camera's axes, right and up scaled by the half-extent of the view
uniform vec3 uRight;
uniform vec3 uUp;
out vec3 vDirection;
void main() {
    // The view ray is linear across the screen, so it can be interpolated and only normalised per pixel.
    vDirection = uForward + aPosition.x * uRight + aPosition.y * uUp;
    gl_Position = vec4(aPosition, 1.0, 1.0);  // on the far plane: drawn only where nothing is nearer
}
)";

const char* const Shaders::kSkyFragment = R"(
in vec3 vDirection;
uniform vec4 uTop;
uniform vec4 uHorizon;
uniform vec4 uGround;
out vec4 fragColor;
void main() {
    vec3 dir = normalize(vDirection);
    vec3 c = dir.y >= 0.0 ? mix(uHorizon.rgb, uTop.rgb, sqrt(dir.y))
                          : mix(uHorizon.rgb, uGround.rgb, clamp(-dir.y * 6.0, 0.0, 1.0));
    fragColor = vec4(c, 1.0);
}
)";

// A sky picture on a sphere round the camera: the picture coordinates come with the vertices, so
// the pixels only sample (no trigonometry per pixel).
const char* const Shaders::kSkyDomeVertex = R"(
in vec3 aPosition;
in vec3 aNormal;
in vec2 aUv;
uniform mat4 uRotationProjection;  // the view without its translation, then the projection
out vec2 vUv;
void main() {
    vUv = aUv;
    vec4 p = uRotationProjection * vec4(aPosition, 1.0);
    gl_Position = p.xyww;  // on the far plane
}
)";

const char* const Shaders::kSkyDomeFragment = R"(
in vec2 vUv;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    fragColor = vec4(texture(uTexture, vUv).rgb, 1.0);
}
)";

const char* const Shaders::kParticleVertex = R"(
in vec3 aPosition;
in vec2 aUv;
in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

const char* const Shaders::kParticleFragment = R"(
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
    float r = length(vUv * 2.0 - 1.0);
    float soft = clamp(1.0 - r, 0.0, 1.0);
    fragColor = vec4(vColor.rgb, vColor.a * soft * soft * (3.0 - 2.0 * soft));
}
)";

const char* const Shaders::kUiVertex = R"(
in vec2 aPosition;
in vec2 aUv;
in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition.x / uScreen.x * 2.0 - 1.0, aPosition.y / uScreen.y * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* const Shaders::kUiFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    fragColor = vColor * texture(uTexture, vUv);
}
)";

}  // namespace engine::sdl
