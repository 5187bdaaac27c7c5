#include "combat/Power_Recount.hpp"

#include <cstddef>
#include <cstring>
#include <type_traits>
#include <utility>
#include <vector>

#include "data/GameData.hpp"
#include "rules/DataBaseScript.hpp"

namespace {

// f(&GameData::field) for every field the power never reads.
template <class F>
void each_unread(F f) {
    f(&GameData::Gold_New);
    f(&GameData::gem);
    f(&GameData::HVIRUS);
    f(&GameData::Infor_Used_Gold);
    f(&GameData::Infor_Used_Gem);
    f(&GameData::OccupationTicket);
    f(&GameData::RaidTicket);
    f(&GameData::DefenseTicket);
    f(&GameData::EventTicket);
    f(&GameData::OccupationTime);
    f(&GameData::RaidTime);
    f(&GameData::DefenseTime);
    f(&GameData::EventTime);
    f(&GameData::Ticket_Time);
    f(&GameData::playerExp);
    f(&GameData::Infor_KillMonster);
    f(&GameData::Pro_Exp_Wp);
    f(&GameData::Pro_Exp_Skin);
    f(&GameData::Pro_Exp_Zombie);
    f(&GameData::Fast_Quest_Now_index);
    f(&GameData::Fast_Quest_Now_Value);
    f(&GameData::Quest_Daily_Value);
    f(&GameData::KILL_MONSTER);
    f(&GameData::KILL_MONSTER_TYPE);
    f(&GameData::Item_Material);
    f(&GameData::LastTime_Buff);
    f(&GameData::LastTime_Etc);
    f(&GameData::Delay_Stream_Cloud);
    f(&GameData::Delay_Stream_7Day);
    f(&GameData::Infor_Total_Playtime);
    f(&GameData::Power);
}

// A stretch of the record's bytes.
struct Span {
    std::size_t offset = 0, size = 0;
};

// Where the fields the power can read lie: the plain ones as runs of
// neighbouring fields (no padding inside a run), the others (strings) one
// by one. Computed once, on a probe record.
struct Read_Fields {
    std::vector<Span> plain, other;
};

const Read_Fields& read_fields() {
    static const Read_Fields fields = [] {
        Read_Fields out;
        const GameData probe;
        const char* const base = reinterpret_cast<const char*>(&probe);
        std::vector<Span> unread;
        each_unread([&](auto member) {
            const auto& field = probe.*member;
            unread.push_back({static_cast<std::size_t>(reinterpret_cast<const char*>(&field) - base), sizeof(field)});
        });
        GameData::visit_fields(probe, [&](const char*, const auto& field) {
            using T = std::remove_cvref_t<decltype(field)>;
            const auto at = static_cast<std::size_t>(reinterpret_cast<const char*>(&field) - base);
            for (const Span& u : unread)
                if (u.offset == at) return;
            if constexpr (std::is_trivially_copyable_v<T>) {
                if (!out.plain.empty() && out.plain.back().offset + out.plain.back().size == at) {
                    out.plain.back().size += sizeof(T);
                } else {
                    out.plain.push_back({at, sizeof(T)});
                }
            } else {
                out.other.push_back({at, sizeof(T)});
            }
        });
        return out;
    }();
    return fields;
}

// Every field the power can read equal, the plain ones bit for bit (a float
// equal in value but not in bits reads as changed, never the reverse).
bool same_read_fields(const GameData& a, const GameData& b) {
    const char* const pa = reinterpret_cast<const char*>(&a);
    const char* const pb = reinterpret_cast<const char*>(&b);
    const Read_Fields& f = read_fields();
    for (const Span& r : f.plain)
        if (std::memcmp(pa + r.offset, pb + r.offset, r.size) != 0) return false;
    if (f.other.empty()) return true;
    bool same = true;
    GameData::visit_fields(a, [&](const char*, const auto& field) {
        using T = std::remove_cvref_t<decltype(field)>;
        if constexpr (!std::is_trivially_copyable_v<T>) {
            const auto at = static_cast<std::size_t>(reinterpret_cast<const char*>(&field) - pa);
            for (const Span& o : f.other)
                if (o.offset == at) same = same && field == *reinterpret_cast<const T*>(pb + at);
        }
    });
    return same;
}

}  // namespace

Power_Recount::Power_Recount() = default;
Power_Recount::~Power_Recount() = default;

double Power_Recount::total(const DataBaseScript& book) {
    const GameData& record = book.env().gd();
    // The fields the power never reads are skipped, not copied over first.
    if (seen_ != nullptr && book_ == &book && same_read_fields(*seen_, record)) return power_;
    const double power = book.Get_Total_Power();
    if (seen_ == nullptr) {
        seen_ = std::make_unique<GameData>(record);
    } else {
        *seen_ = record;
    }
    book_ = &book;
    power_ = power;
    return power;
}

void Power_Recount::copy_unread(const GameData& from, GameData& to) {
    each_unread([&](auto member) { to.*member = from.*member; });
}
