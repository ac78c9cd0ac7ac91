#pragma once
// Opens web links in the default browser, and only https ones: a link built
// from a catalogue entry or a setting never starts another program or opens
// a local file. Screens take one by value so a test can watch what opens.
//
//     LinkOpener opener;                               // the desktop's browser
//     LinkOpener watched([&](const QUrl& url) { opened << url; return true; });
//     opener.open(license.url);                        // false: refused or failed
//
// GUI thread only.
#include <QUrl>
#include <functional>

namespace mivato {
class LinkOpener {
public:
    using Open = std::function<bool(const QUrl&)>;

    // None: QDesktopServices::openUrl.
    explicit LinkOpener(Open open = {});

    static bool isOpenable(const QUrl& url);
    // False without opening anything when the link is not an https address.
    bool open(const QUrl& url) const;

private:
    Open open_;
};
} // namespace mivato
