-- The ground, the strongholds and the woods between the routes.
local Vector3 = Engine.Vector3
local resources = ManagerFacade.ResManager

local Field = {}

local function distance(a, b) return math.sqrt((a.x - b.x) ^ 2 + (a.y - b.y) ^ 2) end

local function distance_to_route(point, route)
    local from, to = route.from, route.to
    local dx, dy = to.x - from.x, to.y - from.y
    local share = math.max(0, math.min(1, ((point.x - from.x) * dx + (point.y - from.y) * dy) / (dx * dx + dy * dy)))
    return distance(point, { x = from.x + dx * share, y = from.y + dy * share })
end

local function nearest(point, things, measure)
    local least = math.huge
    for _, thing in pairs(things) do least = math.min(least, measure(point, thing)) end
    return least
end

-- Depth follows height on the screen, so that what stands lower is drawn over what stands behind it.
local function stand(sprite, point)
    local object = Engine.SceneObject.New(sprite.name)
    object.transform.position = Vector3.New(point.x, point.y, point.y)
    object:Attach(Engine.SpriteRenderer).sprite = sprite
end

local function lay_ground(atlas, places)
    local map, tiles = Engine.SceneObject.Find("Ground"):Component(Engine.TileMap), {}
    for _, name in ipairs { "grass1", "grass2", "grass3", "earth" } do tiles[name] = Engine.Tile.New(atlas:GetSprite(name)) end
    for x = -21, 21 do
        for y = -21, 21 do
            local point = { x = (x - y) * 1.6, y = (x + y) * 0.8 }
            local is_yard = nearest(point, places, function(a, b) return math.abs(a.x - b.x) + 2 * math.abs(a.y - b.y) end) < 3.3
            local grass = math.random() < 0.15 and "grass3" or (x + y) % 2 == 0 and "grass1" or "grass2"
            if math.abs(point.y) < 17 then map:SetTile(x, y, tiles[is_yard and "earth" or grass]) end
        end
    end
end

local function plant_woods(atlas, places, routes)
    local kinds = { "pine", "pine", "pine", "oak", "oak", "rock" }
    for x = -30, 30, 1.5 do
        for y = -17, 16, 1.3 do
            local point = { x = x + math.random() - 0.5, y = y + math.random() - 0.5 }
            local crown = { x = point.x, y = point.y + 0.8 }
            local is_clear = nearest(crown, places, distance) > 3.8 and nearest(crown, routes, distance_to_route) > 2.1
            if is_clear and math.random() < 0.35 + 0.4 * math.sin(x * 0.5 + 1) * math.cos(y * 0.4) then
                stand(atlas:GetSprite(kinds[math.random(#kinds)]), point)
            end
        end
    end
end

local function raise(atlas, place)
    stand(atlas:GetSprite(place.look), place)

    local label = Engine.SceneObject.New(place.name):Attach(Engine.TextElement)
    label.text, label.fontSize, label.outline, label.pixelsPerUnit = place.name, 18, 2, 30
    label.sortingLayerName = "front"
    label.transform.position = Vector3.New(place.x, place.y - 1.5)

    if place.look:find("castle") then
        local banner = AnimationDynamicInst.New("march/banner.template")
        banner:Create()
        banner.transform.position = Vector3.New(place.x, place.y + 3.3, place.y + 0.1)
        banner:Play("wave", false, 10, true)
    end
end

function Field.Build(places, routes)
    local atlas = resources:LoadAsset("march/field.spriteatlas")
    lay_ground(atlas, places)
    plant_woods(atlas, places, routes)
    for _, place in ipairs(places) do raise(atlas, place) end
end

return Field
