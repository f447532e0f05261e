#pragma once

#include <QCoreApplication>

#include <memory>

// The application object of the command line: a GUI application without a display for the
// commands that lay out printed pages (text needs the fonts), a core application for the others.
std::unique_ptr<QCoreApplication> ApplicazioneCli(int& argc, char* argv[]);
