// Polished gold: every few seconds a gleam slides across.
uniform float _Period; // = 2.4

vec4 Shade(vec2 uv) {
    vec4 gold = Pixel(uv);
    float gleam = fract(Time / _Period) * 3.5 - 0.6;
    float shine = 1.0 - smoothstep(0.0, 0.16, abs(uv.x + 0.3 * (1.0 - uv.y) - gleam));
    return vec4(mix(gold.rgb, vec3(1.0, 0.98, 0.85) * gold.a, 0.7 * shine), gold.a);
}
