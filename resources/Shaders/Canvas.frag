// The fragment stage of every material, which the material's shader completes. All colours are premultiplied.

precision highp float;

uniform sampler2D _MainTex;

in vec2 mainUV;
// From (0, 0) at the bottom left of the picture or sprite to (1, 1) at its top right.
in vec2 place;
in vec4 tint;

out vec4 fragment;

vec4 Shade(vec4 color);

// The bias picks a halved copy only when it need hardly be magnified, which keeps pictures sharp.
vec4 Sample(sampler2D picture, vec2 uv) {
    return texture(picture, uv, -0.4);
}

void main() {
#if TEXTURED
    fragment = Shade(Sample(_MainTex, mainUV) * tint);
#else
    fragment = Shade(tint);
#endif
}
