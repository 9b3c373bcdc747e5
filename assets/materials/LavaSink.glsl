// A bridge of the lava chase giving way. _Active heats it and sets it trembling; _Float melts it from below, along
// a molten edge that glows. Where its mask (_MaskTex) is light, the lava eats in first.
uniform float _Float; // = 0
uniform float _Active; // = 0

vec4 Shade(vec2 uv) {
    vec2 at = clamp(uv + vec2(0.012 * _Active * sin(Time * 40.0), 0.0), 0.0, 1.0);
    vec4 color = Pixel(at);
    float eaten = MaskPixel(uv).a * 0.35 * clamp(_Float * 3.0, 0.0, 1.0);
    float edge = _Float * 1.3 - 0.1 + eaten + 0.04 * sin(uv.x * 21.0 + Time * 4.0);
    float kept = smoothstep(edge, edge + 0.06, uv.y);
    float heat = clamp((1.0 - smoothstep(edge, edge + 0.25, uv.y)) * step(0.001, _Float) + 0.4 * _Active, 0.0, 1.0);
    return vec4(mix(color.rgb, vec3(1.0, 0.45, 0.1) * color.a, heat), color.a) * kept;
}
