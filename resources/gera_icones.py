#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the icon set and the splash picture (resources/icones/*.svg) and
# resources/icones.qrc. Run from anywhere: python3 resources/gera_icones.py
import os
AQUI = os.path.dirname(os.path.abspath(__file__))
D = os.path.join(AQUI, "icones")
AQ = "#00ffff"; RD = "#ff0000"; WH = "#ffffff"; YE = "#ffff00"; BK = "#000000"
HEAD = '<svg xmlns="http://www.w3.org/2000/svg" width="24" height="24" viewBox="0 0 24 24">\n'
# One visual language: 24 x 24 grid, 1-unit black outlines on half units,
# 2-unit black glyph strokes, corner radius 1 for sheets, 2.5 for the rounded
# start and halt boxes, the flowchart's five colours.
O = f'stroke="{BK}" stroke-width="1" stroke-linejoin="round"'
G = f'fill="none" stroke="{BK}" stroke-width="2" stroke-linecap="round" stroke-linejoin="round"'
L = f'stroke="{BK}" stroke-width="1" stroke-linecap="butt"'

def tubo(d, cor=YE):
    # an outlined arrow body: a thick black stroke under a thinner coloured one
    return (f'<path d="{d}" fill="none" stroke="{BK}" stroke-width="4.5" stroke-linecap="butt" stroke-linejoin="round"/>\n'
            f'<path d="{d}" fill="none" stroke="{cor}" stroke-width="2.5" stroke-linecap="butt" stroke-linejoin="round"/>\n')

