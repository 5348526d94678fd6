// The card edition.
#include "app/run_edition.h"

int main(int argc, char** argv)
{
    // The folder goes unused, so edition.txt has no say here.
    return yp::runEdition(argc, argv, [](const yp::ProgramFolder&) { return yp::Edition::Card; });
}
