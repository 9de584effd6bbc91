// What both troop shaders do with a troop's eight values, in their vertex stages.
out vec2 v_Uv;

// Two 16-bit numbers of the frame table. A frame is a column: its corner is in the top row, its size in the bottom one.
vec2 TablePair(int frame, int row) {
    vec4 bytes = round(texelFetch(_UVListTex, ivec2(frame, row), 0) * 255.0);
    return bytes.xz * 256.0 + bytes.yw;
}

// drift: seed, speed, range and the first frame. loop: from, count, frames a second and flip.
void PlaceTroop(vec4 drift, vec4 loop) {
    int played = int(mod(floor(qx_Time * loop.z) + drift.w + 0.5, max(loop.y, 1.0)));
    int frame = clamp(int(loop.x) + played, 0, textureSize(_UVListTex, 0).x - 1);
    vec2 inFrame = vec2(mix(a_Uv.x, 1.0 - a_Uv.x, loop.w), 1.0 - a_Uv.y);
    vec2 fromTop = (TablePair(frame, 1) + inFrame * TablePair(frame, 0)) / vec2(textureSize(_MainTex, 0));
    v_Uv = vec2(fromTop.x, 1.0 - fromTop.y);

    float phase = qx_Time * drift.y * 60.0 + drift.x * 5.0;
    gl_Position = qx_ViewProjection * (qx_WorldPosition() + drift.z * vec4(sin(phase), 0.5 * cos(phase), 0.0, 0.0));
}
