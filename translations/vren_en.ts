<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>aplicacao</name>
    <message>
        <source>Fluxogramas VREN (*.vrn)</source>
        <translation>VREN Flowcharts (*.vrn)</translation>
    </message>
    <message>
        <source>Todos os Arquivos (*)</source>
        <translation>All Files (*)</translation>
    </message>
    <message>
        <source>Fluxograma VREN (*.vrn)</source>
        <translation>VREN Flowchart (*.vrn)</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp)</source>
        <translation>Bitmaps (*.bmp)</translation>
    </message>
    <message>
        <source>Metafiles (*.wmf)</source>
        <translation>Metafiles (*.wmf)</translation>
    </message>
    <message>
        <source>Imagens PNG (*.png)</source>
        <translation>PNG Images (*.png)</translation>
    </message>
    <message>
        <source>Desenhos SVG (*.svg)</source>
        <translation>SVG Drawings (*.svg)</translation>
    </message>
    <message>
        <source>Documentos PDF (*.pdf)</source>
        <translation>PDF Documents (*.pdf)</translation>
    </message>
    <message>
        <source>Figuras TikZ para LaTeX (*.tex)</source>
        <translation>TikZ Figures for LaTeX (*.tex)</translation>
    </message>
    <message>
        <source>Testar Palavras...</source>
        <translation>Test Words...</translation>
    </message>
    <message>
        <source>Deseja Salvar o Fluxograma VREN?</source>
        <translation>Do you want to save the VREN flowchart?</translation>
    </message>
    <message>
        <source>Abrir Máquina de VREN...</source>
        <translation>Open VREN Machine...</translation>
    </message>
    <message>
        <source>Salvar Máquina de VREN...</source>
        <translation>Save VREN Machine...</translation>
    </message>
    <message>
        <source>semnome</source>
        <translation>untitled</translation>
    </message>
    <message>
        <source>PREPARANDO FIGURA PARA IMPRESSÃO - AGUARDE...</source>
        <translation>PREPARING FIGURE FOR PRINTING - PLEASE WAIT...</translation>
    </message>
    <message>
        <source>IMPRIMINDO FIGURA - AGUARDE...</source>
        <translation>PRINTING FIGURE - PLEASE WAIT...</translation>
    </message>
    <message>
        <source>Salvar Figura do Fluxograma VREN...</source>
        <translation>Save VREN Flowchart Figure...</translation>
    </message>
    <message>
        <source>SALVANDO FIGURA - AGUARDE...</source>
        <translation>SAVING FIGURE - PLEASE WAIT...</translation>
    </message>
</context>
<context>
    <name>areatrab</name>
    <message>
        <source>Definições da Área de Trabalho</source>
        <translation>Work Area Settings</translation>
    </message>
    <message>
        <source>Altura da Área de Trabalho:</source>
        <translation>Work Area Height:</translation>
    </message>
    <message>
        <source>Largura da Área de Trabalho:</source>
        <translation>Work Area Width:</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é um número inteiro válido</source>
        <translation>&apos;%1&apos; is not a valid whole number</translation>
    </message>
    <message>
        <source>%1 é grande demais: a área de trabalho tem no máximo %2 pixels de lado</source>
        <translation>%1 is too large: the work area is at most %2 pixels on a side</translation>
    </message>
</context>
<context>
    <name>atribuicao</name>
    <message>
        <source>Atribuição</source>
        <translation>Assignment</translation>
    </message>
    <message>
        <source>Símbolo a ser concatenado na Variável X:</source>
        <translation>Symbol to append to Variable X:</translation>
    </message>
</context>
<context>
    <name>comandos</name>
    <message>
        <source>Colocar Rótulo</source>
        <translation>Place Label</translation>
    </message>
    <message>
        <source>Mover Rótulo</source>
        <translation>Move Label</translation>
    </message>
    <message>
        <source>Excluir Rótulo</source>
        <translation>Delete Label</translation>
    </message>
    <message>
        <source>Criar Transição</source>
        <translation>Create Transition</translation>
    </message>
    <message>
        <source>Excluir Transição</source>
        <translation>Delete Transition</translation>
    </message>
    <message>
        <source>Inserir Símbolo</source>
        <translation>Insert Symbol</translation>
    </message>
    <message>
        <source>Excluir Símbolo</source>
        <translation>Delete Symbol</translation>
    </message>
    <message>
        <source>Alterar Símbolo da Palavra Vazia</source>
        <translation>Change Empty Word Symbol</translation>
    </message>
    <message>
        <source>Alterar Nome do Programa</source>
        <translation>Change Program Name</translation>
    </message>
    <message>
        <source>Alterar Área de Trabalho</source>
        <translation>Change Work Area</translation>
    </message>
</context>
<context>
    <name>controle</name>
    <message>
        <source>Computação interrompida</source>
        <translation>Computation interrupted</translation>
    </message>
</context>
<context>
    <name>dialogo_editor</name>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>documento</name>
    <message>
        <source>Desfazer</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Refazer</source>
        <translation>Redo</translation>
    </message>
