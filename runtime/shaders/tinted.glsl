// A fragment stage: the texture times the vertices' colour times _Color.
in vec2 v_Uv;
in vec4 v_Color;

void main() {
    o_Color = texture(_MainTex, v_Uv) * v_Color * _Color;
}
