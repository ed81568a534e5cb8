#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks of what the desktop sees of the application, run by CTest:
#
#   desktop.sh CASO FONTES COMPILACAO VERSAO
#
# CASO is one of: lancador, metainfo, tipo, manuais, linha_de_comando,
# instalacao, pacote, configuracao, exemplo. FONTES is the source tree, COMPILACAO the build tree (built),
# VERSAO the project's version.
set -euo pipefail

caso="$1"
fontes="$2"
compilacao="$3"
versao="$4"

id=io.github.vren.Simulador
tipo=application/x-vren-programa
dados="$fontes/data"
falhas=0

falha() {
  echo "FALHA: $*" >&2
  falhas=$((falhas + 1))
}

# A --version's text: the program's name and version, then the licence.
# VERSAO_OK NAME TEXT
versao_ok() {
  [ "$(head -n 1 <<<"$2")" = "$1 $versao" ] && grep -q '^Licença GPL-3.0-or-later: ' <<<"$2"
}

# The value of KEY in the [Desktop Entry] group of a desktop file.
chave() {
  sed -n '/^\[Desktop Entry\]/,/^\[/{s/^'"$1"'=//p}' "$2"
}

temporario="$(mktemp -d)"
trap 'rm -rf "$temporario"' EXIT

case "$caso" in

lancador)
  desktop="$dados/$id.desktop"
  # desktop-file-validate fails on errors only; a warning or hint is a
  # fault here too.
  if ! saida="$(desktop-file-validate "$desktop" 2>&1)" || [ -n "$saida" ]; then
    falha "desktop-file-validate: $saida"
  fi
  [ "$(chave Name "$desktop")" = "Simulador Máquina de VREN" ] || falha "Name: $(chave Name "$desktop")"
  [ "$(chave Exec "$desktop")" = "vren %f" ] || falha "Exec: $(chave Exec "$desktop")"
  [ "$(chave Icon "$desktop")" = "$id" ] || falha "Icon: $(chave Icon "$desktop")"
  [ "$(chave MimeType "$desktop")" = "$tipo;" ] || falha "MimeType: $(chave MimeType "$desktop")"
  [ -n "$(chave Comment "$desktop")" ] || falha "no Comment"
  chave Categories "$desktop" | grep -q '^Education;' || falha "Categories: $(chave Categories "$desktop")"
  # The application names itself by the launcher's file name, so that the
  # desktop matches its windows to the launcher.
  grep -q "setDesktopFileName(QStringLiteral(\"$id\"))" "$fontes/src/shell/main.cpp" ||
    falha "main.cpp does not name the desktop file $id"
  ;;

