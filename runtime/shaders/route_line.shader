@shader qx/RouteLine
@property texture _MainTex repeat
@instanced vec4 _GivenST 1 1 0 0
@instanced vec4 _Color 1 1 1 1
@instanced float _Speed

// The texture runs towards the line's end, _Speed repeats a second.
@pass
out vec2 v_Uv;
out vec4 v_Color;

void main() {
    v_Uv = a_Uv * _GivenST.xy + _GivenST.zw - vec2(0.0, fract(qx_Time * _Speed));
    v_Color = _Color;
    gl_Position = qx_ViewProjection * qx_WorldPosition();
}
@fragment
in vec2 v_Uv;
in vec4 v_Color;

void main() {
    o_Color = texture(_MainTex, v_Uv) * v_Color;
}
