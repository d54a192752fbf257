// Linked into the browser build only: the model's calls to exp, sin, cos, log1p, log2,
// hypot, atan2 and pow reach these rather than the browser library's, which round
// differently from the desktop's.
#include "glibc_math.h"

extern "C" {

double exp(double x) { return mirelto::web::glibc::exp(x); }
double sin(double x) { return mirelto::web::glibc::sin(x); }
double cos(double x) { return mirelto::web::glibc::cos(x); }
double log1p(double x) { return mirelto::web::glibc::log1p(x); }
double hypot(double x, double y) { return mirelto::web::glibc::hypot(x, y); }
double log2(double x) { return mirelto::web::glibc::log2(x); }
double atan2(double y, double x) { return mirelto::web::glibc::atan2(y, x); }
double pow(double x, double y) { return mirelto::web::glibc::pow(x, y); }

}
