#!/usr/bin/env python3
"""Checks the Windows installers (tools/windows/build.sh puts them in build/installers).

  contents         without Wine: the MSI package's tables, the setup's and the zip's files,
                   each carrying the built zahlorin.exe byte for byte
  msi-install      in a fresh Wine prefix: msiexec /i … /qn, the files where they belong and
                   nowhere else, the Start-menu shortcut and its target, the Add/Remove entry,
                   the program started from the shortcut's target answers a question
                   (window-driver.exe), msiexec /x … /qn leaves nothing behind
  msi-upgrade      the lower version's package, then this one: one entry, the new version;
                   the lower one is refused over it; removal leaves nothing
  setup-install    the same as msi-install for the setup program (/S /DESKTOP) and its
                   uninstaller (Add/Remove Programs' QuietUninstallString)
  setup-upgrade    the same as msi-upgrade for the setup program

The Wine checks run on an X server of their own (tests/with-xvfb.sh). Every failed check
prints one line; the exit status is 0 when all held, 77 when the checks cannot run here.
"""
import argparse
import os
import re
import shutil
import struct
import subprocess
import sys
import zipfile
from pathlib import Path

HERE = Path(__file__).resolve().parent
SOURCE = HERE.parent.parent
PUBLISHER = "Team Zahlorin"
DESCRIPTION = "Das Einmaleins von 2 bis 9 üben"
# These never change: a package with another UpgradeCode would install beside the old one.
UPGRADE_CODES = {
    "x64": "{3A7E6E0C-1D6B-4F1E-9C55-2B7C3C8D0A64}",
    "x86": "{A41B0F36-8E2C-4B8A-9D07-5C1E6F9B3D28}",
}
UNINSTALL_KEYS = (
    r"software\microsoft\windows\currentversion\uninstall",
    r"software\wow6432node\microsoft\windows\currentversion\uninstall",
)
SKIPPED = 77
PENDING = r"HKLM\System\CurrentControlSet\Control\Session Manager\=PendingFileRenameOperations"

failures = 0


def check(ok, what):
    global failures
    print(("ok: " if ok else "FAILED: ") + what, flush=True)
    if not ok:
        failures += 1
    return ok


def skip(reason):
    print("skipped: " + reason, flush=True)
    sys.exit(SKIPPED)


# --- Reading the packages on the host --------------------------------------------------------


def msi_table(msi, table):
    """The rows of an MSI table (msiinfo export: names, types, keys, then one row a line)."""
    text = subprocess.run(["msiinfo", "export", str(msi), table], check=True,
                          capture_output=True, text=True).stdout
    lines = text.replace("\r\n", "\n").split("\n")
    names = lines[0].split("\t")
    return [dict(zip(names, line.split("\t"))) for line in lines[3:] if line]


def msi_properties(msi):
    return {row["Property"]: row["Value"] for row in msi_table(msi, "Property")}


def msi_summary(msi):
    text = subprocess.run(["msiinfo", "suminfo", str(msi)], check=True, capture_output=True,
                          text=True).stdout
    return dict(line.split(": ", 1) for line in text.splitlines() if ": " in line)


def pe_machine(path):
    data = Path(path).read_bytes()
    offset = struct.unpack_from("<I", data, 0x3C)[0]
    if data[offset:offset + 4] != b"PE\0\0":
        return None
    return {0x14C: "x86", 0x8664: "x64"}.get(struct.unpack_from("<H", data, offset + 4)[0])


