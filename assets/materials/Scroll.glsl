// The sprite runs through its rectangle without end, _ScrollSpeed times a second, against its node's _RotationAngle.
uniform float _ScrollSpeed; // = 0.1
uniform float _RotationAngle; // = 0

vec4 Shade(vec2 uv) {
    float angle = radians(_RotationAngle);
    return Pixel(fract(uv - vec2(cos(angle), -sin(angle)) * Time * _ScrollSpeed));
}
