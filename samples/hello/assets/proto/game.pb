
G

game.protogame"+
Hello
name (	Rname
id (Ridbproto3