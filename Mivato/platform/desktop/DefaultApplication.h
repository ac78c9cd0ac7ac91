#pragma once
// Hands a file or a web address to the application the desktop chose for its
// type (the xdg-open rules: a browser for links, the registered handler for a
// file's MIME type). Returns false when no handler could be started.
//
//     openInDefaultApplication(QUrl::fromLocalFile(bundlePath));
//
// Thread rule: GUI thread (it may talk to the session bus or start a launcher).
#include <QUrl>

namespace mivato {
bool openInDefaultApplication(const QUrl& url);
} // namespace mivato