def check_contents(args, workdir):
    arch, exe, version = args.arch, Path(args.exe).read_bytes(), args.version
    base = Path(args.installers) / f"zahlorin-{version}-{arch}"

    msi = Path(f"{base}.msi")
    props = msi_properties(msi)
    want = {
        "ProductName": "Zahlorin", "ProductVersion": version, "Manufacturer": PUBLISHER,
        "ProductLanguage": "1031", "ALLUSERS": "1", "UpgradeCode": UPGRADE_CODES[arch],
        "ARPPRODUCTICON": "zahlorin.ico", "ARPURLINFOABOUT": args.homepage,
        "ARPHELPLINK": args.homepage, "ARPNOMODIFY": "1", "ARPNOREPAIR": "1",
        "REBOOT": "ReallySuppress",
    }
    for name, value in want.items():
        check(props.get(name) == value, f"MSI property {name} is {value!r} ({props.get(name)!r})")
    check(re.fullmatch(r"\{[0-9A-F-]{36}\}", props.get("ProductCode", "")) is not None,
          "MSI has a ProductCode")
    summary = msi_summary(msi)
    template = ("x64" if arch == "x64" else "Intel") + ";1031"
    check(summary.get("Template") == template, f"MSI platform and language {template}")
    codepage = subprocess.run(["msiinfo", "export", str(msi), "_ForceCodepage"], check=True,
                              capture_output=True, text=True).stdout.split()
    check(codepage[:1] == ["1252"], "MSI database code page 1252")

    upgrades = msi_table(msi, "Upgrade")
    check(any(r["UpgradeCode"] == UPGRADE_CODES[arch] and r["VersionMax"] == version
              and r["VersionMin"] == "" and not int(r["Attributes"]) & 2 for r in upgrades),
          "MSI removes every lower version of its UpgradeCode")
    check(any(r["Action"] == "RemoveExistingProducts"
              for r in msi_table(msi, "InstallExecuteSequence")),
          "MSI runs RemoveExistingProducts")
    directories = {r["Directory"]: r for r in msi_table(msi, "Directory")}
    program_files = "ProgramFiles64Folder" if arch == "x64" else "ProgramFilesFolder"
    check(directories.get("INSTALLDIR", {}).get("Directory_Parent") == program_files
          and directories["INSTALLDIR"]["DefaultDir"] == "Zahlorin",
          f"MSI installs into [{program_files}]Zahlorin")
    components = msi_table(msi, "Component")
    check(all(bool(int(c["Attributes"]) & 256) == (arch == "x64") for c in components),
          f"MSI components are {'64' if arch == 'x64' else '32'}-bit")
    files = msi_table(msi, "File")
    check([f["FileName"] for f in files] == ["zahlorin.exe"], "MSI holds zahlorin.exe alone")
    shortcuts = msi_table(msi, "Shortcut")
    check(len(shortcuts) == 1 and shortcuts[0]["Directory_"] == "ProgramMenuFolder"
          and shortcuts[0]["Name"] == "Zahlorin"
          and shortcuts[0]["Target"] == "[INSTALLDIR]zahlorin.exe"
          and shortcuts[0]["WkDir"] == "INSTALLDIR" and shortcuts[0]["Description"] == DESCRIPTION,
          "MSI has one ordinary Start-menu shortcut to [INSTALLDIR]zahlorin.exe")
    for table in ("Registry", "CustomAction", "RemoveFile", "ServiceInstall", "Environment"):
        rows = msi_table(msi, table) if table in subprocess.run(
            ["msiinfo", "tables", str(msi)], check=True, capture_output=True,
            text=True).stdout.split() else []
        check(not rows, f"MSI {table} table is empty")
    extracted = workdir / "msi"
    subprocess.run(["msiextract", "-C", str(extracted), str(msi)], check=True,
                   capture_output=True)
    payload = sorted(p.relative_to(extracted).as_posix() for p in extracted.rglob("*")
                     if p.is_file())
    # msiextract names the 32-bit Program Files folder, not the 64-bit one.
    check(len(payload) == 1 and payload[0].endswith("Zahlorin/zahlorin.exe"),
          f"MSI unpacks to …/Zahlorin/zahlorin.exe alone ({payload})")
    check(len(payload) == 1 and (extracted / payload[0]).read_bytes() == exe,
          "MSI carries the built zahlorin.exe byte for byte")

    setup = Path(f"{base}-setup.exe")
    check(pe_machine(setup) == arch, f"setup program is a {arch} program")
    unpacked = workdir / "setup"
    subprocess.run(["7z", "x", "-y", f"-o{unpacked}", str(setup)], check=True,
                   capture_output=True)
    payload = sorted(p.name for p in unpacked.iterdir() if p.is_file())
    check(payload == ["uninstall.exe", "zahlorin.exe"],
          f"setup installs zahlorin.exe and uninstall.exe ({payload})")
    check((unpacked / "zahlorin.exe").read_bytes() == exe,
          "setup carries the built zahlorin.exe byte for byte")

    with zipfile.ZipFile(f"{base}-portable.zip") as portable:
        check(sorted(portable.namelist()) == ["LIESMICH.txt", "zahlorin.exe"],
              f"zip holds zahlorin.exe and LIESMICH.txt ({portable.namelist()})")
        check(portable.read("zahlorin.exe") == exe, "zip carries the built zahlorin.exe byte for byte")
        readme = portable.read("LIESMICH.txt")
        check(readme.startswith(b"\xef\xbb\xbf") and b"\n" not in readme.replace(b"\r\n", b""),
              "LIESMICH.txt is UTF-8 with a byte order mark and CRLF line ends")
        text = readme.decode("utf-8-sig")
        check(re.search(r"@[A-Z]+@", text) is None
              and f"Zahlorin {version}" in text and f"zahlorin-{version}-{arch}-setup.exe" in text
              and args.homepage in text, "LIESMICH.txt names the version, the setup and the home page")


