// The moon castle's night: the stars of the sky twinkle, each at a pace of its own.
uniform float _Twinkle; // = 0.7

float Hash(vec2 cell) {
    return fract(sin(dot(cell, vec2(12.9898, 78.233))) * 43758.5453);
}

vec4 Shade(vec2 uv) {
    vec4 colour = Pixel(uv);
    // Only what is far brighter than the night around it is a star.
    float star = smoothstep(0.55, 0.9, dot(colour.rgb, vec3(0.3, 0.5, 0.2)));
    float phase = Hash(floor(uv * vec2(18.0, 32.0))) * 6.2832;
    float pulse = 0.5 + 0.5 * sin(Time * (1.5 + phase * 0.3) + phase);
    float light = 1.0 - star * _Twinkle * (1.0 - pulse);
    return vec4(colour.rgb * light, colour.a);
}
