#include "core/content/editors.h"
#include "core/output/page_maker.h"
#include "screens/content_editors/editor_form.h"
#include "screens/content_editors/editor_windows.h"
#include "screens/content_screens/content_screens.h"
#include "screens/shell/desktop.h"
#include "screens/shell/main_window.h"
#include "screens/shell/program.h"
#include "support/fake_ports.h"
#include "support/installation.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>

#include <benchmark/benchmark.h>

// One key typed at the end of a long Science text, with all that the window does before it can take the next key:
// in the Science block of a card screen, and in the Science editor. Each against its floor, the same key in a bare
// box of the same kind, size and type. A key must take well under a frame, 16 ms, whatever the length of the text.
namespace yp::bench {
namespace {

const QString sentence = "Divers and oceanographers mapped the floor of the deep sea. ";
constexpr int wordsPerSentence = 10;

/// The next character of the text, so that the words typed are words.
QChar nextKey(const QString& typed)
{
    return sentence[typed.size() % sentence.size()];
}

template <typename Box>
void typeKey(Box& box)
{
    const QChar character = nextKey(box.toPlainText());
    const auto key = static_cast<Qt::Key>(character.toUpper().unicode());
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, character);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, character);
    QApplication::sendEvent(&box, &press);
    QApplication::sendEvent(&box, &release);
    QApplication::processEvents(); // the layout and the painting that the key has left for the event loop
}

/// Types at the end of a text of so many words that the box holds.
template <typename Box>
void typeInto(benchmark::State& run, Box& box)
{
    box.setFocus();
    box.selectAll();
    box.insertPlainText(sentence.repeated(static_cast<int>(run.range(0)) / wordsPerSentence));
    QApplication::processEvents();
    for (auto _ : run)
        typeKey(box);
    run.counters["words"] = static_cast<double>(run.range(0));
}

/// The real program, started with fakes at every port.
struct RunningProgram : test::FakePorts, test::Installation {
    State state{.graphexist = true};
    Program program{Edition::Professional, folder, home.path(), ports(), state};

    RunningProgram()
    {
        state.window.show_strt = false;
        program.start();
        program.mainWindow().showNormal();
        program.mainWindow().resize(1280, 656);
    }

    Desktop& desktop() { return program.desktop(); }

    /// The card with Science in a block of its own, for a birthday on the day of the landing on the Moon.
    QTextEdit& cardScreenScience()
    {
        const Session& session = desktop().session();
        const TemplateEntry entry = session.store.scrntabl.byKey("CARD01").value();
        state.current = {entry.scrnname, entry.report, entry.files_used};
        state.temp = {{1, "Margaret Ann Sullivan", {}, {1969, 7, 20}}};
        desktop().showScreen([&] {
            preparePage(session, state.temp.front());
            return makeContentScreen(desktop(), "card_info_11");
        });
        QApplication::processEvents();
        return *desktop().screen()->findChild<QTextEdit*>("edtTxt204_15");
    }

    QPlainTextEdit& scienceEditor()
    {
        const Session& session = desktop().session();
        auto form = std::make_unique<EditorForm>(desktop(), makeContentEditor(session, "science"),
                                                 editorWindow("science"), "Science", QString());
        QPlainTextEdit& box = *form->findChild<QPlainTextEdit*>("edtMod_info");
        desktop().openBeside(std::move(form));
        return box;
    }
};

/// Types into a bare box in a window of its own, of the kind, size and type of the one it stands for.
template <typename Box>
void typeIntoBareLike(benchmark::State& run, const Box& like)
{
    Box bare;
    bare.resize(like.size());
    bare.setFont(like.font());
    bare.show();
    typeInto(run, bare);
}

void card_screen_key(benchmark::State& run)
{
    RunningProgram program;
    typeInto(run, program.cardScreenScience());
}

void card_screen_key_floor(benchmark::State& run)
{
    RunningProgram program;
    typeIntoBareLike(run, program.cardScreenScience());
}

void science_editor_key(benchmark::State& run)
{
    RunningProgram program;
    typeInto(run, program.scienceEditor());
}

void science_editor_key_floor(benchmark::State& run)
{
    RunningProgram program;
    typeIntoBareLike(run, program.scienceEditor());
}

void textLengths(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Arg(100)->Arg(700)->Arg(1'500)->Iterations(200)->UseRealTime()->Unit(benchmark::kMicrosecond);
}

BENCHMARK(card_screen_key)->Apply(textLengths);
BENCHMARK(card_screen_key_floor)->Apply(textLengths);
BENCHMARK(science_editor_key)->Apply(textLengths);
BENCHMARK(science_editor_key_floor)->Apply(textLengths);

} // namespace
} // namespace yp::bench
