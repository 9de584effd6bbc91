@shader qx/qx_gpuanimation2d_dynamicbatch
@property texture _MainTex
@property texture _AlphaTex
@property texture _UVListTex

@pass
@include troop_vertex
void main() {
    PlaceTroop(a_Tangent, vec4(a_Uv2, a_Uv3));
}
@fragment
@include troop_fragment
