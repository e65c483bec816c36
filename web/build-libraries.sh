#!/usr/bin/env bash
# Builds the libraries the browser build links, once, from Debian's own
# source packages with Emscripten: SDL2, SDL2_ttf, SDL2_image (PNG only),
# SDL2_mixer (WAV only), FreeType and pugixml.
#   web/build-libraries.sh PREFIX
# PREFIX/include and PREFIX/lib then hold the headers and static libraries,
# PREFIX/versions the source packages built. A library already built there
# is not built again; nothing at all is done once PREFIX/versions exists.
set -euo pipefail

prefix=$1
[ -f "$prefix/versions" ] && exit 0

work=$prefix.work
mkdir -p "$work/apt/lists/partial" "$work/apt/archives/partial" "$work/src" "$prefix/built"
jobs=${SIXROOMS_JOBS:-6}
sources=(freetype libsdl2 libsdl2-ttf libsdl2-image libsdl2-mixer pugixml)

# A private apt configuration that knows the source packages: the system's
# own lists and settings stay as they are.
fetch_sources() {
    local release
    release=$(. /etc/os-release && echo "$VERSION_CODENAME")
    echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian $release main" \
        >"$work/apt/sources.list"
    local apt_private=(-o "Dir::Etc::sourcelist=$work/apt/sources.list" -o "Dir::Etc::sourceparts=-"
                       -o "Dir::State::Lists=$work/apt/lists" -o "Dir::Cache::archives=$work/apt/archives"
                       -o "APT::Sandbox::User=root")
    apt-get "${apt_private[@]}" update -qq
    (cd "$work/src" && apt-get "${apt_private[@]}" source -qq --download-only "${sources[@]}" >/dev/null)
    for dsc in "$work"/src/*.dsc; do
        (cd "$work/src" && dpkg-source --no-check -x "$(basename "$dsc")" >/dev/null)
    done
}

source_dir() { find "$work/src" -maxdepth 1 -type d -name "$1-[0-9]*" | head -n 1; }

# Built for size: none of them is in the drawing's hot path (the renderer
# is the game's own), and they are a third of the wasm.
build() {  # build NAME SOURCE-PACKAGE [cmake options...]
    local name=$1 src; shift
    src=$(source_dir "$1"); shift
    [ -f "$prefix/built/$name" ] && return
    echo "building $name for the browser"
    local log=$work/$name.log
    { emcmake cmake -S "$src" -B "$work/build-$name" -DCMAKE_BUILD_TYPE=MinSizeRel \
          -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" \
      && cmake --build "$work/build-$name" -j "$jobs" && cmake --install "$work/build-$name"; } >"$log" 2>&1 \
        || { tail -n 30 "$log" >&2; echo "building $name failed: $log" >&2; exit 1; }
    touch "$prefix/built/$name"
}

[ -n "$(ls "$work"/src/*.dsc 2>/dev/null)" ] || fetch_sources
sdl=(-DSDL2_DIR="$prefix/lib/cmake/SDL2")

build freetype freetype -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
build sdl2 libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
build sdl2_ttf libsdl2-ttf "${sdl[@]}" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
build sdl2_image libsdl2-image "${sdl[@]}" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
    -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF \
    -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF \
    -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
    -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF -DSDL2IMAGE_SAMPLES=OFF
build sdl2_mixer libsdl2-mixer "${sdl[@]}" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
    -DSDL2MIXER_WAVE=ON -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF \
    -DSDL2MIXER_MP3=OFF -DSDL2MIXER_OGG=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_SAMPLES=OFF
build pugixml pugixml -DPUGIXML_BUILD_TESTS=OFF

(cd "$work/src" && ls -- *.dsc) >"$prefix/versions.tmp"
mv "$prefix/versions.tmp" "$prefix/versions"
rm -rf "$work"
