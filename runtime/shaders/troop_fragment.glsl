in vec2 v_Uv;

void main() {
    o_Color = texture(_MainTex, v_Uv);
    o_Color.a *= texture(_AlphaTex, v_Uv).r;
}