icons = {}
icons["document-new"] = f'''<path d="M5.5 2.5 H14.5 L19.5 7.5 V21.5 H5.5 Z" fill="{WH}" {O}/>
<path d="M14.5 2.5 V7.5 H19.5" fill="none" {O}/>
<path d="M8.5 12.5 H16.5 M8.5 15.5 H16.5 M8.5 18.5 H13.5" {L}/>
<path d="M6 1 L7.2 4.3 L10.5 5.5 L7.2 6.7 L6 10 L4.8 6.7 L1.5 5.5 L4.8 4.3 Z" fill="{YE}" {O}/>
'''
icons["document-open"] = f'''<path d="M2.5 5.5 Q2.5 4.5 3.5 4.5 H8.5 L10.5 6.5 H18.5 Q19.5 6.5 19.5 7.5 V19.5 H2.5 Z" fill="{YE}" {O}/>
<path d="M5.5 9.5 H16.5 V17.5 H5.5 Z" fill="{WH}" {O}/>
<path d="M2.5 19.5 L6.5 11.5 H22.5 L18.5 19.5 Z" fill="{YE}" {O}/>
'''
icons["document-save-as"] = f'''<path d="M3.5 3.5 H17.5 L20.5 6.5 V20.5 H3.5 Z" fill="{AQ}" {O}/>
<path d="M7.5 3.5 H15.5 V9.5 H7.5 Z" fill="{WH}" {O}/>
<path d="M12.5 5 V8" stroke="{BK}" stroke-width="2"/>
<path d="M6.5 13.5 H17.5 V20.5 H6.5 Z" fill="{WH}" {O}/>
<path d="M8.5 16.5 H12.5" {L}/>
<path d="M14.5 22.5 L15 19.5 L21 13.5 L23.5 16 L17.5 22 Z" fill="{YE}" {O}/>
'''
icons["document-print"] = f'''<path d="M6.5 2.5 H17.5 V9.5 H6.5 Z" fill="{WH}" {O}/>
<path d="M3.5 8.5 Q2.5 8.5 2.5 9.5 V17.5 H21.5 V9.5 Q21.5 8.5 20.5 8.5 Z" fill="{AQ}" {O}/>
<path d="M6.5 14.5 H17.5 V21.5 H6.5 Z" fill="{WH}" {O}/>
<path d="M8.5 17.5 H15.5 M8.5 19.5 H13.5" {L}/>
<rect x="17.5" y="10.5" width="2" height="2" fill="{YE}" {O}/>
'''
icons["edit-copy"] = f'''<path d="M3.5 2.5 H14.5 V16.5 H3.5 Z" fill="{WH}" {O}/>
<path d="M9.5 7.5 H20.5 V21.5 H9.5 Z" fill="{WH}" {O}/>
<path d="M5.5 5.5 H12.5 M5.5 7.5 H7.5" {L}/>
<path d="M11.5 10.5 H18.5 M11.5 13.5 H18.5 M11.5 16.5 H18.5 M11.5 19.5 H15.5" {L}/>
'''
icons["image-x-generic"] = f'''<path d="M2.5 3.5 H21.5 V20.5 H2.5 Z" fill="{WH}" {O}/>
<path d="M4.5 5.5 H19.5 V18.5 H4.5 Z" fill="none" {O}/>
<rect x="8.5" y="6.5" width="7" height="4" rx="1.5" fill="{AQ}" {O}/>
<path d="M12 10.5 V12.5" {L}/>
<rect x="8.5" y="12.5" width="7" height="4" fill="{RD}" {O}/>
<path d="M12 16.5 V18.5" {L}/>
'''
icons["edit-undo"] = tubo("M19 18 V13 Q19 8.5 14.5 8.5 H8") + f'<path d="M8.5 3.5 L2.5 8.5 L8.5 13.5 Z" fill="{YE}" {O}/>\n'
icons["edit-redo"] = tubo("M5 18 V13 Q5 8.5 9.5 8.5 H16") + f'<path d="M15.5 3.5 L21.5 8.5 L15.5 13.5 Z" fill="{YE}" {O}/>\n'
icons["verifica"] = f'''<rect x="2.5" y="2.5" width="12" height="5" rx="2.5" fill="{AQ}" {O}/>
<path d="M8.5 7.5 V10.5" {L}/>
<rect x="2.5" y="10.5" width="12" height="6" fill="{RD}" {O}/>
<path d="M8.5 16.5 V19.5" {L}/>
<circle cx="17" cy="17" r="6" fill="{YE}" {O}/>
<path d="M14 17 L16.3 19.3 L20 14.8" {G}/>
'''
# the verification that failed: the same flowchart, the badge of an error (a
# red disc with a white cross) where the success has its yellow tick
icons["verifica-erro"] = f'''<rect x="2.5" y="2.5" width="12" height="5" rx="2.5" fill="{AQ}" {O}/>
<path d="M8.5 7.5 V10.5" {L}/>
<rect x="2.5" y="10.5" width="12" height="6" fill="{RD}" {O}/>
<path d="M8.5 16.5 V19.5" {L}/>
<circle cx="17" cy="17" r="6" fill="{RD}" {O}/>
<path d="M14.8 14.8 L19.2 19.2 M19.2 14.8 L14.8 19.2" fill="none" stroke="{WH}" stroke-width="2" stroke-linecap="round"/>
'''
icons["para"] = f'''<rect x="4.5" y="4.5" width="15" height="15" rx="2.5" fill="{RD}" {O}/>
<rect x="8.5" y="8.5" width="7" height="7" fill="{WH}" {O}/>
'''
icons["executa"] = f'''<path d="M5.5 3.5 L20.5 12 L5.5 20.5 Z" fill="{YE}" {O}/>
'''
# the animation: the run's triangle with the step's bar as a trail behind it
icons["anima"] = f'''<rect x="2.5" y="7.5" width="3" height="9" fill="{AQ}" {O}/>
<rect x="7" y="5.5" width="3" height="13" fill="{AQ}" {O}/>
<path d="M11.5 3.5 L21.5 12 L11.5 20.5 Z" fill="{YE}" {O}/>
'''
icons["passo"] = f'''<path d="M3.5 4.5 L15.5 12 L3.5 19.5 Z" fill="{AQ}" {O}/>
<rect x="16.5" y="4.5" width="4" height="15" fill="{YE}" {O}/>
'''
icons["volta-passo"] = f'''<path d="M20.5 4.5 L8.5 12 L20.5 19.5 Z" fill="{AQ}" {O}/>
<rect x="3.5" y="4.5" width="4" height="15" fill="{YE}" {O}/>
'''
icons["lista"] = f'''<path d="M4.5 2.5 H19.5 V21.5 H4.5 Z" fill="{WH}" {O}/>
<rect x="5" y="11" width="14" height="3" fill="{YE}"/>
<path d="M7.5 6.5 H16.5 M7.5 9.5 H14.5 M7.5 12.5 H16.5 M7.5 15.5 H12.5 M7.5 18.5 H15.5" {L}/>
'''
icons["snp"] = f'''<rect x="7.5" y="1.5" width="9" height="5" rx="2.5" fill="{AQ}" {O}/>
<path d="M12 6.5 V9.5 M12 8 H5.5 V11.5 M12 8 H18.5 V11.5" fill="none" {L}/>
<rect x="1.5" y="11.5" width="8" height="5" fill="{RD}" {O}/>
<rect x="14.5" y="11.5" width="8" height="5" fill="{WH}" {O}/>
<path d="M5.5 16.5 V18.5 M18.5 16.5 V18.5" {L}/>
<rect x="1.5" y="18.5" width="8" height="4" rx="2" fill="{AQ}" {O}/>
<rect x="14.5" y="18.5" width="8" height="4" rx="2" fill="{AQ}" {O}/>
'''
icons["voltar"] = tubo("M20 19 V12 Q20 8 16 8 H9") + f'<path d="M10 2.5 L3 8 L10 13.5 Z" fill="{YE}" {O}/>\n' + f'<rect x="3.5" y="16.5" width="10" height="5" fill="{WH}" {O}/>\n'
icons["partida"] = f'''<rect x="2.5" y="3.5" width="19" height="11" rx="2.5" fill="{AQ}" {O}/>
<path d="M12 14.5 V21.5" {L}/>
'''
icons["ler"] = f'''<path d="M12 1.5 V6.5 M12 17.5 V22.5" {L}/>
<rect x="2.5" y="6.5" width="19" height="11" fill="{RD}" {O}/>
'''
icons["atribuicao"] = f'''<path d="M12 1.5 V6.5 M12 17.5 V22.5" {L}/>
<rect x="2.5" y="6.5" width="19" height="11" fill="{WH}" {O}/>
<path d="M10 12 H18.5" {G}/>
<path d="M5.5 12 L9.5 9 V15 Z" fill="{BK}"/>
'''
icons["parada"] = f'''<path d="M12 2.5 V9.5" {L}/>
<rect x="2.5" y="9.5" width="19" height="11" rx="2.5" fill="{AQ}" {O}/>
'''
icons["exclui"] = f'''<path d="M12 1.5 V6.5 M12 17.5 V22.5" {L}/>
<rect x="2.5" y="6.5" width="19" height="11" fill="{WH}" {O}/>
<path d="M5 4 L19 20 M19 4 L5 20" fill="none" stroke="{BK}" stroke-width="4.5" stroke-linecap="round"/>
<path d="M5 4 L19 20 M19 4 L5 20" fill="none" stroke="{RD}" stroke-width="2.5" stroke-linecap="round"/>
'''
icons["transicao"] = f'''<path d="M4 3 V12 H16" {G}/>
<path d="M15.5 7.5 L21.5 12 L15.5 16.5 Z" fill="{BK}" {O}/>
'''
icons["vren"] = f'''<rect x="1.5" y="1.5" width="21" height="21" rx="3" fill="{WH}" {O}/>
<rect x="5.5" y="3.5" width="13" height="4" rx="2" fill="{AQ}" {O}/>
<path d="M12 7.5 V10.5" {L}/>
<rect x="5.5" y="10.5" width="13" height="4" fill="{RD}" {O}/>
<path d="M12 14.5 V16.5" {L}/>
<rect x="5.5" y="16.5" width="13" height="4" rx="2" fill="{YE}" {O}/>
'''
os.makedirs(D, exist_ok=True)
for n, body in icons.items():
    with open(os.path.join(D, n + ".svg"), "w") as f:
        f.write(HEAD + body + "</svg>\n")

