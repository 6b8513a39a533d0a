#pragma once

#include <map>

#include "core/Singleton.h"
#include "core/tables/TableParser.h"

namespace bellhop {

// What every table does that does not depend on its row class.
class TableIndex {
public:
    explicit TableIndex(std::string_view tableName) : name(tableName) {}

    // The raw rows, the one time that they can be had. A table asked for before the texts have arrived tries again.
    std::optional<std::vector<Cells>> TakeRows();
    // The position of the first row with that key, or -1 (with a warning, when it is `expected`).
    int Find(int key, bool expected) const;
    int Find(std::string_view key, bool expected) const;

private:
    std::string_view name;
    bool settled = false;
    std::map<int, int> byNumber;
    std::map<std::string, int, std::less<>> byText;
};

// A config table, keyed by its first column. Rows live as long as the process.
//
//   struct CarConfMgr final : TableManager<CarConf, CarConfMgr> {
//       CarConfMgr() : TableManager("car") {}
//   };
template <class Row, class Self>
class TableManager : public Singleton<Self> {
public:
    // Null, with a warning, when there is no such row. A table whose keys stand for other rows hides these with its
    // own.
    const Row* GetModel(int key) { return RowAt((Load(), index.Find(key, true))); }
    const Row* GetModel(std::string_view key) { return RowAt((Load(), index.Find(key, true))); }
    template <class Key>
    bool HasModel(const Key& key) {
        return Load(), index.Find(key, false) >= 0;
    }
    const std::vector<Row>& GetAllModel() { return Load(), rows; }

protected:
    explicit TableManager(std::string_view tableName) : index(tableName) {}

private:
    void Load() {
        if (std::optional<std::vector<Cells>> rawRows = index.TakeRows()) rows = TableParser::MakeRows<Row>(*rawRows);
    }
    const Row* RowAt(int position) const { return position >= 0 ? &rows[position] : nullptr; }

    TableIndex index;
    std::vector<Row> rows;
};

}  // namespace bellhop
