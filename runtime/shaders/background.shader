@shader qx/Background
@property texture _MainTex
@property texture _Tex2
@instanced vec4 _Color 1 1 1 1

// The mesh's own x and y, from -1 to 1, span the camera's picture at its far plane. _Tex2 lies over the main texture.
@pass opaque depth
out vec4 v_Uvs;
out vec4 v_Color;

void main() {
    v_Uvs = vec4(a_Uv, a_Uv2);
    v_Color = a_Color * _Color;
    gl_Position = vec4(a_Position.xy, 0.999999, 1.0);
}
@fragment
in vec4 v_Uvs;
in vec4 v_Color;

void main() {
    // A mesh with one picture has no second coordinates.
    vec4 over = texture(_Tex2, v_Uvs.zw) * float(v_Uvs.zw != vec2(0.0));
    o_Color = vec4(mix(texture(_MainTex, v_Uvs.xy).rgb, over.rgb, over.a), 1.0) * v_Color;
}
