#!/bin/sh
# EmPastaPropria.sh <program> [arguments...]: runs a test program through a
# hard link in a new folder beside it, so that what its cases write beside the
# program (settings files, keys, reports) is theirs alone while other cases of
# the same program run at the same time. The folder is also the case's
# XDG_RUNTIME_DIR, where the single-instance locks go, and its working folder,
# so that files named without a folder are the case's own too. It is removed
# afterwards. A failing program's cases are never reported as skipped: when
# a suite's set-up fails the framework marks its cases skipped and the program
# fails, and CTest, seeing the skip marker, would count them as not run.
Programa=$1
shift
Pasta=$(mktemp -d "$Programa.caso.XXXXXX") || exit 1
Saida=$(mktemp "$Programa.saida.XXXXXX") || exit 1
trap 'rm -rf "$Pasta" "$Saida"' EXIT
trap 'cat "$Saida"; exit 129' HUP
trap 'cat "$Saida"; exit 130' INT
trap 'cat "$Saida"; exit 143' TERM
ln "$Programa" "$Pasta/" 2>/dev/null || cp "$Programa" "$Pasta/" || exit 1
cd "$Pasta" || exit 1
XDG_RUNTIME_DIR=$Pasta "./${Programa##*/}" "$@" >"$Saida"
Codigo=$?
if [ $Codigo -eq 0 ]; then
  cat "$Saida"
else
  sed 's/\[  SKIPPED \]/[ NOT RUN  ]/' "$Saida"
fi
exit $Codigo
