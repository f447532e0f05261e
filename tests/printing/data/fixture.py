#!/usr/bin/env python3
# Writes the calibration fixture from the file layout, independently of the program's writer:
# printer count i32, ColPerSched i32, then per printer four geometries of seven f64 (XPrimaCol,
# YPrimaCol, ScrittaX, ScrittaY, LargOvale, AltOvale, DistanzaColonne), the name as a length byte
# and 255 Windows-1252 bytes, Consumo i32 and StampaScritta as one byte.
import struct, os

def stampante(p, nome, consumo, scritta):
    b = b''
    for k in range(1, 5):
        b += struct.pack('<7d', *[p * 100 + k * 10 + f + 0.5 for f in range(7)])
    n = nome.encode('cp1252')
    b += bytes([len(n)]) + n + bytes(255 - len(n))
    b += struct.pack('<i', consumo) + bytes([scritta])
    assert len(b) == 485
    return b

qui = os.path.dirname(os.path.abspath(__file__))
dati = struct.pack('<ii', 2, 3) + stampante(1, 'Ufficio è', 1, 0) + stampante(2, 'PDF', 0, 1)
assert len(dati) == 978
open(os.path.join(qui, 'taratura2.cfg'), 'wb').write(dati)