</context>
<context>
    <name>exercicios</name>
    <message>
        <source>Exercícios VREN (*.vrnx)</source>
        <translation>VREN Exercises (*.vrnx)</translation>
    </message>
    <message>
        <source>Todos os Arquivos (*)</source>
        <translation>All Files (*)</translation>
    </message>
    <message>
        <source>Exercício</source>
        <translation>Exercise</translation>
    </message>
    <message>
        <source>E&amp;xercícios</source>
        <translation>E&amp;xercises</translation>
    </message>
    <message>
        <source>Abrir Exercício...</source>
        <translation>Open Exercise...</translation>
    </message>
    <message>
        <source>Conferir com Modelo...</source>
        <translation>Check Against Model...</translation>
    </message>
    <message>
        <source>Exe&amp;mplos</source>
        <translation>Exa&amp;mples</translation>
    </message>
    <message>
        <source>A palavra está em X: verifique o programa e execute-o passo a passo.</source>
        <translation>The word is in X: verify the program and run it step by step.</translation>
    </message>
</context>
<context>
    <name>exporta</name>
    <message>
        <source>Não foi possível preparar o PDF da figura.</source>
        <translation>The figure&apos;s PDF could not be prepared.</translation>
    </message>
    <message>
        <source>Não foi possível preparar a figura.</source>
        <translation>The figure could not be prepared.</translation>
    </message>
</context>
<context>
    <name>ferramentas</name>
    <message>
        <source>Rótulo Partida</source>
        <translation>Start Label</translation>
    </message>
    <message>
        <source>Rótulo Ler</source>
        <translation>Read Label</translation>
    </message>
    <message>
        <source>Rótulo Atribuição</source>
        <translation>Assignment Label</translation>
    </message>
    <message>
        <source>Rótulo Parada (Aceita/Rejeita)</source>
        <translation>Halt Label (Accept/Reject)</translation>
    </message>
    <message>
        <source>Exclui Rótulo</source>
        <translation>Delete Label</translation>
    </message>
    <message>
        <source>Inclui Transação</source>
        <translation>Add Transition</translation>
    </message>
</context>
<context>
    <name>figura</name>
    <message>
        <source>Máquina de VREN - </source>
        <translation>VREN Machine - </translation>
    </message>
    <message>
        <source>Não foi possível começar a impressão.</source>
        <translation>Printing could not start.</translation>
    </message>
    <message>
        <source>A impressão não terminou.</source>
        <translation>Printing did not finish.</translation>
    </message>
</context>
<context>
    <name>fluxograma</name>
    <message>
        <source>Criar Programa</source>
        <translation>Create Program</translation>
    </message>
    <message>
        <source>Alfabeto de Entrada</source>
        <translation>Input Alphabet</translation>
    </message>
    <message>
        <source>Inserir</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Alfabeto</source>
        <translation>Alphabet</translation>
    </message>
    <message>
        <source>Símbolo Auxiliar</source>
        <translation>Auxiliary Symbol</translation>
    </message>
    <message>
        <source>Símbolo para a Palavra Vazia</source>
        <translation>Empty Word Symbol</translation>
    </message>
    <message>
        <source>Nome do programa:</source>
        <translation>Program name:</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Insira o alfabeto de entrada</source>
        <translation>Enter the input alphabet</translation>
    </message>
</context>
<context>
    <name>formexecucao</name>
    <message>
        <source>Executar Programa</source>
        <translation>Run Program</translation>
    </message>
    <message>
        <source>Pára a Computação</source>
        <translation>Stop the Computation</translation>
    </message>
    <message>
        <source>Realiza Computação</source>
        <translation>Run Computation</translation>
    </message>
    <message>
        <source>Realiza Computação Passo a Passo</source>
        <translation>Run Computation Step by Step</translation>
    </message>
    <message>
        <source>Voltar um Passo</source>
        <translation>Step Back</translation>
    </message>
    <message>
        <source>Animar Computação</source>
        <translation>Animate Computation</translation>
    </message>
    <message>
        <source>Lista</source>
        <translation>Trace</translation>
    </message>
    <message>
        <source>Voltar</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Voltar um Passo: Ctrl+Esquerda ou Backspace</source>
        <translation>Step Back: Ctrl+Left or Backspace</translation>
    </message>
    <message>
        <source> rótulos/s</source>
        <translation> labels/s</translation>
    </message>
    <message>
        <source>Velocidade da Animação</source>
        <translation>Animation Speed</translation>
    </message>
    <message>
        <source>Velocidade da Animação (rótulos por segundo)</source>
        <translation>Animation Speed (labels per second)</translation>
    </message>
    <message>
        <source>Contador</source>
        <translation>Counter</translation>
    </message>
    <message>
        <source>Rótulos executados: %1   |X| = %2</source>
        <translation>Labels executed: %1   |X| = %2</translation>
    </message>
    <message>
        <source>Testar Palavras...</source>
        <translation>Test Words...</translation>
    </message>
