-- One run of the loaded level: the functions that the scene calls, and the answers to them.
local Hud, Rules = require "Hud", require "Rules"
local parkour, sound = qx.ParkourManager, ManagerFacade.SoundManager

local Run = {}
ParkourManager = {}

local WON = 1
local state -- Of the current run.

local function play(name) sound:PlaySound("Fight", "event:/Fight/Fight_" .. name) end

-- A side with no soldier left shows no count.
local function show(badge, count)
    badge.text = tostring(count)
    badge.sceneObject:SetActive(count > 0)
end

local function setCount(count)
    parkour.ResetSoliderCount(count)
    show(state.badge, count)
end

function ParkourManager.InitHeroIcon(hero)
    state.badge = Hud.AddBadge(hero, true)
    show(state.badge, state.squad.count)
end

function ParkourManager.InitNpcHeroIcon(hero, _, block)
    local enemy = { count = Rules.EnemyCount(state.round, block), badge = Hud.AddBadge(hero, false), soldiers = {} }
    show(enemy.badge, enemy.count)
    for _, child in ipairs(hero.transform.parent.children) do
        local unit = child.sceneObject
        if unit ~= hero and unit:Component(Engine.CapsuleCollider) then table.insert(enemy.soldiers, unit) end
    end
    state.enemies[block] = enemy
end

function ParkourManager.InitBuffIcon(looks)
    for id, look in ipairs(looks) do Hud.LabelGate(look, Rules.GateLabel(id), Rules.GateHelps(id)) end
end

function ParkourManager.ReqParkourBuff(id, count)
    local after = Rules.AfterGate(id, count)
    print(("Gate %s: %d soldiers become %d."):format(Rules.GateLabel(id), count, after))
    play(Rules.GateHelps(id) and "Gain" or "Loss")
    setCount(after)
end

function ParkourManager.RefreshRemainSoldierCount(count)
    print(("A trap leaves %d."):format(count))
    show(state.badge, count)
end

-- The sides trade soldiers one for one until one has none left.
function ParkourManager.ReqParkourBattle(count, block, seconds)
    local enemy = state.enemies[block]
    local losses = math.min(count, enemy.count)
    print(("Battle: %d against %d."):format(count, enemy.count))
    Routine.Start(function()
        local start = Engine.Time.time
        for fallen = 1, losses do
            Routine.WaitSeconds(start + seconds * fallen / losses - Engine.Time.time)
            play("Clash")
            setCount(count - fallen)
            enemy.soldiers[fallen]:SetActive(false)
            show(enemy.badge, enemy.count - fallen)
        end
        -- The scene ends the run of an empty squad as soon as it moves; only SetIsMove clears the road.
        if count > losses then parkour.SetIsMove() else parkour.SetMove() end
    end)
end

function ParkourManager.ShowParkourEnd(result, count)
    state.won = result == WON
    local detail = state.won and ("%d soldiers reached the finish."):format(count) or "No soldier is left."
    print((state.won and "Victory! " or "Defeat! ") .. detail)
    parkour.SetStop()
    sound:StopMusic()
    play(state.won and "Victory" or "Defeat")
    Hud.ShowResult(state.won, detail)
end

-- Call it inside a routine, once the level has arrived. It returns whether the run was won.
function Run.Play(round)
    state = { round = round, squad = Rules.Squad(round), enemies = {} }
    local level, squad = Engine.SceneObject.Find("Level").transform, Engine.SceneObject.Find("Squad").transform
    local finish, blade, panel = level:Find("Finish"), level:Find("Hazards/Saw/Blade"), level:Find("DebugPanel").sceneObject

    Hud.Open(round)
    sound:PlayMusic("Fight", "event:/Fight/Fight_Theme")
    parkour.SetParkourData(state.squad)
    finish.sceneObject:SetActive(true) -- Only now does it find the boss type.
    parkour.SetNpcData(Rules.Blocks(round))
    parkour.InitBuffObj(Rules.Gates())

    local start = Engine.Time.time
    while state.won == nil do
        blade.localPosition = Engine.Vector3.New(3.6 * math.sin((Engine.Time.time - start) * 1.4), 0, 0)
        Hud.ShowProgress(math.min(squad.position.y / finish.position.y, 1))
        if Engine.Input.WentDown("F1") then panel:SetActive(not panel.active) end
        Routine.WaitFrames(1)
    end
    return state.won
end

return Run
