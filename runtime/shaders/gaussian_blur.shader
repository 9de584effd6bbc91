@shader MainCity/GaussianBlur
@property texture _MainTex
@property float _BlurSize 1

// Five taps, _BlurSize pixels apart.
vec4 Blurred(vec2 uv, vec2 direction) {
    vec2 tap = direction * _BlurSize / vec2(textureSize(_MainTex, 0));
    return texture(_MainTex, uv) * 0.4026 + (texture(_MainTex, uv - tap) + texture(_MainTex, uv + tap)) * 0.2442 +
           (texture(_MainTex, uv - 2.0 * tap) + texture(_MainTex, uv + 2.0 * tap)) * 0.0545;
}

@pass opaque
@include plain
@fragment
in vec2 v_Uv;
void main() { o_Color = Blurred(v_Uv, vec2(0.0, 1.0)); }

@pass opaque
@include plain
@fragment
in vec2 v_Uv;
void main() { o_Color = Blurred(v_Uv, vec2(1.0, 0.0)); }