</context>
<context>
    <name>formexercicio</name>
    <message>
        <source>Fluxogramas VREN (*.vrn)</source>
        <translation>VREN Flowcharts (*.vrn)</translation>
    </message>
    <message>
        <source>Todos os Arquivos (*)</source>
        <translation>All Files (*)</translation>
    </message>
    <message>
        <source>ε (a palavra vazia)</source>
        <translation>ε (the empty word)</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>aceitação (aceitar exatamente as mesmas palavras)</source>
        <translation>acceptance (accept exactly the same words)</translation>
    </message>
    <message>
        <source>resultado (o mesmo fim da execução)</source>
        <translation>result (the same ending of the run)</translation>
    </message>
    <message>
        <source>X final (o mesmo fim e o mesmo conteúdo de X)</source>
        <translation>final X (the same ending and the same content of X)</translation>
    </message>
    <message>
        <source>… (%1 símbolos)</source>
        <translation>… (%1 symbols)</translation>
    </message>
    <message>
        <source>Nota por comprimento</source>
        <translation>Score by length</translation>
    </message>
    <message>
        <source>comprimento %1: %2 de %3 (%4%)</source>
        <translation>length %1: %2 of %3 (%4%)</translation>
    </message>
    <message>
        <source>nota: %1</source>
        <translation>score: %1</translation>
    </message>
    <message>
        <source>nota</source>
        <translation>score</translation>
    </message>
    <message>
        <source>Palavras que conferem, por comprimento</source>
        <translation>Words that match, by length</translation>
    </message>
    <message>
        <source>Exercício</source>
        <translation>Exercise</translation>
    </message>
    <message>
        <source>Nenhum exercício aberto</source>
        <translation>No exercise open</translation>
    </message>
    <message>
        <source>Enunciado</source>
        <translation>Statement</translation>
    </message>
    <message>
        <source>Abra um exercício no menu Exercícios, ou compare o programa com um modelo.</source>
        <translation>Open an exercise from the Exercises menu, or compare the program with a model.</translation>
    </message>
    <message>
        <source>&amp;Conferir</source>
        <translation>&amp;Check</translation>
    </message>
    <message>
        <source>Confere o programa com o exercício em todas as suas palavras</source>
        <translation>Checks the program against the exercise on all its words</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Progresso</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>Pôr a Palavra em &amp;X</source>
        <translation>Put the Word in &amp;X</translation>
    </message>
    <message>
        <source>Põe em X a menor palavra em que o programa difere, para executá-la passo a passo</source>
        <translation>Puts in X the shortest word on which the program differs, to run it step by step</translation>
    </message>
    <message>
        <source>Sem exercício, com um programa modelo:</source>
        <translation>Without an exercise, with a model program:</translation>
    </message>
    <message>
        <source>Comprimento má&amp;ximo:</source>
        <translation>Ma&amp;ximum length:</translation>
    </message>
    <message>
        <source>Comprimento máximo</source>
        <translation>Maximum length</translation>
    </message>
    <message>
        <source>C&amp;ritério:</source>
        <translation>C&amp;riterion:</translation>
    </message>
    <message>
        <source>Critério</source>
        <translation>Criterion</translation>
    </message>
    <message>
        <source>aceitação</source>
        <translation>acceptance</translation>
    </message>
    <message>
        <source>resultado</source>
        <translation>result</translation>
    </message>
    <message>
        <source>X final</source>
        <translation>final X</translation>
    </message>
    <message>
        <source>Comparar com &amp;Modelo...</source>
        <translation>Compare with &amp;Model...</translation>
    </message>
    <message>
        <source>Confere o programa com um fluxograma modelo em todas as palavras do alfabeto do modelo até o comprimento máximo, como um exercício feito dele</source>
        <translation>Checks the program against a model flowchart on every word over the model&apos;s alphabet up to the maximum length, as an exercise made from it</translation>
    </message>
    <message>
        <source>%1 palavras: todas até o comprimento %2 sobre %3</source>
        <translation>%1 words: all up to length %2 over %3</translation>
    </message>
    <message>
        <source> e %1 mais longas</source>
        <translation> and %1 longer ones</translation>
    </message>
    <message>
        <source> não passou na verificação; corrija-o antes de conferir:
</source>
        <translation> did not pass verification; correct it before checking:
</translation>
    </message>
    <message>
        <source>O programa</source>
        <translation>The program</translation>
    </message>
    <message>
        <source>Comparar com Modelo...</source>
        <translation>Compare with Model...</translation>
    </message>
    <message>
        <source>: Linha %1: </source>
        <translation>: Line %1: </translation>
    </message>
    <message>
        <source>Comparação com %1</source>
        <translation>Comparison with %1</translation>
    </message>
    <message>
        <source>Todas as palavras sobre o alfabeto do modelo até o comprimento %1. Critério: </source>
        <translation>All the words over the model&apos;s alphabet up to length %1. Criterion: </translation>
    </message>
    <message>
        <source>Conferindo...</source>
        <translation>Checking...</translation>
    </message>
    <message>
        <source>Memória insuficiente: a conferência parou.</source>
        <translation>Not enough memory: the check stopped.</translation>
    </message>
    <message>
        <source>Conferência cancelada.</source>
        <translation>Check cancelled.</translation>
    </message>
    <message>
        <source>Correto: as %1 palavras até o tamanho %2 conferem</source>
        <translation>Correct: all %1 words up to length %2 match</translation>
    </message>
    <message>
        <source> (com %1 mais longas)</source>
        <translation> (with %1 longer ones)</translation>
    </message>
    <message>
        <source>A menor palavra em que o programa difere: %1.
