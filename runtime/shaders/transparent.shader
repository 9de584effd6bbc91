@shader Engine/Transparent
@property texture _MainTex repeat
@property vec4 _Color 1 1 1 1

@pass
@include plain
@fragment
@include tinted