# --- Wine's registry files ----------------------------------------------------------------------


def unescape(text):
    """A Wine .reg string's contents: \\\\, \\", \\n … and \\xHHHH escapes."""
    named = {"n": "\n", "r": "\r", "t": "\t", "0": "\0", "\\": "\\", '"': '"'}

    def one(match):
        escape = match.group(1)
        if escape[0] == "x":
            return chr(int(escape[1:], 16))
        return named.get(escape, escape)

    return re.sub(r"\\(x[0-9a-fA-F]{1,4}|.)", one, text)


def read_registry(path, hive):
    """{(hive, key in lower case): {value name in lower case: (name, raw data)}} of a .reg file."""
    keys = {}
    current = None
    pending = ""
    for line in path.read_text(encoding="utf-8", errors="surrogateescape").splitlines():
        if pending:
            line, pending = pending + line.lstrip(), ""
        if line.endswith("\\") and current is not None and not line.startswith("["):
            pending = line[:-1]
            continue
        if line.startswith("["):
            name = unescape(line[1:line.rindex("]")])
            current = keys.setdefault((hive, name.lower()), {"": ("", None)})
            current[""] = (name, None)
        elif current is not None and (line.startswith('"') or line.startswith("@")):
            match = re.match(r'(@|"(?:[^"\\]|\\.)*")=(.*)', line)
            if match:
                name = "" if match.group(1) == "@" else unescape(match.group(1)[1:-1])
                current["=" + name.lower()] = (name, match.group(2))
    return keys


def data(raw):
    """A value's data: a string for "…" and str(2):"…", an int for dword:, else the raw text."""
    if raw is None:
        return None
    match = re.fullmatch(r'(?:str\(2\):)?"(.*)"', raw)
    if match:
        return unescape(match.group(1))
    if raw.startswith("dword:"):
        return int(raw[6:], 16)
    return raw


def packed(guid):
    """A GUID as Windows Installer writes it into its own keys: each group's hex digits
    reversed, the last two groups two digits at a time."""
    digits = guid.strip("{}").replace("-", "")
    parts = [digits[0:8], digits[8:12], digits[12:16]] + [digits[i:i + 2] for i in range(16, 32, 2)]
    return "".join(part[::-1] for part in parts).upper()


# --- Shortcuts --------------------------------------------------------------------------------


