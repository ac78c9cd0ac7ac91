// The yardstick of the start-up benchmark: the least a Qt program does to put
// an icon in the tray, a painted square with one menu item, and nothing else.
#include <QApplication>
#include <QMenu>
#include <QPixmap>
#include <QSystemTrayIcon>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("MinimalTray"));
    QApplication::setQuitOnLastWindowClosed(false);
    QPixmap square(22, 22);
    square.fill(Qt::darkGray);
    QMenu menu;
    menu.addAction(QStringLiteral("Quit"), &app, &QApplication::quit);
    const QIcon image(square);
    QSystemTrayIcon icon(image);
    icon.setContextMenu(&menu);
    icon.show();
    return QApplication::exec();
}
