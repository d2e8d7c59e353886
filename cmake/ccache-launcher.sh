#!/bin/bash
# Compiler launcher: ccache with what it cannot see through made clone-independent, so a fresh
# clone of the tree reuses what another clone compiled.
#   ccache-launcher.sh SOURCE_DIR COMPILER ARGS...
# - CMake passes the precompiled header behind -Xclang with absolute paths, which ccache does
#   not rewrite under its base directory; they are made relative to the build directory here.
# - A precompiled header embeds the absolute paths it was made from, so one made in another
#   clone is unusable here: it is never taken from the cache. Beside it goes a checksum of what
#   it was made from (flags and headers, paths relative to the tree), which ccache hashes for
#   the units that use it (pch_external_checksum) instead of the header's own bytes.
root=$1
shift
args=()
emit_pch=0 out="" depfile=""
prev=""
for a in "$@"; do
  case $a in
    "$PWD"/*) a=${a#"$PWD"/} ;;
  esac
  case $a in
    -emit-pch) emit_pch=1 ;;
  esac
  case $prev in
    -o) out=$a ;;
    -MF) depfile=$a ;;
  esac
  args+=("$a")
  prev=$a
done

if [ "$emit_pch" = 1 ] && [ -n "$out" ] && [ -n "$depfile" ]; then
  rm -f "$out.sum"
  "${args[@]}" || exit
  {
    printf '%s\n' "${args[@]}" | sed "s|$root/|<root>/|g"
    sed -e 's/\\$//' -e '1s/^[^:]*://' "$depfile" | tr ' ' '\n' | sed '/^$/d' | sort -u |
      xargs -r sha256sum | sed -e "s|$PWD/||" -e "s|$root/|<root>/|"
  } | sha256sum >"$out.sum"
  exit 0
fi
export CCACHE_PCH_EXTSUM=true
exec ccache "${args[@]}"
