// The main window frame over stand-in screens: its navigation state table,
// the seeds it reads for the history screens, and the recordings notice.
#include "ui/MainWindowView.h"

#include "history/TranscriptHistory.h"
#include "support/AwaitTask.h"
#include "support/TempHome.h"
#include "ui/main/HistoryViewLogic.h"
#include "ui/main/LiveHistory.h"
#include "ui/main/RecordingRow.h"
#include "ui/main/RecordingsView.h"
#include "ui/main/SidebarView.h"

#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace mivato;

namespace {
// Pairs a view with the list of waiting files it polls. The list is declared first, so it exists
// while the view is built and outlives it. The input callback captures this object's address, so a
// Frame must not be copied or moved.
struct Frame {
    QList<QUrl> waiting;
    std::unique_ptr<MainWindowView> view;

    explicit Frame(QList<QUrl> initial = {})
        : waiting(std::move(initial))
    {
        MainWindowInputs inputs;
        // Reads the list afresh on each call, so a later change through arrive() is seen without
        // handing the view a new callback.
        inputs.pendingFileURLs = [this] { return waiting; };
        // Every section a titled stand-in, so the table reads the shown page's title.
        MainWindowSections sections = MainWindowSections::standIns();
        // The section is captured by value, because the loop variable is gone by the time the view
        // calls the builder.
        for (SidebarSection section : allSidebarSections) {
            sections.builder(section) = [section](const MainWindowInputs&, const MainWindowActions&) {
                return MainWindowSections::standInPage(title(section));
            };
        }
        // About is not one of the sidebar sections, so the loop does not reach it and it gets its
        // own builder.
        sections.about = [](const MainWindowInputs&, const MainWindowActions&) {
            return MainWindowSections::standInPage(QStringLiteral("About"));
        };
        view = std::make_unique<MainWindowView>(std::move(inputs), sections);
    }
    // The list has to be replaced before the notification. The call carries no files, so the view
    // can learn of them just by reading the list again.
    void arrive(QList<QUrl> files)
    {
        waiting = std::move(files);
        view->pendingFileURLsChanged();
    }
    // A page without a title label gives an empty string, which fails the comparison instead of
    // crashing the test.
    QString shownTitle() const
    {
        auto* title = view->shownScreen()->findChild<QLabel*>(QStringLiteral("screenTitle"));
        return title ? title->text() : QString();
    }
};

// Only the URL matters; the test creates no such file.
const QList<QUrl> someFiles { QUrl::fromLocalFile(QStringLiteral("/tmp/a.wav")) };
} // namespace

TEST(MainWindowView, FollowsTheStateTable)
{
    // One row of the table: an action, then whether About shows and which section is selected
    // afterwards.
    struct Step {
        const char* what;
        std::function<void(Frame&)> act;
        bool about;
        SidebarSection selection;
    };
    // The rows share one frame, so each starts from the state the row above left, and moving a row
    // changes what the later ones mean. About closes when the section changes or files arrive,
    // even if transcribe is already selected. Choosing the current section again or emptying the
    // list leaves it open.
    const std::vector<Step> steps {
        { "created", [](Frame&) {}, false, SidebarSection::home },
        { "About", [](Frame& f) { f.view->showAbout(); }, true, SidebarSection::home },
        { "same section again", [](Frame& f) { f.view->setSelection(SidebarSection::home); }, true,
            SidebarSection::home },
        { "another section", [](Frame& f) { f.view->setSelection(SidebarSection::history); }, false,
            SidebarSection::history },
        { "About again", [](Frame& f) { f.view->showAbout(); }, true, SidebarSection::history },
        { "files arrive", [](Frame& f) { f.arrive(someFiles); }, false, SidebarSection::transcribe },
        { "About on transcribe", [](Frame& f) { f.view->showAbout(); }, true, SidebarSection::transcribe },
        { "more files", [](Frame& f) { f.arrive(someFiles + someFiles); }, false, SidebarSection::transcribe },
        { "About once more", [](Frame& f) { f.view->showAbout(); }, true, SidebarSection::transcribe },
        { "list emptied", [](Frame& f) { f.arrive({}); }, true, SidebarSection::transcribe },
        { "models library", [](Frame& f) { f.view->goToModelsLibrary(); }, false, SidebarSection::modelsLibrary },
    };
    Frame frame;
    frame.view->show();
    for (const Step& step : steps) {
        step.act(frame);
        EXPECT_EQ(frame.view->isShowingAbout(), step.about) << step.what;
        EXPECT_EQ(frame.view->selection(), step.selection) << step.what;
        // The sidebar keeps a selection of its own. It has to follow even when the view changes
        // section by itself, as when files arrive.
        EXPECT_EQ(frame.view->sidebar()->selection(), step.selection) << step.what;
        EXPECT_EQ(frame.shownTitle(), step.about ? QStringLiteral("About") : title(step.selection)) << step.what;
    }
}

