@shader Engine/Sprite
@property texture _MainTex
@property vec4 _Color 1 1 1 1

@pass
@include plain
@fragment
@include tinted