def read_shortcut(path):
    """A .lnk file's target, working folder, arguments and description (the shell link
    format: header, optional item list, link info with the local path, then the strings)."""
    raw = Path(path).read_bytes()
    flags = struct.unpack_from("<I", raw, 0x14)[0]
    at = 0x4C
    if flags & 0x1:
        at += 2 + struct.unpack_from("<H", raw, at)[0]
    target = None
    if flags & 0x2:
        size, header, _, _, local, _, suffix = struct.unpack_from("<7I", raw, at)

        def text(offset):
            end = raw.index(b"\0", at + offset)
            return raw[at + offset:end].decode("cp1252")

        if local:
            target = text(local) + text(suffix)
        at += size
    wide = bool(flags & 0x80)
    strings = {}
    for bit, name in ((0x4, "description"), (0x8, "relative"), (0x10, "workdir"),
                      (0x20, "arguments"), (0x40, "icon")):
        if flags & bit:
            count = struct.unpack_from("<H", raw, at)[0]
            width = 2 if wide else 1
            chunk = raw[at + 2:at + 2 + count * width]
            strings[name] = chunk.decode("utf-16-le" if wide else "cp1252").rstrip("\0")
            at += 2 + count * width
    strings["target"] = target
    return strings


# --- A Wine prefix of the test's own ------------------------------------------------------------


class Prefix:
    """A fresh Wine prefix: made by tests/windows/wine-run.sh (fonts, browser script, no crash
    dialog), then used directly so that each step can wait for every process it left running
    (an uninstaller's copy of itself) before the prefix is read."""

    def __init__(self, path, arch):
        self.path = Path(path).resolve()
        self.arch = arch
        shutil.rmtree(self.path, ignore_errors=True)
        Path(f"{self.path}.lock").unlink(missing_ok=True)
        xdg = self.path.parent / (self.path.name + "-xdg")
        shutil.rmtree(xdg, ignore_errors=True)
        # Wine's menu builder would write the shortcuts' desktop entries into the user's home.
        self.env = dict(os.environ, WINEPREFIX=str(self.path), WINEDEBUG="-all",
                        WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d",
                        XDG_DATA_HOME=str(xdg / "data"), XDG_CONFIG_HOME=str(xdg / "config"),
                        XDG_CACHE_HOME=str(xdg / "cache"))
        self.runner = [str(HERE / "wine-run.sh")]
        if arch == "x86":
            self.runner = [str(SOURCE / "tools/windows/wine32-run.sh")]
        subprocess.run(self.runner + ["--display", str(self.path), "cmd", "/c", "exit"],
                       env=self.env, check=True, stdout=subprocess.DEVNULL, timeout=300)
        self.drive = self.path / "drive_c"

    def run(self, *args, timeout=300):
        """Runs a program (a Windows path or a host path) and waits until the prefix's last
        process has ended and the registry is on disk; returns the program's status."""
        if self.arch == "x64":
            result = subprocess.run(["wine", *args], env=self.env, timeout=timeout)
            subprocess.run(["wineserver", "-w"], env=self.env, timeout=timeout)
        else:
            # The 32-bit runner waits for the prefix's processes itself.
            result = subprocess.run(self.runner + ["--display", str(self.path), *args],
                                    env=self.env, timeout=timeout)
        return result.returncode

    def windows_path(self, relative):
        return "C:\\" + relative.replace("/", "\\")

    def program_folder(self):
        if self.arch == "x86" and (self.drive / "Program Files (x86)").is_dir():
            return "Program Files (x86)/Zahlorin"
        return "Program Files/Zahlorin"

    def files(self):
        found = set()
        for root, dirs, names in os.walk(self.drive):
            for name in dirs + names:
                found.add((Path(root) / name).relative_to(self.drive).as_posix())
        return found

    def registry(self):
        keys = read_registry(self.path / "system.reg", "HKLM")
        keys.update(read_registry(self.path / "user.reg", "HKCU"))
        # Wine's files leave out a key that holds only subkeys: every key's parents exist.
        for hive, key in list(keys):
            name = keys[(hive, key)][""][0]
            while "\\" in key:
                key, name = key.rpartition("\\")[0], name.rpartition("\\")[0]
                keys.setdefault((hive, key), {"": (name, None)})
        return keys

    def snapshot(self):
        return self.files(), self.registry()


