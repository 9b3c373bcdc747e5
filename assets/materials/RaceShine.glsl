// The race's trophy catching the light: a bright band crosses it from lower left to upper right as _Leak runs from
// below 0 to above 0.5.
uniform float _Leak; // = -0.1

vec4 Shade(vec2 uv) {
    vec4 color = Pixel(uv);
    float band = 1.0 - smoothstep(0.0, 0.08, abs((uv.x + uv.y) * 0.5 - _Leak));
    return vec4(color.rgb + vec3(0.6) * band * color.a, color.a);
}
