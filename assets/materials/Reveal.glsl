// Draws the sprite in from its upper left, in brush strokes, as _Progress runs from 0 to 1.
uniform float _Progress; // = 1

vec4 Shade(vec2 uv) {
    float distance = (uv.x + 1.0 - uv.y) / 2.0 + 0.03 * sin((uv.x + uv.y) * 28.0);
    return Pixel(uv) * smoothstep(0.0, 0.06, _Progress * 1.12 - 0.03 - distance);
}
