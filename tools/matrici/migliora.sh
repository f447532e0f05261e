#!/bin/bash
# Improves the named matrix files one after the other, each for the given seconds, at low
# priority: usage  migliora.sh TESSARA_CLI CARTELLA SECONDI FILE.Cmb...
set -euo pipefail
cli=$1 cartella=$2 secondi=$3
shift 3
for f in "$@"; do
  f=$(basename "$f")
  if [[ ! $f =~ ^N([0-9][0-9])F([0-9])G([0-9])V1E([0-9]+)L10\.Cmb$ ]]; then
    echo "nome non valido: $f" >&2
    exit 2
  fi
  tipo=ortogonale
  [ "${BASH_REMATCH[4]}" = 10 ] && tipo=ridotto
  nice -n 15 "$cli" matrici genera --cartella "$cartella" --n "${BASH_REMATCH[1]}" --f "${BASH_REMATCH[2]}" \
    --g "${BASH_REMATCH[3]}" --tipo "$tipo" --secondi "$secondi"
done
