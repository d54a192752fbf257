// Linked into the browser build only: the model's calls to exp, sin, cos and log1p reach these
// rather than the browser library's, which round differently from the desktop's.
#include "glibc_math.h"

extern "C" {

double exp(double x) { return mirelto::web::glibc::exp(x); }
double sin(double x) { return mirelto::web::glibc::sin(x); }
double cos(double x) { return mirelto::web::glibc::cos(x); }
double log1p(double x) { return mirelto::web::glibc::log1p(x); }

}
