<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>aplicacao</name>
    <message>
        <source>O guia do aluno não foi encontrado. Ele é instalado com o programa em:
%1</source>
        <translation>The student&apos;s guide was not found. It is installed with the program in:
%1</translation>
    </message>
    <message>
        <source>O trabalho não pôde ser guardado para uma recuperação: %1</source>
        <translation>The work could not be kept for a recovery: %1</translation>
    </message>
    <message>
        <source>O trabalho guardado não pôde ser lido; o arquivo fica como %1.</source>
        <translation>The kept work could not be read; the file stays as %1.</translation>
    </message>
    <message>
        <source>sem nome</source>
        <translation>unnamed</translation>
    </message>
    <message>
        <source>Há um programa não salvo de uma sessão que terminou sem fechar: %1, alterado pela última vez em %2.

&quot;Recuperar&quot; o abre como estava, ainda por salvar; &quot;Descartar&quot; o apaga.</source>
        <translation>A session that ended without closing left an unsaved program: %1, last changed on %2.

&quot;Recover&quot; opens it as it was, still to be saved; &quot;Discard&quot; deletes it.</translation>
    </message>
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
    <name>comparacao</name>
    <message>
        <source>vren-run: %s
Use &apos;vren-run --help&apos; para ver as opções.
</source>
        <translation>vren-run: %s
Use &apos;vren-run --help&apos; to see the options.
</translation>
    </message>
    <message>
        <source>vren-run: %s: linha %d: %s
</source>
        <translation>vren-run: %s: line %d: %s
</translation>
    </message>
    <message>
        <source>falta o número depois de </source>
        <translation>missing number after </translation>
    </message>
    <message>
        <source>--compare e --steps-by-length não podem ser usados juntos</source>
        <translation>--compare and --steps-by-length cannot be used together</translation>
    </message>
    <message>
        <source>&apos; não é um comprimento válido (--max-length N, N inteiro de 0 a 64)</source>
        <translation>&apos; is not a valid length (--max-length N, N a whole number from 0 to 64)</translation>
    </message>
    <message>
        <source>&apos; não é um comprimento válido (--steps-by-length N, N inteiro de 0 a 64)</source>
        <translation>&apos; is not a valid length (--steps-by-length N, N a whole number from 0 to 64)</translation>
    </message>
    <message>
        <source>&apos; não é um número de threads válido (--threads N, N de 0 a 4096; 0: uma por núcleo)</source>
        <translation>&apos; is not a valid number of threads (--threads N, N from 0 to 4096; 0: one per core)</translation>
    </message>
    <message>
        <source>--compare pede dois arquivos: REFERENCIA.vrn PROGRAMA.vrn</source>
        <translation>--compare takes two files: REFERENCE.vrn PROGRAM.vrn</translation>
    </message>
    <message>
        <source>--steps-by-length pede um só arquivo: PROGRAMA.vrn</source>
        <translation>--steps-by-length takes a single file: PROGRAM.vrn</translation>
    </message>
    <message>
        <source>--all e --max-length só servem para --compare; --steps-by-length já diz o comprimento</source>
        <translation>--all and --max-length are only for --compare; --steps-by-length gives the length itself</translation>
    </message>
    <message>
        <source>há palavras demais até o comprimento </source>
        <translation>there are too many words up to length </translation>
    </message>
    <message>
        <source> sobre </source>
        <translation> over </translation>
    </message>
    <message>
        <source> símbolos; use um comprimento menor</source>
        <translation> symbols; use a shorter length</translation>
    </message>
    <message>
        <source>comprimento até </source>
        <translation>length up to </translation>
    </message>
    <message>
        <source>vren-run: interrompido por %s antes de terminar o comprimento 0
</source>
        <translation>vren-run: interrupted by %s before finishing length 0
</translation>
    </message>
    <message>
        <source>vren-run: interrompido por %s; a tabela vai só até o comprimento %d
</source>
        <translation>vren-run: interrupted by %s; the table only goes up to length %d
</translation>
    </message>
    <message>
        <source>vren-run: %llu palavras não pararam (LIMITE, LACO ou MEMORIA); contam os rótulos executados até ali
</source>
        <translation>vren-run: %llu words did not halt (LIMITE, LACO or MEMORIA); the labels executed up to there are counted
</translation>
    </message>
    <message>
        <source>vren-run: interrompido por %s após %llu palavras de %llu (%llu diferentes)
</source>
        <translation>vren-run: interrupted by %s after %llu words of %llu (%llu different)
</translation>
    </message>
    <message>
        <source> palavras sobre </source>
        <translation> words over </translation>
    </message>
    <message>
        <source>, na ordem de tamanho e do alfabeto</source>
        <translation>, in order of length and of the alphabet</translation>
    </message>
    <message>
        <source>Os programas concordam nas </source>
        <translation>The programs agree on the </translation>
    </message>
    <message>
        <source>Primeira diferença: a palavra </source>
        <translation>First difference: the word </translation>
    </message>
    <message>
        <source>, a de número </source>
        <translation>, number </translation>
    </message>
    <message>
        <source> palavras diferem e </source>
        <translation> words differ and </translation>
    </message>
    <message>
        <source> concordam, de </source>
        <translation> agree, out of </translation>
    </message>
    <message>
        <source> os dois atingiram o limite de passos</source>
        <translation> both reached the step limit</translation>
    </message>
    <message>
        <source>vren-run: não foi possível escrever a saída
</source>
        <translation>vren-run: could not write the output
</translation>
    </message>
    <message>
        <source>
Todas as palavras até um comprimento:
  vren-run --compare REFERENCIA.vrn PROGRAMA.vrn [--max-length N] [--all]
                       executa os dois programas sobre todas as palavras do
                       alfabeto de entrada da referência, em ordem de tamanho e,
                       no mesmo tamanho, na ordem do alfabeto, até o
                       comprimento N (padrão 10); mostra a primeira palavra em
                       que os resultados diferem (PALAVRA&lt;TAB&gt;resultado da
                       referência&lt;TAB&gt;resultado do programa) ou o número de
                       palavras em que concordam. Os dois usam o mesmo limite
                       de passos e a mesma detecção de laços; uma palavra em
                       que os dois chegam ao limite conta como concordância.
                       Código de saída 0 quando concordam em todas, 1 quando
                       diferem
  --all                com --compare, mostra todas as palavras que diferem
  vren-run --steps-by-length N PROGRAMA.vrn
                       executa o programa sobre todas as palavras do seu
                       alfabeto até o comprimento N e escreve, em TSV, por
                       comprimento: palavras, máximo e média de rótulos
                       executados
  --threads N          quantas threads usar nesses dois modos (padrão: uma por
                       núcleo); o resultado é o mesmo com qualquer número. Sem
                       --max-memory, o limite de memória padrão é repartido
                       entre elas
</source>
        <translation>
Every word up to a length:
  vren-run --compare REFERENCE.vrn PROGRAM.vrn [--max-length N] [--all]
                       runs both programs on every word over the reference&apos;s
                       input alphabet, in order of length and, within a
                       length, in the order of the alphabet, up to length N
                       (default 10); shows the first word on which the results
                       differ (WORD&lt;TAB&gt;reference&apos;s result&lt;TAB&gt;program&apos;s
                       result) or the number of words on which they agree.
                       Both use the same step limit and the same loop
                       detection; a word on which both reach the limit counts
                       as agreeing. Exit status 0 when they agree on all, 1
                       when they differ
  --all                with --compare, shows every word on which they differ
  vren-run --steps-by-length N PROGRAM.vrn
                       runs the program on every word over its alphabet up to
                       length N and writes, as TSV, by length: words, maximum
                       and mean of the labels executed
  --threads N          how many threads to use in these two modes (default:
                       one per core); the result is the same with any number.
                       Without --max-memory, the default memory limit is
                       shared among them
</translation>
    </message>
    <message>
        <source> de </source>
        <translation> of </translation>
    </message>
    <message>
        <source>; em </source>
        <translation>; on </translation>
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
    <name>execucao</name>
    <message>
        <source>Palavra Aceita</source>
        <translation>Word accepted</translation>
    </message>
    <message>
        <source>Palavra Rejeitada</source>
        <translation>Word rejected</translation>
    </message>
    <message>
        <source>Palavra Rejeitada por Indefinição</source>
        <translation>Rejected: no transition for the symbol read</translation>
    </message>
    <message>
        <source>Computação interrompida: rótulo sem transição de saída</source>
        <translation>Computation stopped: label without an outgoing transition</translation>
    </message>
    <message>
        <source>O rótulo Partida não tem transição de saída: a computação não começa</source>
        <translation>The start label has no outgoing transition: the computation does not begin</translation>
    </message>
    <message>
        <source>Computação interrompida: limite de passos atingido</source>
        <translation>Computation stopped: step limit reached</translation>
    </message>
    <message>
        <source>Laço infinito: a máquina voltou ao mesmo rótulo com o mesmo conteúdo de X e nunca vai parar</source>
        <translation>Infinite loop: the machine came back to the same label with the same content of X and will never halt</translation>
    </message>
    <message>
        <source>Computação interrompida: limite de memória atingido</source>
        <translation>Computation stopped: memory limit reached</translation>
    </message>
