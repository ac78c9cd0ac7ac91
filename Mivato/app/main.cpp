#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Mivato"));
    QApplication::setOrganizationDomain(QStringLiteral("mivato.app"));
    return 0;
}