</source>
        <translation>The shortest word on which the program differs: %1.
</translation>
    </message>
    <message>
        <source>Esperado: a palavra é aceita.</source>
        <translation>Expected: the word is accepted.</translation>
    </message>
    <message>
        <source>Esperado: a palavra não é aceita.</source>
        <translation>Expected: the word is not accepted.</translation>
    </message>
    <message>
        <source>Esperado: %1</source>
        <translation>Expected: %1</translation>
    </message>
    <message>
        <source>, com X = </source>
        <translation>, with X = </translation>
    </message>
    <message>
        <source>
O programa: %1, após %2 %3</source>
        <translation>
The program: %1, after %2 %3</translation>
    </message>
    <message>
        <source>rótulo executado</source>
        <translation>label executed</translation>
    </message>
    <message>
        <source>rótulos executados</source>
        <translation>labels executed</translation>
    </message>
    <message>
        <source>
A execução terminou no rótulo destacado no fluxograma: “%1”.</source>
        <translation>
The run ended at the label highlighted in the flowchart: “%1”.</translation>
    </message>
    <message>
        <source>
Nota: %1 de 100 (%2 de %3 palavras conferem; a nota é a média, entre os comprimentos, da parte das palavras que conferem).</source>
        <translation>
Score: %1 out of 100 (%2 of %3 words match; the score is the mean, over the lengths, of the share of words that match).</translation>
    </message>
    <message>
        <source>Pare a computação antes de pôr outra palavra em X.</source>
        <translation>Stop the computation before putting another word in X.</translation>
    </message>
</context>
<context>
    <name>graficopassos</name>
    <message>
        <source>Passos por Comprimento</source>
        <translation>Steps by Length</translation>
    </message>
    <message>
        <source>comprimento %1: %2 %3, máximo %4, média %5</source>
        <translation>length %1: %2 %3, maximum %4, mean %5</translation>
    </message>
    <message>
        <source>palavra</source>
        <translation>word</translation>
    </message>
    <message>
        <source>palavras</source>
        <translation>words</translation>
    </message>
    <message>
        <source>Teste palavras para ver os rótulos executados por comprimento.</source>
        <translation>Test words to see the labels executed by length.</translation>
    </message>
    <message>
        <source>Rótulos executados</source>
        <translation>Labels executed</translation>
    </message>
    <message>
        <source>Comprimento da palavra</source>
        <translation>Word length</translation>
    </message>
    <message>
        <source>Máximo</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Média</source>
        <translation>Mean</translation>
    </message>
</context>
<context>
    <name>idioma</name>
    <message>
        <source>&amp;Idioma</source>
        <translation>&amp;Language</translation>
    </message>
