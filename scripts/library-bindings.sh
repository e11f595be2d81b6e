#!/usr/bin/env bash
# Checks how the game's library binds what it defines (Classes/CMakeLists.txt): the loader looks up none of its own
# vtables, type descriptions and their names as it loads it; it does look up what an inline function keeps, of which
# the programs and tests that set it hold a copy too, so that they and the library share one; and the entry points stay
# exported.
set -euo pipefail
library=${1:?usage: library-bindings.sh LIBRARY}
defined=$(readelf --dyn-syms --wide "$library" |
  awk 'NF >= 8 && $7 != "UND" { sub(/@.*/, "", $8); print $8 }' | sort -u)
# Relocations that name a symbol have seven fields; those the linker resolved have four.
looked_up=$(readelf --relocs --wide "$library" | awk 'NF == 7 { sub(/@.*/, "", $5); print $5 }' | sort -u)
own=$(comm -12 <(echo "$defined") <(echo "$looked_up"))
failed=0
check() {
  if eval "$2"; then echo "ok   $1"; else
    echo "FAIL $1"
    failed=1
  fi
}
types=$(grep -c '^_ZT[VIS]' <<<"$own" || true)
all=$(grep -c '^_ZT[VIS]' <<<"$defined")
check "of its $all vtables, type descriptions and names, none is looked up ($types are)" '((types == 0))'
check "what refusesStarts() keeps is looked up" 'grep -qx _ZZN6engine7threads13refusesStartsEvE7refuses <<<"$own"'
check "the entry points are exported" \
  'grep -qx JNI_OnLoad <<<"$defined" && grep -q "^Java_com_z4z4_jniutil_PlatformFunction_" <<<"$defined"'
exit $failed
