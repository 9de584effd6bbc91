@shader qx/qx_gpuanimation2d_uvtexture
@property texture _MainTex
@property texture _AlphaTex
@property texture _UVListTex
@instanced float _RandomMoveSeed
@instanced float _RandomMoveSpeed
@instanced float _RandomMoveRange
@instanced float _StartJitterFrame
@instanced float _LoopFrom
@instanced float _LoopCount
@instanced float _Speed
@instanced float _Flip

@pass
@include troop_vertex
void main() {
    PlaceTroop(vec4(_RandomMoveSeed, _RandomMoveSpeed, _RandomMoveRange, _StartJitterFrame),
               vec4(_LoopFrom, _LoopCount, _Speed, _Flip));
}
@fragment
@include troop_fragment