</context>
<context>
    <name>lista</name>
    <message>
        <source>O traço guarda as primeiras e as últimas linhas; as do meio são contadas aqui.</source>
        <translation>The trace keeps the first and the last lines; the ones in between are counted here.</translation>
    </message>
    <message>
        <source>Linha encurtada: X tinha %1 símbolos; o traço guarda os %2 primeiros e os %2 últimos.</source>
        <translation>Shortened line: X had %1 symbols; the trace keeps the first %2 and the last %2.</translation>
    </message>
    <message>
        <source>Execução da Máquina</source>
        <translation>Machine Run</translation>
    </message>
    <message>
        <source>Traço da execução</source>
        <translation>Run trace</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>: os %1 primeiros e os %1 últimos símbolos, e no meio o que foi omitido.</source>
        <translation>: the first %1 and the last %1 symbols, and in between what was left out.</translation>
    </message>
    <message>
        <source>Arquivo Texto (*.txt)</source>
        <translation>Text File (*.txt)</translation>
    </message>
    <message>
        <source>semnome</source>
        <translation>untitled</translation>
    </message>
    <message>
        <source>O traço não foi gravado: a linha %1 tem o caractere &quot;%2&quot;, que o Windows-1252 não tem. Apague-o ou troque-o e grave de novo.</source>
        <translation>The trace was not saved: line %1 has the character &quot;%2&quot;, which Windows-1252 does not have. Delete or replace it and save again.</translation>
    </message>
    <message>
        <source> (cada uma guarda os %1 primeiros e os %1 últimos símbolos de X e diz quantos símbolos tinha)</source>
        <translation> (each keeps the first %1 and the last %1 symbols of X and says how many symbols it had)</translation>
    </message>
    <message>
        <source> (uma linha as conta)</source>
        <translation> (one line counts them)</translation>
    </message>
    <message>
        <source>O traço foi gravado como a janela o mostra: %1.</source>
        <translation>The trace was saved as the window shows it: %1.</translation>
    </message>
    <message>
        <source>, e </source>
        <translation>, and </translation>
    </message>
    <message>
        <source>Arquivo VREN</source>
        <translation>VREN File</translation>
    </message>
    <message>
        <source>Não foi possível imprimir o traço: a impressora não aceitou o trabalho.</source>
        <translation>The trace could not be printed: the printer did not accept the job.</translation>
    </message>
    <message>
        <source>Não foi possível imprimir o traço: a impressora não começou a página nova.</source>
        <translation>The trace could not be printed: the printer did not start the new page.</translation>
    </message>
    <message>
        <source>Não foi possível terminar a impressão do traço.</source>
        <translation>Printing the trace could not be finished.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Começa sem a janela de abertura e sem a espera.</source>
        <translation>Starts without the splash window and without the wait.</translation>
    </message>
    <message>
        <source>Grava a figura do programa em FIGURA (.bmp, .png, .svg, .pdf ou .tex, pela extensão) e sai, sem abrir janelas.</source>
        <translation>Writes the program&apos;s figure to FIGURE (.bmp, .png, .svg, .pdf or .tex, by the extension) and exits, without opening windows.</translation>
    </message>
    <message>
        <source>FIGURA</source>
        <translation>FIGURE</translation>
    </message>
    <message>
        <source>Com --exportar para .tex: um documento LaTeX completo, não só o tikzpicture.</source>
        <translation>With --exportar to .tex: a complete LaTeX document, not only the tikzpicture.</translation>
    </message>
    <message>
        <source>Simulador da máquina de VREN: desenhe, verifique e execute programas da máquina de fila.</source>
        <translation>Simulator of the VREN machine: draw, verify and run programs of the queue machine.</translation>
    </message>
    <message>
        <source>programa</source>
        <translation>program</translation>
    </message>
    <message>
        <source>O programa (.vrn) a abrir.</source>
        <translation>The program (.vrn) to open.</translation>
    </message>
    <message>
        <source>[programa.vrn]</source>
        <translation>[program.vrn]</translation>
    </message>
    <message>
        <source>Sem tela funcionam vren --exportar FIGURA PROGRAMA.vrn, que grava a figura de um programa, e vren-run, que executa um programa sobre palavras.</source>
        <translation>Without a display, vren --exportar FIGURE PROGRAM.vrn, which writes a program&apos;s figure, and vren-run, which runs a program on words, still work.</translation>
    </message>
    <message>
        <source>o simulador precisa de uma tela gráfica, e a desta sessão não pôde ser usada%1. </source>
        <translation>the simulator needs a graphical display, and this session&apos;s could not be used%1. </translation>
    </message>
    <message>
        <source>o simulador precisa de uma tela gráfica (X11 ou Wayland), e esta sessão não tem nenhuma (DISPLAY e WAYLAND_DISPLAY estão vazias). </source>
        <translation>the simulator needs a graphical display (X11 or Wayland), and this session has none (DISPLAY and WAYLAND_DISPLAY are empty). </translation>
    </message>
    <message>
        <source>: a figura não tem uma extensão conhecida; as formas são .bmp (bitmap), .png, .svg, .pdf e .tex (TikZ)</source>
        <translation>: the figure has no known extension; the forms are .bmp (bitmap), .png, .svg, .pdf and .tex (TikZ)</translation>
    </message>
    <message>
        <source>--exportar pede um programa (.vrn): vren --exportar FIGURA PROGRAMA.vrn</source>
        <translation>--exportar needs a program (.vrn): vren --exportar FIGURE PROGRAM.vrn</translation>
    </message>
    <message>
        <source>A língua da interface: pt (português) ou en (inglês).</source>
        <translation>The language of the interface: pt (Portuguese) or en (English).</translation>
    </message>
    <message>
        <source>--idioma pede pt (português) ou en (inglês), não &quot;%1&quot;</source>
        <translation>--idioma takes pt (Portuguese) or en (English), not &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>opcoes</name>
    <message>
        <source>Instruções</source>
        <translation>Instructions</translation>
    </message>
</context>
<context>
    <name>palavra</name>
    <message>
        <source>X tem %1 símbolos; a grade mostra os primeiros %2.</source>
        <translation>X has %1 symbols; the grid shows the first %2.</translation>
    </message>
    <message>
        <source>Palavra</source>
        <translation>Word</translation>
    </message>
    <message>
        <source>Variável X, um símbolo por célula</source>
        <translation>Variable X, one symbol per cell</translation>
    </message>
    <message>
        <source>Inserir Palavra</source>
        <translation>Enter Word</translation>
    </message>
    <message>
        <source>Digite a palavra a ser inserida:</source>
        <translation>Type the word to put in X:</translation>
    </message>
</context>
<context>
    <name>parada</name>
    <message>
        <source>Condição de Parada</source>
        <translation>Halt Condition</translation>
    </message>
    <message>
        <source>Que tipo de condição de parada você deseja?</source>
        <translation>Which kind of halt condition do you want?</translation>
    </message>
    <message>
        <source>Parada</source>
        <translation>Halt</translation>
    </message>
    <message>
        <source>Aceita</source>
        <translation>Accept</translation>
    </message>
    <message>
        <source>Rejeita</source>
        <translation>Reject</translation>
    </message>