</context>
<context>
    <name>exercicio</name>
    <message>
        <source>o conteúdo acaba no meio de </source>
        <translation>the content ends in the middle of </translation>
    </message>
    <message>
        <source> grande demais</source>
        <translation> too large</translation>
    </message>
    <message>
        <source> do conteúdo descomprimido: </source>
        <translation> of the uncompressed content: </translation>
    </message>
    <message>
        <source>byte 0: o arquivo não começa com &quot;VRNX&quot;; não é um exercício do simulador</source>
        <translation>byte 0: the file does not begin with &quot;VRNX&quot;; it is not an exercise of the simulator</translation>
    </message>
    <message>
        <source>: o arquivo acaba no cabeçalho, que tem </source>
        <translation>: the file ends inside the header, which has </translation>
    </message>
    <message>
        <source> bytes</source>
        <translation> bytes</translation>
    </message>
    <message>
        <source>byte 4: o arquivo é da versão </source>
        <translation>byte 4: the file is of version </translation>
    </message>
    <message>
        <source> do formato de exercícios, e este programa lê a versão </source>
        <translation> of the exercise format, and this program reads version </translation>
    </message>
    <message>
        <source>byte 6: o conteúdo diz ter </source>
        <translation>byte 6: the content claims </translation>
    </message>
    <message>
        <source> bytes, mais que o limite de </source>
        <translation> bytes, more than the limit of </translation>
    </message>
    <message>
        <source> bytes, mais do que </source>
        <translation> bytes, more than </translation>
    </message>
    <message>
        <source> bytes comprimidos podem conter</source>
        <translation> compressed bytes can hold</translation>
    </message>
    <message>
        <source>: o conteúdo comprimido passa do tamanho que o cabeçalho diz (</source>
        <translation>: the compressed content goes beyond the size the header gives (</translation>
    </message>
    <message>
        <source> bytes)</source>
        <translation> bytes)</translation>
    </message>
    <message>
        <source>: o conteúdo comprimido acaba antes do fim (</source>
        <translation>: the compressed content ends before its end (</translation>
    </message>
    <message>
        <source> bytes); o arquivo está cortado</source>
        <translation> bytes); the file is cut short</translation>
    </message>
    <message>
        <source>: o conteúdo comprimido está danificado (zlib: </source>
        <translation>: the compressed content is damaged (zlib: </translation>
    </message>
    <message>
        <source>dados inválidos</source>
        <translation>invalid data</translation>
    </message>
    <message>
        <source>: há </source>
        <translation>: there are </translation>
    </message>
    <message>
        <source> bytes depois do fim do conteúdo</source>
        <translation> bytes after the end of the content</translation>
    </message>
    <message>
        <source>byte 10: a soma de verificação (CRC-32) do conteúdo não confere; o arquivo está danificado</source>
        <translation>byte 10: the checksum (CRC-32) of the content does not match; the file is damaged</translation>
    </message>
    <message>
        <source>o critério</source>
        <translation>the criterion</translation>
    </message>
    <message>
        <source>critério desconhecido (</source>
        <translation>unknown criterion (</translation>
    </message>
    <message>
        <source>o comprimento</source>
        <translation>the length</translation>
    </message>
    <message>
        <source> maior que 64</source>
        <translation> greater than 64</translation>
    </message>
    <message>
        <source>o limite de passos</source>
        <translation>the step limit</translation>
    </message>
    <message>
        <source>o alfabeto</source>
        <translation>the alphabet</translation>
    </message>
    <message>
        <source>o alfabeto repete um símbolo</source>
        <translation>the alphabet repeats a symbol</translation>
    </message>
    <message>
        <source>o enunciado</source>
        <translation>the statement</translation>
    </message>
    <message>
        <source>o enunciado não é texto UTF-8 válido</source>
        <translation>the statement is not valid UTF-8 text</translation>
    </message>
    <message>
        <source>o número de palavras</source>
        <translation>the number of words</translation>
    </message>
    <message>
        <source>o número de palavras (</source>
        <translation>the number of words (</translation>
    </message>
    <message>
        <source>) não é o das palavras até o comprimento </source>
        <translation>) is not that of the words up to length </translation>
    </message>
    <message>
        <source> sobre </source>
        <translation> over </translation>
    </message>
    <message>
        <source> símbolos</source>
        <translation> symbols</translation>
    </message>
    <message>
        <source>os resultados</source>
        <translation>the results</translation>
    </message>
    <message>
        <source>resultado desconhecido (</source>
        <translation>unknown result (</translation>
    </message>
    <message>
        <source>) da palavra </source>
        <translation>) of word </translation>
    </message>
    <message>
        <source>sobra um resultado depois da última palavra</source>
        <translation>a result is left over after the last word</translation>
    </message>
    <message>
        <source>o X final esperado</source>
        <translation>the expected final X</translation>
    </message>
    <message>
        <source>o número de palavras extras</source>
        <translation>the number of extra words</translation>
    </message>
    <message>
        <source>número de palavras extras impossível (</source>
        <translation>impossible number of extra words (</translation>
    </message>
    <message>
        <source>uma palavra extra</source>
        <translation>an extra word</translation>
    </message>
    <message>
        <source>palavra extra </source>
        <translation>extra word </translation>
    </message>
    <message>
        <source> não é mais longa que o comprimento </source>
        <translation> is not longer than the length </translation>
    </message>
    <message>
        <source> tem um símbolo fora do alfabeto</source>
        <translation> has a symbol outside the alphabet</translation>
    </message>
    <message>
        <source> está fora da ordem de tamanho e do alfabeto</source>
        <translation> is out of the order of length and alphabet</translation>
    </message>
    <message>
        <source>o resultado de uma palavra extra</source>
        <translation>the result of an extra word</translation>
    </message>
    <message>
        <source>o X final esperado de uma palavra extra</source>
        <translation>the expected final X of an extra word</translation>
    </message>
    <message>
        <source> bytes depois da última palavra extra</source>
        <translation> bytes after the last extra word</translation>
    </message>
    <message>
        <source>Arquivo não encontrado</source>
        <translation>File not found</translation>
    </message>
    <message>
        <source>Não foi possível abrir o arquivo: </source>
        <translation>The file could not be opened: </translation>
    </message>
    <message>
        <source>Não foi possível abrir o arquivo: não é um arquivo comum</source>
        <translation>The file could not be opened: it is not a regular file</translation>
    </message>
    <message>
        <source>O arquivo é grande demais para um exercício: tem </source>
        <translation>The file is too large for an exercise: it has </translation>
    </message>
    <message>
        <source> bytes, e o limite é de 256 MiB</source>
        <translation> bytes, and the limit is 256 MiB</translation>
    </message>
    <message>
        <source>Erro ao ler o arquivo: </source>
        <translation>Error reading the file: </translation>
    </message>
    <message>
        <source>há palavras demais até o comprimento </source>
        <translation>there are too many words up to length </translation>
    </message>
    <message>
        <source> símbolos (um exercício tem até </source>
        <translation> symbols (an exercise has at most </translation>
    </message>
    <message>
        <source>); use um comprimento menor</source>
        <translation>); use a shorter length</translation>
    </message>
    <message>
        <source>: o símbolo </source>
        <translation>: the symbol </translation>
    </message>
    <message>
        <source> não é do alfabeto de entrada do modelo</source>
        <translation> is not in the model&apos;s input alphabet</translation>
    </message>
    <message>
        <source> de </source>
        <translation> of </translation>
    </message>
    <message>
        <source>a </source>
        <translation>the </translation>
    </message>
    <message>
        <source>) da </source>
        <translation>) of </translation>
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
        <source>aceita</source>
        <translation>accepted</translation>
    </message>
    <message>
        <source>rejeitada</source>
        <translation>rejected</translation>
    </message>
    <message>
        <source>rejeitada por indefinição</source>
        <translation>rejected by undefinedness</translation>
    </message>
    <message>
        <source>limite de passos atingido</source>
        <translation>step limit reached</translation>
    </message>
    <message>
        <source>laço infinito</source>
        <translation>infinite loop</translation>
    </message>
    <message>
        <source>rótulo sem saída</source>
        <translation>label without exit</translation>
    </message>
    <message>
        <source>memória esgotada</source>
        <translation>memory exhausted</translation>
    </message>
    <message>
        <source>aceita indevidamente</source>
        <translation>wrongly accepted</translation>
    </message>
    <message>
        <source>rejeitada indevidamente</source>
        <translation>wrongly rejected</translation>
    </message>
    <message>
        <source>o programa não para</source>
        <translation>the program does not halt</translation>
    </message>
    <message>
        <source>outro fim</source>
        <translation>another ending</translation>
    </message>
    <message>
        <source>outro X final</source>
        <translation>another final X</translation>
    </message>
    <message>
        <source>o programa tem </source>
        <translation>the program has </translation>
    </message>
    <message>
        <source> rótulos, e o exercício permite no máximo </source>
        <translation> labels, and the exercise allows at most </translation>
    </message>
    <message>
        <source>o exercício não tem nenhuma palavra para conferir: o modelo não parou em nenhuma (todas ficaram de fora), e então todo programa tiraria 100</source>
        <translation>the exercise has no word to check: the model halted on none (all were left out), so every program would score 100</translation>
    </message>
    <message>
        <source>o limite de passos do exercício (</source>
        <translation>the exercise&apos;s step limit (</translation>
    </message>
    <message>
        <source>) precisa ir de 1 a </source>
        <translation>) must be from 1 to </translation>
    </message>
    <message>
        <source>conferir um programa pode custar </source>
        <translation>checking a program could cost </translation>
    </message>
    <message>
        <source> palavras × </source>
        <translation> words × </translation>
    </message>
    <message>
        <source> passos, mais que o limite de 2^40 rótulos executados; use um comprimento ou um limite de passos menor</source>
        <translation> steps, more than the bound of 2^40 executed labels; use a smaller length or step limit</translation>
    </message>
    <message>
        <source> do formato de exercícios, e este programa lê as versões 1 a </source>
        <translation> of the exercise format, and this program reads versions 1 to </translation>
    </message>
    <message>
        <source>o limite de rótulos</source>
        <translation>the label budget</translation>
    </message>
    <message>
        <source>o nível de retorno</source>
        <translation>the feedback level</translation>
    </message>
    <message>
        <source>nível de retorno desconhecido (</source>
        <translation>unknown feedback level (</translation>
    </message>
    <message>
        <source> bytes a mais depois do último campo</source>
        <translation> bytes too many after the last field</translation>
    </message>
    <message>
        <source>o comprimento máximo da amostra (</source>
        <translation>the sample&apos;s maximum length (</translation>
    </message>
    <message>
        <source>) precisa ir de </source>
        <translation>) must be from </translation>
    </message>
    <message>
        <source> (um a mais que o do exercício) a </source>
        <translation> (one more than the exercise&apos;s) to </translation>
    </message>
    <message>
        <source>uma amostra tem no máximo </source>
        <translation>a sample holds at most </translation>
    </message>
    <message>
        <source> palavras</source>
        <translation> words</translation>
    </message>
    <message>
        <source>ε (a palavra vazia)</source>
        <translation>ε (the empty word)</translation>
    </message>
    <message>
        <source> símbolos)</source>
        <translation> symbols)</translation>
    </message>
    <message>
        <source>A menor palavra aceita indevidamente: </source>
        <translation>The shortest word wrongly accepted: </translation>
    </message>
    <message>
        <source>A menor palavra rejeitada indevidamente: </source>
        <translation>The shortest word wrongly rejected: </translation>
    </message>
    <message>
        <source>A menor palavra em que o programa não para: </source>
        <translation>The shortest word on which the program does not halt: </translation>
    </message>
    <message>
        <source>A menor palavra com outro fim: </source>
        <translation>The shortest word with another ending: </translation>
    </message>
    <message>
        <source>A menor palavra com outro X final: </source>
        <translation>The shortest word with another final X: </translation>
    </message>
    <message>
        <source>comprimento </source>
        <translation>length </translation>
    </message>
    <message>
        <source>Nota: </source>
        <translation>Score: </translation>
    </message>
    <message>
        <source> de 100</source>
        <translation> out of 100</translation>
    </message>
    <message>
        <source>Correto: as </source>
        <translation>Correct: the </translation>
    </message>
    <message>
        <source> palavras até o tamanho </source>
        <translation> words up to length </translation>
    </message>
    <message>
        <source> conferem</source>
        <translation> match</translation>
    </message>
    <message>
        <source> (com </source>
        <translation> (with </translation>
    </message>
    <message>
        <source> palavras mais longas)</source>
        <translation> longer words)</translation>
    </message>
    <message>
        <source>, e também as </source>
        <translation>, and so do the </translation>
    </message>
    <message>
        <source> palavras mais longas da amostra</source>
        <translation> longer words of the sample</translation>
    </message>
    <message>
        <source> palavras conferem).
</source>
        <translation> words match).
</translation>
    </message>
    <message>
        <source>A menor palavra em que o programa difere: </source>
        <translation>The shortest word on which the program differs: </translation>
    </message>
    <message>
        <source>esperado: </source>
        <translation>expected: </translation>
    </message>
    <message>
        <source>; o programa: </source>
        <translation>; the program: </translation>
    </message>
    <message>
        <source>, após </source>
        <translation>, after </translation>
    </message>
    <message>
        <source> passos</source>
        <translation> steps</translation>
    </message>
    <message>
        <source>A execução terminou no rótulo </source>
        <translation>The run ended at label </translation>
    </message>
    <message>
        <source> (a média, entre os comprimentos, da parte das palavras que conferem): </source>
        <translation> (the mean, over the lengths, of the share of words that match): </translation>
    </message>
    <message>
        <source>; na amostra, </source>
        <translation>; in the sample, </translation>
    </message>
    <message>
        <source> passo</source>
        <translation> step</translation>
    </message>
</context>
<context>
    <name>exercicio_cli</name>
    <message>
        <source>vren-run: %s
Use &apos;vren-run --help&apos; para ver as opções.
</source>
        <translation>vren-run: %s
Use &apos;vren-run --help&apos; to see the options.
</translation>
    </message>
    <message>
        <source>não é um arquivo comum</source>
        <translation>not a regular file</translation>
    </message>
    <message>
        <source>arquivo não encontrado</source>
        <translation>file not found</translation>
    </message>
    <message>
        <source>O programa não pôde ser conferido: </source>
        <translation>The program could not be checked: </translation>
    </message>
    <message>
        <source> palavras até o tamanho </source>
        <translation> words up to length </translation>
    </message>
    <message>
        <source> conferem</source>
        <translation> match</translation>
    </message>
    <message>
        <source> palavras mais longas)</source>
        <translation> longer words)</translation>
    </message>
    <message>
        <source>A menor palavra em que o programa difere: </source>
        <translation>The shortest word on which the program differs: </translation>
    </message>
    <message>
        <source>.
O programa: </source>
        <translation>.
The program: </translation>
    </message>
    <message>
        <source>), após </source>
        <translation>), after </translation>
    </message>
    <message>
        <source> passos</source>
        <translation> steps</translation>
    </message>
    <message>
        <source> símbolos)</source>
        <translation> symbols)</translation>
    </message>
    <message>
        <source>A execução terminou no rótulo </source>
        <translation>The run ended at label </translation>
    </message>
    <message>
        <source>Nota </source>
        <translation>Score </translation>
    </message>
    <message>
        <source> (a média, entre os comprimentos, da parte das palavras que conferem): </source>
        <translation> (the mean, over the lengths, of the share of words that match): </translation>
    </message>
    <message>
        <source>--make-exercise pede um só programa: MODELO.vrn</source>
        <translation>--make-exercise takes a single program: MODEL.vrn</translation>
    </message>
    <message>
        <source>--make-exercise pede --statement ENUNCIADO.txt</source>
        <translation>--make-exercise needs --statement STATEMENT.txt</translation>
    </message>
    <message>
        <source>--make-exercise pede --output EXERCICIO.vrnx</source>
        <translation>--make-exercise needs --output EXERCISE.vrnx</translation>
    </message>
    <message>
        <source>--gradescope e --csv são de --grade</source>
        <translation>--gradescope and --csv belong to --grade</translation>
    </message>
    <message>
        <source>--make-exercise não se usa com --json</source>
        <translation>--make-exercise is not used with --json</translation>
    </message>
    <message>
        <source>vren-run: interrompido por %s; o exercício não foi gravado
</source>
        <translation>vren-run: interrupted by %s; the exercise was not saved
</translation>
    </message>
    <message>
        <source>vren-run: %s: não foi possível gravar o exercício: %s
