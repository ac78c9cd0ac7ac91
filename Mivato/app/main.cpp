#include "app/SingleInstanceGuard.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Mivato"));
    QApplication::setOrganizationDomain(QStringLiteral("mivato.app"));

    // Before anything is built: a second copy hands its files over and ends here.
    mivato::SingleInstanceGuard guard;
    if (guard.run(QCoreApplication::arguments().mid(1)) == mivato::SingleInstanceGuard::Result::yielded)
        return 0;

    return QApplication::exec();
}
