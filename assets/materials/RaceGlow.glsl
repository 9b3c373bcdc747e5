// The light behind the race's trophy, dimmed by _Float: none at 1, and brighter and wider as it falls.
uniform float _Float; // = 1

vec4 Shade(vec2 uv) {
    float light = clamp(1.0 - _Float, 0.0, 1.0);
    vec2 at = (uv - 0.5) / max(0.5 + 0.5 * light, 0.001) + 0.5;
    bool inside = at.x >= 0.0 && at.x <= 1.0 && at.y >= 0.0 && at.y <= 1.0;
    return inside ? Pixel(at) * min(1.0, light * 1.25) : vec4(0.0);
}