</source>
        <translation>vren-run: %s: could not save the exercise: %s
</translation>
    </message>
    <message>
        <source> palavras (</source>
        <translation> words (</translation>
    </message>
    <message>
        <source> até o comprimento </source>
        <translation> up to length </translation>
    </message>
    <message>
        <source> sobre </source>
        <translation> over </translation>
    </message>
    <message>
        <source> extras), critério </source>
        <translation> extra), criterion </translation>
    </message>
    <message>
        <source>, limite de </source>
        <translation>, limit of </translation>
    </message>
    <message>
        <source> passos, </source>
        <translation> steps, </translation>
    </message>
    <message>
        <source> bytes
</source>
        <translation> bytes
</translation>
    </message>
    <message>
        <source> palavras deixadas de fora porque o modelo não parou nelas (</source>
        <translation> words left out because the model did not halt on them (</translation>
    </message>
    <message>
        <source> no limite de passos, </source>
        <translation> at the step limit, </translation>
    </message>
    <message>
        <source> em laço infinito, </source>
        <translation> in an infinite loop, </translation>
    </message>
    <message>
        <source> no limite de memória)
</source>
        <translation> at the memory limit)
</translation>
    </message>
    <message>
        <source> palavras extras ignoradas: repetidas, ou não mais longas que o comprimento
</source>
        <translation> extra words ignored: repeated, or not longer than the length
</translation>
    </message>
    <message>
        <source>--grade pede o exercício e ao menos um programa: EXERCICIO.vrnx ALUNO.vrn...</source>
        <translation>--grade takes the exercise and at least one program: EXERCISE.vrnx STUDENT.vrn...</translation>
    </message>
    <message>
        <source>--statement, --output, --extra e --criterion são de --make-exercise</source>
        <translation>--statement, --output, --extra and --criterion belong to --make-exercise</translation>
    </message>
    <message>
        <source>--grade usa o comprimento do exercício; não dê --max-length</source>
        <translation>--grade uses the exercise&apos;s length; do not give --max-length</translation>
    </message>
    <message>
        <source>--grade usa o limite de passos do exercício; não dê --max-steps</source>
        <translation>--grade uses the exercise&apos;s step limit; do not give --max-steps</translation>
    </message>
    <message>
        <source>o arquivo não pôde ser lido: </source>
        <translation>the file could not be read: </translation>
    </message>
    <message>
        <source>o programa não passou na verificação:</source>
        <translation>the program did not pass verification:</translation>
    </message>
    <message>
        <source>vren-run: interrompido por %s; %zu de %zu programas têm nota
</source>
        <translation>vren-run: interrupted by %s; %zu of %zu programs have a score
</translation>
    </message>
    <message>
        <source> palavras até o comprimento </source>
        <translation> words up to length </translation>
    </message>
    <message>
        <source>vren-run: não foi possível escrever a saída
</source>
        <translation>vren-run: could not write the output
</translation>
    </message>
    <message>
        <source>falta o valor depois de </source>
        <translation>missing value after </translation>
    </message>
    <message>
        <source>o valor de </source>
        <translation>the value of </translation>
    </message>
    <message>
        <source> está vazio</source>
        <translation> is empty</translation>
    </message>
    <message>
        <source>--make-exercise e --grade não podem ser usados juntos</source>
        <translation>--make-exercise and --grade cannot be used together</translation>
    </message>
    <message>
        <source>critério desconhecido &apos;</source>
        <translation>unknown criterion &apos;</translation>
    </message>
    <message>
        <source>&apos; (--criterion aceitacao, resultado ou x-final)</source>
        <translation>&apos; (--criterion aceitacao, resultado or x-final)</translation>
    </message>
    <message>
        <source>vren-run: memória insuficiente
</source>
        <translation>vren-run: not enough memory
</translation>
    </message>
    <message>
        <source>
Exercícios:
  vren-run --make-exercise MODELO.vrn --max-length N --statement ENUNCIADO.txt
           --output EXERCICIO.vrnx [--extra PALAVRAS.txt] [--criterion C]
                       executa o modelo sobre todas as palavras do seu alfabeto
                       de entrada até o comprimento N (padrão 8) e sobre as
                       palavras extras (uma por linha, mais longas que N) e
                       grava o exercício: o enunciado (texto UTF-8), o alfabeto,
                       N, o limite de passos e o resultado esperado de cada
                       palavra, sem o fluxograma do modelo. As palavras em que
                       o modelo não para (limite de passos, laço, memória)
                       ficam de fora, e a saída diz quantas. Sem --max-steps,
                       o limite do exercício é 20 vezes o maior número de
                       passos do modelo numa palavra (no mínimo 10000)
  --criterion C        o que é concordar: aceitacao (padrão: a execução para e
                       aceita exatamente quando a do modelo aceita), resultado
                       (o mesmo fim: ACEITA, REJEITADA, INDEFINICAO, ...) ou
                       x-final (o mesmo fim e o mesmo X final)
  vren-run --grade EXERCICIO.vrnx ALUNO.vrn... [--json] [--gradescope DIR]
           [--csv ARQUIVO]
                       confere cada programa com o exercício; uma linha por
                       arquivo: arquivo, nota (0 a 100, a média entre os
                       comprimentos da parte das palavras que conferem),
                       palavras conferidas, CORRETO, DIFERE ou ERRO e, quando
                       difere, a menor palavra em que difere com o resultado
                       esperado e o obtido (e os dois X, com x-final). Com
                       --json, uma linha JSON por arquivo. Código de saída 0
                       quando todos estão certos, 1 quando algum difere ou não
                       pôde ser conferido, 2 quando o exercício não pode ser
                       lido
  --gradescope DIR     grava DIR/results.json no formato do autograder do
                       Gradescope (nota e retorno de cada arquivo)
  --csv ARQUIVO        grava uma linha por arquivo, para planilhas
</source>
        <translation>
Exercises:
  vren-run --make-exercise MODEL.vrn --max-length N --statement STATEMENT.txt
           --output EXERCISE.vrnx [--extra WORDS.txt] [--criterion C]
                       runs the model on every word over its input alphabet up
                       to length N (default 8) and on the extra words (one per
                       line, longer than N) and saves the exercise: the
                       statement (UTF-8 text), the alphabet, N, the step limit
                       and the expected result of each word, without the
                       model&apos;s flowchart. The words on which the model does
                       not halt (step limit, loop, memory) are left out, and
                       the output says how many. Without --max-steps, the
                       exercise&apos;s limit is 20 times the model&apos;s largest number
                       of steps on a word (at least 10000)
  --criterion C        what agreeing means: aceitacao (default: the run halts
                       and accepts exactly when the model&apos;s accepts), resultado
                       (the same ending: ACEITA, REJEITADA, INDEFINICAO, ...)
                       or x-final (the same ending and the same final X)
  vren-run --grade EXERCISE.vrnx STUDENT.vrn... [--json] [--gradescope DIR]
           [--csv FILE]
                       checks each program against the exercise; one line per
                       file: file, score (0 to 100, the mean over the lengths
                       of the share of words that match), words checked,
                       CORRETO, DIFERE or ERRO and, when it differs, the
                       shortest word on which it differs with the expected and
                       the obtained result (and both X, with x-final). With
                       --json, one JSON line per file. Exit status 0 when all
                       are right, 1 when one differs or could not be checked, 2
                       when the exercise cannot be read
  --gradescope DIR     writes DIR/results.json in the format of Gradescope&apos;s
                       autograder (score and feedback for each file)
  --csv FILE           writes one line per file, for spreadsheets
</translation>
    </message>
    <message>
        <source>Correto: as </source>
        <translation>Correct: all </translation>
    </message>
    <message>
        <source> (com </source>
        <translation> (with </translation>
    </message>
    <message>
        <source>o arquivo passa de 256 MiB</source>
        <translation>the file is larger than 256 MiB</translation>
    </message>
    <message>
        <source>não foi possível criar a pasta: </source>
        <translation>the folder could not be created: </translation>
    </message>
    <message>
        <source>Nota 0: </source>
        <translation>Score 0: </translation>
    </message>
    <message>
        <source>--make-exercise não se usa com --model, --sample, --seed, --max-length-sample, --summary, --summary-svg, --csv-format, --submission, --points, --visibility nem --bundle</source>
        <translation>--make-exercise is not used with --model, --sample, --seed, --max-length-sample, --summary, --summary-svg, --csv-format, --submission, --points, --visibility or --bundle</translation>
    </message>
    <message>
        <source> no limite de memória)</source>
        <translation> at the memory bound)</translation>
    </message>
    <message>
        <source>vren-run: o exercício não foi gravado
</source>
        <translation>vren-run: the exercise was not saved
