@shader Engine/SpriteMask
@property texture _MainTex
@property float _Cutoff 0.2

@pass opaque
@include plain
@fragment
in vec2 v_Uv;

void main() {
    if (texture(_MainTex, v_Uv).a <= _Cutoff)
        discard;
    o_Color = vec4(1.0);
}
