#include "app/window/application.h"
#include "app/window/command_line.h"
#include "app/shared/features.h"
#include "app/window/neuron_unit.h"

int main(int argc, char** argv)
{
    const mirelto::StartRequest request = mirelto::readCommandLine(argc, argv);
    if (request.exitCode)
        return *request.exitCode;
    mirelto::MireltoApplication app(argc, argv);
    mirelto::TMireltoMainForm window;
    mirelto::attachFeatures(window.services());
    if (request.parameterFile)
        mirelto::loadParametersWhenStarted(window, *request.parameterFile);
    window.show();
    return app.exec();
}
