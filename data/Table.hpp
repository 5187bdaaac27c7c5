#pragma once
// One content table: records keyed by their integer id, read-only after
// loading. A lookup of an id the table lacks throws MissingTableId; try_get
// gives nullptr instead.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

class MissingTableId : public std::out_of_range {
public:
    MissingTableId(std::string table, int id)
        : std::out_of_range("table " + table + " has no id " + std::to_string(id)), table_(std::move(table)), id_(id) {}
    const std::string& table() const noexcept { return table_; }
    int id() const noexcept { return id_; }

private:
    std::string table_;
    int id_;
};

template <class R>
class Table {
public:
    using Record = R;

    explicit Table(std::string name) : name_(std::move(name)) {}

    const std::string& name() const noexcept { return name_; }

    const R& at(int id) const {
        auto it = rows_.find(id);
        if (it == rows_.end()) throw MissingTableId(name_, id);
        return it->second.record;
    }
    const R& operator[](int id) const { return at(id); }
    const R* try_get(int id) const noexcept {
        auto it = rows_.find(id);
        return it == rows_.end() ? nullptr : &it->second.record;
    }
    bool contains(int id) const noexcept { return rows_.count(id) != 0; }
    std::size_t size() const noexcept { return rows_.size(); }
    bool empty() const noexcept { return rows_.empty(); }

    // Ids in the order their rows were read.
    const std::vector<int>& ids() const noexcept { return order_; }
    // The line of the source text the row came from (1-based; 0 if unknown).
    int line_of(int id) const noexcept {
        auto it = rows_.find(id);
        return it == rows_.end() ? 0 : it->second.line;
    }

    // False (and nothing changed) when the id is already present.
    bool insert(int id, R record, int line = 0) {
        auto [it, added] = rows_.try_emplace(id, Row{std::move(record), line});
        if (added) order_.push_back(id);
        return added;
    }
    void clear() noexcept {
        rows_.clear();
        order_.clear();
    }
    // Exchanges rows, keeping each table's name.
    void swap_rows(Table& other) noexcept {
        rows_.swap(other.rows_);
        order_.swap(other.order_);
    }

private:
    struct Row {
        R record;
        int line = 0;
    };
    std::string name_;
    std::unordered_map<int, Row> rows_;
    std::vector<int> order_;
};
