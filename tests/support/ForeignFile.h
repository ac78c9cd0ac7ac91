#pragma once
// What a hostile or careless hand can put where a data file belongs: a pipe,
// a device node and a link to either, plus a link to nothing. Device nodes are
// made with mknod in the test's own folder (never under /dev) and only as
// root; `kinds()` leaves them out otherwise.
//
//     for (const ForeignFile& foreign : ForeignFile::kinds()) {
//         SCOPED_TRACE(foreign.name);
//         ASSERT_TRUE(foreign.place(path));
//         ... the code under test ...
//         EXPECT_TRUE(foreign.isIntact(path));
//     }
#include <QString>
#include <vector>

namespace mivato::test {
struct ForeignFile {
    enum class Node { pipe, device, nothing };
    const char* name;
    Node node;
    bool throughLink;

    static std::vector<ForeignFile> kinds();
    // Puts the node at `path`, or at "<path>.target" with a link at `path`;
    // a link to nothing points at a "<path>.target" that is not there.
    bool place(const QString& path) const;
    // Whether what `place` made is still there as made (and the link's
    // target was not created).
    bool isIntact(const QString& path) const;
    // Removes what `place` made.
    void remove(const QString& path) const;
};
} // namespace mivato::test
