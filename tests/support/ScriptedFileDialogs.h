#pragma once
// File dialogs that answer at once with what the test put in, and remember
// what they were asked.
#include "ui/kit/FileDialogs.h"

namespace mivato::test {
class ScriptedFileDialogs : public FileDialogs {
public:
    // The answers: chosen files, a chosen folder, a place to save (none: cancelled).
    QList<QUrl> files;
    std::optional<QUrl> folder;
    std::optional<QUrl> saveTo;

    // What was asked.
    int asked = 0;
    int saveDialogs = 0;
    QStringList fileFilters;
    QString proposedName;
    QStringList saveFilters;

    void chooseFiles(
        QWidget*, const QString&, const QStringList& nameFilters, bool, std::function<void(QList<QUrl>)> done) override
    {
        ++asked;
        fileFilters = nameFilters;
        done(files);
    }
    void chooseFolder(QWidget*, const QString&, std::function<void(std::optional<QUrl>)> done) override
    {
        ++asked;
        done(folder);
    }
    void chooseSaveFile(QWidget*, const QString&, const QString& suggestedName, const QStringList& nameFilters,
        std::function<void(std::optional<QUrl>)> done) override
    {
        ++asked;
        ++saveDialogs;
        proposedName = suggestedName;
        saveFilters = nameFilters;
        done(saveTo);
    }
};
} // namespace mivato::test
