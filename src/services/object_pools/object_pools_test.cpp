/*
 * Checks the view-owned pool and the scene-wide one against real engine objects. Items are
 * numbered as they are made and write to a journal when deinitialised, so a test can tell a reused
 * item from a new copy and see in which order items were let go. Stepping the loop carries out
 * pending destructions before the results are read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "src/services/object_pools/game_object_pool.h"
#include "src/services/object_pools/global_object_pools.h"

namespace isle {
namespace {

// Writes to a journal owned by the fixture, so entries can still be read after the item itself is
// destroyed.
class Item : public engine::Component, public IObjectPoolElement {
 public:
  explicit Item(std::vector<std::string>* journal) : _journal(journal) {}
  void Deinitialize() override { _journal->push_back(name() + " deinitialised"); }

 private:
  std::vector<std::string>* _journal;
};

class ObjectPoolTest : public ::testing::Test {
 protected:
  ObjectPoolTest() : owner(engine::GameObject::Create("Owner")), holder(engine::GameObject::Create("List")) {}

  ObjectTemplate<Item> Template() {
    return ObjectTemplate<Item>("Item", [this](engine::Transform* parent) {
      // Counting up before the name is built makes the first copy "Item 1"; a count that stays put
      // after a Pop proves that a parked item was reused.
      engine::GameObject* object = engine::GameObject::Create("Item " + std::to_string(++made), parent);
      return object->AddComponent<Item>(&journal);
    });
  }

  // Declared ahead of owner and holder, because members are initialised in this order and those
  // two create engine objects.
  engine::Loop loop;
  std::vector<std::string> journal;
  int made = 0;
  engine::GameObject* owner;
  engine::GameObject* holder;
};

TEST_F(ObjectPoolTest, AReturnedItemIsHandedOutAgainInTheOrderItWasParked) {
  GameObjectPool<Item> pool(Template(), owner->transform());
  Item* first = pool.Pop(holder->transform());
  EXPECT_EQ(first->transform()->parent(), holder->transform());
  pool.Push(first);
  EXPECT_FALSE(first->gameObject()->activeSelf());
  EXPECT_EQ(first->transform()->parent()->gameObject()->name(), "ObjectPoolCache Item");
  EXPECT_EQ(pool.Pop(holder->transform()), first);
  EXPECT_EQ(made, 1);
  EXPECT_TRUE(first->gameObject()->activeSelf());

  Item* second = pool.Pop(holder->transform());
  Item* third = pool.Pop(holder->transform());
  EXPECT_EQ(pool.ActiveInstances(), 3);
  pool.Push(second);
  pool.Push(second);  // already parked: not twice
  pool.PushAll();
  EXPECT_EQ(pool.ActiveInstances(), 0);
  // The second item was parked on its own, then PushAll parked the remaining first and third in
  // hand-out order. The queue is therefore second, first, third, and the fourth Pop finds it empty
  // and makes Item 4.
  EXPECT_EQ(pool.Pop(holder->transform()), second);
  EXPECT_EQ(pool.Pop(holder->transform()), first);
  EXPECT_EQ(pool.Pop(holder->transform()), third);
  EXPECT_EQ(pool.Pop(holder->transform())->name(), "Item 4");
  EXPECT_EQ(pool.FindActiveInstance([](Item& item) { return item.name() == "Item 2"; }), second);
}

TEST_F(ObjectPoolTest, AnItemDestroyedFromOutsideIsDroppedAndNotParked) {
  GameObjectPool<Item> pool(Template(), owner->transform());
  Item* doomed = pool.Pop(holder->transform());
  engine::Destroy(doomed->gameObject());
  loop.Step(0.01);
  // The used entry is matched by address alone and its weak reference reads null, so nothing is
  // queued or deinitialised. The next Pop must make Item 2.
  pool.Push(doomed);  // gone: only forgotten
  EXPECT_EQ(pool.ActiveInstances(), 0);
  EXPECT_EQ(pool.Pop(holder->transform())->name(), "Item 2");
  EXPECT_TRUE(journal.empty());
}

TEST_F(ObjectPoolTest, ReleaseDeinitialisesEveryItemAndLeavesNoObjectBehind) {
  auto pool = std::make_unique<GameObjectPool<Item>>(Template(), owner->transform());
  Item* parked = pool->Pop(holder->transform());
  pool->Pop(holder->transform());
  pool->Push(parked);
  // Drops the entry that Push has just written, leaving only those of Release, which goes through
  // parked items before handed-out ones.
  journal.clear();
  pool->Release();
  loop.Step(0.01);
  EXPECT_EQ(journal, (std::vector<std::string>{"Item 1 deinitialised", "Item 2 deinitialised"}));
  EXPECT_EQ(owner->transform()->childCount(), 0);
  EXPECT_EQ(holder->transform()->childCount(), 0);
}

TEST_F(ObjectPoolTest, TheSceneSharesItsPoolsWhileItsInstanceLives) {
  engine::GameObject* scene = engine::GameObject::Create("Global Pools");
  // Inactive while it is put together, so the instance becomes available only once its pools are
  // set.
  scene->SetActive(false);
  auto* stoeps = engine::GameObject::Create("Stoeps", scene->transform())->AddComponent<StoepUIViewObjectPool>();
  stoeps->SetTemplate(ObjectTemplate<StoepUIView>("Stoep", [](engine::Transform* parent) {
    return engine::GameObject::Create("Stoep", parent)->AddComponent<StoepUIView>();
  }));
  auto* pools = scene->AddComponent<GlobalObjectPools>();
  pools->SetPools(nullptr, nullptr, stoeps);
  EXPECT_FALSE(GlobalObjectPools::IsAvailable());
  scene->SetActive(true);
  ASSERT_TRUE(GlobalObjectPools::IsAvailable());
  IGlobalGameObjectPool<StoepUIView>* pool = GlobalObjectPools::StoepUIViewObjectPool();
  ASSERT_NE(pool, nullptr);
  EXPECT_EQ(GlobalObjectPools::BuildingImageChildObjectPool(), nullptr);
  StoepUIView* a = pool->Pop(holder->transform());
  StoepUIView* b = pool->Pop(holder->transform());
  // Parked in list order, so a is the next one handed out.
  pool->PushAll({a, b});
  EXPECT_EQ(a->transform()->parent(), stoeps->transform());
  EXPECT_EQ(stoeps->ActiveInstances(), 0);
  EXPECT_EQ(pool->Pop(holder->transform()), a);
  engine::Destroy(scene);
  loop.Step(0.01);
  EXPECT_FALSE(GlobalObjectPools::IsAvailable());
  EXPECT_EQ(GlobalObjectPools::StoepUIViewObjectPool(), nullptr);
}

}  // namespace
}  // namespace isle
