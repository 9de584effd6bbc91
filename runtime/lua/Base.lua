-- The base script: the beats, script routines and the small value types. It runs before every other script.
-- The beat driver passes it a function that reports an error to the engine, and calls the three functions it returns.
local report = ...

local Time = Engine.Time

-- An error that is no text shows as its __tostring gives it, or else is named as the interpreter names it.
local function describe(failure)
    local kind = type(failure)
    if kind == "string" or kind == "number" then return failure end
    local meta = debug.getmetatable(failure)
    if meta and meta.__tostring then return tostring(failure) end
    return "(error object is a " .. kind .. " value)"
end

-- debug.traceback alone hands an error that is no text back without a traceback.
local function with_traceback(failure) return (debug.traceback(describe(failure), 2)) end

local function guarded(fn, ...)
    local ok, message = xpcall(fn, with_traceback, ...)
    if not ok then report(message) end
end

-- Beats ---------------------------------------------------------------------------------------------------------------

local Beat = {}
Beat.__index = Beat

-- Add and Remove replace the list, so a beat that is firing keeps the one it started with.
local function without(listeners, fn)
    local rest = {}
    for _, listener in ipairs(listeners) do
        if listener ~= fn then rest[#rest + 1] = listener end
    end
    return rest
end

-- A beat called with a dot, UpdateBeat.Add(fn), gets fn as its self.
local function check_beat(self, member)
    if getmetatable(self) ~= Beat then error("Beat:" .. member .. ": call it with a colon, as in UpdateBeat:" .. member .. "(fn)", 3) end
end

function Beat:Add(fn)
    check_beat(self, "Add")
    if type(fn) ~= "function" then error(self.name .. ":Add: expected function, got " .. type(fn), 2) end
    if self.added[fn] then return end
    self.listeners = without(self.listeners)
    table.insert(self.listeners, fn)
    self.added[fn] = true
end

function Beat:Remove(fn)
    check_beat(self, "Remove")
    if not self.added[fn] then return end
    self.listeners = without(self.listeners, fn)
    self.added[fn] = nil
end

local function fire(beat, ...)
    for _, listener in ipairs(beat.listeners) do
        if beat.added[listener] then guarded(listener, ...) end
    end
end

local function new_beat(name)
    _G[name] = setmetatable({ name = name, listeners = {}, added = {} }, Beat)
    return _G[name]
end

local update, late_update, fixed_update = new_beat "UpdateBeat", new_beat "LateUpdateBeat", new_beat "FixedUpdateBeat"

-- Routines ------------------------------------------------------------------------------------------------------------

Routine = {}

-- Only a routine's own waits are queued: a bare coroutine.yield() hands the routine to whoever resumes it next, such
-- as the callback it awaits. A wait that something else resumes is over, and its entry goes unused.
local waiting = {}                                   -- { thread, frame, time }, in the order they began to wait
local is_routine = setmetatable({}, { __mode = "k" }) -- true, or the entry of the wait that it is in

local function resume(thread, ...)
    local ok, message = coroutine.resume(thread, ...)
    if not ok then report(debug.traceback(thread, describe(message))) end
end

local function wait(name, amount, frames, seconds)
    local thread = coroutine.running()
    if not is_routine[thread] then error("Routine." .. name .. ": call it inside Routine.Start", 3) end
    if type(amount) ~= "number" then error("Routine." .. name .. ": expected number, got " .. type(amount), 3) end
    if amount ~= amount then error("Routine." .. name .. ": expected number, got nan", 3) end
    -- Sums of frame times fall a hair short of round numbers.
    local entry = { thread, Time.frameCount + math.max(frames, 1), Time.time + seconds - 1e-6 }
    waiting[#waiting + 1] = entry
    is_routine[thread] = entry
    coroutine.yield()
    is_routine[thread] = true
end

-- Runs fn(...) at once, up to its first wait.
function Routine.Start(fn, ...)
    if type(fn) ~= "function" then error("Routine.Start: expected function, got " .. type(fn), 2) end
    local thread = coroutine.create(fn)
    is_routine[thread] = true
    resume(thread, ...)
end

function Routine.WaitFrames(frames) wait("WaitFrames", frames, frames, 0) end

function Routine.WaitSeconds(seconds) wait("WaitSeconds", seconds, 1, seconds) end

local function advance_routines()
    if #waiting == 0 then return end
    local frame, now, earlier = Time.frameCount, Time.time, waiting
    waiting = {}
    for _, entry in ipairs(earlier) do
        if is_routine[entry[1]] == entry then -- Else something else has resumed it meanwhile.
            if frame >= entry[2] and now >= entry[3] then resume(entry[1]) else waiting[#waiting + 1] = entry end
        end
    end
end

-- Value types ---------------------------------------------------------------------------------------------------------
-- Plain tables, copied at the border. Native code gives those it hands out these same metatables.

local value_type_names = {} -- From metatable to name, so that an error names a Vector2 as such.

local function value_type(name, keys, defaults)
    local class = {}
    class.__index = class
    value_type_names[class] = name

    local function build(member)
        local value = {}
        for i, key in ipairs(keys) do value[key] = member(key, i) end
        return setmetatable(value, class)
    end

    function class.New(...)
        local given = { ... }
        local value = build(function(_, i)
            local number = given[i] or defaults[i] or 0
            if type(number) ~= "number" then error(("Engine.%s.New: expected number, got %s"):format(name, type(number)), 4) end
            return number
        end)
        return value -- Not a tail call, which would leave out this level and point the error past the caller.
    end

    -- An error of arithmetic points at the line that wrote it: "Engine.Vector3: cannot add a Vector3 and a string".
    local function kind(value) return value_type_names[getmetatable(value)] or type(value) end
    local function fail(what, a, b)
        error(("Engine.%s: cannot %s a %s and a %s"):format(name, what, kind(a), kind(b)), 3)
    end

    -- The arithmetic is written out for the type's keys, as in "x = a.x + b.x, y = a.y + b.y", so that the compiler
    -- keeps a sum in one trace. Valid operands cost a comparison each; only wrong ones are named.
    local function each(term)
        local terms = {}
        for i, key in ipairs(keys) do terms[i] = term:gsub("K", key) end
        return table.concat(terms, ", ")
    end
    local arithmetic = ([[
        local class, fail, getmetatable, setmetatable, type = ...
        function class.__add(a, b)
            if getmetatable(a) ~= class or getmetatable(b) ~= class then fail("add", a, b) end
            return setmetatable({ SUM }, class)
        end
        function class.__sub(a, b)
            if getmetatable(a) ~= class or getmetatable(b) ~= class then fail("subtract", a, b) end
            return setmetatable({ DIFFERENCE }, class)
        end
        function class.__mul(a, factor)
            if type(a) == "number" then a, factor = factor, a end
            if getmetatable(a) ~= class or type(factor) ~= "number" then fail("multiply", a, factor) end
            return setmetatable({ PRODUCT }, class)
        end
        function class.__div(a, divisor)
            if getmetatable(a) ~= class or type(divisor) ~= "number" then fail("divide", a, divisor) end
            return setmetatable({ QUOTIENT }, class)
        end
    ]]):gsub("%u%u+", {
        SUM = each "K = a.K + b.K",
        DIFFERENCE = each "K = a.K - b.K",
        PRODUCT = each "K = a.K * factor",
        QUOTIENT = each "K = a.K / divisor",
    })
    assert(loadstring(arithmetic, "=Engine." .. name))(class, fail, getmetatable, setmetatable, type)

    function class.__unm(a) return a * -1 end

    function class.__eq(a, b)
        for _, key in ipairs(keys) do
            if a[key] ~= b[key] then return false end
        end
        return true
    end

    function class.__tostring(a)
        local texts = {}
        for i, key in ipairs(keys) do texts[i] = ("%g"):format(a[key]) end
        return "(" .. table.concat(texts, ", ") .. ")"
    end

    rawset(Engine, name, class)
end

value_type("Vector2", { "x", "y" }, {})
value_type("Vector3", { "x", "y", "z" }, {})
value_type("Vector4", { "x", "y", "z", "w" }, {})
value_type("Color", { "r", "g", "b", "a" }, { [4] = 1 })
value_type("Rect", { "x", "y", "width", "height" }, {})

return {
    update = function(...)
        fire(update, ...)
        advance_routines()
    end,
    lateUpdate = function() fire(late_update) end,
    fixedUpdate = function(step) fire(fixed_update, step) end,
}
