/*
 * Shows Qt's file dialogs without blocking: each choose method sets up a new QFileDialog and
 * passes it to present, which opens it and returns at once. The answer comes later, when the
 * dialog's finished signal runs the callback. Single-answer callers go through firstOf, so present
 * deals with lists only.
 */
#include "ui/kit/FileDialogs.h"

#include <QFileDialog>

namespace mivato {
namespace {
// Opens `dialog` window-modal and hands its selection to `done` when it is
// accepted, or an empty list when it is rejected. The dialog deletes itself.
void present(QFileDialog* dialog, std::function<void(QList<QUrl>)> done)
{
    // Closing only schedules the deletion for the event loop, so the handler below can still read
    // the selection.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The dialog is also the context of the connection and a child of the parent, so when the
    // parent is destroyed first the callback goes with it.
    QObject::connect(dialog, &QFileDialog::finished, dialog, [dialog, done = std::move(done)](int result) {
        done(result == QDialog::Accepted ? dialog->selectedUrls() : QList<QUrl>());
    });
    dialog->open();
}

// Adapts a callback for one optional URL to the list that present delivers: an empty list becomes
// nullopt, and of several URLs the first is taken.
std::function<void(QList<QUrl>)> firstOf(std::function<void(std::optional<QUrl>)> done)
{
    return [done = std::move(done)](
               QList<QUrl> urls) { done(urls.isEmpty() ? std::nullopt : std::optional<QUrl>(urls.first())); };
}

class SystemFileDialogs final : public FileDialogs {
public:
    void chooseFiles(QWidget* parent, const QString& title, const QStringList& nameFilters, bool multiple,
        std::function<void(QList<QUrl>)> done) override
    {
        auto* dialog = new QFileDialog(parent, title);
        dialog->setFileMode(multiple ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
        dialog->setNameFilters(nameFilters);
        present(dialog, std::move(done));
    }

    void chooseFolder(QWidget* parent, const QString& title, std::function<void(std::optional<QUrl>)> done) override
    {
        auto* dialog = new QFileDialog(parent, title);
        dialog->setFileMode(QFileDialog::Directory);
        dialog->setOption(QFileDialog::ShowDirsOnly);
        present(dialog, firstOf(std::move(done)));
    }

    void chooseSaveFile(QWidget* parent, const QString& title, const QString& suggestedName,
        const QStringList& nameFilters, std::function<void(std::optional<QUrl>)> done) override
    {
        auto* dialog = new QFileDialog(parent, title);
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        // AnyFile accepts a name that does not exist yet, which a save needs.
        dialog->setFileMode(QFileDialog::AnyFile);
        dialog->setNameFilters(nameFilters);
        dialog->selectFile(suggestedName);
        present(dialog, firstOf(std::move(done)));
    }
};
} // namespace

std::shared_ptr<FileDialogs> FileDialogs::system()
{
    // Created on the first call and shared by later callers; the implementation holds no state, so
    // requests cannot affect each other.
    static const auto dialogs = std::make_shared<SystemFileDialogs>();
    return dialogs;
}
} // namespace mivato
