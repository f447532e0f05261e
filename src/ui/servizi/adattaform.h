#pragma once

class QWidget;

// Prepares a dialog before it is shown: its size becomes fixed and fits its controls. A dialog
// laid out with a Qt layout takes the layout's preferred size. Otherwise, over every control it
// holds that is not hidden (whatever its parent), the largest bottom and right edges in that
// control's own parent coordinates are taken, both starting from 10, and the client area becomes
// (largest right + 3) x (largest bottom + 4).
void AdattaForm(QWidget* form);
