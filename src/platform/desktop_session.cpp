#include "platform/desktop_session.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace yp {
namespace {

struct HeldMessage {
    QtMsgType type;
    QString text;
};

QtMessageHandler passedOnTo = nullptr; ///< the handler before, null for Qt's own
std::vector<HeldMessage> held;
QString sought; ///< the desktop that the session names

/// The variables that say where the desktop is, as they are set.
QString namedDesktops()
{
    QStringList named;
    for (const char* name : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DISPLAY"}) {
        if (!qEnvironmentVariableIsEmpty(name))
            named << QString("%1=%2").arg(name, qEnvironmentVariable(name));
    }
    return named.join(", ");
}

void holdOrGiveUp(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type != QtFatalMsg) {
        held.push_back({type, text});
        return;
    }
    // Qt could reach no desktop; what it said before that only tells how.
    const QString sentence = QString("Yesterpress could not reach a desktop (%1): start it from a graphical desktop "
                                     "session that is running.\n")
                                 .arg(sought);
    std::fputs(qPrintable(sentence), stderr);
    std::_Exit(EXIT_FAILURE);
}

} // namespace

bool namesADesktop()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

DesktopReach::DesktopReach()
{
    sought = namedDesktops();
    held.clear();
    passedOnTo = qInstallMessageHandler(holdOrGiveUp);
}

void DesktopReach::reached()
{
    if (std::exchange(reached_, true))
        return;
    qInstallMessageHandler(passedOnTo);
    for (const HeldMessage& message : held)
        qt_message_output(message.type, QMessageLogContext(), message.text);
    held.clear();
}

} // namespace yp
