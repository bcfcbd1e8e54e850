// The vertex stage of every material.

layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;

// Rectangles in the world, as corner and size: what the window shows, and what is being drawn. The frame is empty
// for a picture, whose pieces may lie anywhere.
uniform vec4 view;
uniform vec4 frame;
uniform float _MainTexScaleX;
uniform float _MainTexScaleY;

out vec2 mainUV;
out vec2 place;
out vec4 tint;

void main() {
    // Textures are stored from the top down.
    mainUV = vec2(uv.x * _MainTexScaleX, 1.0 - uv.y * _MainTexScaleY);
    place = frame.z > 0.0 ? (position - frame.xy) / frame.zw : uv;
    tint = vec4(color.rgb * color.a, color.a);
    gl_Position = vec4((position - view.xy) / view.zw * 2.0 - 1.0, 0.0, 1.0);
}
