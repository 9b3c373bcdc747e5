// The glow behind the race's trophy: at _Float 1 it fills its sprite, and it draws in towards the middle below that.
uniform float _Float; // = 1

vec4 Shade(vec2 uv) {
    float reach = max(_Float, 0.001);
    vec2 at = (uv - 0.5) / reach + 0.5;
    return (at.x < 0.0 || at.x > 1.0 || at.y < 0.0 || at.y > 1.0) ? vec4(0.0) : Pixel(at) * (0.6 + 0.4 * reach);
}
