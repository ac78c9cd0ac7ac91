#pragma once
// Which download a progress report belongs to. Reports reach the screen as
// queued tasks, so one can arrive after its install returned; applied then,
// it would turn "ready" or "failed" back into "running" for good. Every
// download takes a ticket; its reports count only while that ticket is the
// latest and its download has not ended.
//
//     const auto ticket = generation_.begin();
//     progress = [=](phase, fraction) { post([=] { if (generation_.accepts(ticket)) state = running(...); }); };
//     co_await install...;
//     generation_.end(ticket);
//     state = ready;
//
// GUI thread only.
#include <cstdint>

namespace mivato {
class ModelDownloadGeneration {
public:
    using Ticket = std::uint64_t;

    // A new download: the reports of every earlier one are dropped from now on.
    Ticket begin() { return ++latest_, open_ = true, latest_; }
    // The download's outcome is set; its late reports are dropped.
    void end(Ticket ticket)
    {
        if (ticket == latest_)
            open_ = false;
    }
    bool accepts(Ticket ticket) const { return open_ && ticket == latest_; }

private:
    Ticket latest_ = 0;
    bool open_ = false;
};
} // namespace mivato