</context>
<context>
    <name>principal</name>
    <message>
        <source>Simulador Máquina de VREN</source>
        <translation>VREN Machine Simulator</translation>
    </message>
    <message>
        <source>Área do Fluxograma</source>
        <translation>Flowchart Area</translation>
    </message>
    <message>
        <source>Barra de Estado</source>
        <translation>Status Bar</translation>
    </message>
    <message>
        <source>&amp;Arquivo</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Novo...</source>
        <translation>&amp;New...</translation>
    </message>
    <message>
        <source>A&amp;brir</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>&amp;Salvar...</source>
        <translation>&amp;Save...</translation>
    </message>
    <message>
        <source>Salvar &amp;Como...</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <source>&amp;Imprimir Fluxograma</source>
        <translation>&amp;Print Flowchart</translation>
    </message>
    <message>
        <source>Sai&amp;r</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Editar</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>Programa</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Variável X</source>
        <translation>Variable X</translation>
    </message>
    <message>
        <source>&amp;Opções</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>Área de Trabalho...</source>
        <translation>Work Area...</translation>
    </message>
    <message>
        <source>Cores...</source>
        <translation>Colours...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Sobre...</source>
        <translation>&amp;About...</translation>
    </message>
    <message>
        <source>Barra de Ferramentas</source>
        <translation>Toolbar</translation>
    </message>
    <message>
        <source>Novo Programa</source>
        <translation>New Program</translation>
    </message>
    <message>
        <source>Abre Arquivo</source>
        <translation>Open File</translation>
    </message>
    <message>
        <source>Salva Arquivo</source>
        <translation>Save File</translation>
    </message>
    <message>
        <source>Imprime Fluxograma</source>
        <translation>Print Flowchart</translation>
    </message>
    <message>
        <source>Copia Figura Para Área de Transferência</source>
        <translation>Copy Figure to Clipboard</translation>
    </message>
    <message>
        <source>Salva Figura</source>
        <translation>Save Figure</translation>
    </message>
    <message>
        <source>Cria Programa</source>
        <translation>Create Program</translation>
    </message>
    <message>
        <source>Edita Variável X</source>
        <translation>Edit Variable X</translation>
    </message>
    <message>
        <source>Verifica Programa</source>
        <translation>Verify Program</translation>
    </message>
    <message>
        <source>Variável</source>
        <translation>Variable</translation>
    </message>
</context>
<context>
    <name>sobre</name>
    <message>
        <source>Sobre o Simulador Vren...</source>
        <translation>About the VREN Simulator...</translation>
    </message>
    <message>
        <source>Ícone do Simulador</source>
        <translation>Simulator Icon</translation>
    </message>
    <message>
        <source>Simulador de Máquina de VREN</source>
        <translation>VREN Machine Simulator</translation>
    </message>
    <message>
        <source>Versão %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Um simulador da máquina de fila VREN para o ensino da teoria da computação: desenhe o fluxograma, escreva a palavra em X, verifique o programa e execute-o de uma vez ou passo a passo, acompanhando o traço de X.

Os alunos desenham e executam programas; os professores avaliam muitas palavras de uma vez com vren-run.

Programa livre, feito com C++ e Qt.
Licença: GPL-3.0-or-later.</source>
        <translation>A simulator of the VREN queue machine for teaching the theory of computation: draw the flowchart, write the word in X, verify the program and run it all at once or step by step, following the trace of X.

Students draw and run programs; teachers assess many words at once with vren-run.

Free software, made with C++ and Qt.
Licence: GPL-3.0-or-later.</translation>
    </message>
