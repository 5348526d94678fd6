#include "failure_watch.h"

#include <QApplication>

#include <iostream>

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    const QApplication application(argc, argv); // the editors' windows are measured too
    // Shows the results as the command line asks.
    yp::bench::FailureWatch watch(*benchmark::CreateDefaultDisplayReporter());
    benchmark::RunSpecifiedBenchmarks(&watch);
    benchmark::Shutdown();
    // On the error stream, so that JSON on the output stays whole.
    for (const std::string& failure : watch.failed())
        std::cerr << "Failed: " << failure << '\n';
    return watch.failed().empty() ? 0 : 1;
}
