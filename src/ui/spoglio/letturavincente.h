#pragma once

class TCasSelector;
class TCombinazione;

// The winning numbers of a row of ten boxes: ten distinct numbers of 1..20. When they are not,
// unless `silenzioso`, the entry's message is shown and the box at fault takes the focus.
bool LeggiVincente(TCasSelector& caselle, TCombinazione& vincente, bool silenzioso);
