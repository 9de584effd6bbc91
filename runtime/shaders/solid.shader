@shader Engine/Solid
@property texture _MainTex repeat
@property vec4 _Color 1 1 1 1

@pass opaque depth
@include plain
@fragment
@include tinted
