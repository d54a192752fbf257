#include "neuron_unit.h"
namespace mirelto {
TMireltoMainForm::TMireltoMainForm(QWidget* parent) : QMainWindow(parent) {}
}
