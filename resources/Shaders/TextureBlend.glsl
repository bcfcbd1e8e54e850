// Fades from the main texture at factor 0 to the secondary one at 1.

uniform sampler2D _SecondaryTex;
uniform float _SecondaryTexScaleX;
uniform float _SecondaryTexScaleY;
uniform float _BlendFactor;

vec4 Shade(vec4 color) {
    vec2 uv = vec2(place.x * _SecondaryTexScaleX, 1.0 - place.y * _SecondaryTexScaleY);
    return mix(color, Sample(_SecondaryTex, uv) * tint, _BlendFactor);
}
