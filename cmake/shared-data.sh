#!/bin/sh
# Writes the library's dynamic list: the symbols that its own code still finds through the dynamic symbol table as it
# loads, while everything else it defines is bound to its own definition as it is linked. They are the data of which a
# program that loads the library may hold a copy of its own, defined weak in every object that uses it (what an inline
# function keeps, a template's statics, an inline variable): the loader makes all the copies one. Vtables and the
# descriptions of types and their names are not among them: they are read-only, and two descriptions of one type are
# told equal by their names' text.
#
#   shared-data.sh READELF LIST FILE...    (of the FILEs, the objects are read)
set -eu
readelf=$1 list=$2
shift 2
for file; do
  shift
  case $file in *.o) set -- "$@" "$file" ;; esac
done
"$readelf" --syms --wide "$@" >"$list.symbols"
{
  echo '{'
  awk '$5 == "WEAK" && $4 != "FUNC" && $4 != "IFUNC" && $6 == "DEFAULT" && $7 != "UND" && $8 !~ /^_ZT[VIS]/ {
    print "  " $8 ";"
  }' "$list.symbols" | sort -u
  echo '};'
} >"$list.new"
rm "$list.symbols"
mv "$list.new" "$list"
