#pragma once

#include <QString>

#include "base/copiainiziale.h"

// The schemas shipped in the program folder's "Schemi" seed the user's schemas folder when it holds
// no schema yet, so the chooser is not empty on a new installation. A folder that already holds a
// schema is never touched.
QString CartellaSchemiProgramma();

TEsitoCopiaIniziale CopiaSchemiIniziali();