def registry_changes(before, after):
    """Keys and values that are new, gone or changed, as "HIVE\\key[\\=name]" texts. Values that
    Wine writes anew at every start (the display devices' for the X server it finds, font
    caches) are not changes of the installer."""
    volatile = (r"system\currentcontrolset\control\class", r"software\wine\fonts")
    changes = []
    for key in sorted(set(before) | set(after)):
        old, new = before.get(key), after.get(key)
        name = f"{key[0]}\\{(new or old)[''][0]}"
        if old is None or new is None:
            changes.append(("added " if new else "removed ") + name)
            continue
        for value in sorted(set(old) | set(new)):
            if value == "" or key[1].startswith(volatile):
                continue
            if value not in old or value not in new:
                changes.append(("added " if value in new else "removed ") + name + "\\" + value)
            elif old[value] != new[value]:
                changes.append("changed " + name + "\\" + value)
    return changes


def above(key, keys):
    """Whether the key lies above one of the keys, all in lower case."""
    return any(k.startswith(key.lower() + "\\") for k in keys)


def file_changes(before, after):
    return ["added " + p for p in sorted(after - before)] + \
           ["removed " + p for p in sorted(before - after)]


def entries(registry):
    """The Add/Remove Programs entries named Zahlorin: {subkey name: {value name: data}}."""
    found = {}
    for (hive, key), values in registry.items():
        parent, _, child = key.rpartition("\\")
        if hive == "HKLM" and parent in UNINSTALL_KEYS:
            named = {v[0]: data(v[1]) for k, v in values.items() if k}
            if named.get("DisplayName") == "Zahlorin":
                found[values[""][0].rpartition("\\")[2]] = named
    return found


def start_menus(prefix):
    """The all-users Start menu, and each user's (where Wine puts an MSI's shortcuts)."""
    menus = ["ProgramData/Microsoft/Windows/Start Menu/Programs"]
    for user in sorted((prefix.drive / "users").iterdir()):
        if user.name != "Public":
            menus.append(f"users/{user.name}/AppData/Roaming/Microsoft/Windows/Start Menu/Programs")
    return menus


# --- The checks in a prefix -----------------------------------------------------------------------


class Installer:
    """What differs between the MSI package and the setup program."""

    def __init__(self, kind, args, prefix, folder):
        self.kind, self.args, self.prefix, self.folder = kind, args, prefix, folder

    def package(self, directory, version):
        suffix = ".msi" if self.kind == "msi" else "-setup.exe"
        return Path(directory) / f"zahlorin-{version}-{self.args.arch}{suffix}"

    # The lines of the README's Windows section.
    def install(self, package, *options):
        if self.kind == "msi":
            return self.prefix.run("msiexec", "/i", str(package), "/qn", "/norestart", *options)
        return self.prefix.run(str(package), "/S", *options)

    def remove(self, entry, package=None):
        """Removes by the ProductCode, or by the package when one is given."""
        if self.kind == "msi":
            return self.prefix.run("msiexec", "/x", str(package or entry["key"]), "/qn", "/norestart")
        # What Add/Remove Programs runs for a silent removal, once it is what the setup
        # should have written: "C:\…\uninstall.exe" /S.
        quiet = entry.get("QuietUninstallString")
        want = self.expected_entry(entry.get("DisplayVersion"), None)["QuietUninstallString"]
        if not check(quiet == want, f"the entry's silent removal is {want!r} ({quiet!r})"):
            return 1
        program, options = re.fullmatch(r'"([^"]+)" (.*)', quiet).groups()
        return self.prefix.run(program, *options.split())

    def expected_files(self, product_code, desktop):
        """Patterns of every file and folder the installation adds to drive C, with whether
        it must be there."""
        folder = re.escape(self.folder)
        menus = "|".join(re.escape(m) for m in start_menus(self.prefix))
        if self.kind == "msi":
            # Windows Installer keeps the package and the entry's icon in its own folder. Wine
            # puts the shortcut into the user's Start menu even for a per-machine package
            # (Windows into the all-users one), so either counts.
            cache = r"windows/Installer/" + re.escape(product_code)
            patterns = [folder, folder + "/zahlorin.exe", f"(?:{menus})/Zahlorin.lnk",
                        r"windows/Installer/[0-9a-f]+\.msi", cache, cache + "/zahlorin.ico"]
            return [(p, True) for p in patterns] + [(r"windows/Installer", False)]
        patterns = [folder, folder + "/zahlorin.exe", folder + "/uninstall.exe",
                    re.escape(start_menus(self.prefix)[0]) + "/Zahlorin.lnk"]
        if desktop:
            patterns.append(r"users/Public/Desktop/Zahlorin.lnk")
        return [(p, True) for p in patterns]

    def expected_entry(self, version, product_code):
        windows_folder = self.prefix.windows_path(self.folder)
        want = {"DisplayName": "Zahlorin", "DisplayVersion": version, "Publisher": PUBLISHER,
                "URLInfoAbout": self.args.homepage, "HelpLink": self.args.homepage,
                "NoModify": 1, "NoRepair": 1}
        if self.kind == "msi":
            want.update({"UninstallString": f"MsiExec.exe /X{product_code}", "Language": 0x407,
                         "WindowsInstaller": 1})
        else:
            want.update({"DisplayIcon": windows_folder + "\\zahlorin.exe,0",
                         "InstallLocation": windows_folder,
                         "UninstallString": f'"{windows_folder}\\uninstall.exe"',
                         "QuietUninstallString": f'"{windows_folder}\\uninstall.exe" /S'})
        return want

    def allowed_registry(self, product_code):
        """Where the installation may write in the registry: the entry and, for the MSI
        package, Windows Installer's own keys."""
        key = product_code if self.kind == "msi" else "Zahlorin"
        allowed = [f"HKLM\\{u}\\{key}".lower() for u in UNINSTALL_KEYS]
        if self.kind == "msi":
            allowed += [r"hklm\software\classes\installer", r"hklm\software\wow6432node\classes\installer",
                        r"hklm\software\microsoft\windows\currentversion\installer",
                        r"hklm\software\wow6432node\microsoft\windows\currentversion\installer"]
        return allowed


