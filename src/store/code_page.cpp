#include "store/code_page.h"

#include "base/error.h"

#include <algorithm>
#include <vector>

namespace yp {

CodePage::CodePage(const char* name) : decoder_(name, QStringDecoder::Flag::Stateless)
{
    if (!decoder_.isValid())
        throw Error(QString("This system cannot read the character set %1.").arg(name));
}

CodePage CodePage::windows1252()
{
    return CodePage("windows-1252");
}

std::optional<CodePage> CodePage::fromDbfMark(quint8 mark)
{
    static const std::pair<const char*, std::vector<quint8>> marksByName[] = {
        {"windows-1252", {0x00, 0x03, 0x57, 0x58, 0x59}},
        {"IBM437", {0x01, 0x09, 0x0B, 0x0D, 0x0F, 0x11, 0x15, 0x18, 0x19, 0x1B}},
        {"IBM850", {0x02, 0x0A, 0x0E, 0x10, 0x12, 0x14, 0x16, 0x1A, 0x1D, 0x25, 0x37}},
        {"IBM852", {0x1F, 0x22, 0x23, 0x40, 0x64}},
        {"IBM857", {0x6B}},
        {"IBM860", {0x24}},
        {"IBM861", {0x67}},
        {"IBM863", {0x1C}},
        {"IBM865", {0x08, 0x17, 0x66}},
        {"IBM866", {0x26, 0x65}},
        {"cp737", {0x6A}},
        {"macintosh", {0x04}},
        {"windows-874", {0x50, 0x7C}},
        {"windows-932", {0x13, 0x7B}},
        {"windows-936", {0x4D, 0x7A}},
        {"windows-949", {0x4E, 0x79}},
        {"windows-950", {0x4F, 0x78}},
        {"windows-1250", {0xC8}},
        {"windows-1251", {0xC9}},
        {"windows-1253", {0xCB}},
        {"windows-1254", {0xCA}},
        {"windows-1255", {0x7D}},
        {"windows-1256", {0x7E}},
        {"windows-1257", {0xCC}},
        {"UTF-8", {0xF0}},
    };
    for (const auto& [name, marks] : marksByName) {
        if (std::ranges::count(marks, mark) > 0)
            return CodePage(name);
    }
    return std::nullopt;
}

QString CodePage::decode(QByteArrayView bytes)
{
    // All these code pages agree on ASCII, which most values are.
    const bool ascii = std::ranges::all_of(bytes, [](char byte) { return static_cast<quint8>(byte) < 0x80; });
    return ascii ? QString::fromLatin1(bytes) : QString(decoder_.decode(bytes));
}

} // namespace yp
