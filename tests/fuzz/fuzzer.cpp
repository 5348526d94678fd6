// What libFuzzer calls. The build names the reader as FUZZED_READER.
#include "fuzz/readers.h"

#include <QGuiApplication>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "*=false");
    static const auto* application = new QGuiApplication(*argc, *argv); // libFuzzer ends the process itself
    Q_UNUSED(application)
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size)
{
    yp::test::FUZZED_READER(QByteArray(data, static_cast<qsizetype>(size)));
    return 0;
}