</context>
<context>
    <name>testapalavras</name>
    <message>
        <source>Palavras e resultados (*.tsv *.txt)</source>
        <translation>Words and results (*.tsv *.txt)</translation>
    </message>
    <message>
        <source>Todos os Arquivos (*)</source>
        <translation>All Files (*)</translation>
    </message>
    <message>
        <source>Fluxogramas VREN (*.vrn)</source>
        <translation>VREN Flowcharts (*.vrn)</translation>
    </message>
    <message>
        <source>linha com problema</source>
        <translation>line with a problem</translation>
    </message>
    <message>
        <source>linhas com problema</source>
        <translation>lines with a problem</translation>
    </message>
    <message>
        <source>(vazia)</source>
        <translation>(empty)</translation>
    </message>
    <message>
        <source>… (%1 símbolos)</source>
        <translation>… (%1 symbols)</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>NÃO</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>A palavra vazia</source>
        <translation>The empty word</translation>
    </message>
    <message>
        <source>Palavra</source>
        <translation>Word</translation>
    </message>
    <message>
        <source>Resultado</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Rótulos executados</source>
        <translation>Labels executed</translation>
    </message>
    <message>
        <source>X final</source>
        <translation>final X</translation>
    </message>
    <message>
        <source>Referência</source>
        <translation>Reference</translation>
    </message>
    <message>
        <source>Esperado</source>
        <translation>Expected</translation>
    </message>
    <message>
        <source>Confere</source>
        <translation>Matches</translation>
    </message>
    <message>
        <source>Testar Palavras</source>
        <translation>Test Words</translation>
    </message>
    <message>
        <source>&amp;Palavras, uma por linha (TAB e o resultado esperado, se quiser):</source>
        <translation>&amp;Words, one per line (TAB and the expected result, if you like):</translation>
    </message>
    <message>
        <source>Palavras</source>
        <translation>Words</translation>
    </message>
    <message>
        <source>Uma palavra por linha; depois de um TAB, o resultado esperado: ACEITA, REJEITADA, INDEFINICAO, LIMITE, LACO, SEM_SAIDA ou MEMORIA. A palavra vazia é uma linha que começa pelo TAB.</source>
        <translation>One word per line; after a TAB, the expected result: ACEITA, REJEITADA, INDEFINICAO, LIMITE, LACO, SEM_SAIDA or MEMORIA. The empty word is a line that starts with the TAB.</translation>
    </message>
    <message>
        <source>Carregar...</source>
        <translation>Load...</translation>
    </message>
    <message>
        <source>Salvar...</source>
        <translation>Save...</translation>
    </message>
    <message>
        <source>&amp;Testar</source>
        <translation>&amp;Test</translation>
    </message>
    <message>
        <source>Comprimento &amp;máximo:</source>
        <translation>&amp;Maximum length:</translation>
    </message>
    <message>
        <source>Comprimento máximo</source>
        <translation>Maximum length</translation>
    </message>
    <message>
        <source>&amp;Gerar e Testar</source>
        <translation>&amp;Generate and Test</translation>
    </message>
    <message>
        <source>Testa todas as palavras sobre o alfabeto de entrada até o comprimento máximo</source>
        <translation>Tests every word over the input alphabet up to the maximum length</translation>
    </message>
    <message>
        <source>&amp;Comparar com...</source>
        <translation>&amp;Compare with...</translation>
    </message>
    <message>
        <source>Compara o programa com um fluxograma de referência em todas as palavras do alfabeto da referência até o comprimento máximo e lista as menores palavras em que diferem</source>
        <translation>Compares the program with a reference flowchart on every word over the reference&apos;s alphabet up to the maximum length, and lists the shortest words on which they differ</translation>
    </message>
    <message>
        <source>Resultados</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Clique duas vezes numa linha para pôr a palavra em X</source>
        <translation>Double-click a row to put the word in X</translation>
    </message>
    <message>
        <source>Clique duas vezes numa linha para pôr a palavra em X e seguir passo a passo.</source>
        <translation>Double-click a row to put the word in X and follow it step by step.</translation>
    </message>
    <message>
        <source>Passos por Comprimento</source>
        <translation>Steps by Length</translation>
    </message>
    <message>
        <source>Progresso</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source> não passou na verificação; corrija-o antes de testar palavras:
</source>
        <translation> did not pass verification; correct it before testing words:
</translation>
    </message>
    <message>
        <source>Memória insuficiente: o teste parou; as palavras já testadas estão na tabela.</source>
        <translation>Not enough memory: the test stopped; the words already tested are in the table.</translation>
    </message>
    <message>
        <source>aprovada</source>
        <translation>passed</translation>
    </message>
    <message>
        <source>aprovadas</source>
        <translation>passed</translation>
    </message>
    <message>
        <source>reprovada</source>
        <translation>failed</translation>
    </message>
    <message>
        <source>reprovadas</source>
        <translation>failed</translation>
    </message>
    <message>
        <source>Comparando com %1: %2 de %3...</source>
        <translation>Comparing with %1: %2 of %3...</translation>
    </message>
    <message>
        <source>palavra</source>
        <translation>word</translation>
    </message>
    <message>
        <source>palavras</source>
        <translation>words</translation>
    </message>
    <message>
        <source>%1 até o comprimento %2 %3 com %4: %5</source>
        <translation>%1 up to length %2 %3 with %4: %5</translation>
    </message>
    <message>
        <source>comparada</source>
        <translation>compared</translation>
    </message>
    <message>
        <source>comparadas</source>
        <translation>compared</translation>
    </message>
    <message>
        <source>: os programas concordam</source>
        <translation>: the programs agree</translation>
    </message>
    <message>
        <source> (na tabela, as %1 menores reprovadas)</source>
        <translation> (in the table, the %1 shortest failed ones)</translation>
    </message>
    <message>
        <source> (a reprovada está na tabela)</source>
        <translation> (the failed one is in the table)</translation>
    </message>
    <message>
        <source> (as reprovadas estão na tabela)</source>
        <translation> (the failed ones are in the table)</translation>
    </message>
    <message>
        <source>; em %1 as duas execuções atingiram o limite de passos</source>
        <translation>; on %1 both runs reached the step limit</translation>
    </message>
    <message>
        <source>, %1 sem resultado esperado</source>
        <translation>, %1 without an expected result</translation>
    </message>
    <message>
        <source> (%1 de %2)</source>
        <translation> (%1 of %2)</translation>
    </message>
    <message>
        <source> — cancelado</source>
        <translation> — cancelled</translation>
    </message>
    <message>
        <source>O programa</source>
        <translation>The program</translation>
    </message>
    <message>
        <source>Palavras, </source>
        <translation>Words, </translation>
    </message>
    <message>
        <source>Palavras: %1 linhas com problema; corrija-as e teste de novo:
</source>
        <translation>Words: %1 lines with a problem; correct them and test again:
