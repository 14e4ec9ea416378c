# Sourced by the scripts that run Windows programs. All that Wine writes stays under .wine/:
#   template/  a fresh prefix, from which the others are cloned
#   prefix/    the project's own prefix, kept between runs
#   loader/    Wine's loader behind QEMU, on hosts that cannot run 32-bit programs
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

wine_home=$root/.wine
wineserver=/usr/lib/wine/wineserver64

export WINEARCH=win32
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES='mscoree,mshtml=;winemenubuilder.exe,winedbg.exe=d'

run_wine() {
    if [ -d "$wine_home/loader" ]; then
        "$wine_home/loader/lib/wine/wine-preloader" "$wine_home/loader/lib/wine/wine" "$@"
    else
        WINESERVER=$wineserver /usr/lib/wine/wine "$@"
    fi
}

# Ends every process of the current prefix and waits until they are gone.
stop_wine() {
    "$wineserver" -k 2>/dev/null || true
    "$wineserver" -w
}

# Debian 12's own QEMU cannot run Wine; the backported one can. It is unpacked into folder $1
# through a private source list, so the system's packages and sources stay as they are.
fetch_qemu() (
    say "This host cannot run 32-bit programs; fetching QEMU"
    mkdir -p "$1/apt/lists/partial" "$1/apt/cache"
    cd "$1/apt"
    mirrors() { apt-get indextargets --format '$(REPO_URI)' 'Origin: Debian' 'Codename: bookworm'; }
    [ -n "$(mirrors)" ] || as_root apt-get -qq update
    echo "deb [arch=$(dpkg --print-architecture) signed-by=/usr/share/keyrings/debian-archive-keyring.gpg]" \
        "$(mirrors | sed -n 1p) bookworm-backports main" >sources.list
    options=(-qq -o "Dir::Etc::sourcelist=$PWD/sources.list" -o Dir::Etc::sourceparts=-
        -o "Dir::State::lists=$PWD/lists" -o "Dir::Cache=$PWD/cache" -o "APT::Sandbox::User=$(id -un)")
    apt-get "${options[@]}" update
    apt-get "${options[@]}" download qemu-user/bookworm-backports
    dpkg-deb --fsys-tarfile qemu-user_*.deb | tar -xO ./usr/bin/qemu-i386 >../qemu-i386
    chmod +x ../qemu-i386
    rm -rf "$1/apt"
)

# Wine starts each process through the "wine-preloader" beside its loader: ours is QEMU.
make_loader() {
    local loader=$wine_home/loader.new
    rm -rf "$loader"
    mkdir -p "$loader/lib/wine"
    fetch_qemu "$loader/lib/wine"
    cp /usr/lib/wine/wine "$loader/lib/wine/wine"
    printf '#!/bin/sh\nexec "${0%%/*}/qemu-i386" "$@"\n' >"$loader/lib/wine/wine-preloader"
    chmod +x "$loader/lib/wine/wine-preloader"
    ln -s "$wineserver" "$loader/lib/wine/wineserver"
    ln -s /usr/lib/i386-linux-gnu "$loader/lib/i386-linux-gnu"
    ln -s /usr/share "$loader/share"
    mv "$loader" "$wine_home/loader"
}

make_template() (
    say "Creating a Wine prefix"
    export WINEPREFIX=$wine_home/template.new
    unset DISPLAY
    rm -rf "$WINEPREFIX"
    trap stop_wine EXIT
    run_wine wineboot -i >/dev/null 2>&1 || die "Wine could not create a prefix."
    "$wineserver" -w
    # Debian's Wine notes its server's folder here; every clone needs one of its own.
    rm -f "$WINEPREFIX/wineserver"
    # The links to the user's Desktop, Documents and so on become plain folders.
    find "$WINEPREFIX/drive_c/users" -type l -exec sh -c 'rm "$1" && mkdir "$1"' sh {} \;
    # Debian's Wine does not find its own fonts, whose metrics are those of Windows'.
    ln -s /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts"
    trap - EXIT
    mv "$WINEPREFIX" "$wine_home/template"
)

need_wine() {
    need_packages wine wine64 wine32:i386 fonts-wine fonts-liberation xvfb
    mkdir -p "$wine_home"
    (
        flock 9
        [ -d "$wine_home/loader" ] || /usr/lib/wine/wine --version >/dev/null 2>&1 || make_loader
        [ -d "$wine_home/template" ] || make_template 9>&-
    ) 9>"$wine_home/lock"
}

# Clones the template into folder $1. Wine's own binaries, half a gigabyte that nothing
# writes to, are hard links; settings files are real copies.
clone_template() {
    cp -al "$wine_home/template/." "$1"
    (cd "$wine_home/template" &&
        find . -type f \( -name '*.reg' -o -name '*.ini' -o -name .update-timestamp \) \
            -exec cp -p --parents --remove-destination -t "$1" {} +)
}

use_project_prefix() {
    need_wine
    export WINEPREFIX=$wine_home/prefix
    [ -d "$WINEPREFIX" ] || clone_template "$WINEPREFIX"
}