# The splash picture, 320 x 239.
spl = f'''<svg xmlns="http://www.w3.org/2000/svg" width="320" height="239" viewBox="0 0 320 239">
<defs>
<linearGradient id="fundo" x1="0" y1="0" x2="0" y2="1">
<stop offset="0" stop-color="#ffffff"/><stop offset="1" stop-color="#dfe9ef"/>
</linearGradient>
</defs>
<rect width="320" height="239" fill="url(#fundo)"/>
<g font-family="DejaVu Sans" fill="{BK}">
<text x="24" y="92" font-size="58" font-weight="bold">VREN</text>
<text x="26" y="120" font-size="11">Simulador Máquina de VREN</text>
<text x="26" y="200" font-size="9" fill="#505050">uma variável, uma fila, um fluxograma</text>
</g>
<path d="M26 132 H186" stroke="{BK}" stroke-width="1"/>
<g stroke="{BK}" stroke-width="1" font-family="DejaVu Sans" font-size="8" text-anchor="middle">
<rect x="228.5" y="22.5" width="60" height="30" rx="5" fill="{AQ}"/>
<text x="258.5" y="41" stroke="none" fill="{BK}">Partida</text>
<path d="M258.5 52.5 V68" fill="none"/><path d="M255 67 L258.5 72.5 L262 67 Z" fill="{BK}"/>
<rect x="228.5" y="72.5" width="60" height="30" fill="{YE}"/>
<text x="258.5" y="91" stroke="none" fill="{BK}">X &lt;--- ler(X)</text>
<path d="M258.5 102.5 V118" fill="none"/><path d="M255 117 L258.5 122.5 L262 117 Z" fill="{BK}"/>
<rect x="228.5" y="122.5" width="60" height="30" fill="{WH}"/>
<text x="258.5" y="141" stroke="none" fill="{BK}">X &lt;--- X.a</text>
<path d="M258.5 152.5 V168" fill="none"/><path d="M255 167 L258.5 172.5 L262 167 Z" fill="{BK}"/>
<rect x="228.5" y="172.5" width="60" height="30" rx="5" fill="{AQ}"/>
<text x="258.5" y="191" stroke="none" fill="{BK}">Aceita</text>
<path d="M228.5 137.5 H212.5 V87.5 H223" fill="none"/><path d="M222 84 L228.5 87.5 L222 91 Z" fill="{BK}"/>
</g>
<g fill="{WH}" stroke="{BK}" stroke-width="1" font-family="DejaVu Sans" font-size="11" text-anchor="middle">
''' 
cells = "abba"
for i,c in enumerate(cells):
    x = 44.5 + i*16
    spl += f'<rect x="{x}" y="150.5" width="16" height="20"/>\n<text x="{x+8}" y="165" stroke="none" fill="{BK}">{c}</text>\n'
spl += f'''</g>
<text x="27" y="165" font-family="DejaVu Sans" font-size="12" font-weight="bold" fill="{BK}">X</text>
</svg>
'''
with open(os.path.join(D, "abertura.svg"), "w") as f:
    f.write(spl)

names = sorted(list(icons) + ["abertura"])
with open(os.path.join(AQUI, "icones.qrc"), "w") as f:
    f.write('<!DOCTYPE RCC>\n<RCC version="1.0">\n  <qresource prefix="/">\n')
    for n in names:
        f.write(f'    <file>icones/{n}.svg</file>\n')
    f.write('  </qresource>\n</RCC>\n')
