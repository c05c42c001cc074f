/*
 * Keeps a table as one flat list of cells, row after row, beside the lists of its row and column
 * keys. Key lookups and whole rows or columns all come down to an offset in that list, so it must
 * hold exactly rows times columns cells, in the order of the keys. The enumerator walks the table
 * by row position, and the codec turns it into a map of rows and back, adding a row only when its
 * length fits.
 */
#pragma once

#include "engine/core/Codec.h"
#include "framework/OrvikSerializableDictionary.h"

#include <fmt/core.h>

#include <stdexcept>

namespace Zandoro {

// Declared ahead because GetEnumerator names it before its definition.
template <class T, class X, class Y>
class BidimensionalArrayEnumerator;

/// A table of cells of type T, found by a row key X and a column key Y, such as a recipe and "level3". In content:
///
///     columns: [level1, level2]
///     rows: {Salmon: [10, 25], Tuna: [15, 40]}
template <class T, class X = std::string, class Y = std::string>
class BidimensionalArray {
public:
    BidimensionalArray() = default;
    /// `list` holds the cells row by row.
    BidimensionalArray(Engine::List<T> list, Engine::List<X> rows, Engine::List<Y> columns)
        : innerList(std::move(list)), rows(std::move(rows)), columns(std::move(columns)) {}

    /// Throws std::out_of_range for a key that the table lacks.
    T& At(const X& row, const Y& column) { return innerList[CellIndex(rows.IndexOf(row), columns.IndexOf(column))]; }
    const T& At(const X& row, const Y& column) const {
        return innerList[CellIndex(rows.IndexOf(row), columns.IndexOf(column))];
    }
    bool Has(const X& row, const Y& column) const { return rows.Contains(row) && columns.Contains(column); }

    int Length() const { return innerList.Count(); }
    const Engine::List<T>& InnerList() const { return innerList; }
    int Rank() const { return rank; }
    /// The number of rows for 0, of columns for 1.
    int GetLength(int dimention) const {
        if (dimention < 0 || dimention >= rank) {
            throw std::out_of_range(
                "Dimention was out of range. Must be non-negative and less than the dimentions of the collection.");
        }
        return dimention == 0 ? rows.Count() : columns.Count();
    }

    // The cells of a row lie side by side, hence a stride of 1. With 2 columns, row 1 starts at
    // cell 2.
    Engine::List<T> GetRowValues(int row) const {
        return Cells(Checked(row, rows) * columns.Count(), 1, columns.Count());
    }
    // Each step leaps the width of a row. With 2 columns and 3 rows, column 1 is made of cells 1,
    // 3 and 5.
    Engine::List<T> GetColumnValues(int column) const {
        return Cells(Checked(column, columns), columns.Count(), rows.Count());
    }
    BidimensionalArrayEnumerator<T, X, Y> GetEnumerator() const { return BidimensionalArrayEnumerator(*this); }

    // The rows are copies, so changes to the result do not reach the table.
    operator Engine::List<Engine::List<T>>() const {
        Engine::List<Engine::List<T>> all;
        for (int row = 0; row < rows.Count(); ++row) {
            all.push_back(GetRowValues(row));
        }
        return all;
    }

private:
    friend struct Engine::Codec<BidimensionalArray>;

    static constexpr int rank = 2;

    // Hands the position back so that the check can stand inside an offset calculation. The open
    // parameter type lets one function serve both key lists, whose types may differ.
    static int Checked(int position, const auto& keys) {
        if (!keys.HasIndex(position)) {
            throw std::out_of_range(
                "Index was out of range. Must be non-negative and less than the size of the collection.");
        }
        return position;
    }

    // With 3 columns, row 1 and column 2 give 2 + 1 * 3 = 5. Row and column are checked
    // separately, because a column that is too large could still give an offset inside the list,
    // but in another row.
    int CellIndex(int row, int column) const { return Checked(column, columns) + Checked(row, rows) * columns.Count(); }

    // Does no check of its own: the callers have already checked the row or column that the
    // offsets come from.
    Engine::List<T> Cells(int first, int stride, int count) const {
        Engine::List<T> cells;
        for (int step = 0; step < count; ++step) {
            cells.push_back(innerList[first + step * stride]);
        }
        return cells;
    }

    Engine::List<T> innerList;
    Engine::List<X> rows;
    Engine::List<Y> columns;
};

/// Steps through the rows of a table, which must outlast it.
template <class T, class X, class Y>
class BidimensionalArrayEnumerator {
public:
    // Held as a pointer, not a reference, so that Reset can assign a fresh enumerator over this
    // one.
    explicit BidimensionalArrayEnumerator(const BidimensionalArray<T, X, Y>& table) : table(&table) {}

    /// False when there is no next row.
    bool MoveNext() {
        if (index >= table->GetLength(0)) {
            return false;
        }
        // The index is that of the row to come, so it is 1 while row 0 is current. The row is a
        // copy, and it stays current after MoveNext has returned false.
        current = table->GetRowValues(index++);
        return true;
    }
    const Engine::List<T>& Current() const { return current; }
    void Reset() { *this = BidimensionalArrayEnumerator(*table); }

private:
    const BidimensionalArray<T, X, Y>* table;
    int index = 0;
    Engine::List<T> current;
};

} // namespace Zandoro

template <class T, class X, class Y>
struct Engine::Codec<Zandoro::BidimensionalArray<T, X, Y>> {
    using Table = Zandoro::BidimensionalArray<T, X, Y>;

    static void Load(Table& table, const Node& node, Reader& reader) {
        // Emptied first, so that content refused below leaves an empty table and not the old one.
        table = {};
        const Node* columns = node.Find("columns");
        const Node* rows = node.Find("rows");
        // With both keys present, a count other than 2 means that there is a further key.
        if (columns == nullptr || rows == nullptr || node.keys.size() != 2) {
            reader.Report(node, "a table has \"columns\" and \"rows\", and nothing else");
            return;
        }
        table.columns = LoadValue<List<Y>>(*columns, reader);
        // The cells stay raw nodes at this stage, so that a problem can be reported at the very
        // row that has it.
        for (const auto& [key, cells] : LoadValue<Zandoro::OrvikSerializableDictionary<X, Node>>(*rows, reader)) {
            List<T> row = LoadValue<List<T>>(cells, reader);
            // A row of the wrong length is left out whole. With 2 columns, a row of 3 cells would
            // shift each later row by one.
            if (row.size() != table.columns.size()) {
                reader.Report(cells,
                              fmt::format("this row has {} cells for {} columns", row.size(), table.columns.size()));
                continue;
            }
            table.rows.push_back(key);
            table.innerList.insert(table.innerList.end(), row.begin(), row.end());
        }
    }

    static Node Save(const Table& table, SaveStyle style) {
        Node node = Node::EmptyMap();
        node.Set("columns", SaveValue(table.columns, style));
        Node& rows = node.Set("rows", Node::EmptyMap());
        for (int row = 0; row < table.rows.Count(); ++row) {
            // A map key is plain text, so only the text of the saved row key is used.
            rows.Set(SaveValue(table.rows[row], style).text, SaveValue(table.GetRowValues(row), style));
        }
        return node;
    }
};
