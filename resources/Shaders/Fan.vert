// Where a fan of rays is drawn itself: the whole of its region or what its edges swept over, in world space.

layout(location = 0) in vec2 position;

uniform vec4 view;

void main() {
    gl_Position = vec4((position - view.xy) / view.zw * 2.0 - 1.0, 0.0, 1.0);
}