</translation>
    </message>
    <message>
        <source>limite de rótulos: </source>
        <translation>label budget: </translation>
    </message>
    <message>
        <source> (o modelo tem </source>
        <translation> (the model has </translation>
    </message>
    <message>
        <source>retorno ao aluno: </source>
        <translation>feedback to the student: </translation>
    </message>
    <message>
        <source>vren-run: aviso: o próprio modelo tem %zu rótulos, mais que o limite de %llu
</source>
        <translation>vren-run: warning: the model itself has %zu labels, more than the budget of %llu
</translation>
    </message>
    <message>
        <source>ε (a palavra vazia)</source>
        <translation>ε (the empty word)</translation>
    </message>
    <message>
        <source>Resumo da turma: </source>
        <translation>Class summary: </translation>
    </message>
    <message>
        <source> entregas: </source>
        <translation> submissions: </translation>
    </message>
    <message>
        <source> conferidas (</source>
        <translation> checked (</translation>
    </message>
    <message>
        <source> corretas), </source>
        <translation> correct), </translation>
    </message>
    <message>
        <source> não puderam ser lidas ou não passaram na verificação, </source>
        <translation> could not be read or did not pass verification, </translation>
    </message>
    <message>
        <source> passam do limite de rótulos
</source>
        <translation> are over the label budget
</translation>
    </message>
    <message>
        <source>Amostra: </source>
        <translation>Sample: </translation>
    </message>
    <message>
        <source> palavras de </source>
        <translation> words of </translation>
    </message>
    <message>
        <source> a </source>
        <translation> to </translation>
    </message>
    <message>
        <source> símbolos, semente </source>
        <translation> symbols, seed </translation>
    </message>
    <message>
        <source>Notas:
</source>
        <translation>Scores:
</translation>
    </message>
    <message>
        <source>Primeiras palavras em que os programas diferem, as mais comuns:
</source>
        <translation>First words on which the programs differ, the most common:
</translation>
    </message>
    <message>
        <source> entrega
</source>
        <translation> submission
</translation>
    </message>
    <message>
        <source> entregas
</source>
        <translation> submissions
</translation>
    </message>
    <message>
        <source> entregas, </source>
        <translation> submissions, </translation>
    </message>
    <message>
        <source> corretas, </source>
        <translation> correct, </translation>
    </message>
    <message>
        <source> não conferidas (leitura ou verificação)</source>
        <translation> not checked (reading or verification)</translation>
    </message>
    <message>
        <source> acima do limite de rótulos</source>
        <translation> over the label budget</translation>
    </message>
    <message>
        <source>Primeiras palavras em que os programas diferem</source>
        <translation>First words on which the programs differ</translation>
    </message>
    <message>
        <source>; amostra de </source>
        <translation>; sample of </translation>
    </message>
    <message>
        <source>Todas as palavras até o comprimento </source>
        <translation>All words up to length </translation>
    </message>
    <message>
        <source> e </source>
        <translation> and </translation>
    </message>
    <message>
        <source> mais longas</source>
        <translation> longer ones</translation>
    </message>
    <message>
        <source>Amostra de </source>
        <translation>Sample of </translation>
    </message>
    <message>
        <source> palavras mais longas (de </source>
        <translation> longer words (of </translation>
    </message>
    <message>
        <source>Limite de rótulos: no máximo </source>
        <translation>Label budget: at most </translation>
    </message>
    <message>
        <source> de </source>
        <translation> of </translation>
    </message>
    <message>
        <source> palavras conferem.</source>
        <translation> words match.</translation>
    </message>
    <message>
        <source>O programa tem </source>
        <translation>The program has </translation>
    </message>
    <message>
        <source> rótulos.</source>
        <translation> labels.</translation>
    </message>
    <message>
        <source>não foi possível ler a pasta da entrega: </source>
        <translation>the submission&apos;s folder could not be read: </translation>
    </message>
    <message>
        <source>a entrega não tem nenhum arquivo .vrn</source>
        <translation>the submission has no .vrn file</translation>
    </message>
    <message>
        <source>a entrega tem </source>
        <translation>the submission has </translation>
    </message>
    <message>
        <source> arquivos .vrn (</source>
        <translation> .vrn files (</translation>
    </message>
    <message>
        <source>); envie só um</source>
        <translation>); submit only one</translation>
    </message>
    <message>
        <source>--statement, --output, --extra, --feedback e --criterion são de --make-exercise</source>
        <translation>--statement, --output, --extra, --feedback and --criterion are for --make-exercise</translation>
    </message>
    <message>
        <source>--bundle é de --gradescope-autograder</source>
        <translation>--bundle is for --gradescope-autograder</translation>
    </message>
    <message>
        <source>--sample, --seed e --max-length-sample pedem --model MODELO.vrn</source>
        <translation>--sample, --seed and --max-length-sample need --model MODEL.vrn</translation>
    </message>
    <message>
        <source>--submission pede --gradescope PASTA (onde gravar results.json)</source>
        <translation>--submission needs --gradescope FOLDER (where to write results.json)</translation>
    </message>
    <message>
        <source>--points e --visibility são de --submission e --gradescope-autograder</source>
        <translation>--points and --visibility are for --submission and --gradescope-autograder</translation>
    </message>
    <message>
        <source>com --submission, os programas vêm da pasta da entrega; não dê ALUNO.vrn</source>
        <translation>with --submission, the programs come from the submission&apos;s folder; do not give STUDENT.vrn</translation>
    </message>
    <message>
        <source>--grade usa o limite de rótulos do exercício; não dê --max-labels</source>
        <translation>--grade uses the exercise&apos;s label budget; do not give --max-labels</translation>
    </message>
    <message>
        <source>vren-run: interrompido por %s; nenhum programa tem nota
</source>
        <translation>vren-run: interrupted by %s; no program has a score
</translation>
    </message>
    <message>
        <source>vren-run: %s: o modelo não é o deste exercício: na palavra %s o exercício espera %s e o modelo dá %s
</source>
        <translation>vren-run: %s: the model is not this exercise&apos;s: on the word %s the exercise expects %s and the model gives %s
</translation>
    </message>
    <message>
        <source># amostra: </source>
        <translation># sample: </translation>
    </message>
    <message>
        <source> passos
</source>
        <translation> steps
</translation>
    </message>
    <message>
        <source>o arquivo é um exercício (.vrnx), não um programa (.vrn): entregue o programa desenhado no simulador</source>
        <translation>the file is an exercise (.vrnx), not a program (.vrn): submit the program drawn in the simulator</translation>
    </message>
    <message>
        <source>--gradescope-autograder pede um só exercício: EXERCICIO.vrnx</source>
        <translation>--gradescope-autograder needs one exercise: EXERCISE.vrnx</translation>
    </message>
    <message>
        <source>--gradescope-autograder pede --output AUTOGRADER.zip</source>
        <translation>--gradescope-autograder needs --output AUTOGRADER.zip</translation>
    </message>
    <message>
        <source>--gradescope-autograder usa só --model, --sample, --seed, --max-length-sample, --points, --visibility, --bundle e --output</source>
        <translation>--gradescope-autograder takes only --model, --sample, --seed, --max-length-sample, --points, --visibility, --bundle and --output</translation>
    </message>
    <message>
        <source>: --bundle leva um vren-run compilado (ELF) ou um pacote .deb</source>
        <translation>: --bundle takes a compiled vren-run (ELF) or a .deb package</translation>
    </message>
    <message>
        <source>--bundle: dê um vren-run compilado ou um pacote .deb, não os dois</source>
        <translation>--bundle: give a compiled vren-run or a .deb package, not both</translation>
    </message>
    <message>
        <source>%s: autograder do Gradescope com %zu arquivos (%s)
</source>
        <translation>%s: Gradescope autograder with %zu files (%s)
</translation>
    </message>
    <message>
        <source>com o vren-run dado</source>
        <translation>with the given vren-run</translation>
    </message>
    <message>
        <source>com o pacote dado</source>
        <translation>with the given package</translation>
    </message>
    <message>
        <source>o setup.sh instala o pacote vren</source>
        <translation>setup.sh installs the vren package</translation>
    </message>
    <message>
        <source>
Exercícios:
  vren-run --make-exercise MODELO.vrn --max-length N --statement ENUNCIADO.txt
           --output EXERCICIO.vrnx [--extra PALAVRAS.txt] [--criterion C]
           [--max-labels N] [--feedback NIVEL]
                       executa o modelo sobre todas as palavras do seu alfabeto
                       de entrada até o comprimento N (padrão 8) e sobre as
                       palavras extras (uma por linha, mais longas que N) e
                       grava o exercício: o enunciado (texto UTF-8), o alfabeto,
                       N, o limite de passos e o resultado esperado de cada
                       palavra, sem o fluxograma do modelo. As palavras em que
                       o modelo não para (limite de passos, laço, memória)
                       ficam de fora, e a saída diz quantas; um exercício sem
                       nenhuma palavra é recusado (código 2). Sem --max-steps,
                       o limite do exercício é 20 vezes o maior número de
                       passos do modelo numa palavra (no mínimo 10000)
  --criterion C        o que é concordar: aceitacao (padrão: a execução para e
                       aceita exatamente quando a do modelo aceita), resultado
                       (o mesmo fim: ACEITA, REJEITADA, INDEFINICAO, ...) ou
                       x-final (o mesmo fim e o mesmo X final)
  --max-labels N       o exercício aceita programas de no máximo N rótulos; um
                       programa maior tira 0, com o motivo
  --feedback NIVEL     o que o &quot;Conferir&quot; do aluno (e o autograder) mostra:
                       nota (só a nota), palavra (a nota e a menor palavra em
                       que difere) ou completo (padrão: tudo)
  vren-run --grade EXERCICIO.vrnx ALUNO.vrn... [--json] [--gradescope DIR]
           [--csv ARQUIVO] [--csv-format F] [--summary] [--summary-svg SVG]
                       confere cada programa com o exercício; uma linha por
                       arquivo: arquivo, nota (0 a 100, a média entre os
                       comprimentos da parte das palavras que conferem),
                       palavras conferidas, CORRETO, DIFERE ou ERRO e, quando
                       difere, a menor palavra em que difere com o resultado
                       esperado e o obtido (e os dois X, com x-final). Com
                       --json, uma linha JSON por arquivo, com os
                       contraexemplos de cada tipo. Código de saída 0 quando
                       todos estão certos, 1 quando algum difere ou não pôde
                       ser conferido, 2 quando o exercício (ou o modelo) não
                       pode ser lido, 4 quando um arquivo de resultado não
                       pôde ser gravado
  vren-run --grade --model MODELO.vrn [EXERCICIO.vrnx] ALUNO.vrn...
           [--sample K] [--max-length-sample M] [--seed S]
                       confere também uma amostra de K palavras mais longas
                       (padrão 1000, de N+1 até M símbolos, padrão 2N), com os
                       resultados do modelo: uma tabela das palavras do
                       exercício não passa. A mesma semente (padrão 1) dá a
                       mesma amostra; a linha &quot;# amostra: ...&quot; a descreve. Sem
                       EXERCICIO.vrnx, o exercício é feito ali do modelo, com
                       --max-length, --criterion, --max-steps e --max-labels
  --gradescope DIR     grava DIR/results.json no formato do autograder do
                       Gradescope (nota e retorno de cada arquivo); cria DIR
  --csv ARQUIVO        grava uma linha por arquivo, para planilhas
  --csv-format F       rfc4180 (padrão: vírgula) ou excel (ponto e vírgula,
                       vírgula decimal, UTF-8 com BOM); nos dois, um campo que
                       começa por =, +, - ou @ vem com &apos; à frente
  --summary            depois das linhas, o resumo da turma: o histograma das
                       notas, as primeiras palavras erradas mais comuns e
                       quantas entregas não puderam ser conferidas
  --summary-svg SVG    o mesmo resumo como figura SVG
  --submission PASTA   com --grade e --gradescope: confere a entrega de um
                       aluno no Gradescope (o .vrn da PASTA) e grava o
                       results.json dela, um teste por parte
  vren-run --gradescope-autograder EXERCICIO.vrnx [--model MODELO.vrn]
           [--points P] [--visibility V] [--bundle ARQUIVO] --output ZIP
                       grava o autograder que o Gradescope recebe: setup.sh
                       (instala o vren-run dado com --bundle, um pacote .deb
                       dado ou o pacote vren), run_autograder, o exercício e
                       o modelo. Nota de 0 a P (padrão 100); V: visible
                       (padrão), hidden, after_due_date ou after_published
</source>
        <translation>
Exercises:
  vren-run --make-exercise MODEL.vrn --max-length N --statement STATEMENT.txt
           --output EXERCISE.vrnx [--extra WORDS.txt] [--criterion C]
           [--max-labels N] [--feedback LEVEL]
                       runs the model on every word over its input alphabet up
                       to length N (default 8) and on the extra words (one per
                       line, longer than N) and saves the exercise: the
                       statement (UTF-8 text), the alphabet, N, the step limit
                       and the expected result of each word, without the
                       model&apos;s flowchart. The words on which the model does
                       not halt (step limit, loop, memory) are left out, and
                       the output says how many; an exercise without any word
                       is refused (status 2). Without --max-steps, the
                       exercise&apos;s limit is 20 times the model&apos;s largest number
                       of steps on a word (at least 10000)
  --criterion C        what agreeing means: aceitacao (default: the run halts
                       and accepts exactly when the model&apos;s accepts), resultado
                       (the same ending: ACEITA, REJEITADA, INDEFINICAO, ...)
                       or x-final (the same ending and the same final X)
  --max-labels N       the exercise takes programs of at most N labels; a
                       larger program scores 0, with the reason
  --feedback LEVEL     what the student&apos;s &quot;Conferir&quot; (and the autograder)
                       shows: nota (the score only), palavra (the score and
                       the shortest word on which it differs) or completo
                       (default: everything)
  vren-run --grade EXERCISE.vrnx STUDENT.vrn... [--json] [--gradescope DIR]
           [--csv FILE] [--csv-format F] [--summary] [--summary-svg SVG]
                       checks each program against the exercise; one line per
                       file: file, score (0 to 100, the mean over the lengths
                       of the share of words that match), words checked,
                       CORRETO, DIFERE or ERRO and, when it differs, the
                       shortest word on which it differs with the expected and
                       the obtained result (and both X, with x-final). With
                       --json, one JSON line per file, with the
                       counterexamples of each kind. Exit status 0 when all
                       are right, 1 when one differs or could not be checked, 2
                       when the exercise (or the model) cannot be read, 4 when
                       a result file could not be written
  vren-run --grade --model MODEL.vrn [EXERCISE.vrnx] STUDENT.vrn...
           [--sample K] [--max-length-sample M] [--seed S]
                       also checks a sample of K longer words (default 1000,
                       from N+1 to M symbols, default 2N), with the model&apos;s
                       results: a table of the exercise&apos;s words does not pass.
                       The same seed (default 1) gives the same sample; the
                       line &quot;# amostra: ...&quot; describes it. Without
                       EXERCISE.vrnx, the exercise is made there from the
                       model, with --max-length, --criterion, --max-steps and
                       --max-labels
  --gradescope DIR     writes DIR/results.json in the format of Gradescope&apos;s
                       autograder (score and feedback for each file); makes DIR
  --csv FILE           writes one line per file, for spreadsheets
  --csv-format F       rfc4180 (default: commas) or excel (semicolons, decimal
                       comma, UTF-8 with BOM); in both, a field that begins
                       with =, +, - or @ gets a &apos; in front
  --summary            after the lines, the class summary: the histogram of
                       the scores, the most common first wrong words and how
                       many submissions could not be checked
  --summary-svg SVG    the same summary as an SVG picture
  --submission FOLDER  with --grade and --gradescope: checks one student&apos;s
                       Gradescope submission (the .vrn in FOLDER) and writes
                       its results.json, one test per part
  vren-run --gradescope-autograder EXERCISE.vrnx [--model MODEL.vrn]
           [--points P] [--visibility V] [--bundle FILE] --output ZIP
                       writes the autograder Gradescope takes: setup.sh
                       (installs the vren-run given with --bundle, a given .deb
                       package or the vren package), run_autograder, the
                       exercise and the model. Score from 0 to P (default
                       100); V: visible (default), hidden, after_due_date or
                       after_published
</translation>
    </message>
    <message>
        <source>&apos; não é um valor válido para </source>
        <translation>&apos; is not a valid value for </translation>
    </message>
    <message>
        <source> (um inteiro de 0 a </source>
        <translation> (an integer from 0 to </translation>
    </message>
    <message>
        <source>--make-exercise, --grade e --gradescope-autograder não podem ser usados juntos</source>
        <translation>--make-exercise, --grade and --gradescope-autograder cannot be used together</translation>
    </message>
    <message>
        <source>nível de retorno desconhecido &apos;</source>
        <translation>unknown feedback level &apos;</translation>
    </message>
    <message>
        <source>&apos; (--feedback nota, palavra ou completo)</source>
        <translation>&apos; (--feedback nota, palavra or completo)</translation>
    </message>
    <message>
        <source>formato de CSV desconhecido &apos;</source>
        <translation>unknown CSV format &apos;</translation>
    </message>
    <message>
        <source>&apos; (--csv-format rfc4180 ou excel)</source>
        <translation>&apos; (--csv-format rfc4180 or excel)</translation>
    </message>
    <message>
        <source>visibilidade desconhecida &apos;</source>
        <translation>unknown visibility &apos;</translation>
    </message>
    <message>
        <source>&apos; (--visibility visible, hidden, after_due_date ou after_published)</source>
        <translation>&apos; (--visibility visible, hidden, after_due_date or after_published)</translation>
    </message>
    <message>
        <source>--max-length-sample pede um comprimento de 1 a </source>
        <translation>--max-length-sample needs a length from 1 to </translation>
    </message>
    <message>
        <source>--max-labels pede ao menos 1 rótulo</source>
        <translation>--max-labels needs at least 1 label</translation>
    </message>
    <message>
        <source>&apos; não é uma pontuação válida (--points P, P de 0 a 1000000)</source>
        <translation>&apos; is not a valid number of points (--points P, P from 0 to 1000000)</translation>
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
        <source>Comparar com Modelo...</source>
        <translation>Compare with Model...</translation>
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
    <message>
        <source>&amp;Alfabeto de Entrada</source>
        <translation>&amp;Input Alphabet</translation>
    </message>
    <message>
        <source>Símbolo A&amp;uxiliar</source>
        <translation>A&amp;uxiliary Symbol</translation>
    </message>
    <message>
        <source>Símbolo para a Palavra &amp;Vazia</source>
        <translation>&amp;Empty Word Symbol</translation>
    </message>
    <message>
        <source>&amp;Nome do programa:</source>
        <translation>Program &amp;name:</translation>
    </message>
    <message>
        <source>&amp;Inserir</source>
        <translation>In&amp;sert</translation>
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
    <message>
        <source>Desabilitado depois de um passo, até um passo chegar a um rótulo de parada: siga com &quot;Passo a Passo&quot; (F10) ou &quot;Animar Computação&quot; (Ctrl+F5), ou recomece com &quot;Voltar&quot;.</source>
        <translation>Disabled after a step, until a step reaches a halt label: go on with &quot;Step by Step&quot; (F10) or &quot;Animate Computation&quot; (Ctrl+F5), or start again with &quot;Back&quot;.</translation>
    </message>
    <message>
        <source>&quot;Realiza Computação&quot;: %1</source>
        <translation>&quot;Run Computation&quot;: %1</translation>
    </message>
</context>
<context>
    <name>formexercicio</name>
    <message>
        <source>Nota: %1 de 100 (%2 de %3 palavras conferem; a nota é a média, entre os comprimentos, da parte das palavras que conferem).</source>
        <translation>Score: %1 out of 100 (%2 of %3 words match; the score is the mean, over the lengths, of the share of words that match).</translation>
    </message>
    <message>
        <source>Nota: %1 de 100.</source>
        <translation>Score: %1 out of 100.</translation>
    </message>
    <message>
        <source>
Também difere, %1: %2.</source>
        <translation>
It also differs, %1: %2.</translation>
    </message>
    <message>
        <source>O programa mudou desde a conferência; confira de novo. A última resposta foi:</source>
        <translation>The program has changed since it was checked; check it again. The last answer was:</translation>
    </message>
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
    <message>
        <source>. Critério: </source>
        <translation>. Criterion: </translation>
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
    <name>lote</name>
    <message>
        <source>a palavra não é texto UTF-8 válido</source>
        <translation>the word is not valid UTF-8 text</translation>
    </message>
    <message>
        <source>a palavra </source>
        <translation>the word </translation>
    </message>
    <message>
        <source> tem o caractere &apos;</source>
        <translation> has the character &apos;</translation>
    </message>
    <message>
        <source>&apos;, que não existe em Windows-1252</source>
        <translation>&apos;, which Windows-1252 does not have</translation>
    </message>
    <message>
        <source>falta o TAB entre a palavra e o resultado esperado</source>
        <translation>the TAB between the word and the expected result is missing</translation>
    </message>
    <message>
        <source>a linha tem </source>
        <translation>the line has </translation>
    </message>
    <message>
        <source>um campo</source>
        <translation>one field</translation>
    </message>
    <message>
        <source> campos</source>
        <translation> fields</translation>
    </message>
    <message>
        <source> a mais depois do resultado esperado (</source>
        <translation> too many after the expected result (</translation>
    </message>
    <message>
        <source>); cada linha é a palavra, um TAB e o resultado esperado</source>
        <translation>); each line is the word, a TAB and the expected result</translation>
    </message>
    <message>
        <source>resultado esperado desconhecido </source>
        <translation>unknown expected result </translation>
    </message>
    <message>
        <source>; use </source>
        <translation>; use </translation>
    </message>
    <message>
        <source> ou </source>
        <translation> or </translation>
    </message>
    <message>
        <source>: o texto não é UTF-8 válido</source>
        <translation>: the text is not valid UTF-8</translation>
    </message>
    <message>
        <source>: o caractere &apos;</source>
        <translation>: the character &apos;</translation>
    </message>
    <message>
        <source>&apos; não existe em Windows-1252</source>
        <translation>&apos; does not exist in Windows-1252</translation>
    </message>
    <message>
        <source>o texto não cabe em Windows-1252</source>
        <translation>the text does not fit in Windows-1252</translation>
    </message>
    <message>
        <source>o símbolo </source>
        <translation>symbol </translation>
    </message>
    <message>
        <source> do alfabeto, </source>
        <translation> of the alphabet, </translation>
    </message>
    <message>
        <source>, tem mais de um caractere; cada símbolo de uma palavra é um caractere de X</source>
        <translation>, has more than one character; each symbol of a word is one character of X</translation>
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
    <message>
        <source>Nenhum item escolhido: com OK, a parada será &quot;%1&quot;.</source>
        <translation>No item chosen: with OK, the halt will be &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>principal</name>
    <message>
        <source>&amp;Guia do Aluno...</source>
        <translation>Student&apos;s &amp;Guide...</translation>
    </message>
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
    <name>programa_texto</name>
    <message>
        <source>Programa em Texto</source>
        <translation>Program as Text</translation>
    </message>
    <message>
        <source>&amp;Rótulos:</source>
        <translation>&amp;Labels:</translation>
    </message>
    <message>
        <source>Rótulos do programa</source>
        <translation>Labels of the program</translation>
    </message>
    <message>
        <source>Copiar como &amp;Texto</source>
        <translation>Copy as &amp;Text</translation>
    </message>
    <message>
        <source>Copiar como Texto</source>
        <translation>Copy as Text</translation>
    </message>
    <message>
        <source>vai para %1</source>
        <translation>goes to %1</translation>
    </message>
    <message>
        <source>com %1 vai para %2</source>
        <translation>on %1 goes to %2</translation>
    </message>
    <message>
        <source>%1, em (%2, %3)</source>
        <translation>%1, at (%2, %3)</translation>
    </message>
    <message>
        <source>; rótulo de partida</source>
        <translation>; start label</translation>
    </message>
    <message>
        <source>; ponto de parada</source>
        <translation>; breakpoint</translation>
    </message>
    <message>
        <source>; em execução</source>
        <translation>; executing</translation>
    </message>
    <message>
        <source>; sem transições</source>
        <translation>; no transitions</translation>
    </message>
    <message>
        <source>nenhum</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Programa: %1. Alfabeto de entrada: {%2}. Símbolo auxiliar: %3. Palavra vazia: %4. %5 rótulos, %6 transições. Partida: %7.</source>
        <translation>Program: %1. Input alphabet: {%2}. Auxiliary symbol: %3. Empty word: %4. %5 labels, %6 transitions. Start: %7.</translation>
    </message>
    <message>
        <source>sem nome</source>
        <translation>unnamed</translation>
    </message>
    <message>
        <source>Executado: %1. X = %2</source>
        <translation>Executed: %1. X = %2</translation>
    </message>
    <message>
        <source>vazia</source>
        <translation>empty</translation>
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
    <name>substitui</name>
    <message>
        <source>Não foi possível gravar o arquivo: </source>
        <translation>The file could not be saved: </translation>
    </message>
    <message>
        <source>; o arquivo não foi alterado</source>
        <translation>; the file was not changed</translation>
    </message>
    <message>
        <source>; o conteúdo anterior foi mantido</source>
        <translation>; the previous content was kept</translation>
    </message>
    <message>
        <source>arquivo ou pasta não encontrado</source>
        <translation>file or folder not found</translation>
    </message>
    <message>
        <source>permissão negada</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>é uma pasta, não um arquivo</source>
        <translation>it is a folder, not a file</translation>
    </message>
    <message>
        <source>não há espaço livre no disco</source>
        <translation>there is no free space on the disk</translation>
    </message>
    <message>
        <source>o disco só permite leitura</source>
        <translation>the disk is read-only</translation>
    </message>
    <message>
        <source>um nome do caminho não é uma pasta</source>
        <translation>a name in the path is not a folder</translation>
    </message>
    <message>
        <source>nome de arquivo longo demais</source>
        <translation>file name too long</translation>
    </message>
    <message>
        <source>a cota de disco foi excedida</source>
        <translation>the disk quota was exceeded</translation>
    </message>
    <message>
        <source>erro de entrada e saída (</source>
        <translation>input/output error (</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo: não é um arquivo comum</source>
        <translation>The file could not be saved: it is not a regular file</translation>
    </message>
</context>
<context>
    <name>teclado</name>
    <message>
        <source>O rótulo não foi colocado: ele cobriria o rótulo %1. Mova o cursor com as setas para um lugar livre.</source>
        <translation>The label was not placed: it would cover label %1. Move the cursor with the arrow keys to a free spot.</translation>
    </message>
    <message>
        <source>Cursor de colocação em x = %1, y = %2</source>
        <translation>Placement cursor at x = %1, y = %2</translation>
    </message>
    <message>
        <source>, sobre o rótulo %1</source>
        <translation>, over label %1</translation>
    </message>
    <message>
        <source>, lugar livre</source>
        <translation>, free spot</translation>
    </message>
    <message>
        <source>Rótulo em foco: %1</source>
        <translation>Focused label: %1</translation>
    </message>
    <message>
        <source>Ligar Rótulo</source>
        <translation>Link Label</translation>
    </message>
    <message>
        <source>&amp;Ligar %1 a:</source>
        <translation>&amp;Link %1 to:</translation>
    </message>
    <message>
        <source>Rótulo de destino</source>
        <translation>Target label</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Partida</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Ler</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>Atribuição</source>
        <translation>Assignment</translation>
    </message>
    <message>
        <source>Parada</source>
        <translation>Halt</translation>
    </message>
</context>
<context>
    <name>teclas</name>
    <message>
        <source>Novo programa</source>
        <translation>New program</translation>
    </message>
    <message>
        <source>Abrir arquivo</source>
        <translation>Open a file</translation>
    </message>
    <message>
        <source>Salvar / Salvar como</source>
        <translation>Save / Save as</translation>
    </message>
    <message>
        <source>Imprimir o fluxograma</source>
        <translation>Print the flowchart</translation>
    </message>
    <message>
        <source>Criar Programa (alfabeto, símbolos, nome)</source>
        <translation>Create Program (alphabet, symbols, name)</translation>
    </message>
    <message>
        <source>Variável X</source>
        <translation>Variable X</translation>
    </message>
    <message>
        <source>Desfazer / Refazer</source>
        <translation>Undo / Redo</translation>
    </message>
    <message>
        <source>Ir para o fluxograma</source>
        <translation>Go to the flowchart</translation>
    </message>
    <message>
        <source>Ferramentas: Partida, Ler, Atribuição, Parada, Exclui Rótulo, Transição</source>
        <translation>Tools: Start, Read, Assignment, Halt, Delete Label, Transition</translation>
    </message>
    <message>
        <source>Setas</source>
        <translation>Arrows</translation>
    </message>
    <message>
        <source>No fluxograma: vai ao rótulo mais próximo nessa direção; com uma ferramenta de rótulo armada, move o cursor de colocação</source>
        <translation>In the flowchart: goes to the nearest label in that direction; with a label tool armed, moves the placement cursor</translation>
    </message>
    <message>
        <source>Vai ao rótulo de partida</source>
        <translation>Goes to the start label</translation>
    </message>
    <message>
        <source>Coloca o rótulo no cursor de colocação</source>
        <translation>Places the label at the placement cursor</translation>
    </message>
    <message>
        <source>Shift+Setas</source>
        <translation>Shift+Arrows</translation>
    </message>
    <message>
        <source>Move o rótulo em foco</source>
        <translation>Moves the label in focus</translation>
    </message>
    <message>
        <source>Liga o rótulo em foco a um rótulo escolhido pelo nome</source>
        <translation>Links the label in focus to a label chosen by name</translation>
    </message>
    <message>
        <source>Exclui o rótulo em foco</source>
        <translation>Deletes the label in focus</translation>
    </message>
    <message>
        <source>No fluxograma: solta a ferramenta armada</source>
        <translation>In the flowchart: drops the armed tool</translation>
    </message>
    <message>
        <source>Abre o menu do rótulo em foco</source>
        <translation>Opens the menu of the label in focus</translation>
    </message>
    <message>
        <source>Ponto de parada no rótulo em foco</source>
        <translation>Breakpoint on the label in focus</translation>
    </message>
    <message>
        <source>Verifica Programa</source>
        <translation>Verify Program</translation>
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
        <source>Shift+F11, Ctrl+Esquerda</source>
        <translation>Shift+F11, Ctrl+Left</translation>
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
        <source>Pára a Computação</source>
        <translation>Stop the Computation</translation>
    </message>
    <message>
        <source>Lista (Execução da Máquina)</source>
        <translation>Trace (Machine Run)</translation>
    </message>
    <message>
        <source>Voltar (à edição)</source>
        <translation>Back (to editing)</translation>
    </message>
    <message>
        <source>Programa em Texto</source>
        <translation>Program as Text</translation>
    </message>
    <message>
        <source>Copiar como Texto</source>
        <translation>Copy as Text</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Nos diálogos: o botão padrão / fecha</source>
        <translation>In dialogs: the default button / close</translation>
    </message>
    <message>
        <source>Variável X: </source>
        <translation>Variable X: </translation>
    </message>
    <message>
        <source>... (%1 símbolos)</source>
        <translation>... (%1 symbols)</translation>
    </message>
    <message>
        <source>vazia</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>Teclado</source>
        <translation>Keyboard</translation>
    </message>
    <message>
        <source>Contador: </source>
        <translation>Counter: </translation>
    </message>
    <message>
        <source>Executado: %1. X = %2</source>
        <translation>Executed: %1. X = %2</translation>
    </message>
    <message>
        <source> (não salvo)</source>
        <translation> (not saved)</translation>
    </message>
    <message>
        <source>Zoom: %1 %</source>
        <translation>Zoom: %1 %</translation>
    </message>
    <message>
        <source>Copia Figura Para Área de Transferência</source>
        <translation>Copy Figure to Clipboard</translation>
    </message>
    <message>
        <source>Salva Figura...</source>
        <translation>Save Figure...</translation>
    </message>
    <message>
        <source>&amp;Fluxograma</source>
        <translation>Flo&amp;wchart</translation>
    </message>
    <message>
        <source>Ir para o Fluxograma</source>
        <translation>Go to the Flowchart</translation>
    </message>
    <message>
        <source>Ligar Rótulo...</source>
        <translation>Link Label...</translation>
    </message>
    <message>
        <source>Exe&amp;cução</source>
        <translation>&amp;Run</translation>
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
        <source>Ponto de Parada</source>
        <translation>Breakpoint</translation>
    </message>
    <message>
        <source>&amp;Teclado</source>
        <translation>&amp;Keyboard</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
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
        <source>Uma palavra por linha; depois de um TAB, o resultado esperado: %1. A palavra vazia é uma linha que começa pelo TAB.</source>
        <translation>One word per line; after a TAB, the expected result: %1. The empty word is a line that starts with the TAB.</translation>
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
    <message>
        <source>... e mais %1</source>
        <translation>... and %1 more</translation>
    </message>
    <message>
        <source>Ctrl+Tab passa ao controle seguinte.</source>
        <translation>Ctrl+Tab moves on to the next control.</translation>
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
<context>
    <name>verificacao</name>
    <message>
        <source>Sem Rótulos</source>
        <translation>No Labels</translation>
    </message>
    <message>
        <source>Verificando Rótulo Inicial...</source>
        <translation>Checking the Start Label...</translation>
    </message>
    <message>
        <source>Verificando Rótulos Finais...</source>
        <translation>Checking the Halt Labels...</translation>
    </message>
    <message>
        <source>Verificando Rótulos sem Transição...</source>
        <translation>Checking Unlinked Labels...</translation>
    </message>
    <message>
        <source>  OK!</source>
        <translation>  OK!</translation>
    </message>
    <message>
        <source>  Erro!</source>
        <translation>  Error!</translation>
    </message>
    <message>
        <source>OK!</source>
        <translation>OK!</translation>
    </message>
    <message>
        <source>Erro!</source>
        <translation>Error!</translation>
    </message>
</context>
<context>
    <name>vren_run</name>
    <message>
        <source>vren-run: %s
Use &apos;vren-run --help&apos; para ver as opções.
</source>
        <translation>vren-run: %s
Use &apos;vren-run --help&apos; to see the options.
</translation>
    </message>
    <message>
        <source>--lang pede pt (português) ou en (inglês)</source>
        <translation>--lang takes pt (Portuguese) or en (English)</translation>
    </message>
    <message>
        <source>falta o número depois de --max-steps</source>
        <translation>missing number after --max-steps</translation>
    </message>
    <message>
        <source>opção desconhecida: </source>
        <translation>unknown option: </translation>
    </message>
    <message>
        <source>&apos; não é um número de passos válido (--max-steps N, N inteiro de 0 em diante)</source>
        <translation>&apos; is not a valid number of steps (--max-steps N, N a whole number from 0 up)</translation>
    </message>
    <message>
        <source>falta o tamanho depois de --max-memory</source>
        <translation>missing size after --max-memory</translation>
    </message>
    <message>
        <source>&apos; não é um tamanho de memória válido (--max-memory TAMANHO: bytes, ou um número com o sufixo K, M ou G, como 64M; 0 não impõe limite)</source>
        <translation>&apos; is not a valid memory size (--max-memory SIZE: bytes, or a number with the suffix K, M or G, such as 64M; 0 sets no limit)</translation>
    </message>
    <message>
        <source>falta o nome do arquivo de correção depois de --expect</source>
        <translation>missing name of the answer file after --expect</translation>
    </message>
    <message>
        <source>falta o arquivo do programa (.vrn)</source>
        <translation>missing program file (.vrn)</translation>
    </message>
    <message>
        <source>--expect tira as palavras do arquivo de correção; não dê PALAVRA</source>
        <translation>--expect takes the words from the answer file; do not give WORD</translation>
    </message>
    <message>
        <source>--expect e --json não podem ser usados juntos</source>
        <translation>--expect and --json cannot be used together</translation>
    </message>
    <message>
        <source> bytes</source>
        <translation> bytes</translation>
    </message>
    <message>
        <source>: não foi possível abrir o arquivo de correção: </source>
        <translation>: the answer file could not be opened: </translation>
    </message>
    <message>
        <source>erro ao ler o arquivo de correção: </source>
        <translation>error reading the answer file: </translation>
    </message>
    <message>
        <source>a leitura do arquivo de correção foi interrompida</source>
        <translation>reading the answer file was interrupted</translation>
    </message>
    <message>
        <source>: a linha passa do limite de memória (</source>
        <translation>: the line exceeds the memory limit (</translation>
    </message>
    <message>
        <source> linhas com problema; nenhuma palavra foi executada</source>
        <translation> lines with a problem; no word was run</translation>
    </message>
    <message>
        <source>vren-run: %s: %s; não foi executada
</source>
        <translation>vren-run: %s: %s; not run
</translation>
    </message>
    <message>
        <source>vren-run: %s: interrompido por %s após %llu passos; a palavra não tem resultado e as seguintes não foram executadas
</source>
        <translation>vren-run: %s: interrupted by %s after %llu steps; the word has no result and the following ones were not run
</translation>
    </message>
    <message>
        <source>: linha </source>
        <translation>: line </translation>
    </message>
    <message>
        <source>: esperado </source>
        <translation>: expected </translation>
    </message>
    <message>
        <source>, mas a palavra não pôde ser executada (caractere fora de Windows-1252 ou texto que não é UTF-8)
</source>
        <translation>, but the word could not be run (a character outside Windows-1252, or text that is not UTF-8)
</translation>
    </message>
    <message>
        <source> passos; X = &quot;</source>
        <translation> steps; X = &quot;</translation>
    </message>
    <message>
        <source>vren-run: correção incompleta: %zu passed, %zu failed até a interrupção
</source>
        <translation>vren-run: incomplete grading: %zu passed, %zu failed up to the interruption
</translation>
    </message>
    <message>
        <source>atribuição</source>
        <translation>assignment</translation>
    </message>
    <message>
        <source>Rótulo sem transição: o rótulo %zu do arquivo (contando de 0, como nas transições), do tipo %s, com o texto %s, na posição X=%d, Y=%d
</source>
        <translation>Label without a transition: label %zu of the file (counting from 0, as the transitions do), of kind %s, with the text %s, at X=%d, Y=%d
</translation>
    </message>
    <message>
        <source>vren-run: %s: o programa não passou na verificação:
</source>
        <translation>vren-run: %s: the program did not pass verification:
</translation>
    </message>
    <message>
        <source>--compare e --steps-by-length não se usam com --json, --trace nem --expect</source>
        <translation>--compare and --steps-by-length are not used with --json, --trace or --expect</translation>
    </message>
    <message>
        <source>--make-exercise e --grade não se usam com --compare, --steps-by-length, --all, --trace nem --expect</source>
        <translation>--make-exercise and --grade are not used with --compare, --steps-by-length, --all, --trace or --expect</translation>
    </message>
    <message>
        <source>vren-run: erro ao ler a entrada padrão: %s
</source>
        <translation>vren-run: error reading the standard input: %s
</translation>
    </message>
    <message>
        <source>entrada, linha </source>
        <translation>input, line </translation>
    </message>
    <message>
        <source>vren-run: %s: a palavra passa do limite de memória (%s); não foi executada
</source>
        <translation>vren-run: %s: the word exceeds the memory limit (%s); not run
</translation>
    </message>
    <message>
        <source>vren-run: não foi possível escrever a saída: %s
</source>
        <translation>vren-run: could not write the output: %s
</translation>
    </message>
    <message>
        <source>vren-run: interrompido por %s; as palavras seguintes não foram executadas
</source>
        <translation>vren-run: interrupted by %s; the following words were not run
</translation>
    </message>
    <message>
        <source>vren-run: memória insuficiente
</source>
        <translation>vren-run: not enough memory
</translation>
    </message>
    <message>
        <source>Uso: vren-run [opções] PROGRAMA.vrn [PALAVRA ...]

Lê o programa, verifica-o (um único rótulo Partida, ao menos um rótulo de
parada, nenhum rótulo sem transição) e executa cada PALAVRA, cada uma a partir
de um X novo que a contém. Sem PALAVRA, lê as palavras da entrada padrão, uma
por linha (uma linha vazia é a palavra vazia; um CR no fim da linha é
descartado; uma marca BOM de UTF-8 no início é ignorada). As palavras são UTF-8
e precisam caber em Windows-1252.

Saída (uma linha por palavra, separada por TAB, escrita assim que a palavra
termina):
  palavra  mensagem  rótulos executados  conteúdo final de X
Na palavra e em X, TAB, CR, LF, o byte nulo e a barra invertida aparecem como
\t, \r, \n, \0 e \\, para que cada linha tenha sempre quatro campos (o mesmo
vale para as linhas do traço). Com --json, as cadeias seguem as regras de JSON
(o byte nulo é \u0000).

Opções:
  --json               uma linha JSON por palavra, com as chaves &quot;palavra&quot;,
                       &quot;resultado&quot;, &quot;mensagem&quot;, &quot;passos&quot; e &quot;x&quot;
  --trace              mostra o traço de X (X antes da execução, depois X após
                       cada rótulo executado): linhas com um TAB à frente antes
                       da linha do resultado; com --json, a chave &quot;traco&quot;
  --max-steps N        interrompe a execução após N rótulos (padrão 10000000;
                       0 não impõe limite)
  --max-memory TAMANHO memória que a execução de uma palavra pode ocupar com X
                       (o X e, com a detecção de laços, as cópias de X que ela
                       guarda), em bytes ou com o sufixo K, M ou G (1024,
                       1024² ou 1024³ bytes): 64M, 1G; padrão: um quarto da
                       memória física (ou do limite de memória do processo,
                       se for menor); 0 não impõe limite. A palavra que chega
                       ao limite termina com MEMORIA e a próxima é executada
  --no-loop-detection  não detecta laços infinitos (a volta a um rótulo com o
                       mesmo X); a execução vai até o limite de passos
  --no-macro           executa um rótulo por vez; sem esta opção, um ciclo que
                       percorre uma sequência de símbolos iguais no início de X
                       é executado de uma vez: mesmo resultado, mesmos passos e
                       mesmo X, exceto que um laço infinito pode ser provado
                       alguns passos mais tarde (perto do limite de passos, o
                       resultado é então LIMITE); com --trace, sempre um rótulo
                       por vez
  --expect ARQUIVO     correção: ARQUIVO tem uma linha PALAVRA&lt;TAB&gt;RESULTADO
                       por palavra; mostra cada divergência e o resumo
                       &quot;N passed, M failed&quot; (não se usa com PALAVRA nem --json)
  --help               mostra este texto
  --version            mostra a versão e a licença
  --lang pt|en         a língua das mensagens: pt (português) ou en (inglês);
                       sem a opção, a da localidade (LC_ALL, LC_MESSAGES,
                       LANG): inglês para uma que não comece por pt, português
                       sem localidade ou na C/POSIX. Os códigos (ACEITA, ...)
                       e o resumo de --expect não mudam
  --                   o que vem depois são palavras, mesmo começando por &quot;-&quot;

Resultados (para --json e --expect):
  ACEITA      &quot;Palavra Aceita&quot;
  REJEITADA   &quot;Palavra Rejeitada&quot;
  INDEFINICAO &quot;Palavra Rejeitada por Indefinição&quot;: um rótulo de leitura tem
              transições de saída, mas nenhuma serve para o símbolo lido
  LIMITE      o limite de passos foi atingido
  LACO        laço infinito provado: a máquina nunca vai parar
  SEM_SAIDA   a execução chegou a um rótulo sem nenhuma transição de saída,
              seja ele de leitura ou de atribuição (ou a Partida não tem saída)
  MEMORIA     X chegou ao limite de --max-memory, ou a memória acabou; os
              passos contam os rótulos executados até ali

Interrupção: SIGINT (Ctrl-C) ou SIGTERM (kill, timeout) param vren-run entre
duas linhas; todas as palavras terminadas já estão na saída e a palavra em
execução não gera linha. Um segundo sinal encerra na hora.

Código de saída:
  0   todas as palavras foram executadas (e, com --expect, todas conferiram)
  1   alguma palavra não conferiu com --expect, ou não pôde ser executada
      (caractere fora de Windows-1252, texto que não é UTF-8, linha maior que
      o limite de memória), ou a saída não pôde ser escrita (disco cheio,
      erro de entrada e saída)
  2   o programa não pôde ser lido (a mensagem diz o arquivo e a linha; um
      arquivo que não é um arquivo comum ou passa de 256 MiB é recusado)
  3   o programa não passou na verificação (as linhas da verificação e o
      rótulo sem transição vão para a saída de erro)
  64  erro de uso (opção desconhecida, arquivo de correção inválido, ...)
  130 interrompido por SIGINT
  141 quem lia a saída a fechou antes do fim (vren-run ... | head -1): vren-run
      termina em silêncio, pelo sinal SIGPIPE, como os filtros comuns
  143 interrompido por SIGTERM
</source>
        <translation>Usage: vren-run [options] PROGRAM.vrn [WORD ...]

Reads the program, verifies it (a single start label, at least one halt
label, no label without a transition) and runs each WORD, each one from a new
X that holds it. Without WORD, reads the words from standard input, one per
line (an empty line is the empty word; a CR at the end of a line is dropped; a
UTF-8 BOM at the start is ignored). The words are UTF-8 and must fit in
Windows-1252.

Output (one line per word, separated by TABs, written as soon as the word
ends):
  word  message  labels executed  final content of X
In the word and in X, TAB, CR, LF, the null byte and the backslash appear as
\t, \r, \n, \0 and \\, so that every line always has four fields (the same
holds for the trace lines). With --json, strings follow the rules of JSON
(the null byte is \u0000).

Options:
  --json               one JSON line per word, with the keys &quot;palavra&quot;,
                       &quot;resultado&quot;, &quot;mensagem&quot;, &quot;passos&quot; and &quot;x&quot;
  --trace              shows the trace of X (X before the run, then X after
                       each label executed): lines with a leading TAB before
                       the result line; with --json, the key &quot;traco&quot;
  --max-steps N        stops the run after N labels (default 10000000;
                       0 sets no limit)
  --max-memory SIZE    memory that the run of one word may take up with X
                       (X and, with loop detection, the copies of X it
                       keeps), in bytes or with the suffix K, M or G (1024,
                       1024² or 1024³ bytes): 64M, 1G; default: a quarter of
                       the physical memory (or of the process&apos;s memory limit,
                       if smaller); 0 sets no limit. A word that reaches the
                       limit ends with MEMORIA and the next one is run
  --no-loop-detection  does not detect infinite loops (coming back to a label
                       with the same X); the run goes on to the step limit
  --no-macro           runs one label at a time; without this option, a cycle
                       that walks over a run of equal symbols at the start of
                       X is run at once: same result, same steps and same X,
                       except that an infinite loop may be proved a few steps
                       later (near the step limit, the result is then
                       LIMITE); with --trace, always one label at a time
  --expect FILE        grading: FILE has a line WORD&lt;TAB&gt;RESULT per word;
                       shows each mismatch and the summary
                       &quot;N passed, M failed&quot; (not used with WORD or --json)
  --help               shows this text
  --version            shows the version and the licence
  --lang pt|en         the language of the messages: pt (Portuguese) or en
                       (English); without the option, the locale&apos;s (LC_ALL,
                       LC_MESSAGES, LANG): English for one that does not
                       start with pt, Portuguese without a locale or in
                       C/POSIX. The codes (ACEITA, ...) and the summary of
                       --expect do not change
  --                   what follows are words, even if they start with &quot;-&quot;

Results (for --json and --expect):
  ACEITA      &quot;Word accepted&quot;
  REJEITADA   &quot;Word rejected&quot;
  INDEFINICAO &quot;Rejected: no transition for the symbol read&quot;: a read label
              has outgoing transitions, but none fits the symbol read
  LIMITE      the step limit was reached
  LACO        infinite loop proved: the machine will never halt
  SEM_SAIDA   the run reached a label without any outgoing transition,
              whether a read or an assignment label (or the start label has
              no way out)
  MEMORIA     X reached the limit of --max-memory, or memory ran out; the
              steps count the labels executed up to there

Interruption: SIGINT (Ctrl-C) or SIGTERM (kill, timeout) stop vren-run between
two lines; every finished word is already in the output and the word being run
gives no line. A second signal ends it at once.

Exit status:
  0   every word was run (and, with --expect, every one matched)
  1   some word did not match with --expect, or could not be run (a character
      outside Windows-1252, text that is not UTF-8, a line larger than the
      memory limit), or the output could not be written (disk full,
      input/output error)
  2   the program could not be read (the message gives the file and the line;
      a file that is not a regular file or is larger than 256 MiB is refused)
  3   the program did not pass verification (the verification lines and the
      label without a transition go to standard error)
  64  usage error (unknown option, invalid answer file, ...)
  130 interrupted by SIGINT
  141 whoever read the output closed it before the end (vren-run ... | head -1):
      vren-run ends silently, by the signal SIGPIPE, as ordinary filters do
  143 interrupted by SIGTERM
</translation>
    </message>
    <message>
        <source>: o arquivo de correção não é um arquivo comum</source>
        <translation>: the grading file is not a regular file</translation>
    </message>
    <message>
        <source>: o arquivo de correção passa de 256 MiB (tem </source>
        <translation>: the grading file is larger than 256 MiB (it has </translation>
    </message>
    <message>
        <source> bytes)</source>
        <translation> bytes)</translation>
    </message>
    <message>
        <source>linha </source>
        <translation>line </translation>
    </message>
    <message>
        <source>, obtido </source>
        <translation>, got </translation>
    </message>
    <message>
        <source>vren-run: %s: o arquivo é um exercício (.vrnx), não um programa (.vrn)
</source>
        <translation>vren-run: %s: the file is an exercise (.vrnx), not a program (.vrn)
</translation>
    </message>
    <message>
        <source>palavra </source>
        <translation>word </translation>
    </message>
</context>
<context>
    <name>vrn</name>
    <message>
        <source>Linha 1: o arquivo está vazio; esperava-se </source>
        <translation>Line 1: the file is empty; expected </translation>
    </message>
    <message>
        <source>Linha </source>
        <translation>Line </translation>
    </message>
    <message>
        <source>: o arquivo termina antes do fim do fluxograma; esperava-se </source>
        <translation>: the file ends before the end of the flowchart; expected </translation>
    </message>
    <message>
        <source> não é um número inteiro válido; esperava-se </source>
        <translation> is not a valid whole number; expected </translation>
    </message>
    <message>
        <source> está fora do intervalo dos números inteiros (-2147483648 a 2147483647); </source>
        <translation> is outside the range of whole numbers (-2147483648 to 2147483647); </translation>
    </message>
    <message>
        <source> não começa por um número; esperava-se </source>
        <translation> does not begin with a number; expected </translation>
    </message>
    <message>
        <source> não é um tipo de rótulo; esperava-se </source>
        <translation> is not a kind of label; expected </translation>
    </message>
    <message>
        <source>: 0 (partida), 1 (leitura), 2 (atribuição) ou 3 (parada)</source>
        <translation>: 0 (start), 1 (read), 2 (assignment) or 3 (halt)</translation>
    </message>
    <message>
        <source>o nome do programa</source>
        <translation>the program name</translation>
    </message>
    <message>
        <source>a largura da área de desenho</source>
        <translation>the width of the drawing area</translation>
    </message>
    <message>
        <source>a altura da área de desenho</source>
        <translation>the height of the drawing area</translation>
    </message>
    <message>
        <source>o número de símbolos do alfabeto</source>
        <translation>the number of symbols of the alphabet</translation>
    </message>
    <message>
        <source>o símbolo</source>
        <translation>symbol</translation>
    </message>
    <message>
        <source> do alfabeto</source>
        <translation> of the alphabet</translation>
    </message>
    <message>
        <source>o símbolo auxiliar</source>
        <translation>the auxiliary symbol</translation>
    </message>
    <message>
        <source>o símbolo da palavra vazia</source>
        <translation>the empty word symbol</translation>
    </message>
    <message>
        <source>o número de rótulos</source>
        <translation>the number of labels</translation>
    </message>
    <message>
        <source>o tipo do rótulo</source>
        <translation>the kind of label</translation>
    </message>
    <message>
        <source>a posição X do rótulo</source>
        <translation>the X position of label</translation>
    </message>
    <message>
        <source>a posição Y do rótulo</source>
        <translation>the Y position of label</translation>
    </message>
    <message>
        <source>o texto do rótulo</source>
        <translation>the text of label</translation>
    </message>
    <message>
        <source>o arquivo não tem rótulos</source>
        <translation>the file has no labels</translation>
    </message>
    <message>
        <source>os rótulos vão de 0 a </source>
        <translation>the labels go from 0 to </translation>
    </message>
    <message>
        <source> é o rótulo </source>
        <translation> is label </translation>
    </message>
    <message>
        <source>, que não existe (</source>
        <translation>, which does not exist (</translation>
    </message>
    <message>
        <source>o número de transições</source>
        <translation>the number of transitions</translation>
    </message>
    <message>
        <source>a origem da transição</source>
        <translation>the origin of transition</translation>
    </message>
    <message>
        <source>o destino da transição</source>
        <translation>the destination of transition</translation>
    </message>
    <message>
        <source>o símbolo da transição</source>
        <translation>the symbol of transition</translation>
    </message>
    <message>
        <source>a legenda da transição</source>
        <translation>the caption of transition</translation>
    </message>
    <message>
        <source>o tipo da transição</source>
        <translation>the kind of transition</translation>
    </message>
    <message>
        <source> não é um tipo de transição; esperava-se </source>
        <translation> is not a kind of transition; expected </translation>
    </message>
    <message>
        <source>: 0 (simples), 1 (leitura) ou 2 (laço)</source>
        <translation>: 0 (simple), 1 (read) or 2 (loop)</translation>
    </message>
    <message>
        <source> vem depois da última transição, onde o arquivo deveria terminar</source>
        <translation> comes after the last transition, where the file should end</translation>
    </message>
    <message>
        <source>Arquivo não encontrado</source>
        <translation>File not found</translation>
    </message>
    <message>
        <source>Não foi possível abrir o arquivo: </source>
        <translation>The file could not be opened: </translation>
    </message>
    <message>
        <source>um pipe</source>
        <translation>a pipe</translation>
    </message>
    <message>
        <source>um socket</source>
        <translation>a socket</translation>
    </message>
    <message>
        <source>um dispositivo</source>
        <translation>a device</translation>
    </message>
    <message>
        <source>de um tipo especial</source>
        <translation>of a special kind</translation>
    </message>
    <message>
        <source>Não foi possível abrir o arquivo: não é um arquivo comum (é </source>
        <translation>The file could not be opened: it is not a regular file (it is </translation>
    </message>
    <message>
        <source>O arquivo é grande demais para um fluxograma: tem </source>
        <translation>The file is too large for a flowchart: it has </translation>
    </message>
    <message>
        <source> bytes, e o limite é de </source>
        <translation> bytes, and the limit is </translation>
    </message>
    <message>
        <source> bytes)</source>
        <translation> bytes)</translation>
    </message>
    <message>
        <source>Não foi possível ler o arquivo: </source>
        <translation>The file could not be read: </translation>
    </message>
    <message>
        <source> contém uma quebra de linha ou o caractere 26, que o arquivo .vrn não pode guardar</source>
        <translation> contains a line break or the character 26, which the .vrn file cannot hold</translation>
    </message>
    <message>
        <source>O nome do programa</source>
        <translation>The program name</translation>
    </message>
    <message>
        <source>O símbolo </source>
        <translation>Symbol </translation>
    </message>
    <message>
        <source>O símbolo auxiliar</source>
        <translation>The auxiliary symbol</translation>
    </message>
    <message>
        <source>O símbolo da palavra vazia</source>
        <translation>The empty word symbol</translation>
    </message>
    <message>
        <source>O rótulo </source>
        <translation>Label </translation>
    </message>
    <message>
        <source> tem um tipo desconhecido (</source>
        <translation> has an unknown kind (</translation>
    </message>
    <message>
        <source>O texto do rótulo </source>
        <translation>The text of label </translation>
    </message>
    <message>
        <source>A transição </source>
        <translation>Transition </translation>
    </message>
    <message>
        <source> liga um rótulo que não está na lista de rótulos</source>
        <translation> joins a label that is not in the list of labels</translation>
    </message>
    <message>
        <source>O símbolo da transição </source>
        <translation>The symbol of transition </translation>
    </message>
    <message>
        <source>A legenda da transição </source>
        <translation>The caption of transition </translation>
    </message>
    <message>
        <source> (de 0 a 3)</source>
        <translation> (from 0 to 3)</translation>
    </message>
</context>
<context>
    <name>dialogos</name>
    <message>
        <source>Recuperar</source>
        <translation>Recover</translation>
    </message>
    <message>
        <source>Descartar</source>
        <translation>Discard</translation>
    </message>
</context>
<context>
    <name>salvaguarda</name>
    <message>
        <source>não é um trabalho guardado pelo VREN</source>
        <translation>is not work kept by VREN</translation>
    </message>
    <message>
        <source>a linha </source>
        <translation>line </translation>
    </message>
    <message>
        <source> do registro está estragada</source>
        <translation> of the record is damaged</translation>
    </message>
    <message>
        <source>o registro está incompleto</source>
        <translation>the record is incomplete</translation>
    </message>
    <message>
        <source>o programa guardado está incompleto</source>
        <translation>the kept program is incomplete</translation>
    </message>
    <message>
        <source>não há pasta para guardar o trabalho (HOME não está definida)</source>
        <translation>there is no folder to keep the work in (HOME is not set)</translation>
    </message>
</context>
<context>
    <name>embutidos</name>
    <message>
        <source>Número par de letras a</source>
        <translation>Even number of a's</translation>
    </message>
    <message>
        <source>Escreva um programa sobre o alfabeto {a, b} que aceite exatamente as palavras com um número par de letras a (zero é par) e rejeite as demais.</source>
        <translation>Write a program over the alphabet {a, b} that accepts exactly the words with an even number of letters a (zero is even) and rejects the others.</translation>
    </message>
    <message>
        <source>Exemplos: a palavra vazia, aa, baab e abab são aceitas; a, ab e baaab são rejeitadas.</source>
        <translation>Examples: the empty word, aa, baab and abab are accepted; a, ab and baaab are rejected.</translation>
    </message>
    <message>
        <source>Palavras que terminam em ab</source>
        <translation>Words that end in ab</translation>
    </message>
    <message>
        <source>Escreva um programa sobre o alfabeto {a, b} que aceite exatamente as palavras cujos dois últimos símbolos são &quot;ab&quot;.</source>
        <translation>Write a program over the alphabet {a, b} that accepts exactly the words whose last two symbols are &quot;ab&quot;.</translation>
    </message>
    <message>
        <source>Exemplos: ab, aab e bab são aceitas; a palavra vazia, b, aba e abb são rejeitadas.</source>
        <translation>Examples: ab, aab and bab are accepted; the empty word, b, aba and abb are rejected.</translation>
    </message>
    <message>
        <source>Comprimento múltiplo de 3</source>
        <translation>Length a multiple of 3</translation>
    </message>
    <message>
        <source>Escreva um programa sobre o alfabeto {a, b} que aceite exatamente as palavras cujo comprimento é múltiplo de 3 (a palavra vazia tem comprimento 0).</source>
        <translation>Write a program over the alphabet {a, b} that accepts exactly the words whose length is a multiple of 3 (the empty word has length 0).</translation>
    </message>
    <message>
        <source>Exemplos: a palavra vazia, aba e ababab são aceitas; a, ab e abab são rejeitadas.</source>
        <translation>Examples: the empty word, aba and ababab are accepted; a, ab and abab are rejected.</translation>
    </message>
    <message>
        <source>Sem dois a seguidos</source>
        <translation>No two a's in a row</translation>
    </message>
    <message>
        <source>Escreva um programa sobre o alfabeto {a, b} que aceite exatamente as palavras em que não aparecem duas letras a seguidas.</source>
        <translation>Write a program over the alphabet {a, b} that accepts exactly the words in which no two letters a come one after the other.</translation>
    </message>
    <message>
        <source>Exemplos: a palavra vazia, a, bab e abab são aceitas; aa e baab são rejeitadas.</source>
        <translation>Examples: the empty word, a, bab and abab are accepted; aa and baab are rejected.</translation>
    </message>
    <message>
        <source>A linguagem aⁿbⁿ</source>
        <translation>The language aⁿbⁿ</translation>
    </message>
    <message>
        <source>Escreva um programa sobre o alfabeto {a, b} que aceite exatamente as palavras formadas por n letras a seguidas de n letras b, para n ≥ 0.</source>
        <translation>Write a program over the alphabet {a, b} that accepts exactly the words made of n letters a followed by n letters b, for n ≥ 0.</translation>
    </message>
    <message>
        <source>Exemplos: a palavra vazia, ab, aabb e aaabbb são aceitas; aab, abb, ba e abab são rejeitadas.</source>
        <translation>Examples: the empty word, ab, aabb and aaabbb are accepted; aab, abb, ba and abab are rejected.</translation>
    </message>
    <message>
        <source>Dica: X é uma fila. Ponha um marcador (#) no fim de X e, a cada volta, tire o primeiro a e o primeiro b, copiando o resto para o fim.</source>
        <translation>Hint: X is a queue. Put a marker (#) at the end of X and, on each round, take away the first a and the first b, copying the rest to the end.</translation>
    </message>
    <message>
        <source>Tantos a quanto b</source>
        <translation>As many a's as b's</translation>
    </message>
    <message>
        <source>Escreva um programa sobre o alfabeto {a, b} que aceite exatamente as palavras com o mesmo número de letras a e de letras b, em qualquer ordem.</source>
        <translation>Write a program over the alphabet {a, b} that accepts exactly the words with as many letters a as letters b, in any order.</translation>
    </message>
    <message>
        <source>Exemplos: a palavra vazia, ab, ba, abba e baab são aceitas; aab e bbba são rejeitadas.</source>
        <translation>Examples: the empty word, ab, ba, abba and baab are accepted; aab and bbba are rejected.</translation>
    </message>
    <message>
        <source>Palíndromos</source>
        <translation>Palindromes</translation>
    </message>
    <message>
        <source>Escreva um programa sobre o alfabeto {a, b} que aceite exatamente os palíndromos: as palavras que se leem igualmente da esquerda para a direita e da direita para a esquerda.</source>
        <translation>Write a program over the alphabet {a, b} that accepts exactly the palindromes: the words that read the same from left to right and from right to left.</translation>
    </message>
    <message>
        <source>Exemplos: a palavra vazia, a, aa, aba, abba e babab são aceitas; ab, aab e abab são rejeitadas.</source>
        <translation>Examples: the empty word, a, aa, aba, abba and babab are accepted; ab, aab and abab are rejected.</translation>
    </message>
    <message>
        <source>Dica: para saber qual é o último símbolo de X, copie X para o fim guardando sempre o símbolo lido por último sem escrevê-lo ainda.</source>
        <translation>Hint: to find out the last symbol of X, copy X to its end, always keeping the symbol read last without writing it yet.</translation>
    </message>
    <message>
        <source>A linguagem aⁿbⁿcⁿ</source>
        <translation>The language aⁿbⁿcⁿ</translation>
    </message>
    <message>
        <source>Escreva um programa sobre o alfabeto {a, b, c} que aceite exatamente as palavras formadas por n letras a, seguidas de n letras b, seguidas de n letras c, para n ≥ 0.</source>
        <translation>Write a program over the alphabet {a, b, c} that accepts exactly the words made of n letters a, followed by n letters b, followed by n letters c, for n ≥ 0.</translation>
    </message>
    <message>
        <source>Exemplos: a palavra vazia, abc, aabbcc e aaabbbccc são aceitas; aabc, abbc, acb e abcabc são rejeitadas.</source>
        <translation>Examples: the empty word, abc, aabbcc and aaabbbccc are accepted; aabc, abbc, acb and abcabc are rejected.</translation>
    </message>
    <message>
        <source>Dobrar cada símbolo</source>
        <translation>Double each symbol</translation>
    </message>
    <message>
        <source>Escreva um programa sobre o alfabeto {a, b} que, para toda palavra w, termine em Aceita com cada símbolo de w escrito duas vezes em X, na mesma ordem.</source>
        <translation>Write a program over the alphabet {a, b} that, for every word w, ends in Aceita with each symbol of w written twice in X, in the same order.</translation>
    </message>
    <message>
        <source>Exemplos: a vira aa; ab vira aabb; bba vira bbbbaa; a palavra vazia fica vazia.</source>
        <translation>Examples: a becomes aa; ab becomes aabb; bba becomes bbbbaa; the empty word stays empty.</translation>
    </message>
    <message>
        <source>Confere-se o resultado e o conteúdo final de X.</source>
        <translation>The result and the final content of X are checked.</translation>
    </message>
    <message>
        <source>Apagar os b</source>
        <translation>Delete the b's</translation>
    </message>
    <message>
        <source>Escreva um programa sobre o alfabeto {a, b} que, para toda palavra w, termine em Aceita com X igual a w sem as letras b.</source>
        <translation>Write a program over the alphabet {a, b} that, for every word w, ends in Aceita with X equal to w without the letters b.</translation>
    </message>
    <message>
        <source>Exemplos: ab vira a; babba vira aa; b vira a palavra vazia.</source>
        <translation>Examples: ab becomes a; babba becomes aa; b becomes the empty word.</translation>
    </message>
    <message>
        <source>Somar 1 a um número binário</source>
        <translation>Add 1 to a binary number</translation>
    </message>
    <message>
        <source>Escreva um programa sobre o alfabeto {0, 1} que leia em X um número em binário (o dígito mais significativo à esquerda; a palavra vazia vale 0) e termine em Aceita com X igual ao número mais 1, em binário, com o mesmo número de dígitos, ou com um dígito a mais quando for preciso.</source>
        <translation>Write a program over the alphabet {0, 1} that reads in X a number in binary (the most significant digit on the left; the empty word is 0) and ends in Aceita with X equal to the number plus 1, in binary, with the same number of digits, or with one digit more when needed.</translation>
    </message>
    <message>
        <source>Exemplos: a palavra vazia vira 1; 0 vira 1; 1 vira 10; 011 vira 100; 1011 vira 1100; 111 vira 1000.</source>
        <translation>Examples: the empty word becomes 1; 0 becomes 1; 1 becomes 10; 011 becomes 100; 1011 becomes 1100; 111 becomes 1000.</translation>
    </message>
    <message>
        <source>Inverter a palavra</source>
        <translation>Reverse the word</translation>
    </message>
    <message>
        <source>Escreva um programa sobre o alfabeto {a, b} que, para toda palavra w, termine em Aceita com X igual a w escrita de trás para a frente.</source>
        <translation>Write a program over the alphabet {a, b} that, for every word w, ends in Aceita with X equal to w written back to front.</translation>
    </message>
    <message>
        <source>Exemplos: ab vira ba; aab vira baa; babb vira bbab; a palavra vazia fica vazia.</source>
        <translation>Examples: ab becomes ba; aab becomes baa; babb becomes bbab; the empty word stays empty.</translation>
    </message>
    <message>
        <source>comeca-com-a</source>
        <translation>starts-with-a</translation>
    </message>
    <message>
        <source>gira-x</source>
        <translation>rotate-x</translation>
    </message>
    <message>
        <source>troca-as-e-bs</source>
        <translation>swap-as-and-bs</translation>
    </message>
</context>
<context>
    <name>guia</name>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Guia do Aluno</source>
        <translation>Student&apos;s Guide</translation>
    </message>
</context>
</TS>
