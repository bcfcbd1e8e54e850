// Drains the colour: not at all at factor 0, completely at 1.

uniform float _GrayFactor;

vec4 Shade(vec4 color) {
    float gray = dot(color.rgb, vec3(0.299, 0.587, 0.114));
    return vec4(mix(color.rgb, vec3(gray), _GrayFactor), color.a);
}
