#pragma once

class TFormStampaBollette;

// A playslip job from the desktop: a job for no printer first asks for the PDF file (once the
// selection is known to be right), a run on a real printer that pauses shows the pause message
// between playslips, and a failure is shown. False when nothing was printed.
bool StampaSchedine(TFormStampaBollette& stampa, bool anteprima);
