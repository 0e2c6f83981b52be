# Debian packages the build and the tests need; sourced by run.sh and test.sh.
BUILD_PACKAGES=(cmake ninja-build g++ qt6-base-dev qt6-base-dev-tools libqt6svg6 libgl-dev libfontconfig-dev fonts-dejavu-core fonts-liberation2)
TEST_PACKAGES=(libgtest-dev clang-format)
BENCH_PACKAGES=(libbenchmark-dev xvfb xauth dbus-daemon)

ensure_packages() {
  local missing=()
  local p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing Debian packages: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  # The progress stays on screen: a first run downloads a good deal.
  $sudo apt-get update
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}
