#pragma once
// Chooses a listing's page while the records stream past, one at a time:
// the `limit` newest by date, those of one date in store order, and a count
// of all that came. It holds one page, never the whole store, and ranks
// exactly as a stable sort by date, newest first, followed by a cut after
// `limit` would. Each record brings its place in the store, so the records
// may come in any order; newest first costs least.
//
//     NewestFirstSelection<Record> selection(limit);
//     for (...) if (window.contains(date)) selection.offer(date, place, record);
//     RecordPage<Record> page = std::move(selection).page();
//
//     auto page = NewestFirstSelection<Record>::choose(records, window, limit, dateOf);
#include "history/DateWindow.h"
#include "history/RecordPage.h"

#include <QDateTime>
#include <algorithm>
#include <cstddef>
#include <type_traits>
#include <utility>
#include <vector>

namespace mivato {
// `Date` is anything ordered by time: a QDateTime, or milliseconds since 1970.
template <typename Item, typename Date = QDateTime> class NewestFirstSelection {
public:
    // A limit below one keeps nothing but still counts.
    explicit NewestFirstSelection(int limit)
        : limit_(std::size_t(std::max(limit, 0)))
    {
    }

    // `item` is copied or moved in only when it makes the page; `place` is
    // its position in the store, distinct for every record offered.
    template <typename Value> void offer(const Date& date, std::size_t place, Value&& item)
    {
        ++offered_;
        if (kept_.size() < limit_) {
            kept_.push_back({ date, place, Item(std::forward<Value>(item)) });
            std::push_heap(kept_.begin(), kept_.end(), showsEarlier);
        } else if (limit_ > 0 && precedes(date, place, kept_.front().date, kept_.front().place)) {
            std::pop_heap(kept_.begin(), kept_.end(), showsEarlier);
            kept_.back() = { date, place, Item(std::forward<Value>(item)) };
            std::push_heap(kept_.begin(), kept_.end(), showsEarlier);
        }
    }

    RecordPage<Item> page() &&
    {
        std::sort_heap(kept_.begin(), kept_.end(), showsEarlier);
        RecordPage<Item> result;
        result.totalCount = qsizetype(offered_);
        result.records.reserve(kept_.size());
        for (Candidate& candidate : kept_)
            result.records.push_back(std::move(candidate.item));
        return result;
    }

    // The page of `records` (in store order) that `window` and `limit` give,
    // each record dated by `dateOf`; records are moved out of a temporary.
    template <typename Records, typename DateOf>
    static RecordPage<Item> choose(Records&& records, const DateWindow& window, int limit, DateOf dateOf)
    {
        NewestFirstSelection selection(limit);
        std::size_t place = 0;
        for (auto& record : records) {
            const Date date = dateOf(record);
            if (window.contains(date)) {
                if constexpr (std::is_lvalue_reference_v<Records>)
                    selection.offer(date, place, record);
                else
                    selection.offer(date, place, std::move(record));
            }
            ++place;
        }
        return std::move(selection).page();
    }

private:
    struct Candidate {
        Date date;
        std::size_t place;
        Item item;
    };

    static bool precedes(const Date& date, std::size_t place, const Date& otherDate, std::size_t otherPlace)
    {
        return date > otherDate || (date == otherDate && place < otherPlace);
    }
    // The heap keeps the candidate shown last on top, the first to give way.
    static bool showsEarlier(const Candidate& a, const Candidate& b)
    {
        return precedes(a.date, a.place, b.date, b.place);
    }

    std::size_t limit_;
    std::size_t offered_ = 0;
    std::vector<Candidate> kept_;
};
} // namespace mivato
