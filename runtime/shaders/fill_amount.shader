@shader qx/FillAmount
@property texture _MainTex
@property float _FillAmount 1

// Shows that share of the sprite, from its left edge.
@pass
out vec2 v_Uv;
out vec4 v_Color;
out float v_Across;

void main() {
    v_Uv = a_Uv;
    v_Color = a_Color;
    v_Across = a_Uv2.x;
    gl_Position = qx_ViewProjection * qx_WorldPosition();
}
@fragment
in vec2 v_Uv;
in vec4 v_Color;
in float v_Across;

void main() {
    o_Color = texture(_MainTex, v_Uv) * v_Color;
    o_Color.a *= float(v_Across < _FillAmount);
}
