# Sourced by the scripts that bootstrap a Debian root (tests/package/chroot.sh,
# tools/windows/wine32-setup.sh): the machine's own apt sources, read, never changed.
# shellcheck shell=bash

# "URI SUITE" for every deb source of Debian's main component, from one-line and deb822 files.
apt_sources() {
    local file
    for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$file" ] || continue
        awk '$1 == "deb" {
                i = 2
                if ($i ~ /^\[/) { while ($i !~ /\]$/) i++; i++ }
                for (c = i + 2; c <= NF; c++) if ($c == "main") { print $i, $(i + 1); break }
            }' "$file"
    done
    for file in /etc/apt/sources.list.d/*.sources; do
        [ -f "$file" ] || continue
        awk 'function flush() {
                if (types ~ /(^| )deb( |$)/ && comps ~ /(^| )main( |$)/ && enabled != "no") {
                    n = split(uris, u, " "); m = split(suites, s, " ")
                    for (i = 1; i <= n; i++) for (j = 1; j <= m; j++) print u[i], s[j]
                }
                types = uris = suites = comps = enabled = ""
            }
            /^[ \t]*#/ { next }
            /^[ \t]*$/ { flush(); next }
            { key = tolower($1); sub(/:$/, "", key); $1 = ""; sub(/^ /, "") }
            key == "types" { types = $0 } key == "uris" { uris = $0 }
            key == "suites" { suites = $0 } key == "components" { comps = $0 }
            key == "enabled" { enabled = tolower($0) }
            END { flush() }' "$file"
    done
}

mirror_for() { # SUITE: the first source that serves it
    apt_sources | awk -v suite="$1" '$2 == suite { sub(/\/$/, "", $1); print $1; exit }'
}
