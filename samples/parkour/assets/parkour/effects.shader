// Plays a row of eight pictures, of which the sprite is the first.
@shader Parkour/Effects
@property texture _MainTex

@pass
out vec2 v_Uv;

void main() {
    v_Uv = a_Uv + vec2(floor(mod(qx_Time * 16.0, 8.0)) / 8.0, 0.0);
    gl_Position = qx_ViewProjection * qx_WorldPosition();
}
@fragment
in vec2 v_Uv;

void main() {
    o_Color = texture(_MainTex, v_Uv);
}
