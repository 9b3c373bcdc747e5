// Drains the colour from what is locked or not yet earned.
uniform float _Amount; // = 1

vec4 Shade(vec2 uv) {
    vec4 color = Pixel(uv);
    return vec4(mix(color.rgb, vec3(dot(color.rgb, vec3(0.3, 0.59, 0.11))), _Amount), color.a);
}
