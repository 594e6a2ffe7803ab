#!/bin/sh
# EmPastaPropria.sh <program> [arguments...]: runs a test program through a
# hard link in a new folder beside it, so that what its cases write beside the
# program (settings files, keys, reports) is theirs alone while other cases of
# the same program run at the same time. The folder is also the case's
# XDG_RUNTIME_DIR, where the single-instance locks go, and its working folder,
# so that files named without a folder are the case's own too. It is removed
# afterwards.
Programa=$1
shift
Pasta=$(mktemp -d "$Programa.caso.XXXXXX") || exit 1
trap 'rm -rf "$Pasta"' EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM
ln "$Programa" "$Pasta/" 2>/dev/null || cp "$Programa" "$Pasta/" || exit 1
cd "$Pasta" || exit 1
XDG_RUNTIME_DIR=$Pasta "./${Programa##*/}" "$@"
