-- The numbers of the game. Where things stand is in parkour/level.scene.
local Rules = { MOST_SOLDIERS = 99 }

local ADD, SUBTRACT, MULTIPLY, DIVIDE = 1, 2, 3, 4
local SIGNS = { "+", "−", "×", "÷" }

-- Pair after pair along the road, the left gate first. A gate's id is its position here.
local GATES = {
    { ADD, 5 }, { SUBTRACT, 3 },
    { ADD, 3 }, { MULTIPLY, 2 },
    { MULTIPLY, 2 }, { DIVIDE, 2 },
    { SUBTRACT, 3 }, { ADD, 10 },
    { ADD, 15 }, { SUBTRACT, 10 },
    { ADD, 5 }, { ADD, 5 },
    { MULTIPLY, 2 }, { SUBTRACT, 15 },
}

local TROOPS = { "infantry", "cavalry", "archers" }

local function package(name) return "atlas_troop/" .. name .. ".template" end

-- Each round is faster and has another troop type; every second one ends with a boss.
function Rules.Squad(round)
    local type = (round - 1) % #TROOPS + 1
    return {
        speed = math.min(5 + round, 11), count = 8, type = type, soliderAbPath = package(TROOPS[type]),
        heroId = 1, heroAbPath = package("hero"), waitTime = 2, eliteType = round % 2 == 0 and 2 or 1,
    }
end

function Rules.EnemyCount(round, block) return math.min(({ 8, 10 })[block] + round * ({ 4, 10 })[block], 80) end

-- A block's number serves as its npc id and as its soldier id.
function Rules.Blocks(round)
    local rows = {}
    for block = 1, 2 do
        rows[block] = { block, block, package("warlord"), package("raider"), Rules.EnemyCount(round, block), 2, 1, block == 2 }
    end
    return rows
end

function Rules.Gates()
    local rows = {}
    for id, gate in ipairs(GATES) do rows[id] = { id = id, algorithm_type = gate[1], value = gate[2] } end
    return rows
end

function Rules.GateLabel(id) return SIGNS[GATES[id][1]] .. GATES[id][2] end

function Rules.GateHelps(id) return GATES[id][1] == ADD or GATES[id][1] == MULTIPLY end

function Rules.AfterGate(id, count)
    local how, value = unpack(GATES[id])
    local outcomes = { count + value, count - value, count * value, math.ceil(count / value) }
    return math.max(0, math.min(outcomes[how], Rules.MOST_SOLDIERS))
end

return Rules
