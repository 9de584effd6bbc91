/*
 * Tests the two layers of pooling: `RefPool` recycles records by type, and an object pool decides
 * which registered objects may be spawned or must go. `Crate` belongs to both, since its records
 * come from `RefPool` and are then registered in a pool. Its `Release` notes each name, so the
 * tests can compare which objects went and in what order.
 */
#include "engine/script/Registry.h"
#include "framework/pool/PoolManager.h"
#include "framework/pool/RefPool.h"
#include "support/Throws.h"

namespace qx {

struct Crate : ObjectBase {
    static std::shared_ptr<Crate> Named(const std::string& name, int priority = 0) {
        auto crate = RefPool::Acquire<Crate>();
        crate->Initialize(name, "target " + name, priority);
        return crate;
    }

    bool CustomCanReleaseFlag() const override { return Name() != "veto"; }
    // A "!" marks objects let go because the pool itself was shut down.
    void Release(bool isShutdown) override { s_Released.push_back(Name() + (isShutdown ? "!" : "")); }

    static inline std::vector<std::string> s_Released;
};

QX_CLASS(Crate, "tests.Crate", ObjectBase) {}

namespace test {
namespace {

struct BigCrate final : Crate {};

class PoolTest : public testing::Test {
protected:
    // The 5 is the interval in seconds between automatic releases, which the expiry test reaches
    // in two updates.
    IPool<Crate> Create(int capacity, bool allowMultiSpawn = false) {
        return pools.CreatePool<Crate>(allowMultiSpawn, 5, capacity, IPoolManager::DEF_EXPIRE_TIME, 0);
    }

    PoolManager manager;
    IPoolManager& pools = manager;
};

} // namespace

using testing::ElementsAre;

TEST(RefPoolTest, RecordsComeBackClearedInOrderAndByExactType) {
    const auto first = Crate::Named("a"), second = Crate::Named("b");
    RefPool::Release(RefPool::Acquire<BigCrate>());
    // `second` goes back before `first`, and so it is the one handed out next.
    RefPool::Release(second);
    RefPool::Release(first);
    EXPECT_FAILS(RefPool::Release(first), "The reference has been released.");
    EXPECT_EQ(first->Name(), "");
    EXPECT_EQ(RefPool::Acquire(&TypeOf<Crate>()), second);
    // Counts the types, `Crate` and `BigCrate`, not the records.
    EXPECT_EQ(RefPool::Count(), 2);
    RefPool::ClearAll();
    // `first` is still held here, so a new record cannot happen to get its address.
    EXPECT_NE(RefPool::Acquire<Crate>(), first);
    EXPECT_FAILS(RefPool::Add(nullptr, 1), "RefType is invalid.");
}

TEST(RefPoolTest, ACollectionCountsAndKeepsToItsType) {
    RefCollection collection(typeid(Crate));
    // Adding makes 3 records, and the first acquire and release use one of them. Removing 5 takes
    // only the 3 that are there, so the last acquire has to make a fourth: 4 added, 2 acquired, 1
    // released, 3 removed, 1 in use.
    collection.Add<Crate>(3);
    collection.Release(collection.Acquire<Crate>());
    collection.Remove(5);
    collection.Acquire<Crate>();
    EXPECT_THAT((std::vector{collection.AddRefCount(), collection.AcquireRefCount(), collection.ReleaseRefCount(),
                             collection.RemoveRefCount(), collection.UsingRefCount()}),
                ElementsAre(4, 2, 1, 3, 1));
    EXPECT_FAILS(RefCollection(typeid(BigCrate)).Acquire<Crate>(), "Type = tests.Crate is invalid.");
    EXPECT_FAILS(RefCollection(typeid(BigCrate)).Add<Crate>(1), "Type=tests.Crate is invalid.");
}

TEST_F(PoolTest, BeyondItsCapacityTheLowestAndLongestIdleGo) {
    const auto pool = Create(2);
    pool.Register(Crate::Named("five", 5), false);
    pool.Register(Crate::Named("old", 1), false);
    // The third object exceeds the capacity by one. "old" and "new" share the lowest priority, so
    // the one idle for longer goes.
    pool.Register(Crate::Named("new", 1), false);
    EXPECT_THAT(Crate::s_Released, ElementsAre("old"));

    const auto used = pool.Spawn("new");
    EXPECT_FALSE(pool->CanSpawn("new") || pool.Spawn("new"));
    // The object in use survives even a capacity of 0 and goes only when it is handed back.
    pool->SetCapacity(0);
    EXPECT_THAT(Crate::s_Released, ElementsAre("old", "five"));
    pool.Unspawn(used);
    EXPECT_EQ(pool->Count(), 0);
}

TEST_F(PoolTest, ExpiryComesWithTheIntervalAndSparesTheProtected) {
    const auto pool = Create(10, true);
    // With an expiry time of 0, idle objects are due as soon as the interval comes round, so only
    // the protection by veto, lock or use holds them.
    pool->SetExpireTime(0);
    for (const char* name : {"a", "veto", "locked", "used", "b"})
        pool.Register(Crate::Named(name), name == std::string("used"));
    pool->SetLocked("target locked", true);
    EXPECT_TRUE(pool.Spawn("used"));

    // Only the second argument counts towards the interval: 4.5 releases nothing despite the 100,
    // and 0.5 more makes it 5.
    manager.OnUpdate(100, 4.5f);
    EXPECT_EQ(pool->CanReleaseCount(), 2);
    manager.OnUpdate(0, 0.5f);
    pool->ReleaseAllUnused();
    // Deleting the pool overrides the veto, the lock and the use, hence the names with "!".
    EXPECT_TRUE(pools.DeletePool(pool));
    EXPECT_THAT(Crate::s_Released, ElementsAre("b", "a", "veto!", "locked!", "used!"));
    EXPECT_FALSE(pools.GetPool<Crate>() || pools.DeletePool<Crate>());
}

TEST_F(PoolTest, MisuseChangesNothing) {
    const auto pool = Create(10);
    const auto crate = Crate::Named("a");
    pool.Register(crate, false);
    EXPECT_FAILS(pool.Register(Crate::Named("a"), false), "already");
    EXPECT_FAILS(pool.Unspawn(crate), "Object 'a' spawn count is less than 0.");
    EXPECT_FAILS(pool->Unspawn("stray"), "Can't find target in pool 'qx.Pool<tests.Crate>'");
    EXPECT_FAILS(pool->SetCapacity(-1), "Capacity is invalid.");
    EXPECT_FAILS(pool.Release(nullptr), "Release object filter callback is invalid.");
    EXPECT_FAILS(Create(1), "Already exist object pool 'tests.Crate'.");
    EXPECT_FAILS(pools.CreatePool(&TypeOf<IRef>(), false, 1, 1, 1, 0), "Object type 'qx.IRef' is invalid.");
    EXPECT_EQ(pool->Count(), 1);

    // The filter chooses among the candidates; returning them all releases the only object.
    pool.Release([](auto& candidates, int, auto) { return candidates; });
    EXPECT_THAT(Crate::s_Released, ElementsAre("a"));
}

} // namespace test
} // namespace qx
