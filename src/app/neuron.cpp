#include "app/application.h"
#include "app/neuron_unit.h"

int main(int argc, char** argv)
{
    mirelto::MireltoApplication app(argc, argv);
    mirelto::TMireltoMainForm window;
    window.show();
    return app.exec();
}
