/*
 * Runs the tests in surroundings of their own: a temporary home, no D-Bus session, a fixed locale
 * and, unless the environment names another platform, an offscreen screen described by a file in
 * that home. The environment has to be complete before QApplication is constructed, because Qt
 * picks its platform there.
 */
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace {

void printUnlessOffscreenChatter(QtMsgType, const QMessageLogContext&, const QString& message)
{
    if (!message.startsWith("This plugin does not support"))
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

/// The smallest screen that the program serves: 1280 by 720 at any scale, as a laptop at 200 % has.
QByteArray smallestScreen(const QTemporaryDir& home)
{
    // With QT_SCALE_FACTOR=2 the file describes 2560 by 1440 pixels, which Qt divides by the
    // factor to give 1280 by 720 again.
    const double scale = qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qgetenv("QT_SCALE_FACTOR").toDouble() : 1;
    const QString path = home.filePath("screens.json");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(QString(R"({"screens": [{"name": "Laptop", "x": 0, "y": 0, "width": %1, "height": %2,)"
                           R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                       .arg(qRound(1280 * scale))
                       .arg(qRound(720 * scale))
                       .toUtf8()) < 0)
        return "offscreen";
    // The file is closed, and so flushed, when this function returns, which is before QApplication
    // reads it.
    return "offscreen:configfile=" + path.toLocal8Bit();
}

} // namespace

int main(int argc, char** argv)
{
    // No test may see or touch the settings, cache or keyring of whoever runs it.
    const QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit());
    // Unset, these locations fall back to folders below HOME, which is now the temporary one.
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME"})
        qunsetenv(name);
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariableIsSet("YESTERPRESS_TEST_PLATFORM")
                                   ? qgetenv("YESTERPRESS_TEST_PLATFORM")
                                   : smallestScreen(home));
    qputenv("LC_ALL", "C.UTF-8");
    qInstallMessageHandler(printUnlessOffscreenChatter);

    // Takes GoogleTest's own flags out of argv before Qt sees the rest.
    testing::InitGoogleMock(&argc, argv);
    const QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
