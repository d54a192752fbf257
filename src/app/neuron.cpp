#include "app/window/application.h"
#include "app/window/command_line.h"
#include "app/shared/features.h"
#include "app/window/neuron_unit.h"
#include "io/lab_settings.h"
#include "io/language/catalogues.h"

int main(int argc, char** argv)
{
    const mirelto::StartRequest request = mirelto::readCommandLine(argc, argv);
    if (request.exitCode)
        return *request.exitCode;
    mirelto::MireltoApplication app(argc, argv);
    // Chosen under View > Language, otherwise the system's; a choice made while the
    // program runs applies here, at the next start.
    mirelto::installUiLanguage(mirelto::storedUiLanguage());
    mirelto::TMireltoMainForm window;
    mirelto::attachFeatures(window.services());
    if (request.parameterFile)
        mirelto::loadParametersWhenStarted(window, *request.parameterFile);
    window.show();
    return app.exec();
}
