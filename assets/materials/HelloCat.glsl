// A cat that says hello. Once _RotateActive is up it rocks on its feet; once _HandAcive is up, a raised paw waves about
// its shoulder too. Both points are in the sprite's own coordinates, from its lower left, so that a body and its arm
// drawn on sprites of one size rock together.
uniform float _RotateActive; // = 0
uniform float _HandAcive; // = 0   (the game's spelling)
uniform float _FeetX; // = 0.5
uniform float _FeetY; // = 0.1
uniform float _ShoulderX; // = 0.5
uniform float _ShoulderY; // = 0.5

vec2 Turn(vec2 uv, vec2 around, float degrees) {
    float angle = radians(degrees);
    vec2 p = (uv - around) * vec2(Aspect, 1.0);
    p = vec2(cos(angle) * p.x - sin(angle) * p.y, sin(angle) * p.x + cos(angle) * p.y);
    return p / vec2(Aspect, 1.0) + around;
}

vec4 Shade(vec2 uv) {
    // What is drawn at uv is what the turns brought there: undo the rock, then the wave.
    uv = Turn(uv, vec2(_FeetX, _FeetY), -_RotateActive * 5.0 * sin(Time * 2.6));
    uv = Turn(uv, vec2(_ShoulderX, _ShoulderY), -_HandAcive * 22.0 * sin(Time * 7.5));
    return Pixel(uv);
}