def product_code(package):
    return msi_properties(package)["ProductCode"] if package.suffix == ".msi" else None


def check_installed(installer, baseline, package, version, desktop=False):
    """The files, shortcut and entry of an installed version; returns its entry."""
    prefix, args = installer.prefix, installer.args
    code = product_code(package)
    files, registry = prefix.snapshot()
    added = sorted(files - baseline[0])
    patterns = installer.expected_files(code, desktop)
    stray = [p for p in added if not any(re.fullmatch(pattern, p) for pattern, _ in patterns)]
    check(not stray, f"files only where they belong (also: {stray})")
    missing = [p for p, required in patterns
               if required and not any(re.fullmatch(p, a) for a in added)]
    check(not missing, f"every file that belongs there (missing: {missing})")
    check(not (baseline[0] - files), f"no file removed ({sorted(baseline[0] - files)})")
    exe = prefix.drive / installer.folder / "zahlorin.exe"
    check(exe.is_file() and exe.read_bytes() == Path(args.exe).read_bytes(),
          f"{prefix.windows_path(installer.folder)}\\zahlorin.exe is the built program byte for byte")

    allowed = installer.allowed_registry(code)
    # A key where the installation may write may come with the keys above it.
    outside = [c for c in registry_changes(baseline[1], registry)
               if not c.split(" ", 1)[1].lower().startswith(tuple(allowed))
               and not (c.startswith("added ") and above(c.split(" ", 1)[1], allowed))]
    check(not outside, f"the registry changed only where it belongs (also: {outside})")

    found = entries(registry)
    check(len(found) == 1, f"one Add/Remove entry named Zahlorin ({sorted(found)})")
    if not found:
        return None
    key, entry = next(iter(found.items()))
    entry["key"] = key
    check(key == (code or "Zahlorin"), f"the entry's key is {code or 'Zahlorin'} ({key})")
    for name, value in installer.expected_entry(version, code).items():
        check(entry.get(name) == value, f"the entry's {name} is {value!r} ({entry.get(name)!r})")
    if installer.kind == "msi":
        product = registry.get(("HKLM", f"software\\classes\\installer\\products\\{packed(code)}".lower()), {})
        icon = data(product.get("=producticon", ("", None))[1])
        want = f"C:\\windows\\Installer\\{code}\\zahlorin.ico"
        check(icon is not None and icon.lower() == want.lower(),
              f"the entry's icon is {want} ({icon})")
        icon_file = prefix.drive / "windows/Installer" / code / "zahlorin.ico"
        check(icon_file.is_file() and icon_file.read_bytes() == Path(args.icon).read_bytes(),
              "the icon file is the program's icon")
    else:
        check(isinstance(entry.get("EstimatedSize"), int) and entry["EstimatedSize"] > 1000,
              f"the entry's EstimatedSize is the folder's in KiB ({entry.get('EstimatedSize')})")
    return entry


