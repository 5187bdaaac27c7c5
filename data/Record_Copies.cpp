/*
 * Hands out shared read-only copies of a record and recycles their buffers. copy_of takes a buffer
 * from a mutex-guarded shelf or allocates one, and the pointer's deleter returns it once the last
 * holder lets go.
 */
#include "data/Record_Copies.hpp"

#include <utility>

Record_Copies::Record_Copies() : shelf_(std::make_shared<Shelf>()) { shelf_->free.reserve(kKept); }

std::shared_ptr<const GameData> Record_Copies::copy_of(const GameData& record) {
    std::unique_ptr<GameData> buffer;
    {
        // The lock covers only taking the buffer; the record is copied after it is released.
        const std::lock_guard<std::mutex> lock(shelf_->mutex);
        if (!shelf_->free.empty()) {
            buffer = std::move(shelf_->free.back());
            shelf_->free.pop_back();
        }
    }
    if (buffer != nullptr) {
        *buffer = record;
    } else {
        buffer = std::make_unique<GameData>(record);
    }
    // The shelf outlives the keeper while a copy is still with the writer.
    return std::shared_ptr<const GameData>(buffer.release(), [shelf = shelf_](const GameData* done) {
        std::unique_ptr<GameData> back(const_cast<GameData*>(done));
        const std::lock_guard<std::mutex> lock(shelf->mutex);
        // A buffer that finds the shelf full is freed when back goes out of scope, after the
        // unlock.
        if (shelf->free.size() < kKept) shelf->free.push_back(std::move(back));
    });
}

std::size_t Record_Copies::shelved() const {
    const std::lock_guard<std::mutex> lock(shelf_->mutex);
    return shelf_->free.size();
}
