// Adds light to the picture: none at factor 0, enough to turn it white at 1.

uniform float _AdditiveFactor;

vec4 Shade(vec4 color) {
    return min(color + _AdditiveFactor * color.a, color.aaaa);
}
