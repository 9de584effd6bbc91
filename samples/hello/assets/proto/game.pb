
Î

game.protogame"±
Hello
name (	Rname
id (Rid
friends (	Rfriends/
scores (2.game.Hello.ScoresEntryRscores9
ScoresEntry
key (	Rkey
value (Rvalue:8bproto3