metainfo)
  # As this build wrote it (no homepage, no screenshots unless configured),
  # and filled with a homepage and screenshots as a published build has them.
  cheio="$temporario/$id.metainfo.xml"
  cmake -DENTRADA="$dados/$id.metainfo.xml.in" -DSAIDA="$cheio" -DVREN_HOMEPAGE="https://vren.invalid/a?b&c" \
    -DVREN_SCREENSHOTS_URL="https://vren.invalid/docs/" -P "$dados/preenche.cmake" || falha "preenche.cmake"
  for metainfo in "$compilacao/data/$id.metainfo.xml" "$cheio"; do
    if ! saida="$(appstreamcli validate --no-net --strict "$metainfo" 2>&1)"; then
      falha "appstreamcli validate $metainfo: $saida"
    fi
    xmllint --noout "$metainfo" || falha "xmllint $metainfo"
    texto() { xmllint --xpath "string($1)" "$metainfo"; }
    [ "$(texto '/component/id')" = "$id" ] || falha "id: $(texto '/component/id')"
    [ "$(texto '/component/launchable[@type="desktop-id"]')" = "$id.desktop" ] || falha "launchable"
    [ "$(texto '/component/provides/mediatype')" = "$tipo" ] || falha "mediatype"
    [ "$(texto '/component/project_license')" = "GPL-3.0-or-later" ] || falha "project_license"
    [ "$(texto '/component/metadata_license')" = "CC0-1.0" ] || falha "metadata_license"
    # The newest release is this version.
    [ "$(texto '/component/releases/release[1]/@version')" = "$versao" ] ||
      falha "newest release $(texto '/component/releases/release[1]/@version'), project version $versao"
    # Nothing left unfilled.
    ! grep -n '@' "$metainfo" || falha "$metainfo: a placeholder left"
  done
  # Not configured: no address at all.
  metainfo="$compilacao/data/$id.metainfo.xml"
  if [ -z "$(sed -n 's/^VREN_HOMEPAGE:STRING=//p' "$compilacao/CMakeCache.txt")" ]; then
    [ -z "$(texto '/component/url')" ] || falha "a homepage nobody configured: $(texto '/component/url')"
  fi
  if [ -z "$(sed -n 's/^VREN_SCREENSHOTS_URL:STRING=//p' "$compilacao/CMakeCache.txt")" ]; then
    [ -z "$(texto '/component/screenshots')" ] || falha "screenshots nobody configured"
  fi
  # Filled: the homepage as given, and every screenshot one the guide's script makes.
  metainfo="$cheio"
  [ "$(texto '/component/url[@type="homepage"]')" = "https://vren.invalid/a?b&c" ] ||
    falha "homepage: $(texto '/component/url[@type="homepage"]')"
  [ -n "$(texto '/component/screenshots/screenshot[@type="default"]/image')" ] || falha "no default screenshot"
  for imagem in $(xmllint --xpath '/component/screenshots/screenshot/image/text()' "$metainfo"); do
    [[ "$imagem" == https://vren.invalid/docs/* ]] || falha "screenshot $imagem"
    [ -f "$fontes/docs/$(basename "$imagem")" ] || falha "screenshot $imagem is not in docs/"
  done
  ;;

tipo)
  mime="$dados/$id.xml"
  xmllint --noout --relaxng "$fontes/tests/desktop/mime-info.rng" "$mime" || falha "xmllint --relaxng $mime"
  texto() { xmllint --xpath "string($1)" "$mime"; }
  t='/*[local-name()="mime-info"]/*[local-name()="mime-type"]'
  [ "$(texto "$t/@type")" = "$tipo" ] || falha "type: $(texto "$t/@type")"
  [ "$(texto "$t/*[local-name()='glob']/@pattern")" = "*.vrn" ] || falha "glob"
  [ -n "$(texto "$t/*[local-name()='comment'][not(@xml:lang)]")" ] || falha "no English comment"
  [ -n "$(texto "$t/*[local-name()='comment'][@xml:lang='pt_BR']")" ] || falha "no pt_BR comment"
  [ "$(texto "$t/*[local-name()='icon']/@name")" = "$id" ] || falha "icon"
  # The database accepts it: update-mime-database says nothing of a package
  # file it takes whole.
  mkdir -p "$temporario/mime/packages"
  cp "$mime" "$temporario/mime/packages/"
  if ! saida="$(XDG_DATA_DIRS="$temporario" update-mime-database "$temporario/mime" 2>&1)" || [ -n "$saida" ]; then
    falha "update-mime-database: $saida"
  fi
  grep -qx "50:$tipo:\*\.vrn" "$temporario/mime/globs2" || falha "globs2 has no *.vrn"
  ;;

manuais)
  # The Portuguese pages and the English ones (the en locale's).
  for pagina in vren vren-run en/vren en/vren-run; do
    arquivo="$compilacao/data/man/$pagina.1"
    [ -f "$arquivo" ] || {
      falha "$arquivo missing"
      continue
    }
    # man's own check, the one lintian runs: no groff warning.
    saida="$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$arquivo" 2>&1 >/dev/null)" ||
      falha "man $pagina: status $?"
    [ -z "$saida" ] || falha "man $pagina: $saida"
    grep -q "vren $versao" "$arquivo" || falha "$pagina.1 does not give version $versao"
  done
  # Every option the programs list in --help is in their page.
  opcoes() { grep -oE -- '--[a-z][a-z-]*' | sort -u; }
  for pasta in man man/en; do
    for opcao in $("$compilacao/vren-run" --help | opcoes); do
      grep -qF -- "${opcao//-/\\-}" "$compilacao/data/$pasta/vren-run.1" || falha "$pasta/vren-run.1 lacks $opcao"
    done
    if [ -x "$compilacao/vren" ]; then
      for opcao in $(env -u DISPLAY -u WAYLAND_DISPLAY "$compilacao/vren" --help | opcoes); do
        grep -qF -- "${opcao//-/\\-}" "$compilacao/data/$pasta/vren.1" || falha "$pasta/vren.1 lacks $opcao"
      done
    fi
  done
  ;;

linha_de_comando)
  # --help, --version and a bad option answer in a terminal with no display.
  vren=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$compilacao/vren")
  saida="$("${vren[@]}" --version 2>&1)" || falha "vren --version: status $?"
  versao_ok vren "$saida" || falha "vren --version: $saida"
  saida="$("${vren[@]}" -v 2>&1)" || falha "vren -v: status $?"
  versao_ok vren "$saida" || falha "vren -v: $saida"
  saida="$("${vren[@]}" --help 2>&1)" || falha "vren --help: status $?"
  grep -q -- '--sem-abertura' <<<"$saida" || falha "vren --help: $saida"
  grep -q 'programa.vrn' <<<"$saida" || falha "vren --help names no program file: $saida"
  # A file given beside --help is not opened: help only.
  saida="$("${vren[@]}" --sem-abertura aluno.vrn --help 2>&1)" || falha "vren ... --help: status $?"
  grep -q -- '--sem-abertura' <<<"$saida" || falha "vren ... --help: $saida"
  # Qt's own options before --version are left to Qt, not refused.
  saida="$("${vren[@]}" -platform offscreen --version 2>&1)" || falha "vren -platform offscreen --version: status $?"
  versao_ok vren "$saida" || falha "vren -platform offscreen --version: $saida"
  saida="$("$compilacao/vren-run" --version 2>&1)" || falha "vren-run --version: status $?"
  versao_ok vren-run "$saida" || falha "vren-run --version: $saida"
  status=0
  saida="$("${vren[@]}" --nada 2>&1)" || status=$?
  [ "$status" = 1 ] || falha "vren --nada: status $status"
  grep -q "nada" <<<"$saida" || falha "vren --nada does not name the option: $saida"
  ;;

instalacao)
  # Into a temporary prefix, as a teacher installs it from the sources.
  prefixo="$temporario/prefixo"
  cmake --install "$compilacao" --prefix "$prefixo" >"$temporario/instalacao.log" 2>&1 ||
    {
      cat "$temporario/instalacao.log" >&2
      falha "cmake --install"
    }
  esperados=(
    bin/vren
    bin/vren-run
    "share/applications/$id.desktop"
    "share/mime/packages/$id.xml"
    "share/metainfo/$id.metainfo.xml"
    "share/icons/hicolor/scalable/apps/$id.svg"
    share/icons/hicolor/scalable/mimetypes/application-x-vren-programa.svg
    share/man/man1/vren.1.gz
    share/man/man1/vren-run.1.gz
    share/man/en/man1/vren.1.gz
    share/man/en/man1/vren-run.1.gz
    share/doc/vren/README.md
    share/doc/vren/README.en.md
    share/doc/vren/copyright
    share/doc/vren/changelog.gz
    share/vren/exemplos/comeca-com-a.vrn
    share/vren/exemplos/gira-x.vrn
    share/vren/exemplos/troca-as-e-bs.vrn
  )
  for lado in 16 22 24 32 48 64 128 256; do
    esperados+=("share/icons/hicolor/${lado}x${lado}/apps/$id.png")
  done
  # The guide "?" opens: what the READMEs show and link to beside them (the
  # developers' pages apart), every picture of the three folders.
  while read -r f; do
    esperados+=("share/doc/vren/$f")
  done < <(grep -oh '](docs/[^)#]*' "$fontes/README.md" "$fontes/README.en.md" | sed 's/^](//' |
    grep -v -e ARQUITETURA -e DESENVOLVIMENTO | sort -u)
  for f in "$fontes"/docs/*.png "$fontes"/docs/en/*.png "$fontes"/docs/web/*.png; do
    esperados+=("share/doc/vren/${f#"$fontes"/}")
  done
  # The bundled exercises, one per model answer (the models themselves are
  # not installed).
  for modelo in "$fontes"/data/exercicios/modelos/*.vrn; do
    esperados+=("share/vren/exercicios/$(basename "$modelo" .vrn).vrnx")
  done
  # The desktop's caches, brought up to date by an install without DESTDIR.
  caches=(share/mime/mime.cache share/mime/globs2 share/mime/icons share/applications/mimeinfo.cache)
  for f in "${esperados[@]}" "${caches[@]}"; do
    [ -f "$prefixo/$f" ] || falha "not installed: $f"
  done
  # Nothing else but the rest of the MIME database update-mime-database writes.
  (cd "$prefixo" && find . -type f | sed 's|^\./||' | sort) >"$temporario/instalados"
  printf '%s\n' "${esperados[@]}" "${caches[@]}" | sort >"$temporario/esperados"
  extras="$(comm -23 "$temporario/instalados" "$temporario/esperados" | grep -v '^share/mime/' || true)"
  [ -z "$extras" ] || falha "installed but not expected: $extras"
  for p in vren vren-run; do
    [ -x "$prefixo/bin/$p" ] || falha "bin/$p is not executable"
  done
  for lado in 16 22 24 32 48 64 128 256; do
    png="$prefixo/share/icons/hicolor/${lado}x${lado}/apps/$id.png"
    [ -f "$png" ] || continue
    medida="$(identify -format '%wx%h %m' "$png")"
    [ "$medida" = "${lado}x${lado} PNG" ] || falha "$png is $medida"
    # Drawn, not blank: the icon has opaque pixels in several colours.
    cores="$(convert "$png" -alpha off -unique-colors -format '%w' info:)"
    [ "$cores" -gt 3 ] || falha "$png has $cores colours"
  done
  desktop-file-validate "$prefixo/share/applications/$id.desktop" || falha "installed desktop file"
  # The file type and the launcher found as a desktop finds them: *.vrn is
  # our type (shared-mime-info through GIO), and vren opens it.
  export XDG_DATA_DIRS="$prefixo/share:/usr/share" XDG_DATA_HOME="$temporario/casa" XDG_CONFIG_HOME="$temporario/config"
  export PATH="$prefixo/bin:$PATH"
  cp "$fontes/tests/data/vrn/paridade.vrn" "$temporario/aluno.vrn"
  if command -v gio >/dev/null; then
    t="$(gio info -a standard::content-type "$temporario/aluno.vrn" | sed -n 's/^ *standard::content-type: //p')"
    [ "$t" = "$tipo" ] || falha "aluno.vrn is $t"
  fi
  padrao="$(xdg-mime query default "$tipo")"
  [ "$padrao" = "$id.desktop" ] || falha "xdg-mime query default: '$padrao'"
  # The installed programs run.
  saida="$("$prefixo/bin/vren-run" "$temporario/aluno.vrn" "" a aa)" || falha "installed vren-run: status $?"
  [ "$(cut -f2 <<<"$saida" | paste -sd,)" = "Palavra Aceita,Palavra Rejeitada,Palavra Aceita" ] ||
    falha "installed vren-run: $saida"
  saida="$(env -u DISPLAY -u WAYLAND_DISPLAY "$prefixo/bin/vren" --version 2>&1)" || falha "installed vren --version"
  versao_ok vren "$saida" || falha "installed vren --version: $saida"

  # Staged for a package (DESTDIR), the same files and no caches: dpkg's
  # triggers make them on the target machine.
  DESTDIR="$temporario/pacote" cmake --install "$compilacao" --prefix /usr >/dev/null
  for f in "${esperados[@]}"; do
    [ -f "$temporario/pacote/usr/$f" ] || falha "not staged: $f"
  done
  for f in "${caches[@]}"; do
    [ ! -e "$temporario/pacote/usr/$f" ] || falha "a package would ship the cache $f"
  done
  ;;

pacote)
  # The Debian package, as cpack makes it from this build: refused without a
  # maintainer, saying how to give one; with one, the licence in Debian's
  # copyright format and no address that was not configured.
  configurado() { sed -n "s/^$1:STRING=//p" "$compilacao/CMakeCache.txt"; }
  mantenedor="$(configurado VREN_MAINTAINER)"
  pagina="$(configurado VREN_HOMEPAGE)"
  if [ -z "$mantenedor" ]; then
    status=0
    saida="$(cpack --config "$compilacao/CPackConfig.cmake" -G DEB -B "$temporario/recusa" 2>&1)" || status=$?
    [ "$status" != 0 ] || falha "cpack made a package with no maintainer"
    grep -q -- "-DVREN_MAINTAINER=" <<<"$saida" || falha "cpack without a maintainer: $saida"
    [ -z "$(find "$temporario/recusa" -name '*.deb' 2>/dev/null)" ] || falha "a package with no maintainer"
    mantenedor="Teste <teste@vren.invalid>"
  fi
  cpack --config "$compilacao/CPackConfig.cmake" -G DEB -B "$temporario/pacote" \
    -D CPACK_PACKAGE_CONTACT="$mantenedor" >"$temporario/cpack.log" 2>&1 || {
    cat "$temporario/cpack.log" >&2
    falha "cpack -G DEB"
  }
  deb="$temporario/pacote/vren_${versao}_$(dpkg --print-architecture).deb"
  if [ -f "$deb" ]; then
    [ "$(dpkg-deb -f "$deb" Maintainer)" = "$mantenedor" ] || falha "Maintainer: $(dpkg-deb -f "$deb" Maintainer)"
    [ "$(dpkg-deb -f "$deb" Homepage)" = "$pagina" ] || falha "Homepage: '$(dpkg-deb -f "$deb" Homepage)', configured '$pagina'"
    # The application speaks both languages, and the description says so.
    descricao="$(dpkg-deb -f "$deb" Description)"
    grep -q 'in Portuguese or English' <<<"$descricao" || falha "Description names not both languages: $descricao"
    ! grep -qi 'Portuguese interface' <<<"$descricao" || falha "Description: $descricao"
    dpkg-deb -x "$deb" "$temporario/arvore"
    copyright="$temporario/arvore/usr/share/doc/vren/copyright"
    grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$copyright" ||
      falha "copyright is not in Debian's format"
    grep -qx 'License: GPL-3+' "$copyright" || falha "copyright names no GPL-3+"
    grep -q '/usr/share/common-licenses/GPL-3' "$copyright" || falha "copyright does not point to GPL-3"
    [ -n "$pagina" ] || ! grep -q '^Source:' "$copyright" || falha "copyright has a Source nobody configured"
    ! grep -rIl -e '\.example\b' -e 'github\.com/vren' "$temporario/arvore" || falha "a placeholder address in the package"
  else
    falha "no $deb"
  fi
  ;;

configuracao)
  # A lab's settings for every user: vren/vren.conf in a folder of
  # XDG_CONFIG_DIRS (/etc/xdg when it is unset) chooses the language, over the
  # session's locale; a user's own choice (~/.config/vren/vren.conf, written
  # by "Opções > Idioma") wins over it. --help answers in the language chosen.
  # (the system's idioma, the user's, LANG, the first word of --help; - for none)
  while read -r sistema usuario lingua esperado; do
    rm -rf "$temporario/xdg" "$temporario/casa"
    mkdir -p "$temporario/xdg/vren" "$temporario/casa/.config/vren"
    [ "$sistema" = - ] || printf '[interface]\nidioma=%s\n' "$sistema" >"$temporario/xdg/vren/vren.conf"
    [ "$usuario" = - ] || printf '[interface]\nidioma=%s\n' "$usuario" >"$temporario/casa/.config/vren/vren.conf"
    saida="$(env -i PATH="$PATH" HOME="$temporario/casa" LANG="$lingua" XDG_CONFIG_DIRS="$temporario/xdg" \
      "$compilacao/vren" --help 2>&1)" || falha "vren --help: status $?"
    [ "$(head -n 1 <<<"$saida" | cut -d ' ' -f 1)" = "$esperado" ] ||
      falha "system idioma=$sistema, user idioma=$usuario, LANG=$lingua: $(head -n 1 <<<"$saida")"
  done <<'CASOS'
- - pt_BR.UTF-8 Uso:
- - en_US.UTF-8 Usage:
en - pt_BR.UTF-8 Usage:
pt - en_US.UTF-8 Uso:
en pt pt_BR.UTF-8 Uso:
pt en pt_BR.UTF-8 Usage:
CASOS
  ;;

exemplo)
  # The guide's example program grades as the guide says.
  exemplos="$fontes/docs/exemplos"
  saida="$("$compilacao/vren-run" --expect "$exemplos/par-de-as.tsv" "$exemplos/par-de-as.vrn" 2>&1)" ||
    falha "vren-run --expect on the guide's example: $saida"
  [ "$saida" = "7 passed, 0 failed" ] || falha "vren-run --expect on the guide's example: $saida"
  # Every picture and every file the READMEs and docs/ link to is there, and
  # each README shows the guide's pictures in its language.
  for leiame in "$fontes"/README.md "$fontes"/README.en.md "$fontes"/docs/*.md; do
    pasta="$(dirname "$leiame")"
    while read -r alvo; do
      alvo="${alvo%%#*}"
      [ -z "$alvo" ] || [ -e "$pasta/$alvo" ] || falha "${leiame#"$fontes"/} links to $alvo, which is missing"
    done < <(grep -oE '\]\([^)# ]+[^) ]*\)' "$leiame" | sed -e 's/^](//' -e 's/)$//' | grep -v '^[a-z]*:' | sort -u)
  done
  for imagem in definicao desenho palavra verificacao execucao traco passo; do
    grep -q "(docs/$imagem.png)" "$fontes/README.md" || falha "README.md does not show docs/$imagem.png"
    grep -q "(docs/en/$imagem.png)" "$fontes/README.en.md" || falha "README.en.md does not show docs/en/$imagem.png"
  done
  ;;

*)
  echo "desktop.sh: unknown case $caso" >&2
  exit 64
  ;;
esac

if [ "$falhas" -gt 0 ]; then
  echo "$caso: $falhas failure(s)" >&2
  exit 1
fi
echo "$caso: ok"
