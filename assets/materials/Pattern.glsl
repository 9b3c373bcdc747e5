// A square sprite repeated as wallpaper that drifts up and to the right.
// _Tiling is the repeats from bottom to top, _Speed is in repeats a second, and _Float is how far it sways meanwhile.
uniform float _Tiling; // = 2
uniform float _Speed; // = 0.1
uniform float _Float; // = 0

vec4 Shade(vec2 uv) {
    float drift = Time * _Speed;
    return Pixel(fract(uv * vec2(Aspect, 1.0) * _Tiling - drift + vec2(0.0, sin(drift * 6.2832) * _Float * 0.03)));
}
