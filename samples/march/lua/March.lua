-- A squad that marches along a route line, storms the place at its end, and sets out again.
local Vector2, Vector3, Color = Engine.Vector2, Engine.Vector3, Engine.Color

local SPEED = 1.3         -- units a second
local STORM_SECONDS = 3
local KEEP_OFF = 2.8      -- how far from a place's middle a squad starts and stops
local PICKED = Color.New(1, 0.86, 0.25)

local March = {}
March.__index = March

function March.New(route, side, head_start)
    local from, to = Vector2.New(route.from.x, route.from.y), Vector2.New(route.to.x, route.to.y)
    local length = math.sqrt((to.x - from.x) ^ 2 + (to.y - from.y) ^ 2)
    local heading = (to - from) / length
    local self = setmetatable({
        name = route.from.name .. " to " .. route.to.name,
        side = side,
        heading = heading,
        start = from + heading * KEEP_OFF,
        length = length - 2 * KEEP_OFF,
        line = GPURouteLine.New(),
        root = Engine.SceneObject.New("Squad").transform,
        troops = {},
    }, March)
    self.seconds = head_start * self.length / SPEED
    self.line:SetLineName(self.name)
    self:SetPicked(false)

    -- Earlier troops are drawn over later ones, so the front row comes first.
    for row = -1, 1 do
        for column = -1, 1 do
            local troop = GPUAnimationInstance.New(side.package)
            troop:Create()
            troop:SetParent(self.root)
            troop.transform.localPosition = Vector3.New(column * 0.75 + row * 0.3, row * 0.5 + 0.5)
            table.insert(self.troops, troop)
        end
    end
    return self
end

function March:SetPicked(is_picked)
    local from, to = self.start - self.heading * 0.5, self.start + self.heading * (self.length + 0.5)
    self.line:Show(from, to, is_picked and PICKED or self.side.color, is_picked and 0.9 or 0.65, 2)
end

function March:Advance(seconds)
    local way = self.length / SPEED
    self.seconds = (self.seconds + seconds) % (way + STORM_SECONDS)
    local point = self.start + self.heading * (math.min(self.seconds, way) * SPEED)
    self.root.position = Vector3.New(point.x, point.y)

    local clip = self.seconds < way and "run" or "attack"
    if clip ~= self.clip then
        self.clip = clip
        for _, troop in ipairs(self.troops) do troop:Play(clip, self.heading.x < 0, 12, true) end
    end
end

return March
