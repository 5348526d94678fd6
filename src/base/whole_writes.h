#pragma once

#include <QIODevice>

namespace yp {

/// A file that takes all of a write or fails. A disk that fills up takes a part and reports nothing, upon which
/// QPdfWriter drops the rest of the document without a word.
template <typename File>
class WholeWrites : public File {
public:
    using File::File;
    using File::open;

    /// Unbuffered: a buffered flush onto a disk that fills up writes a part and loses the reason, so that the user
    /// would be told of an unknown error instead of a full disk.
    bool open(QIODevice::OpenMode mode) override { return File::open(mode | QIODevice::Unbuffered); }

protected:
    qint64 writeData(const char* data, qint64 size) override
    {
        for (qint64 done = 0; done < size;) {
            const qint64 written = File::writeData(data + done, size - done);
            if (written <= 0)
                return -1;
            done += written;
        }
        return size;
    }
};

} // namespace yp