def check_shortcuts(installer, files, desktop):
    """The Start-menu shortcut (and the desktop one) lead to the installed program; returns
    the shortcut's target."""
    links = [p for p in files if p.endswith("/Zahlorin.lnk") and "Start Menu" in p]
    check(len(links) == 1, f"one Start-menu shortcut Zahlorin.lnk ({links})")
    if desktop:
        links.append("users/Public/Desktop/Zahlorin.lnk")
    target = None
    want = installer.prefix.windows_path(installer.folder)
    for link in links:
        shortcut = read_shortcut(installer.prefix.drive / link)
        check(shortcut["target"] == want + "\\zahlorin.exe"
              and (shortcut.get("workdir") or "").rstrip("\\") == want
              and not shortcut.get("arguments"),
              f"{link} starts {want}\\zahlorin.exe in its folder ({shortcut})")
        check(shortcut.get("description") == DESCRIPTION, f"{link} says {DESCRIPTION!r}")
        target = target or shortcut["target"]
    return target


def check_removed(installer, baseline, entry, package=None):
    status = installer.remove(entry, package)
    check(status == 0, f"silent removal ends with status 0 ({status})")
    files, registry = installer.prefix.snapshot()
    left = file_changes(baseline[0], files)
    # Windows Installer keeps its own folder and its empty keys once it has been used, and the
    # keys above the entry stay, as on Windows (where they are there from the start); nothing
    # of the program may be in them.
    keep = set()
    changes = registry_changes(baseline[1], registry)
    allowed = installer.allowed_registry(entry["key"])
    containers = tuple(allowed[2:]) if installer.kind == "msi" else ()
    valued = [f"{h}\\{k}".lower() for (h, k), v in registry.items() if len(v) > 1]
    for change in changes:
        key = change.split(" ", 1)[1].lower()
        if (change.startswith("added ") and "\\=" not in key
                and (key.startswith(containers) or above(key, allowed[:2]))
                and not any(v == key or v.startswith(key + "\\") for v in valued)):
            keep.add(change)
    if installer.kind == "msi":
        folder = installer.prefix.drive / "windows/Installer"
        if folder.is_dir() and not any(folder.iterdir()):
            keep.add("added windows/Installer")
    else:
        # The uninstaller's copy of itself in the temp folder, to be deleted at the next start.
        copy = [c for c in left if re.fullmatch(r"added users/[^/]+/Temp/~nsu\w*\.tmp(/Un\w*\.exe)?", c)]
        pending = [c for c in changes if c.lower() == "added " + PENDING.lower()]
        check(len(copy) == 2 and len(pending) == 1,
              f"the uninstaller's copy in the temp folder is to go at the next start ({copy})")
        others = [c for c in left + changes if c not in copy + pending]
        check(not others, f"nothing else is left until then ({others})")
        installer.prefix.run("wineboot", "-r")
        files, registry = installer.prefix.snapshot()
        left = file_changes(baseline[0], files)
        changes = registry_changes(baseline[1], registry)
    left = [c for c in left if c not in keep]
    check(not left, f"removal leaves no file or folder behind ({left})")
    left = [c for c in changes if c not in keep]
    check(not left, f"removal leaves no registry key or value behind ({left})")
    check(not entries(registry), "no Add/Remove entry is left")


