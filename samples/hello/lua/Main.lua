-- The smallest tour: a text asset, a preference, a routine and a beat.
local resources, prefs = ManagerFacade.ResManager, ManagerFacade.PrefsManager

local runs = prefs:GetInt("runs") + 1
prefs:SetInt("runs", runs)

local frames = 0
UpdateBeat:Add(function() frames = frames + 1 end)

resources:LoadAssetAsync("text/greeting.txt", function(greeting)
    print(qx.Utility.Text.Format(greeting.text, runs))
    resources:UnloadAsset("text/greeting.txt")

    Routine.Start(function()
        Routine.WaitSeconds(1)
        print("A second later, " .. frames .. " frames have run.")
        Engine.Quit()
    end)
end)
