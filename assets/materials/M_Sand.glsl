// A sand box that was touched and will not move: its grains shiver and run.
uniform float _Active; // = 0

vec4 Shade(vec2 uv) {
    vec2 shiver = vec2(sin(uv.y * 60.0 + Time * 34.0), sin(uv.x * 45.0 + Time * 27.0)) * 0.006;
    vec4 sand = Pixel(uv + shiver * _Active);
    float grain = fract(sin(dot(floor(gl_FragCoord.xy / 2.0 + vec2(0.0, fract(Time) * 40.0)), vec2(12.9898, 78.233))) * 437.5);
    return vec4(min(sand.rgb * (1.0 + (grain - 0.5) * 0.16 * _Active), sand.a), sand.a);
}