</translation>
    </message>
    <message>
        <source>Não há palavras para testar: escreva uma por linha, ou carregue um arquivo.</source>
        <translation>There are no words to test: write one per line, or load a file.</translation>
    </message>
    <message>
        <source>São %1 palavras; esta janela testa até %2 de uma vez.</source>
        <translation>There are %1 words; this window tests up to %2 at once.</translation>
    </message>
    <message>
        <source>Alfabeto de entrada</source>
        <translation>Input alphabet</translation>
    </message>
    <message>
        <source>Há palavras demais até o comprimento %1 sobre %2 símbolos (esta janela testa até %3 de uma vez); escolha um comprimento menor, ou use vren-run --steps-by-length.</source>
        <translation>There are too many words up to length %1 over %2 symbols (this window tests up to %3 at once); choose a shorter length, or use vren-run --steps-by-length.</translation>
    </message>
    <message>
        <source>Comparar com...</source>
        <translation>Compare with...</translation>
    </message>
    <message>
        <source>: Linha %1: </source>
        <translation>: Line %1: </translation>
    </message>
    <message>
        <source>Há palavras demais até o comprimento %1; escolha um comprimento menor.</source>
        <translation>There are too many words up to length %1; choose a shorter length.</translation>
    </message>
    <message>
        <source>Pare a computação antes de pôr outra palavra em X.</source>
        <translation>Stop the computation before putting another word in X.</translation>
    </message>
    <message>
        <source>Carregar Palavras...</source>
        <translation>Load Words...</translation>
    </message>
    <message>
        <source>: não foi possível abrir o arquivo: </source>
        <translation>: the file could not be opened: </translation>
    </message>
    <message>
        <source>: o arquivo passa de 64 MiB</source>
        <translation>: the file is larger than 64 MiB</translation>
    </message>
    <message>
        <source> (Desfazer, Ctrl+Z, traz as digitadas de volta.)</source>
        <translation> (Undo, Ctrl+Z, brings the typed ones back.)</translation>
    </message>
    <message>
        <source>

Nenhuma linha do arquivo pôde ser carregada.</source>
        <translation>

No line of the file could be loaded.</translation>
    </message>
    <message>
        <source>

Carregar %1 das outras linhas%2, sem as linhas com problema? O arquivo não muda.</source>
        <translation>

Load %1 of the other lines%2, without the lines with a problem? The file does not change.</translation>
    </message>
    <message>
        <source> no lugar das digitadas</source>
        <translation> in place of the typed ones</translation>
    </message>
    <message>
        <source>Substituir as palavras digitadas pelas de %1?</source>
        <translation>Replace the typed words with those of %1?</translation>
    </message>
    <message>
        <source>Salvar Palavras...</source>
        <translation>Save Words...</translation>
    </message>
    <message>
        <source>: nada foi salvo: </source>
        <translation>: nothing was saved: </translation>
    </message>
    <message>
        <source> (as palavras foram lidas de um arquivo em Windows-1252)</source>
        <translation> (the words were read from a Windows-1252 file)</translation>
    </message>
    <message>
        <source>: não foi possível salvar: </source>
        <translation>: could not save: </translation>
    </message>
</context>
<context>
    <name>texto</name>
    <message>
        <source>O caractere &quot;%1&quot; não pode ser usado: os programas são gravados com o conjunto de caracteres da Europa Ocidental, que não o contém.</source>
        <translation>The character &quot;%1&quot; cannot be used: programs are saved in the Western European character set, which does not contain it.</translation>
    </message>
</context>
<context>
    <name>trabalho</name>
    <message>
        <source>Fluxograma</source>
        <translation>Flowchart</translation>
    </message>
    <message>
        <source>Menu do Rótulo</source>
        <translation>Label Menu</translation>
    </message>
    <message>
        <source>Transições...</source>
        <translation>Transitions...</translation>
    </message>
    <message>
        <source>Ponto de Parada</source>
        <translation>Breakpoint</translation>
    </message>
    <message>
        <source>Aumentar Zoom</source>
        <translation>Zoom In</translation>
    </message>
    <message>
        <source>Diminuir Zoom</source>
        <translation>Zoom Out</translation>
    </message>
    <message>
        <source>Tamanho Real</source>
        <translation>Actual Size</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>1 rótulo</source>
        <translation>1 label</translation>
    </message>
    <message>
        <source>%1 rótulos</source>
        <translation>%1 labels</translation>
    </message>
    <message>
        <source>Fluxograma - </source>
        <translation>Flowchart - </translation>
    </message>
    <message>
        <source>Não existe Rótulo</source>
        <translation>There is no label</translation>
    </message>
</context>
<context>
    <name>transicao</name>
    <message>
        <source>Transições</source>
        <translation>Transitions</translation>
    </message>
    <message>
        <source>Transições:</source>
        <translation>Transitions:</translation>
    </message>
    <message>
        <source>Deseja excluir a transição </source>
        <translation>Do you want to delete the transition </translation>
    </message>
</context>
<context>
    <name>transler</name>
    <message>
        <source>Símbolo da Transição</source>
        <translation>Transition Symbol</translation>
    </message>
    <message>
        <source>Símbolo a ser inserido na transição:</source>
        <translation>Symbol for the transition:</translation>
    </message>
</context>
<context>
    <name>verifica</name>
    <message>
        <source>Verificando Integridade dos Dados...</source>
        <translation>Checking the Integrity of the Data...</translation>
    </message>
    <message>
        <source>Verificação</source>
        <translation>Verification</translation>
    </message>
</context>
</TS>
