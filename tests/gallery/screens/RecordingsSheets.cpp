// The recordings screen: empty, with its notices, and blocks in every state
// with one unfolded; and the window's Transcribe menu, enabled and not.
#include "ScreenSheets.h"

#include "base/Localized.h"
#include "calls/CallRecordingCoordinator.h"
#include "ui/main/RecordingsView.h"
#include "ui/main/TranscribeCommands.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTimeZone>
#include <QVBoxLayout>

using namespace mivato;

namespace {
// A fixed instant in UTC, so start times derived from it come out the same on every run.
const QDateTime galleryStart(QDate(2026, 12, 18), QTime(9, 30), QTimeZone::utc());

// Counts back from galleryStart in steps of 60 seconds: 5 minutes gives 09:25 the same day, while
// 60 * 26 = 1560 minutes gives 07:30 on the day before.
CallRecording recording(int minutesAgo, CallRecordingState state, double duration)
{
    CallRecording made;
    made.startedAt = galleryStart.addSecs(-60 * minutesAgo);
    made.state = std::move(state);
    made.duration = duration;
    return made;
}

// The screen over a coordinator of its own, which it owns.
QWidget* recordings(
    std::vector<CallRecording> list, std::optional<QString> notice, std::optional<QUuid> unfold = std::nullopt)
{
    // The dependencies are left default-constructed, so what the screen shows comes from the two
    // setters called below, before the view is built.
    auto* coordinator = new CallRecordingCoordinator(CallRecordingCoordinator::Dependencies {});
    coordinator->setRecordings(std::move(list));
    coordinator->setNotice(std::move(notice));
    auto* view = new RecordingsView({ .coordinator = coordinator,
        .dialogs = {},
        .revealFolder = {},
        .openSoundSettings = [] {},
        .canOpenSettings = [] { return true; } });
    // The view needs the coordinator's pointer to be constructed, so ownership can only pass to it
    // afterwards. Qt deletes children in the base class destructor, so the coordinator is still
    // there while the view's own destructor runs.
    coordinator->setParent(view);
    // The id has to belong to a recording in the list. A new view has had nothing toggled yet, so
    // a single toggle unfolds the block.
    if (unfold)
        view->toggle(*unfold);
    return ScreenSheets::onWindowBackdrop(view);
}

QWidget* everyState()
{
    // Kept in a variable because its id is needed a second time: the list takes a copy with the
    // same id, and the id passed at the end picks out that copy to unfold.
    CallRecording unfolded = recording(5, CallRecordingState::ready(), 1834.4);
    // The spans follow on without gaps, 0 to 3, 3 to 15 and 15 to 17, and switch between the two
    // tracks. The long middle line shows how a transcript wraps between two short ones.
    unfolded.lines = {
        { RecordingTrack::microphone, QStringLiteral("Good morning! Can everyone hear me?"), 0, 3 },
        { RecordingTrack::system,
            QStringLiteral("Yes, loud and clear. Before we start, I would like to go through the numbers from last "
                           "quarter, because a few of them changed after the final audit and the slides that went "
                           "round on Friday are already out of date."),
            3, 15 },
        { RecordingTrack::microphone, QStringLiteral("Sounds good — go ahead."), 15, 17 },
    };
    // The recordings run from newest to oldest, at 0, 2, 5 and 1560 minutes back, each in a
    // different state. The long German failure text tests wrapping.
    return recordings({ recording(0, CallRecordingState::recording(), 42),
                          recording(2, CallRecordingState::transcribing(0.42), 611), unfolded,
                          recording(60 * 26,
                              CallRecordingState::failed(QString::fromUtf8(
                                  "Die Transkription ist fehlgeschlagen, weil das Sprachmodell während "
                                  "der Verarbeitung der Systemaudiospur nicht mehr geladen war.")),
                              3725) },
        std::nullopt, unfolded.id);
}

// The menu as it opens, pictured inside the sheet.
QWidget* transcribeMenu(bool enabled)
{
    auto* sheet = new QWidget;
    auto* layout = new QVBoxLayout(sheet);
    layout->setContentsMargins(16, 16, 16, 16);
    auto* picture = new QLabel(sheet);
    // pictureMenu() finds the label by this name. It stays empty until then.
    picture->setObjectName(QStringLiteral("picture"));
    layout->addWidget(picture, 0, Qt::AlignTop | Qt::AlignLeft);
    auto* menu = new QMenu(sheet);
    auto* commands = new TranscribeCommands({ .queue = nullptr,
                                                .transcriptStore = nullptr,
                                                .chooseFiles = {},
                                                .onError = {},
                                                .dialogs = {},
                                                .dialogParent = {},
                                                .linksAvailable = enabled },
        menu);
    // Without a queue nothing is exported or cancelled; the enabled sheet
    // shows the look of a queue with a finished and an active job.
    if (enabled) {
        // Runs each time the menu is about to open. Qt calls slots in the order they were
        // connected, and this one is connected after TranscribeCommands was constructed on the
        // menu, so it has the last word over a slot connected during that construction.
        QObject::connect(menu, &QMenu::aboutToShow, menu, [menu] {
            for (QAction* action : menu->actions())
                action->setEnabled(true);
        });
    }
    // The object matters for what it does to the menu. The pointer is not used again, and this
    // keeps the compiler from warning about it.
    Q_UNUSED(commands);
    return ScreenSheets::onWindowBackdrop(sheet);
}

// Runs once the sheet is built. Opening the menu emits aboutToShow, which triggers the enabling
// slot in transcribeMenu(), so the grab has to come after popup(). Unlike exec(), popup() returns
// at once, which lets the next lines copy the menu into the label and hide it again. The offset of
// 16 matches the layout's margins.
void pictureMenu(QWidget* widget)
{
    auto* menu = widget->findChild<QMenu*>();
    menu->popup(widget->mapToGlobal(QPoint(16, 16)));
    auto* picture = widget->findChild<QLabel*>(QStringLiteral("picture"));
    picture->setPixmap(menu->grab());
    menu->hide();
}

// A namespace-scope object, so its constructor receives the list during static initialisation. An
// entry gives a name, a size and a function that builds the widget. The two menu entries add a
// step that works on the built widget.
const ScreenSheets::Registration sheets { [] {
    return std::vector<ScreenSheet> {
        { "recordings-empty", { 760, 520 }, [] { return recordings({}, std::nullopt); } },
        { "recordings-notice-system-audio", { 760, 560 },
            [] { return recordings({}, CallRecordingCoordinator::systemAudioSilentText()); } },
        { "recordings-notice-save-failure", { 760, 560 },
            [] {
                return recordings({ recording(3, CallRecordingState::ready(), 95) },
                    Localized::string("Couldn’t save the file: %@",
                        { QStringLiteral("Permission denied: /home/anna/Documents/Protokolle/Besprechung mit dem "
                                         "Projektteam über die Quartalszahlen.srt") }));
            } },
        { "recordings-rows", { 760, 1000 }, everyState },
        { "transcribe-menu-enabled", { 360, 300 }, [] { return transcribeMenu(true); }, pictureMenu },
        { "transcribe-menu-disabled", { 360, 300 }, [] { return transcribeMenu(false); }, pictureMenu },
    };
} };
} // namespace