def install_test(installer, workdir):
    args, prefix = installer.args, installer.prefix
    desktop = installer.kind == "setup"
    package = installer.package(args.installers, args.version)
    baseline = prefix.snapshot()
    status = installer.install(package, *(["/DESKTOP"] if desktop else []))
    if not check(status == 0, f"silent install of {package.name} ends with status 0 ({status})"):
        return
    entry = check_installed(installer, baseline, package, args.version, desktop)
    target = check_shortcuts(installer, prefix.files(), desktop)
    if target and args.driver:
        # The program as the shortcut starts it, driven as a child uses it.
        status = prefix.run(args.driver, "program", target, str(prefix.path / "browser.log"),
                            str(workdir / "capture.bmp"), args.homepage)
        check(status == 0, "the program started from the shortcut answers a question")
    elif target:
        print("  (no window driver for this architecture: the program is not started)")
    if entry:
        check_removed(installer, baseline, entry)


def upgrade_test(installer):
    args = installer.args
    baseline = installer.prefix.snapshot()
    lower = installer.package(args.lower, args.lower_version)
    status = installer.install(lower)
    check(status == 0, f"silent install of {lower.name} ends with status 0 ({status})")
    found = entries(installer.prefix.registry())
    check([e.get("DisplayVersion") for e in found.values()] == [args.lower_version],
          f"one entry with version {args.lower_version}")
    package = installer.package(args.installers, args.version)
    status = installer.install(package)
    check(status == 0, f"silent install of {package.name} over it ends with status 0 ({status})")
    entry = check_installed(installer, baseline, package, args.version)
    if installer.kind == "msi":
        status = installer.install(lower)
        found = entries(installer.prefix.registry())
        check(status != 0 and [e.get("DisplayVersion") for e in found.values()] == [args.version],
              f"the lower version's package is refused over it ({status}, {sorted(found)})")
    if entry:
        check_removed(installer, baseline, entry, package)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("check", choices=["contents", "msi-install", "msi-upgrade",
                                          "setup-install", "setup-upgrade"])
    parser.add_argument("--arch", choices=["x64", "x86"], required=True)
    parser.add_argument("--exe", required=True, help="the built zahlorin.exe of that architecture")
    parser.add_argument("--icon", default=str(SOURCE / "resources/zahlorin-windows.ico"))
    parser.add_argument("--installers", required=True, help="the folder of the installers")
    parser.add_argument("--version", required=True)
    parser.add_argument("--homepage", required=True)
    parser.add_argument("--lower", help="the folder of the lower version's installers")
    parser.add_argument("--lower-version", default="0.9.0.0")
    parser.add_argument("--work", required=True, help="a folder of the test's own")
    parser.add_argument("--driver", help="window-driver.exe of that architecture")
    args = parser.parse_args()

    needed = [Path(args.installers) / f"zahlorin-{args.version}-{args.arch}.msi"]
    if args.lower:
        needed.append(Path(args.lower) / f"zahlorin-{args.lower_version}-{args.arch}.msi")
    if not all(p.is_file() for p in needed):
        skip(f"no installers in {args.installers}: tools/windows/build.sh --tests builds them")
    work = Path(args.work).resolve()
    shutil.rmtree(work, ignore_errors=True)
    work.mkdir(parents=True)

    if args.check == "contents":
        check_contents(args, work)
    else:
        # --- 32-bit runs: only where tools/windows/wine32-run.sh runs 32-bit programs --------
        if args.arch == "x86" and not (SOURCE / "tools/windows/wine32-run.sh").is_file():
            skip("no tools/windows/wine32-run.sh to run 32-bit programs; "
                 "the x86 installers' tables and files are checked by their contents test")
        kind, what = args.check.split("-")
        prefix = Prefix(work / "prefix", args.arch)
        installer = Installer(kind, args, prefix, prefix.program_folder())
        if what == "install":
            install_test(installer, work)
        else:
            upgrade_test(installer)
    if failures:
        print(f"{failures} check(s) failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
