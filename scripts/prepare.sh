# What ./run and ./run-tests share: installing what is missing, and building. Sourced, not run.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

step() { printf '\033[1;32m==>\033[0m %s\n' "$*" >&2; }

# The packages of packages.txt whose use matches the pattern.
packages() { awk -v use="^($1)\$" '!/^#/ && $2 ~ use { print $1 }' "$root/packages.txt"; }

# Runs a command as root: through sudo where it is installed, else through su, which asks for root's password.
as_root() {
  if [ "$(id -u)" = 0 ]; then
    "$@"
  elif command -v sudo >/dev/null; then
    sudo "$@"
  else
    step "This needs root, and sudo is missing: su asks for root's password"
    su root -c "$(printf '%q ' "$@")"
  fi
}

is_debian_12() { (. /etc/os-release && [ "$ID" = debian ] && [ "${VERSION_ID:-}" = 12 ]) 2>/dev/null; }

update_package_lists() {
  [ -n "${lists_updated:-}" ] || as_root apt-get update
  lists_updated=yes
}

missing_packages() {
  local installed name
  installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' 2>/dev/null | sed -n 's/^installed //p' || true)
  for name in $(packages "$1" | grep -vxFf <(echo "$installed")); do
    # A Node.js from elsewhere will do.
    case $name in nodejs | npm) command -v npm >/dev/null && continue ;; esac
    echo "$name"
  done
}

install_packages() {
  local missing
  missing=$(missing_packages "$1" | xargs)
  if [ -z "$missing" ] || [ -n "${SPROUT_SKIP_INSTALL:-}" ]; then return; fi
  if ! is_debian_12; then
    echo "This is not Debian 12. Install your system's counterparts of these packages:" >&2
    echo "  $missing" >&2
    echo "and unpack these Debian packages into build/packages/NAME/:" >&2
    echo "  $(packages unpack | xargs)" >&2
    echo "Then run this command again with SPROUT_SKIP_INSTALL=1 before it." >&2
    exit 1
  fi
  step "Installing $missing"
  # In one call, so that su asks for the password only once.
  # shellcheck disable=SC2016,SC2086
  as_root sh -c 'apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "$@"' \
    sh $missing
  lists_updated=yes
}

unpack_packages() {
  local name folder
  for name in $(packages unpack); do
    folder=$root/build/packages/$name
    [ -d "$folder" ] && continue
    step "Fetching the sounds of $name"
    update_package_lists
    rm -rf "$folder.part" && mkdir -p "$folder.part"
    (cd "$folder.part" && apt-get -qq download "$name" && dpkg -x ./*.deb . && rm ./*.deb)
    mv "$folder.part" "$folder"
  done
}

install_node_modules() {
  local installed=$root/content/node_modules/.installed-lock.json
  cmp -s "$root/content/package-lock.json" "$installed" && return
  step "Installing the pack builder's modules"
  (cd "$root/content" && npm ci --no-audit --no-fund)
  cp "$root/content/package-lock.json" "$installed"
}

# prepare USES: what every build folder shares, before the build.
prepare() {
  install_packages "$1"
  unpack_packages
  install_node_modules
}

# compile PRESET FOLDER TARGET: the target and what it needs, the asset pack in FOLDER/assets among them.
compile() {
  export CCACHE_BASEDIR=$root CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
  [ -f "$root/$2/build.ninja" ] || (step "Configuring" && cd "$root" && cmake --preset "$1" --log-level=WARNING)
  step "Building"
  cmake --build "$root/$2" --target "$3"
}
