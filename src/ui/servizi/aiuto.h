#pragma once

#include <QString>

#include <functional>

class QAbstractButton;
class QWidget;

// Help by topic number (servizi/argomentiaiuto.h). The pages live in the program folder's
// "Aiuto" folder, installed with the program.
QString CartellaAiuto();

// Shows the help window on a topic's page (the contents page when the topic has none). With a
// modal dialog in front, the window becomes that dialog's own window, so that it is not blocked.
void MostraAiuto(int argomento, QWidget* da = nullptr);

// Gives a window F1 for its topic and, when given, makes its "Aiuto" button open the same topic
// (enabling it). The topic is also kept as the window's property "ArgomentoAiuto".
void ImpostaAiuto(QWidget* finestra, int argomento, QAbstractButton* pulsante = nullptr);

// Tests replace the help window with their own viewer, to see which topic a window asks for;
// an empty function restores the window.
using TVisoreAiuto = std::function<void(int argomento, QWidget* da)>;
void ImpostaVisoreAiuto(TVisoreAiuto visore);

class TFinestraAiuto;
// The help window now open, or nullptr.
TFinestraAiuto* FinestraAiutoAperta();
