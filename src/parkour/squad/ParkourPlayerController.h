#pragma once

#include "engine/core/Sole.h"
#include "parkour/ParkourFigure.h"

namespace qx {

/// On the squad's root, whose children are the hero and the soldiers: spawns them, and runs and steers the root. The
/// run's state is static, so it outlives the scene until LeaveMapReset.
class ParkourPlayerController final : public Component {
public:
    static inline SoleHandle<ParkourPlayerController> Instance;

    /// The set-up: stores the settings, respawns the squad and turns steering off. An empty path stands for the
    /// picture table's.
    void SetNormalData(float speed, const std::string& soliderAbPath, int heroId, const std::string& heroAbPath,
                       int count, int type, double waitTime, int bossType);
    void InitSquare();

    /// Grows the squad at once, or shrinks it by one soldier each physics step. The newest count wins.
    void ChangePlayersToSquare(int count);

    /// Respawns the squad with the picture of a key of the picture table, and runs.
    void SetPlayerPath(const std::string& path);
    void LeaveMapReset();

    void SetIsMove(bool isMove) { s_IsMove = isMove; }
    void SetIsSideMove(bool isSideMove) { s_IsSideMove = isSideMove; }
    static bool GetTroopMoveStatus() { return s_IsMove; }
    int GetPlayersCount() const { return static_cast<int>(m_List.size()); }
    float GetPlayEffectTimes() const { return static_cast<float>(m_WaitTime); }
    int GetBossType() const { return m_BossType; }

    void PlayAni(std::string_view aniName);
    void PlayHeroAni(std::string_view aniName);
    void ShowBuffEffect(int effectUp);

    /// Entering troop mode slides the squad to the centre line.
    void MoveToTroops(bool isMeetTroops);
    void BattleCallback();

    /// Keeps the squad from getting any further from the centre line than it is.
    void RefreshRoadBorder();
    void ResetRoadBorder();

    void MoveSide(float moveDirection); ///< Only the sign counts.
    void MoveSideMobile(Vector3 pos);   ///< A drag in pixels.

    /// This frame's running, steering by touch and clamping. Only the first call of a frame counts.
    void Advance();

    /// The clamps of the root's world x while it runs, and the half width of the road that restores them. Scripts
    /// set them to suit their road.
    static inline float s_BorderLeft = -5, s_BorderRight = 5, s_BorderLimit = 5;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnLateFrame() override;

    void InitPlayers(const std::string& path, Vector3 pos, std::string_view aniName);
    void InitHero(const std::string& path, Vector3 pos);
    Routine RemoveInst(int count);
    void SteerByTouch();

    // Speeds are in units a second, borders in world x.
    static inline float s_ForwardSpeed = 6, s_SideMoveSpeed = 8;
    static inline float s_Scale = 1.5f;
    static inline int s_Count = 0, s_HeroId = 0;
    static inline bool s_IsMove = false, s_IsSideMove = true, s_IsMeetTroops = false;
    static inline std::string s_ConfigPath = "1_1_Europe", s_SoliderAbPath, s_HeroAbPath;

    Handle<Transform> thisTransform;
    std::vector<ParkourFigure::Inst> m_List; ///< The soldiers, oldest first.
    ParkourFigure::Inst m_HeroInst;
    RoutineId m_Shrink;
    int m_SoliderType = 0;
    int m_BossType = 1;
    int m_AdvancedFrame = 0;
    double m_WaitTime = 0; ///< How many seconds an attack's effects last.
    float m_DeltaTime = 0; ///< How long the touch has been dragging.
    bool m_IsRefreshHero = true;
};

} // namespace qx
