@shader qx/AlphaChanel
@property texture _MainTex
@property texture _AlphaChanel

// The red of a second texture, laid out like the first, scales the alpha.
@pass
@include plain
@fragment
in vec2 v_Uv;
in vec4 v_Color;

void main() {
    o_Color = texture(_MainTex, v_Uv) * v_Color;
    o_Color.a *= texture(_AlphaChanel, v_Uv).r;
}
