// The professional and the basic edition; edition.txt says which.
#include "app/run_edition.h"

#include <QFile>

int main(int argc, char** argv)
{
    return yp::runEdition(argc, argv, [](const yp::ProgramFolder& folder) {
        QFile setting(folder.editionFile());
        const bool basic = setting.open(QIODevice::ReadOnly) && setting.readLine().trimmed() == "1";
        return basic ? yp::Edition::Basic : yp::Edition::Professional;
    });
}
