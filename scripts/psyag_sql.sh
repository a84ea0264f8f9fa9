#!/usr/bin/env bash
# Writes the migration that loads the municipalities (PSyAG) from reference/divipola.csv.
# The output is committed as src/data/schema/060_municipios.sql; run this again only when the
# reference file changes, and then as a new migration (a landed migration is never edited):
#   scripts/psyag_sql.sh > src/data/schema/NNN_name.sql
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
csv="${1:-$here/reference/divipola.csv}"
cat <<'HEAD'
-- The Colombian municipalities (DANE DIVIPOLA), generated from reference/divipola.csv by
-- scripts/psyag_sql.sh (never edited by hand): code with its zeros, municipality, department.
-- Only the codes a database lacks are added, so rows a business loaded itself stay.
INSERT INTO PSyAG (Codigo, NombreMunicipio, NombreDpto)
SELECT v.column1, v.column2, v.column3 FROM (VALUES
HEAD
awk -F';' -v q="'" '
  NR == 1 { next }
  {
    sub(/\r$/, "", $4)
    for (i = 1; i <= 4; i++) gsub(q, q q, $i)
    if (n++) printf ",\n"
    printf "  (%s%s%s, %s%s%s, %s%s%s)", q, $3, q, q, $4, q, q, $2, q
  }
  END { printf "\n" }
' "$csv"
cat <<'TAIL'
) AS v
WHERE NOT EXISTS (SELECT 1 FROM PSyAG p WHERE p.Codigo = v.column1);
TAIL
