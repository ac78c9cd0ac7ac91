// The vocabulary screen's states: unreadable file, empty list with the
// examples, the file notices with the loss guard's refusal, rows with one in
// edit and the replacement step's preview, the unchanged-term warning with a
// message and a failure, and the import panel's problems and report.
#include "ScreenSheets.h"

#include "text/vocabulary/VocabularyStore.h"
#include "ui/kit/ColorScheme.h"
#include "ui/kit/FileDialogs.h"
#include "ui/kit/MivatoTheme.h"
#include "ui/library/VocabularyEntryList.h"
#include "ui/library/VocabularyImportModel.h"
#include "ui/library/VocabularyInputField.h"
#include "ui/library/VocabularyScreenModel.h"
#include "ui/library/VocabularyTextField.h"
#include "ui/library/VocabularyView.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QVBoxLayout>

using namespace mivato;

namespace {
// The window background the main window paints behind its sections.
class SheetWindow : public QWidget {
public:
    // Adding the content to the layout also makes it a child of this window, which then deletes
    // it.
    explicit SheetWindow(QWidget* content)
    {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(content);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), MivatoTheme::inkGradient().brush(rect(), colorSchemeOf(this), layoutDirection()));
    }
};

// Dialogs that do nothing. The callbacks are never called, so an action that asks for a file opens
// no window and goes no further.
class NoDialogs : public FileDialogs {
public:
    void chooseFiles(QWidget*, const QString&, const QStringList&, bool, std::function<void(QList<QUrl>)>) override { }
    void chooseFolder(QWidget*, const QString&, std::function<void(std::optional<QUrl>)>) override { }
    void chooseSaveFile(
        QWidget*, const QString&, const QString&, const QStringList&, std::function<void(std::optional<QUrl>)>) override
    {
    }
};

QString folder()
{
    // One folder for the whole process, removed when it ends. The sheets share it, so each store
    // needs a file name of its own.
    static QTemporaryDir dir;
    return dir.path();
}

// A store over a file of its own holding `rules`, then `raw` elements appended verbatim.
std::shared_ptr<VocabularyStoring> storeWith(
    const QString& name, const QList<std::pair<QString, QString>>& rules, const QStringList& raw = {})
{
    const QString path = folder() + "/" + name + ".json";
    // The path may hold a directory, because the term-warning sheet puts one there, and
    // QFile::remove() cannot delete that. Clearing both kinds lets a sheet be built again from a
    // clean start.
    QDir(path).removeRecursively();
    QFile::remove(path);
    auto store = std::make_shared<VocabularyStore>(path, [](const QString&) {});
    QList<VocabularyEntry> entries;
    for (const auto& [word, replacement] : rules)
        entries << VocabularyEntry { QUuid::createUuid(), word, replacement, VocabularyEntry::now(),
            VocabularyEntry::Source::manual };
    // Writes the rules through the store itself, so the file has its real format before any raw
    // elements are added.
    store->save(entries);
    if (!raw.isEmpty()) {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        QByteArray bytes = file.readAll();
        file.close();
        // Drops the closing bracket so that elements can be appended. This relies on the saved
        // array ending in exactly that character, with no line break after it.
        bytes.chop(1);
        // A comma goes before an element unless the array is still empty. With [a] and two raw
        // elements x and y, the bytes go from [a to [a,x to [a,x,y and are then closed again; with
        // an empty array, [ becomes [x without a comma.
        for (const QString& element : raw)
            bytes += (bytes.endsWith('[') ? "" : ",") + element.toUtf8();
        bytes += ']';
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(bytes);
    }
    return store;
}

// A null store is allowed and gives the screen for an unreadable file.
QWidget* screen(std::shared_ptr<VocabularyStoring> store)
{
    return new SheetWindow(new VocabularyView(
        std::move(store), [] {}, std::make_shared<NoDialogs>()));
}

// The view sits inside a SheetWindow, so the steps search for it by type.
VocabularyView* viewIn(QWidget* sheet)
{
    return sheet->findChild<VocabularyView*>();
}

// Used by several sheets that pick entries by position, so a change in order or number can change
// which entry they edit or delete. The first rule has an empty replacement, and the long one tests
// how a row copes with little room.
const QList<std::pair<QString, QString>> someRules { { "OpenAI", "" }, { "git hub", "GitHub" },
    { "speech to text", "speech-to-text" },
    { "Kubernetes cluster autoscaler configuration", "Kubernetes Cluster Autoscaler (configuration reference)" },
    { "mivato", "Mivato" } };

