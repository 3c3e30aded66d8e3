# Shared by ./play and ./check, which source it from the root of the tree.

install_packages() {
  local packages missing=() package
  local -A installed=()
  mapfile -t packages < <(grep -vE '^(#|$)' scripts/packages.txt)

  if ! command -v apt-get >/dev/null; then
    echo "This is not a Debian system. Kalvoran needs the equivalents of these packages:" >&2
    printf '  %s\n' "${packages[@]}" >&2
    return
  fi

  # One query for all of them; a package that dpkg has never heard of is left out of its answer.
  while read -r package status; do
    if [[ $status == installed ]]; then installed[$package]=1; fi
  done < <(dpkg-query -W -f '${Package} ${db:Status-Status}\n' "${packages[@]}" 2>/dev/null || true)
  for package in "${packages[@]}"; do
    [[ -v installed[$package] ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  local as_root=()
  ((EUID == 0)) || as_root=(sudo)
  echo "Installing: ${missing[*]}"
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
  local preset=$1
  shift
  [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING
  cmake --build "build/$preset" --target "${@:-all}"
}
