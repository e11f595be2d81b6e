# Shared by run.sh and test.sh, which set $root to the top of the repository.

# install_missing LIST...: installs those packages of the lists that this machine lacks.
install_missing() {
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not a Debian system: make sure that it has what $* lists." >&2
    return
  fi
  local package missing=() sudo=()
  for package in $(sed 's/#.*//' "$@"); do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  echo "Installing: ${missing[*]}"
  ((EUID == 0)) || sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET
build() {
  [[ -f $root/build/$1/build.ninja ]] || cmake -S "$root" --preset "$1"
  cmake --build "$root/build/$1"
}
