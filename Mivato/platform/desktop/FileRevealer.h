#pragma once
// Shows a file or folder selected in the desktop's file manager, through the
// freedesktop FileManager1 service on the session bus; where no file manager
// answers, the containing folder is opened with the desktop's default
// handler instead. The call is asynchronous: `reveal` returns at once.
//
//     FileRevealer::reveal(folderPath);
//
// GUI thread only.
#include <QString>

namespace mivato::FileRevealer {
void reveal(const QString& path);
} // namespace mivato::FileRevealer
