#!/usr/bin/env python3
# Writes the archive fixtures from the record layout, independently of the program's own writer:
# Numero u16, ten numbers, Numerone, Data f64, Montepremi f64, then sixteen (Vincitori i32, Quota f64)
# entries in the order -4..3, 7..14.
import struct, os

ORDINE = [-4, -3, -2, -1, 0, 1, 2, 3, 7, 8, 9, 10, 11, 12, 13, 14]

def record(numero, comb, numerone, data, montepremi, categorie):
    b = struct.pack('<H', numero) + bytes(comb) + bytes([numerone]) + struct.pack('<dd', data, montepremi)
    for c in ORDINE:
        v, q = categorie.get(c, (0, 0.0))
        b += struct.pack('<id', v, q)
    assert len(b) == 221
    return b

qui = os.path.dirname(os.path.abspath(__file__))
primo = record(1234, [5, 1, 20, 7, 9, 11, 13, 15, 17, 19], 6, 45000.875, 1000000.0,
               {10: (1, 500000.0), 7: (12, 250.5), -1: (3000, 2.0), 14: (7, 1.25)})
secondo = record(1235, [2, 4, 6, 8, 10, 12, 14, 16, 18, 20], 1, 45001.875, 750000.5, {3: (10, 5.0)})
terzo = record(65535, [1, 2, 3, 4, 5, 6, 7, 8, 9, 10], 20, 45002.375, 0.0, {})
open(os.path.join(qui, 'estrazione.bin'), 'wb').write(primo)
open(os.path.join(qui, 'archivio3.dat'), 'wb').write(primo + secondo + terzo)
