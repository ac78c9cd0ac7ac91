#pragma once
// The open, folder and save dialogs the screens ask for, behind one seam so
// tests answer them without a dialog. The system implementation shows Qt's
// file dialogs window-modal and answers through the callback once the user
// closes them; the GUI thread never waits in a nested loop.
//
//     dialogs.chooseFiles(this, Localized::string("Transcribe"), filters, true,
//         [this](QList<QUrl> files) { if (!files.isEmpty()) add(files); });
//
// GUI thread only. A callback is dropped when `parent` is destroyed before the answer.
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace mivato {
class FileDialogs {
public:
    virtual ~FileDialogs() = default;

    // Existing files; `multiple` allows more than one. Empty when cancelled.
    virtual void chooseFiles(QWidget* parent, const QString& title, const QStringList& nameFilters, bool multiple,
        std::function<void(QList<QUrl>)> done)
        = 0;
    // An existing folder; none when cancelled.
    virtual void chooseFolder(QWidget* parent, const QString& title, std::function<void(std::optional<QUrl>)> done) = 0;
    // Where to save, proposing `suggestedName`; none when cancelled.
    virtual void chooseSaveFile(QWidget* parent, const QString& title, const QString& suggestedName,
        const QStringList& nameFilters, std::function<void(std::optional<QUrl>)> done)
        = 0;

    // Qt's file dialogs.
    static std::shared_ptr<FileDialogs> system();
};
} // namespace mivato
