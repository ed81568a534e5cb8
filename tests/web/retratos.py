# SPDX-License-Identifier: GPL-3.0-or-later
"""Screenshots of the browser edition's views, in headless chromium at
1366 x 768, for the README: the program being drawn, a menu open, the
verification, a run with its message, the trace, the test window with the
step plot, an exercise checked, the player, the dark and the high-contrast
themes, and the page on a 1024 x 768 tablet.

    /usr/bin/python3 tests/web/retratos.py [SITE_DIR [OUT_DIR]]
"""

import os
import pathlib
import sys

sys.path.insert(0, os.path.dirname(__file__))
from cdp import Navegador  # noqa: E402

RAIZ = pathlib.Path(__file__).resolve().parents[2]
SITE = pathlib.Path(sys.argv[1]).resolve() if len(sys.argv) > 1 else RAIZ / "build-web" / "site"
SAIDA = pathlib.Path(sys.argv[2]) if len(sys.argv) > 2 else RAIZ / "docs" / "web"


def main():
    SAIDA.mkdir(parents=True, exist_ok=True)
    n = Navegador(1366, 768)
    dados = list((RAIZ / "docs/exemplos/par-de-as.vrn").read_bytes())
    try:
        n.envia("Emulation.setDeviceMetricsOverride", width=1366, height=768, deviceScaleFactor=1, mobile=False)
        pagina = (SITE / "index.html").as_uri()
        n.abre(pagina)
        n.avalia("localStorage.clear()")
        n.abre(pagina)
        n.avalia(f"vren.M.abre(new Uint8Array({dados}), 'par-de-as.vrn'); vren.mudou()")
        n.avalia("document.getElementById('bX').click(); document.getElementById('pPalavra').value = 'abab'; document.getElementById('pOk').click()")
        n.avalia("document.querySelector('[aria-label=\"Inclui Transação\"]').click()")
        n.retrato(str(SAIDA / "editor.png"))
        n.avalia("vren.ui.ferramenta = null; vren.mudou(); document.getElementById('status').textContent = ''")
        n.avalia("document.getElementById('mFluxograma').click()")
        n.retrato(str(SAIDA / "menus.png"))
        n.avalia("document.getElementById('mFluxograma').click()")
        n.avalia("document.getElementById('bVerifica').click()")
        n.retrato(str(SAIDA / "verificacao.png"))
        n.avalia("document.getElementById('vBotao').click()")
        n.avalia("document.getElementById('eExec').click()")
        n.espera("document.getElementById('dMensagem').open")
        n.retrato(str(SAIDA / "execucao.png"))
        n.avalia("document.querySelector('#mBotoes button').click()")
        n.avalia("document.getElementById('eLista').click()")
        n.retrato(str(SAIDA / "traco.png"))
        n.avalia("document.getElementById('lOk').click(); document.getElementById('eVoltar').click()")
        n.avalia("document.getElementById('bTesta').click(); document.getElementById('wPalavras').value = '\\tACEITA\\na\\tREJEITADA\\naa\\tACEITA\\nab\\tACEITA\\nbaab'; document.getElementById('wTestar').click()")
        n.avalia("document.getElementById('wGerar').click()")
        n.retrato(str(SAIDA / "testar.png"))
        n.avalia("document.getElementById('dTesta').close()")
        errado = list((RAIZ / "tests/data/vrn/par.vrn").read_bytes())
        n.avalia(f"vren.M.abre(new Uint8Array({errado}), ''); vren.mudou()")
        n.avalia("document.getElementById('mExercicios').click(); document.querySelector('[data-exercicio=\"01-par-de-as\"]').click()")
        n.espera("!document.getElementById('exercicio').hidden")
        n.avalia("document.getElementById('bConfere').click()")
        n.espera("document.getElementById('resposta').textContent.includes('Nota')")
        n.retrato(str(SAIDA / "exercicio.png"))
        for tema in ("escuro", "contraste"):
            n.avalia(f"document.querySelector('[role=menuitemradio][data-tema=\"{tema}\"]').click()")
            n.retrato(str(SAIDA / f"{tema}.png"))
        n.avalia("document.querySelector('[role=menuitemradio][data-tema=\"\"]').click()")
        n.envia("Emulation.setDeviceMetricsOverride", width=1024, height=768, deviceScaleFactor=1, mobile=False)
        n.avalia(f"vren.M.abre(new Uint8Array({dados}), 'par-de-as.vrn'); vren.mudou(); document.getElementById('bLado').click()")
        n.retrato(str(SAIDA / "tablet.png"))
        n.avalia("document.getElementById('bLado').click(); localStorage.clear()")
        n.envia("Emulation.setDeviceMetricsOverride", width=1366, height=768, deviceScaleFactor=1, mobile=False)
        n.avalia(f"vren.M.abre(new Uint8Array({dados}), ''); vren.mudou()")
        player = n.avalia("vren.link(true)")
        n.abre("about:blank", espera=False)
        n.abre(player)
        n.avalia("document.getElementById('jPalavra').value = 'baab'; document.getElementById('jPalavra').dispatchEvent(new Event('change'))")
        n.avalia("document.getElementById('ePasso').click(); document.getElementById('ePasso').click(); document.getElementById('ePasso').click()")
        n.retrato(str(SAIDA / "player.png"))
    finally:
        n.fecha()
    print(f"retratos.py: screenshots in {SAIDA}")


if __name__ == "__main__":
    main()