const ScreenSheets::Registration sheets { [] {
    return std::vector<ScreenSheet> {
        { "vocabulary-unreadable", { 820, 420 }, [] { return screen(nullptr); } },
        { "vocabulary-empty", { 820, 900 }, [] { return screen(storeWith("empty", {})); } },
        { "vocabulary-notices", { 820, 900 },
            [] {
                // Two words that differ only in case, and three raw elements without a usable
                // text: two have a number as their word and one has no word. The store writes
                // VocabularyEntry objects, so such elements can only get in through the raw list.
                return screen(storeWith("notices", { { "github", "" }, { "GitHub", "" }, { "OpenAI", "" } },
                    { "{\"word\":1}", "{\"word\":2}", "{}" }));
            },
            [](QWidget* sheet) {
                VocabularyView* view = viewIn(sheet);
                // Tries to add a word while the file holds those unusable elements, which brings
                // up the refusal.
                view->model().setInput("Kubernetes");
                view->model().submit(false);
            } },
        { "vocabulary-rows", { 820, 1000 }, [] { return screen(storeWith("rows", someRules)); },
            [](QWidget* sheet) {
                VocabularyView* view = viewIn(sheet);
                // Opens one row for editing, then fills the input from an example whose word and
                // replacement are also among the rules.
                view->model().startEditing(view->model().entries()[1]);
                view->model().tryExample({ {}, {}, "git hub", "GitHub" });
            } },
        { "vocabulary-term-warning", { 820, 700 }, [] { return screen(storeWith("warning", someRules)); },
            [](QWidget* sheet) {
                VocabularyView* view = viewIn(sheet);
                view->model().tryExample({ {}, {}, "github", "" });
                view->model().setInput("github");
                // Has to happen while the file can still be written, since the lines below make
                // the next write fail.
                view->model().deleteEntry(view->model().entries().first());
                // A failure below the message: the file becomes unreadable before the next write.
                QFile::remove(folder() + "/warning.json");
                // A directory now stands at the file's path, so it can no longer be opened and
                // written as a file.
                QDir().mkpath(folder() + "/warning.json");
                view->model().setInput("github");
                view->model().submit(false);
                // Draws the field directly with a fixed text, together with the message and the
                // write failure that the model holds at this point, so both appear at once.
                view->inputField()->render(
                    "github", std::nullopt, view->model().message(), view->model().writeFailure());
            } },
        { "vocabulary-delete-question", { 820, 700 }, [] { return screen(storeWith("delete", someRules)); },
            [](QWidget* sheet) {
                VocabularyView* view = viewIn(sheet);
                // Only raises the question. The alert is a separate window, so the last function
                // of this entry puts it over the picture of the sheet.
                view->model().requestDeletion(view->model().entries()[1]);
            },
            [](QWidget* sheet) { return ScreenSheets::withWindowOver(sheet, viewIn(sheet)->deletionAlert()); } },
        { "vocabulary-import", { 820, 760 },
            [] {
                return screen(storeWith("import", { { "OpenAI", "" } }));
            },
            [](QWidget* sheet) {
                VocabularyView* view = viewIn(sheet);
                const QString words = folder() + "/words.csv";
                QFile file(words);
                file.open(QIODevice::WriteOnly | QIODevice::Truncate);
                // A header, two complete rows and, between them, one row with an empty word, so
                // the import has something to report besides its successes.
                file.write("word,replacement\nmivato,Mivato\n,empty word\ngit hub,GitHub\n");
                file.close();
                // Only the first file is created here. The other two add a different file type and
                // a second CSV path to the same import.
                view->importModel().beginImport({ QUrl::fromLocalFile(words), QUrl::fromLocalFile("/tmp/notes.pdf"),
                    QUrl::fromLocalFile("/tmp/more.csv") });
                // The import finishes through the event loop, so events are processed until it is
                // done. With 200 rounds of up to 20 ms the loop ends after about 4 seconds at the
                // latest, even if the import has not finished.
                for (int i = 0; i < 200 && view->importModel().isImporting(); ++i)
                    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
                // Scrolls down only after the import, when its results have been added to the
                // height of the content.
                view->scrollArea()->verticalScrollBar()->setValue(view->scrollArea()->verticalScrollBar()->maximum());
            } },
    };
} };
} // namespace
