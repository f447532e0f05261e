/*
 * Writes and reads one play as a fixed record of 731 bytes. Salva and Carica go through the fields
 * in the same order, so a change to one needs the same change in the other. Carica gathers the
 * values in locals and assigns them to the object only once the reader reports a complete record.
 */
#include "records/giocatainagenda.h"

#include "base/binario.h"
#include "base/codifica.h"
#include "base/orologio.h"

namespace {
// A text field read by hand rather than with LeggiTesto, so that a length byte above the width
// is noticed: only the field's own 100 bytes are ever taken.
QString LeggiCampo(TLettoreBinario& r, bool& troppoLungo) {
    int lunghezza = r.LeggiUInt8();
    // The full 100 bytes are consumed whatever the length byte says, so the next field starts in
    // its place: length 5 keeps 5 bytes and drops 95.
    const QByteArray byte = r.LeggiByte(TGiocataInAgenda::LunghezzaTesto);
    if (lunghezza > TGiocataInAgenda::LunghezzaTesto) {
        troppoLungo = true;
        lunghezza = TGiocataInAgenda::LunghezzaTesto;
    }
    // first() must not be asked for more bytes than the reader gave back.
    if (lunghezza > byte.size())
        lunghezza = static_cast<int>(byte.size());
    return DecodificaWin1252(QByteArrayView(byte).first(lunghezza));
}
} // namespace

TGiocataInAgenda::TGiocataInAgenda() : Data(TDateDaData(Oggi())) {}

void TGiocataInAgenda::Limita() {
    NomeDelFileDelSistema.truncate(LunghezzaTesto);
    DescrizioneGiocata.truncate(LunghezzaTesto);
    DescrizioneVincita.truncate(LunghezzaTesto);
}

void TGiocataInAgenda::Salva(TScrittoreBinario& w) const {
    w.ScriviTesto(DescrizioneGiocata, LunghezzaTesto);
    w.ScriviTesto(DescrizioneVincita, LunghezzaTesto);
    w.ScriviTesto(NomeDelFileDelSistema, LunghezzaTesto);
    w.ScriviDouble(Costo);
    w.ScriviDouble(Vincita);
    w.ScriviInt32(Programma);
    w.ScriviDouble(Data);
    w.ScriviZeri(DimensioneRiservata);
}

bool TGiocataInAgenda::Carica(TLettoreBinario& r, bool& testoTroppoLungo) {
    bool lungo = false;
    const QString giocata = LeggiCampo(r, lungo);
    const QString vincita = LeggiCampo(r, lungo);
    const QString file = LeggiCampo(r, lungo);
    const double costo = r.LeggiDouble();
    const double importo = r.LeggiDouble();
    const qint32 programma = r.LeggiInt32();
    const double data = r.LeggiDouble();
    r.Salta(DimensioneRiservata);
    // One check after the reserved bytes covers all the reads above; on false the caller's flag is
    // left alone too.
    if (r.Corto())
        return false;
    DescrizioneGiocata = giocata;
    DescrizioneVincita = vincita;
    NomeDelFileDelSistema = file;
    Costo = costo;
    Vincita = importo;
    Programma = programma;
    Data = data;
    testoTroppoLungo = lungo;
    return true;
}
