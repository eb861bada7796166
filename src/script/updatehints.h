// What the document tells a view after a change. The hint's type says what changed; its two
// numbers are the rows concerned. No hint at all (std::monostate) means "redraw everything".
#pragma once

#include <variant>

// Redraw rows first .. first + count.
struct CFixedLenRecHint {
    int first = 0;
    int count = 0;
    bool operator==(const CFixedLenRecHint&) const = default;
};

// A row was inserted at `first` (count is always 0).
struct CInsertHint {
    int first = 0;
    int count = 0;
    bool operator==(const CInsertHint&) const = default;
};

// Rows first .. first + count were removed.
struct CDeleteHint {
    int first = 0;
    int count = 0;
    bool operator==(const CDeleteHint&) const = default;
};

// `count` rows were put in as one range after row `first` (-1: at the top of the script), by a
// paste or a batch of inserted rows; the document has set the current record and the selection
// first.
struct CPasteHint {
    int first = 0;
    int count = 0;
    bool operator==(const CPasteHint&) const = default;
};

using UpdateHint = std::variant<std::monostate, CFixedLenRecHint, CInsertHint, CDeleteHint, CPasteHint>;
