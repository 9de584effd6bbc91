-- Troops march along scrolling route lines over an isometric field. A click on a line picks it.
local Field, March = require "Field", require "March"
local resources, sound = ManagerFacade.ResManager, ManagerFacade.SoundManager

local BLUE = { package = "troops/infantry.template", color = Engine.Color.New(0.85, 0.95, 1) }
local RED = { package = "troops/raiders.template", color = Engine.Color.New(0.9, 0.22, 0.18) }

local keep = { name = "Riverkeep", look = "castle_blue", x = -4.8, y = -10.4 }
local fort = { name = "Redfort", look = "castle_red", x = 4.8, y = 10.4 }
local outpost = { name = "Outpost", look = "camp_blue", x = -6.4, y = 6.4 }
local den = { name = "Raiders' den", look = "camp_red", x = 6.4, y = -4.8 }

local routes = {
    { from = keep, to = fort, side = BLUE },
    { from = fort, to = outpost, side = RED },
    { from = den, to = keep, side = RED },
    { from = outpost, to = den, side = BLUE },
    { from = keep, to = outpost, side = BLUE },
}
local marches = {}

local function pick(point)
    local picked
    for _, march in ipairs(marches) do
        if march.line:IsClick(point) then picked = march end
    end
    for _, march in ipairs(marches) do march:SetPicked(march == picked) end

    local caption = Engine.SceneObject.Find("Caption"):Component(Engine.TextElement)
    caption.text = picked and picked.name or "Click a route to pick it"
    if picked then
        print("Picked the route from " .. picked.name .. ".")
        sound:PlaySound("March", "event:/March/Pick")
        CameraShakeExec.Begin(0.15, 0.1)
    end
end

local function update()
    for _, march in ipairs(marches) do march:Advance(Engine.Time.deltaTime) end
    if Engine.Input.WentDown("Mouse") then pick(Engine.Camera.main:ScreenToWorldPoint(Engine.Input.mousePosition)) end
end

sound:Init()
sound:PlayMusic("March", "event:/March/Theme")
GPUAnimationPackage.Init()
GPURouteLine.SetLineMaterial(resources:LoadAsset("march/route.material"))
Engine.Scenes.Load(resources:LoadAsset("march/field.scene"))

Routine.Start(function()
    Routine.WaitFrames(1) -- The scene arrives when this frame ends.
    resources:LoadAsset("march/hud.template"):Instantiate()
    Field.Build({ keep, fort, outpost, den }, routes)
    for i, route in ipairs(routes) do marches[i] = March.New(route, route.side, i * 0.37 % 1) end
    update()
    UpdateBeat:Add(update)
end)
