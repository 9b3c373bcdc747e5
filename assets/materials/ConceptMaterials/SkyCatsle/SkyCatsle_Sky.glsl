// The sky castle's day: broad bands of sunlight drift slowly down the sky.
uniform float _Strength; // = 0.07

vec4 Shade(vec2 uv) {
    vec4 colour = Pixel(uv);
    float bands = sin(uv.y * 9.0 + uv.x * 3.0 + Time * 0.6) * sin(uv.y * 4.0 - Time * 0.35);
    float light = 1.0 + _Strength * bands * smoothstep(0.2, 1.0, uv.y);
    return vec4(min(colour.rgb * light, vec3(colour.a)), colour.a);
}
