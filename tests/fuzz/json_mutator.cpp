// Changing single bytes seldom leaves a template that parses, so most changes are made to its JSON values instead.
#include "fuzz/readers.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>

#include <array>

// libFuzzer's own byte mutator. It works in place, may let the data grow up to maxSize, and
// returns the new size.
extern "C" size_t LLVMFuzzerMutate(char* data, size_t size, size_t maxSize);

namespace {

// Every choice comes from the one generator, so the same seed and the same JSON give the same
// change again.
class JsonMutator {
public:
    explicit JsonMutator(quint32 seed) : random_(seed) {}

    bool oneIn(int chances) { return random_.bounded(chances) == 0; }

    /// Changes one value somewhere below this one.
    QJsonValue changed(const QJsonValue& value)
    {
        switch (value.type()) {
        case QJsonValue::Object:
            return changedObject(value.toObject());
        case QJsonValue::Array:
            return changedArray(value.toArray());
        case QJsonValue::String:
            return changedText(value.toString());
        case QJsonValue::Double:
            return changedNumber(value.toDouble());
        default:
            // A Boolean is flipped. Null also lands here, and as toBool() gives false for it, it
            // becomes true.
            return !value.toBool();
        }
    }

private:
    QJsonObject changedObject(QJsonObject object)
    {
        if (object.isEmpty())
            return object;
        QString key = anyOf(object.keys());
        // Leads most changes down to the objects of the bands, where an even choice among the keys
        // would often stop at an outer value. The loop runs on after a hit, so the last branch
        // that is present and passes its chance of five in six wins.
        for (const char* branch : {"template", "bands", "objects"}) {
            if (object.contains(branch) && !oneIn(6))
                key = branch;
        }
        if (oneIn(40))
            object.remove(key);
        else
            object[key] = changed(object[key]);
        return object;
    }

    QJsonArray changedArray(QJsonArray array)
    {
        // Ends the descent: there is no index to draw from an empty array.
        if (array.isEmpty())
            return array;
        const qsizetype index = random_.bounded(array.size());
        if (oneIn(30))
            array.removeAt(index);
        else
            array[index] = changed(array[index]);
        return array;
    }

    QString changedText(QString text)
    {
        static const QStringList choices = QString("label field line box picture chart left center right justify top "
                                                   "middle bottom none above below beside band solid dashed dotted "
                                                   "double thickThin braid")
                                               .split(' ');
        static const QStringList pieces =
            QString("{name}~{lines}~{lines:2-}~{lines:0-9}~{table}~{word}~{blank}~{name|dash}~{lines|join}~[flag] ~"
                    "[!flag] ~# ~> ~*= ~** ~*: ~\n~\t~ ~-~\u00AD~\u0301~\u05D0~\U0001F382~ Z~ C1 2~ 1e308~ nan")
                .split('~');
        // A keyword gives way to another from the whole list, so "left" may become "right" but
        // also "braid", which belongs to another property.
        if (choices.contains(text))
            return anyOf(choices);
        // The + 1 lets a piece go behind the last character too, and gives an empty text its one
        // position, 0.
        if (oneIn(2))
            return text.insert(random_.bounded(text.size() + 1), anyOf(pieces));

        QByteArray bytes = text.toUtf8();
        // The size is taken before the padding. The 32 blanks are only room to grow: the mutator
        // is told that size bytes count and that it may fill them all. What it leaves need not be
        // valid UTF-8, and fromUtf8() puts replacement characters there.
        const qsizetype size = bytes.size();
        bytes.append(32, ' ');
        bytes.resize(static_cast<qsizetype>(LLVMFuzzerMutate(bytes.data(), size, bytes.size())));
        return QString::fromUtf8(bytes);
    }

    double changedNumber(double number)
    {
        constexpr std::array edges{0.0, 1e-300, 1e-6, 0.01, 0.5, 1.0, 2.0, 5.0, 7.0, 10.0, 20.0, 1000.0, 14400.0};
        if (oneIn(2))
            return anyOf(edges) * (oneIn(8) ? -1 : 1);
        // A frame value of 36 becomes anything from 0 to just under 108, or a value from 33 to 39
        // in whole steps.
        return oneIn(2) ? number * random_.bounded(3.0) : number + random_.bounded(-3, 4);
    }

    template <typename List>
    typename List::value_type anyOf(const List& list)
    {
        // The list must not be empty. The callers pass fixed lists or the keys of an object
        // already found to have some.
        return list[random_.bounded(static_cast<int>(list.size()))];
    }

    QRandomGenerator random_;
};

} // namespace

// Changes one value of the design and copies the companion file behind it unaltered. Inputs
// without the mark or without a JSON object before it go to the byte mutator, as does a quarter of
// the others, so that broken JSON and changed companions are tried too.
extern "C" size_t LLVMFuzzerCustomMutator(char* data, size_t size, size_t maxSize, unsigned seed)
{
    const QByteArray input(data, static_cast<qsizetype>(size));
    const qsizetype mark = input.indexOf(yp::test::companionMark);
    const QJsonObject design = QJsonDocument::fromJson(input.left(mark)).object();

    JsonMutator mutator(seed);
    if (mark >= 0 && !design.isEmpty() && !mutator.oneIn(4)) {
        const QByteArray output =
            QJsonDocument(mutator.changed(design).toObject()).toJson(QJsonDocument::Compact) + input.sliced(mark);
        // A longer result would run past the buffer. It is dropped, and as data has not been
        // touched yet, the byte mutator can still start from it.
        if (static_cast<size_t>(output.size()) <= maxSize)
            return std::copy(output.begin(), output.end(), data) - data;
    }
    return LLVMFuzzerMutate(data, size, maxSize);
}
