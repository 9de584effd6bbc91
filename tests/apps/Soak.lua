-- Uses every service in each round, then stands still until the test has taken its measurements.
-- The test puts TEMP, ROUNDS and the peers' addresses before this text.
local resources, parkour, store, resync = ManagerFacade.ResManager, qx.ParkourManager, qx.UltimateUtil, qx.COSResyncUtil
local chat, channel = com.vemo.chat.ChatClient.Instance, ManagerFacade.NetworkManager:CreateChannel("game")

local heard = {}
local function hears(what) return function() heard[what] = true end end
local function waitUntil(condition) while not condition() do Routine.WaitFrames(1) end end
local function await(...)
    for _, what in ipairs {...} do
        waitUntil(function() return heard[what] end)
        heard[what] = nil
    end
end

local function connect()
    channel:Open(GAME_URL, hears "channel")
    chat.OnReciveNewChatData = hears "chat"
    chat:ConnectChatServer(hears "chat", error, "127.0.0.1", CHAT_PORT)

    resync.REPEAT_WAIT_TIME, resync.onCheckFinish = 1, hears "resync"
    resync.SetConfig(TEMP .. "/optional", {"news"})
    resync.StartAsync()

    store.RegisterProduct("gems", 1)
    store.TransactionObserver.onTransactionUpdated = function(transaction)
        if transaction.State == qx.TransactionState.Purchased then store.FinishTransaction(transaction) end
        heard.store = true
    end
    store.Connect(hears "store")
    await("channel", "chat", "store")
end

local function ask()
    channel:EmitMessage("echo", "{}", hears "channel")
    chat:reqSayInPlayList({"someone"}, "hello")
    store.PurchaseProduct("gems", "order")
    qx.Analytics.Event("round", {soak = 1})
    resources:LoadAssetAsync("march/banner.template", function()
        resources:UnloadAsset("march/banner.template")
        heard.asset = true
    end)
end

local function play(round)
    Engine.Scenes.Load(resources:LoadAsset("parkour/level.scene"))
    Routine.WaitFrames(1)
    local troop = GPUAnimationInstance.New("troops/infantry.template")
    troop:Create()
    troop:Play("run", false, 12, true)
    if round == 1 then
        require("Run").Play(1)
    else
        parkour.SetParkourData {speed = 6, count = 20, type = 1, heroId = 1, waitTime = 2, eliteType = 1}
        parkour.SetMove()
        Routine.WaitSeconds(1)
    end
    troop:Dispose()
    parkour.LeaveMap()
    Engine.Scenes.Load(resources:LoadAsset("march/empty.scene"))
    Routine.WaitFrames(1)
    for _, scene in ipairs {"parkour/level.scene", "march/empty.scene"} do resources:UnloadAsset(scene) end
end

Engine.Time.frameRate = 15
ManagerFacade.SoundManager:Init()
GPUAnimationPackage.Init()
OnApplicationPause = hears "pause"

Routine.Start(function()
    connect()
    for round = 1, ROUNDS do
        ask()
        play(round)
        await("channel", "chat", "store", "asset", "resync")
        resources:UnloadAllUnused(true)
        print("round " .. round .. " done")
        waitUntil(function() return io.open(TEMP .. "/go" .. round) end)
        if round == RESTART_AFTER then
            channel.onReconnect = hears "reconnected"
            waitUntil(function() return heard.lost and heard.reconnected end)
        end
        channel.onDisconnect = hears "lost"
    end
    await "pause"

    ask()
    qx.HttpTask.New(STALLING_URL, TEMP .. "/never"):Start()
    function OnApplicationQuit() print "quitting" end
    Engine.Quit()
end)
