// The record copies a save hands to the writer: each is the record as it was
// asked for, a copy still held is never written over, and a copy let go is
// the next save's buffer.

#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "data/Record_Copies.hpp"

namespace {

GameData record_with(int gem) {
    GameData r;
    r.apply_new_game_values();
    r.playerName = "P" + std::to_string(gem);
    r.gem = gem;
    r.KILL_MONSTER[7] = gem * 2.0;
    return r;
}

TEST(RecordCopies, AHeldCopyKeepsItsRecordAndALetGoCopyIsTheNextBuffer) {
    Record_Copies copies;
    const GameData first = record_with(1);
    std::shared_ptr<const GameData> a = copies.copy_of(first);
    EXPECT_EQ(*a, first);

    // While the writer holds the first, the second save gets its own buffer.
    const GameData second = record_with(2);
    std::shared_ptr<const GameData> b = copies.copy_of(second);
    EXPECT_NE(a.get(), b.get());
    EXPECT_EQ(*a, first);
    EXPECT_EQ(*b, second);

    // Let go on the writer's thread, the first buffer takes the third save.
    const GameData* first_buffer = a.get();
    std::thread([held = std::move(a)]() mutable { held.reset(); }).join();
    EXPECT_EQ(copies.shelved(), 1u);
    const GameData third = record_with(3);
    std::shared_ptr<const GameData> c = copies.copy_of(third);
    EXPECT_EQ(c.get(), first_buffer);
    EXPECT_EQ(*c, third);
    EXPECT_EQ(*b, second);
    EXPECT_EQ(copies.shelved(), 0u);
}

TEST(RecordCopies, TheShelfKeepsTwoAndACopyMayOutliveTheKeeper) {
    std::shared_ptr<const GameData> late;
    {
        Record_Copies copies;
        auto a = copies.copy_of(record_with(1));
        auto b = copies.copy_of(record_with(2));
        auto c = copies.copy_of(record_with(3));
        a.reset();
        b.reset();
        c.reset();
        EXPECT_EQ(copies.shelved(), 2u);
        late = copies.copy_of(record_with(4));
    }
    // The keeper went first; the writer still reads its copy, then lets it go.
    EXPECT_EQ(late->gem, 4);
    late.reset();
}

}  // namespace
