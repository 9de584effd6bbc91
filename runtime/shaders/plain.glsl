// A vertex stage that hands the texture coordinates and the colour on.
out vec2 v_Uv;
out vec4 v_Color;

void main() {
    v_Uv = a_Uv * _MainTex_ST.xy + _MainTex_ST.zw;
    v_Color = a_Color;
    gl_Position = qx_ViewProjection * qx_WorldPosition();
}
