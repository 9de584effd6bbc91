-- What the player reads: badges over the heroes, gate labels, the progress bar and the result.
local Hud = {}

local Color, Vector3 = Engine.Color.New, Engine.Vector3.New
local BLUE, RED, GOLD = Color(0.16, 0.52, 1), Color(0.95, 0.2, 0.2), Color(1, 0.82, 0.28)
local BAR_WIDTH, BAR_SCALE = 328, 50
local BADGE = ManagerFacade.ResManager:LoadAsset("parkour/badge.template")

local root

local function label(path) return root:Find(path).sceneObject:Component(Engine.TextElement) end

function Hud.Open(round)
    root = Engine.SceneObject.Find("Hud").transform
    label("Round").text = "Round " .. round
    local hasKeys = Engine.platform ~= Engine.RuntimePlatform.Android and Engine.platform ~= Engine.RuntimePlatform.IPhonePlayer
    label("Hint").text = hasKeys and "Steer with ← → or by dragging" or "Drag to steer"
end

-- `share` runs from 0 at the start to 1 at the finish.
function Hud.ShowProgress(share)
    local bar = root:Find("Progress")
    bar.localScale = Vector3(share * BAR_SCALE, BAR_SCALE, 1)
    bar.localPosition = Vector3((share - 1) * BAR_WIDTH / 2, bar.localPosition.y, 0)
    label("Hint").enabled = share < 0.1
end

-- Gives the badge's text element.
function Hud.AddBadge(hero, isFriend)
    local badge = BADGE:Instantiate(hero.transform)
    badge:Component(Engine.SpriteRenderer).color = isFriend and BLUE or RED
    return badge:Component(Engine.TextElement)
end

function Hud.LabelGate(look, text, helps)
    look.transform:Find("scene_ui").sceneObject:Component(Engine.TextElement).text = text
    look.transform:Find("Curtain").sceneObject:Component(Engine.SpriteRenderer).color = helps and BLUE or RED
end

function Hud.ShowResult(won, detail)
    root:Find("Result").sceneObject:SetActive(true)
    label("Result/Title").text = won and "Victory!" or "Defeat"
    label("Result/Title").color = won and GOLD or RED
    label("Result/Detail").text = detail
    label("Result/Next").text = won and "Click or press Space for the next round" or "Click or press Space to try again"
end

return Hud
