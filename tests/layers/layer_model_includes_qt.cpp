// Must not build: the model uses the standard library only.
#include <QString>
