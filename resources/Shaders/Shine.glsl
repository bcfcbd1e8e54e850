// A bright band that crosses the picture from the top left corner (location 0) to the bottom right one (1).

uniform float _ShineWidth;
uniform float _ShineLocation;
uniform float _ShineFactor;

vec4 Shade(vec4 color) {
    float sweep = mix(place.x, 1.0 - place.y, 0.35);
    float band = 1.0 - smoothstep(0.1, 0.5, abs(sweep - _ShineLocation) / max(_ShineWidth, 0.001));
    return mix(color, color.aaaa, 0.75 * band * _ShineFactor);
}
