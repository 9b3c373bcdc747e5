// A cushion of the heaven chase giving way. _uv_Y slides the cloud down its frame; _Mask wipes it away from the
// middle out, along a puffy edge.
uniform float _uv_Y; // = 0
uniform float _Mask; // = 0

vec4 Shade(vec2 uv) {
    vec2 at = vec2(uv.x, uv.y + _uv_Y);
    vec4 color = at.y <= 1.0 && at.y >= 0.0 ? Pixel(at) : vec4(0.0);
    vec2 off = (uv - 0.5) * vec2(Aspect, 1.0);
    float reach = _Mask * (0.6 * Aspect + 0.6) + 0.05 * sin(atan(off.y, off.x) * 7.0);
    return color * smoothstep(reach - 0.08, reach, length(off)) * step(0.0001, 1.0 - _Mask);
}
