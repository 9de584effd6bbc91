-- A squad runs for the castle: gates change its size, traps thin it out, and two war bands bar the road.
-- Drag or use the arrow keys to steer. F1 shows the debug panel.
local Run = require "Run"

Engine.Time.frameRate = 60
-- The road reaches 4.3 units either side of its middle, and a squad of a dozen takes 2 of that beside its leader.
local squad = qx.ParkourPlayerController
squad.s_BorderLimit, squad.s_BorderLeft, squad.s_BorderRight = 2.2, -2.2, 2.2
ManagerFacade.SoundManager:Init()
local level = ManagerFacade.ResManager:LoadAsset("parkour/level.scene")

Routine.Start(function()
    local round = 1
    while true do
        Engine.Scenes.Load(level)
        Routine.WaitFrames(1) -- The scene arrives when this frame ends.
        if Run.Play(round) then round = round + 1 end

        Routine.WaitSeconds(0.5)
        repeat Routine.WaitFrames(1) until Engine.Input.WentDown("Mouse") or Engine.Input.WentDown("Space")
        qx.ParkourManager.LeaveMap()
    end
end)
