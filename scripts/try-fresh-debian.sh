#!/usr/bin/env bash
# For maintainers: tries the tool on a bare Debian release as a new user would. It puts a
# minimal Debian (debootstrap minbase) into a directory, clones this checkout's HEAD into
# it, and runs the README's two commands there as root in a chroot: the first until its
# log reaches the upgrade offer, the second to its end. Then it builds the Debian package
# there, with that release's Qt 6 (scripts/package.sh), installs it into a second bare copy
# of the release with `apt-get install ./….deb`, and starts the installed tool with its own
# simulator until it offers the upgrade. It prints how long each step took and the test
# summary, and exits non-zero when any step failed. Not part of the test command: it takes
# an hour or more. forky is Debian testing, the next stable release.
#
#   bash scripts/try-fresh-debian.sh bookworm|trixie|forky 2>&1 | tee try-fresh.log
#
# Needs root, debootstrap, and Debian's archive. Settings from the environment:
#   TRY_FRESH_DIR        where the roots go (default /var/tmp/strobix-try-fresh/RELEASE);
#                        emptied first, removed at the end unless TRY_FRESH_KEEP=1
#   TRY_FRESH_CACHE      a directory that keeps debootstrap's download as
#                        RELEASE-minbase.tgz for the next run (default: download every time)
#   TRY_FRESH_MIRROR     the Debian archive (default http://deb.debian.org/debian)
#   TRY_FRESH_PACKAGE    a .deb to check instead of building one in the release
#   TRY_FRESH_RUN_LIMIT  seconds the first README command may take, set-up and build
#                        included, to reach the upgrade offer (default 3600)
set -euo pipefail

source_dir=$(cd "$(dirname "$0")/.." && pwd)
release=${1:-}
case "$release" in
  bookworm | trixie | forky) ;;
  *) echo "usage: $0 bookworm|trixie|forky" >&2; exit 2 ;;
esac
[ "$(id -u)" -eq 0 ] || { echo "try-fresh: needs root (debootstrap, chroot, mounts)" >&2; exit 2; }
command -v debootstrap > /dev/null || { echo "try-fresh: needs debootstrap (apt-get install debootstrap)" >&2; exit 2; }

