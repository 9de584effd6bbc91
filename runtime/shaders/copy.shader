@shader Engine/Copy
@property texture _MainTex
@property vec4 _Color 1 1 1 1

@pass opaque
@include plain
@fragment
@include tinted
