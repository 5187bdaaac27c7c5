#pragma once
// The copies of the save record handed to the preference store's writer. A
// copy the writer is done with (written, or replaced by a newer save) goes
// back on a shelf and is filled again by the next save, so a save copies the
// record once into memory it already has.

#include <memory>
#include <mutex>
#include <vector>

#include "data/GameData.hpp"

class Record_Copies {
public:
    Record_Copies();

    // A copy of `record`, on a shelved buffer when there is one. It goes back
    // to the shelf when its last holder lets it go, on whatever thread.
    std::shared_ptr<const GameData> copy_of(const GameData& record);

    // Buffers on the shelf now (for tests).
    std::size_t shelved() const;

private:
    struct Shelf {
        mutable std::mutex mutex;
        std::vector<std::unique_ptr<GameData>> free;
    };
    static constexpr std::size_t kKept = 2;  // the one being written and the one waiting
    std::shared_ptr<Shelf> shelf_;
};
