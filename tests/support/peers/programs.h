#pragma once

#include <QProcess>
#include <QStringList>

namespace yp::test {

/// Runs a program to its end and gives what it printed. Throws when it fails.
QByteArray outputOf(const QString& program, const QStringList& arguments, const QByteArray& input = {});

/// The text of each page of a PDF, as poppler reads it.
QStringList pdfPageTexts(const QByteArray& pdf);

/// A server that runs until it is stopped, destroyed, or the test program dies.
class ServerProcess : public QProcess {
public:
    ServerProcess();
    ~ServerProcess() override { stop(); }

    void stop();
};

} // namespace yp::test