TEST(MainWindowView, WaitingFilesAtFirstShowSelectTranscribeEvenOverAbout)
{
    Frame frame(someFiles);
    EXPECT_EQ(frame.view->selection(), SidebarSection::home) << "nothing happens before the window shows";
    // About is opened before the first show, so the waiting files have something to override.
    frame.view->showAbout();
    frame.view->show();
    EXPECT_EQ(frame.view->selection(), SidebarSection::transcribe);
    EXPECT_FALSE(frame.view->isShowingAbout());

    // The counterpart: with no files waiting, the first show leaves home selected.
    Frame empty;
    empty.view->show();
    EXPECT_EQ(empty.view->selection(), SidebarSection::home);
}

TEST(MainWindowView, FilesArrivingWhileTranscribeShowsReachAFreshScreen)
{
    // A transcribe screen takes the waiting files only when it is made.
    int made = 0;
    MainWindowSections sections = MainWindowSections::standIns();
    sections.transcribe = [&made](const MainWindowInputs&, const MainWindowActions&) {
        ++made;
        return MainWindowSections::standInPage(QStringLiteral("transcribe"));
    };
    // Declared before the view, whose input callback holds a reference to it.
    QList<QUrl> waiting;
    MainWindowInputs inputs;
    inputs.pendingFileURLs = [&waiting] { return waiting; };
    MainWindowView view(std::move(inputs), sections);
    view.show();
    view.setSelection(SidebarSection::transcribe);
    // Selecting the section builds its screen once, and the counts below start from this one.
    ASSERT_EQ(made, 1);
    view.pendingFileURLsChanged();
    EXPECT_EQ(made, 1) << "an empty list changes nothing";
    waiting = someFiles;
    view.pendingFileURLsChanged();
    // The section was already selected, so a plain selection change would do nothing. The screen
    // has to be built again for the new files to be taken.
    EXPECT_EQ(made, 2);
    EXPECT_EQ(view.selection(), SidebarSection::transcribe);
}

TEST(MainWindowView, TheTranscribeScreensOwnButtonLeadsToTheModelsLibrary)
{
    // The switch deletes the screen whose button is still handling the click.
    MainWindowSections sections = MainWindowSections::standIns();
    sections.transcribe = [](const MainWindowInputs&, const MainWindowActions& actions) {
        auto* screen = MainWindowSections::standInPage(QStringLiteral("transcribe"));
        auto* link = new QPushButton(QStringLiteral("Models"), screen);
        link->setObjectName(QStringLiteral("link"));
        // The screen is the connection's context object, so the connection ends when the screen is
        // deleted.
        QObject::connect(link, &QPushButton::clicked, screen, actions.goToModelsLibrary);
        return screen;
    };
    MainWindowView view({}, sections);
    view.show();
    view.setSelection(SidebarSection::transcribe);
    // A QPointer turns null when its widget is destroyed, which lets the last check see the
    // deletion without touching freed memory.
    QPointer<QWidget> transcribe = view.shownScreen();
    QTest::mouseClick(transcribe->findChild<QPushButton*>(QStringLiteral("link")), Qt::LeftButton);
    EXPECT_EQ(view.selection(), SidebarSection::modelsLibrary);
    EXPECT_EQ(view.shownScreen()->findChild<QLabel*>(QStringLiteral("screenTitle"))->text(), "Models library");
    // Deferred deletions wait for an event loop, and none is running at this point, so they are
    // delivered by hand. A null receiver means those of all objects.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(transcribe.isNull());
}