dir=${TRY_FRESH_DIR:-/var/tmp/strobix-try-fresh/$release}
mirror=${TRY_FRESH_MIRROR:-http://deb.debian.org/debian}
run_limit=${TRY_FRESH_RUN_LIMIT:-3600}
commit=$(git -C "$source_dir" rev-parse HEAD)
# What a user's shell would have; nothing of this machine's environment leaks in.
chroot_env=(HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 TERM=dumb)

timings=()
failed=0
note() { printf '\n=== try-fresh %s: %s\n' "$release" "$*"; }
record() {  # record STEP SECONDS VERDICT
  timings+=("$(printf '%-32s %6d s  %s' "$1" "$2" "$3")")
  [ "$3" = ok ] || failed=1
}

# Runs a command as root inside a root directory, with a clean environment and mount and
# PID namespaces of its own: /proc, /sys, a private /dev (the usual device nodes, its own
# pseudo-terminals and /dev/shm), and /run are mounted for it, and when it ends, however
# it ends, the kernel ends every process it left behind and drops every mount.
in_root() {
  local root=$1
  shift
  unshare --mount --propagation private --pid --fork --kill-child -- bash -c '
    set -e
    root=$1
    shift
    mount -t proc proc "$root/proc"
    mount -t sysfs sysfs "$root/sys"
    mount -t tmpfs -o mode=755,nosuid dev "$root/dev"
    for node in null zero full random urandom tty; do
      touch "$root/dev/$node"
      mount --bind "/dev/$node" "$root/dev/$node"
    done
    mkdir -p "$root/dev/pts" "$root/dev/shm"
    mount -t devpts -o newinstance,ptmxmode=0666,mode=620,gid=5 devpts "$root/dev/pts"
    ln -s pts/ptmx "$root/dev/ptmx"
    mount -t tmpfs -o mode=1777,nosuid,nodev shm "$root/dev/shm"
    ln -s /proc/self/fd "$root/dev/fd"
    ln -s /proc/self/fd/0 "$root/dev/stdin"
    ln -s /proc/self/fd/1 "$root/dev/stdout"
    ln -s /proc/self/fd/2 "$root/dev/stderr"
    mount -t tmpfs -o mode=755,nosuid,nodev run "$root/run"
    exec chroot "$root" /usr/bin/env -i "$@"
  ' in_root "$root" "${chroot_env[@]}" "$@"
}

# debootstrap's minimal release, from the cache's download when there is one.
make_base() {
  local base=$1 args=(--variant=minbase) script=()
  # An older debootstrap may not know testing by its name yet; testing is built as sid is.
  [ -e "/usr/share/debootstrap/scripts/$release" ] || script=(/usr/share/debootstrap/scripts/sid)
  if [ -n "${TRY_FRESH_CACHE:-}" ]; then
    local tarball=$TRY_FRESH_CACHE/$release-minbase.tgz
    mkdir -p "$TRY_FRESH_CACHE"
    if [ ! -f "$tarball" ]; then
      debootstrap "${args[@]}" --make-tarball="$tarball.part" "$release" "$dir/download" "$mirror" "${script[@]}"
      mv "$tarball.part" "$tarball"
      rm -rf "$dir/download"
    fi
    args+=(--unpack-tarball="$tarball")
  fi
  debootstrap "${args[@]}" "$release" "$base" "$mirror" "${script[@]}"
  # As an installed system has it: the release with its updates and security fixes.
  rm -f "$base/etc/apt/sources.list"
  cat > "$base/etc/apt/sources.list.d/debian.sources" << EOF
Types: deb
URIs: $mirror
Suites: $release $release-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb
URIs: ${mirror%/debian}/debian-security
Suites: $release-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
  # A mirror that is a snapshot can be older than the week a testing or security Release
  # file stays valid; what it holds is still what that release was.
  echo 'Acquire::Check-Valid-Until "false";' > "$base/etc/apt/apt.conf.d/99snapshot-mirror"
  cp /etc/resolv.conf "$base/etc/resolv.conf"
  # Packages install in a chroot without starting services.
  printf '#!/bin/sh\nexit 101\n' > "$base/usr/sbin/policy-rc.d"
  chmod 755 "$base/usr/sbin/policy-rc.d"
}

remove_roots() {
  # Every mount lived in a namespace that is gone by now; never follow one all the same.
  if findmnt -rno TARGET | grep -q "^$dir/"; then
    echo "try-fresh: $dir still has mounts; unmount them first" >&2
    return 1
  fi
  rm -rf --one-file-system "$dir"
}

# The first README command: set up, build and start the tool against the simulated unit.
# Without a display it runs on Qt's offscreen platform; it is judged by its log reaching
# the upgrade offer, and stopped then.
readme_run_simulator() {
  in_root "$1" bash -c '
    cd /root/strobix-upgrade
    log=/root/run-simulator.log
    bash scripts/run-simulator.sh > >(tee "$log") 2>&1 &
    tool=$!
    limit=$(($SECONDS + $1))
    offered=0
    while kill -0 "$tool" 2> /dev/null && [ "$SECONDS" -lt "$limit" ]; do
      if grep -q "SM_B: entered B2" "$log"; then offered=1; break; fi
      sleep 2
    done
    kill -TERM "$tool" 2> /dev/null || true
    wait "$tool" || true
    if [ "$offered" = 1 ]; then
      echo "try-fresh: run-simulator.sh reached the upgrade offer after $SECONDS s; stopped"
    else
      echo "try-fresh: run-simulator.sh did not reach the upgrade offer (SM_B: entered B2) within $1 s"
      exit 1
    fi
  ' run "$run_limit"
}

# The installed package on a bare release: apt installs it with what it depends on, and
# the installed tool, with its own simulator, reaches the upgrade offer.
package_check() {
  local root=$1 deb=$2
  cp "$deb" "$root/root/"
  in_root "$root" bash -c '
    set -e
    export DEBIAN_FRONTEND=noninteractive
    cd /root
    apt-get update -q
    apt-get install -y -q "./$1"
    cd /tmp
    log=/root/installed-tool.log
    QT_QPA_PLATFORM=offscreen DFU_UTIL_SIMULATOR_FAST=1 strobix-upgrade -s -l > "$log" 2>&1 &
    tool=$!
    offered=0
    for _ in $(seq 60); do
      if grep -q "SM_B: entered B2" "$log"; then offered=1; break; fi
      kill -0 "$tool" 2> /dev/null || break
      sleep 1
    done
    kill -TERM "$tool" 2> /dev/null || true
    wait "$tool" || true
    cat "$log"
    [ "$offered" = 1 ] || { echo "try-fresh: the installed tool did not reach the upgrade offer"; exit 1; }
    grep -q "/usr/share/strobix-upgrade/dfu-util_simulator.sh" "$log" \
      || { echo "try-fresh: the installed tool did not run the installed simulator"; exit 1; }
    echo "try-fresh: the installed tool reached the upgrade offer with the installed simulator"
  ' package "$(basename "$deb")"
}

# The lines of the test command's output that sum it up.
test_summary() {
  grep -E '^format: |tests passed|tests failed out of|^The following tests|^[[:space:]]+[0-9]+ - .*\((Failed|Timeout|SEGFAULT|Subprocess|Not Run|Exception)|^fuzz: [0-9]+ s per target|^fuzz_[a-z_]+ +[0-9?]|^target +exec/s|^fuzz: failed' "$1" || true
}

mkdir -p "$(dirname "$dir")"
remove_roots
[ "${TRY_FRESH_KEEP:-0}" = 1 ] || trap 'remove_roots' EXIT
mkdir -p "$dir"
log_dir=$dir/logs
mkdir -p "$log_dir"
note "commit $commit, roots in $dir, $(nproc) cores"

note "bare $release (debootstrap minbase)"
start=$SECONDS
make_base "$dir/package-root"
cp -a "$dir/package-root" "$dir/readme-root"
git clone --quiet --no-checkout "$source_dir" "$dir/readme-root/root/strobix-upgrade"
git -C "$dir/readme-root/root/strobix-upgrade" fetch --quiet "$source_dir" "$commit"
git -C "$dir/readme-root/root/strobix-upgrade" checkout --quiet --detach "$commit"
record "bare $release and the clone" $((SECONDS - start)) ok

note "README: bash scripts/run-simulator.sh (no display; stopped at the upgrade offer)"
start=$SECONDS
verdict=ok
readme_run_simulator "$dir/readme-root" || verdict=FAILED
record "bash scripts/run-simulator.sh" $((SECONDS - start)) "$verdict"

note "README: bash scripts/test.sh"
start=$SECONDS
verdict=ok
in_root "$dir/readme-root" bash -c 'cd /root/strobix-upgrade && bash scripts/test.sh' 2>&1 \
  | tee "$log_dir/test.log" || verdict=FAILED
record "bash scripts/test.sh" $((SECONDS - start)) "$verdict"

if [ -n "${TRY_FRESH_PACKAGE:-}" ]; then
  deb=$(realpath "$TRY_FRESH_PACKAGE")
else
  note "the Debian package, built on bare $release: bash scripts/package.sh"
  start=$SECONDS
  verdict=ok
  in_root "$dir/readme-root" bash -c 'cd /root/strobix-upgrade && bash scripts/package.sh' 2>&1 \
    | tee "$log_dir/package.log" || verdict=FAILED
  record "package built on $release" $((SECONDS - start)) "$verdict"
  deb=$dir/readme-root/root/strobix-upgrade/$(sed -n 's/^package.sh: //p' "$log_dir/package.log" | tail -n 1)
fi
if [ -f "$deb" ]; then
  note "package: apt-get install ./$(basename "$deb") on bare $release"
  start=$SECONDS
  verdict=ok
  package_check "$dir/package-root" "$deb" || verdict=FAILED
  record "package installs and runs" $((SECONDS - start)) "$verdict"
else
  record "package installs and runs" 0 "FAILED (no package)"
fi

note "summary"
printf 'commit %s on bare %s; package %s\n' "$commit" "$release" "$(basename "${deb:-none}")"
printf '%s\n' "${timings[@]}"
echo "test.sh:"
test_summary "$log_dir/test.log" | sed 's/^/  /'
if [ "$failed" -ne 0 ]; then
  echo "try-fresh $release: FAILED"
  exit 1
fi
echo "try-fresh $release: passed"
