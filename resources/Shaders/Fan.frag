// A fan of rays between what lies beneath it and what lies above it, each kept in a layer of the frame's size. A
// pixel's colour depends only on its distance from the centre and on how far it lies from the edge of a ray, so that a
// turn changes no more than the pixels that the edges sweep over.

precision highp float;

uniform sampler2D beneath;
// What the graphics above leave of what lies below, in its alpha, and what they add to it.
uniform sampler2D above;
// In window pixels from the bottom left.
uniform vec2 centre;
uniform float radius;
uniform int rays;
// The direction of the first ray taken to the power of the number of rays, which is the same for them all.
uniform vec2 turn;
// Of the power of a direction at the edge of a ray: its cosine, and its change with the angle there, per radian.
uniform float edge;
uniform float slope;
// Premultiplied.
uniform vec4 tint;

out vec4 fragment;

// As the sprite of rays fades: from whole at the centre to 0.55 at 0.45 of the radius, and to nothing at its edge.
float Fade(float distance) {
    float at = distance / radius;
    return at < 0.45 ? mix(1.0, 0.55, at / 0.45) : max(mix(0.55, 0.0, (at - 0.45) / 0.55), 0.0);
}

vec2 Times(vec2 a, vec2 b) {
    return vec2(a.x * b.x - a.y * b.y, a.x * b.y + a.y * b.x);
}

void main() {
    ivec2 pixel = ivec2(gl_FragCoord.xy);
    vec2 offset = gl_FragCoord.xy - centre;
    float distance = length(offset);
    // The direction taken to the power of the number of rays points along the first ray's wherever it lies in the
    // middle of a ray, and its cosine falls from 1 there to the edge's at the edge, without an angle to work out.
    vec2 power = vec2(1.0, 0.0);
    vec2 square = offset / max(distance, 1e-6);
    for (int bit = 1; bit <= rays; bit *= 2) {
        if ((rays & bit) != 0)
            power = Times(power, square);
        square = Times(square, square);
    }
    float cosine = dot(power, turn);
    // Each edge fades over a pixel.
    float inside = clamp((cosine - edge) / slope * distance + 0.5, 0.0, 1.0);
    vec3 lit = min(texelFetch(beneath, pixel, 0).rgb + tint.rgb * (Fade(distance) * inside), 1.0);
    vec4 over = texelFetch(above, pixel, 0);
    fragment = vec4(over.rgb + (1.0 - over.a) * lit, 1.0);
}