TEST(MainWindowView, SeedsHistoryNewestFirstHomeInFileOrderAndNothingWithoutAFile)
{
    test::TempHome home;
    EXPECT_TRUE(liveHistoryLoad().empty()) << "no history file yet";
    EXPECT_TRUE(HistoryViewLogic::newestFirst(liveHistoryLoad()).empty());

    // One base time for all records keeps their distances exact and gives the two "middle" records
    // equal dates.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    auto record = [&](const char* text, int minutesAgo) {
        TranscriptRecord r;
        r.text = QString::fromLatin1(text);
        r.date = now.addSecs(-60 * minutesAgo);
        return r;
    };
    {
        // The inner scope destroys the writing history before the file is loaded back.
        TranscriptHistory history;
        for (const TranscriptRecord& r :
            { record("middle", 5), record("oldest", 9), record("newest", 1), record("also middle", 5) })
            history.append(r);
    }
    auto texts = [](const std::vector<TranscriptRecord>& records) {
        QStringList list;
        for (const auto& r : records)
            list << r.text;
        return list.join(u',');
    };
    EXPECT_EQ(texts(liveHistoryLoad()), "middle,oldest,newest,also middle");
    // By age in minutes the file order is 5, 9, 1, 5. Sorting newest first gives 1, 5, 5, 9, and
    // the two equal dates keep their file order.
    EXPECT_EQ(texts(HistoryViewLogic::newestFirst(liveHistoryLoad())), "newest,middle,also middle,oldest");
}

TEST(MainWindowView, AnUnreadableDataFolderIsReportedNotReadAsAnEmptyHistory)
{
    test::TempHome home;
    // A plain file takes the place of the data folder, so nothing can be read beneath it. Unlike a
    // missing history file, which loads as empty, this has to throw, or the user would be shown an
    // empty history.
    test::writeFile(home.dataFolder(), "not a folder");
    EXPECT_ANY_THROW(liveHistoryLoad());
}

TEST(MainWindowView, WithoutCallRecordingTheRecordingsSectionShowsTheTwoPlaceholderLines)
{
    // The default inputs carry no call recording coordinator, which is what brings up the notice
    // instead of the recordings screen.
    MainWindowView view({}, MainWindowSections::standIns());
    view.setSelection(SidebarSection::recordings);
    QWidget* notice = view.shownScreen();
    // Stops the test if another screen is shown, since the label lookups below would then return
    // null.
    ASSERT_EQ(notice->objectName(), QStringLiteral("callRecordingUnavailableNotice"));
    EXPECT_EQ(notice->findChild<QLabel*>(QStringLiteral("noticeTitle"))->text(), "Call recording is unavailable");
    EXPECT_EQ(notice->findChild<QLabel*>(QStringLiteral("noticeDetail"))->text(),
        "Mivato could not set up call recording on this computer.");
}

TEST(MainWindowView, WithCallRecordingTheRecordingsSectionShowsTheCoordinatorsCalls)
{
    // The inputs take just a pointer to the coordinator, so it is declared before the view and
    // outlives it.
    CallRecordingCoordinator coordinator(CallRecordingCoordinator::Dependencies {});
    CallRecording call;
    call.state = CallRecordingState::ready();
    // The call is in place before the view exists, so the screen has to read the coordinator's
    // present list when it is built, not wait for a change.
    coordinator.setRecordings({ call });
    MainWindowInputs inputs;
    inputs.callRecordingCoordinator = &coordinator;
    MainWindowView view(std::move(inputs), MainWindowSections::standIns());
    view.setSelection(SidebarSection::recordings);
    // The cast gives null if the notice or another page is shown, and the next check stops the
    // test before it is used.
    auto* screen = qobject_cast<RecordingsView*>(view.shownScreen());
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->rows().size(), 1);
    EXPECT_EQ(screen->rows().first()->recording().id, call.id);
}
