// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/teclas.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QTextBrowser>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <functional>

#include "editor/atribuicao.h"
#include "editor/conexoes.h"
#include "editor/documento.h"
#include "editor/fluxograma.h"
#include "editor/opcoes.h"
#include "editor/parada.h"
#include "editor/teclado.h"
#include "editor/trabalho.h"
#include "editor/transicao.h"
#include "editor/transler.h"
#include "run/controle.h"
#include "run/dono_x.h"
#include "run/formexecucao.h"
#include "run/lista.h"
#include "run/pontos.h"
#include "run/verifica.h"
#include "shell/areatrab.h"
#include "shell/palavra.h"
#include "shell/principal.h"
#include "shell/programa_texto.h"
#include "ui/texto.h"

namespace vren {

namespace {

// The keys, one row each: keys, what they do.
struct TLinhaTecla {
  const char* Teclas;
  const char* Acao;
};

constexpr TLinhaTecla TabelaTeclas[] = {
    {"Ctrl+N", QT_TRANSLATE_NOOP("teclas", "Novo programa")},
    {"F2, Ctrl+O", QT_TRANSLATE_NOOP("teclas", "Abrir arquivo")},
    {"Ctrl+S / Ctrl+Shift+S", QT_TRANSLATE_NOOP("teclas", "Salvar / Salvar como")},
    {"Ctrl+P", QT_TRANSLATE_NOOP("teclas", "Imprimir o fluxograma")},
    {"Ctrl+D", QT_TRANSLATE_NOOP("teclas", "Criar Programa (alfabeto, símbolos, nome)")},
    {"Ctrl+Shift+X", QT_TRANSLATE_NOOP("teclas", "Variável X")},
    {"Ctrl+Z / Ctrl+Y", QT_TRANSLATE_NOOP("teclas", "Desfazer / Refazer")},
    {"F6", QT_TRANSLATE_NOOP("teclas", "Ir para o fluxograma")},
    {"Ctrl+1 ... Ctrl+6",
     QT_TRANSLATE_NOOP("teclas", "Ferramentas: Partida, Ler, Atribuição, Parada, Exclui Rótulo, Transição")},
    {QT_TRANSLATE_NOOP("teclas", "Setas"),
     QT_TRANSLATE_NOOP("teclas",
                       "No fluxograma: vai ao rótulo mais próximo nessa direção; com uma ferramenta de "
                       "rótulo armada, move o "
                       "cursor de colocação")},
    {"Home", QT_TRANSLATE_NOOP("teclas", "Vai ao rótulo de partida")},
    {"Enter", QT_TRANSLATE_NOOP("teclas", "Coloca o rótulo no cursor de colocação")},
    {QT_TRANSLATE_NOOP("teclas", "Shift+Setas"), QT_TRANSLATE_NOOP("teclas", "Move o rótulo em foco")},
    {"Ctrl+L", QT_TRANSLATE_NOOP("teclas", "Liga o rótulo em foco a um rótulo escolhido pelo nome")},
    {"Delete", QT_TRANSLATE_NOOP("teclas", "Exclui o rótulo em foco")},
    {"Esc", QT_TRANSLATE_NOOP("teclas", "No fluxograma: solta a ferramenta armada")},
    {"Menu, Shift+F10", QT_TRANSLATE_NOOP("teclas", "Abre o menu do rótulo em foco")},
    {"F9", QT_TRANSLATE_NOOP("teclas", "Ponto de parada no rótulo em foco")},
    {"F7", QT_TRANSLATE_NOOP("teclas", "Verifica Programa")},
    {"F5", QT_TRANSLATE_NOOP("teclas", "Realiza Computação")},
    {"F10, F11", QT_TRANSLATE_NOOP("teclas", "Realiza Computação Passo a Passo")},
    {QT_TRANSLATE_NOOP("teclas", "Shift+F11, Ctrl+Esquerda"), QT_TRANSLATE_NOOP("teclas", "Voltar um Passo")},
    {"Ctrl+F5", QT_TRANSLATE_NOOP("teclas", "Animar Computação")},
    {"Shift+F5", QT_TRANSLATE_NOOP("teclas", "Pára a Computação")},
    {"Ctrl+Shift+L", QT_TRANSLATE_NOOP("teclas", "Lista (Execução da Máquina)")},
    {"Ctrl+F2", QT_TRANSLATE_NOOP("teclas", "Voltar (à edição)")},
    {"Ctrl+Shift+P", QT_TRANSLATE_NOOP("teclas", "Programa em Texto")},
    {"Ctrl+Shift+T", QT_TRANSLATE_NOOP("teclas", "Copiar como Texto")},
    {"Ctrl+=, Ctrl+-, Ctrl+0", QT_TRANSLATE_NOOP("teclas", "Zoom")},
    {"Enter / Esc", QT_TRANSLATE_NOOP("teclas", "Nos diálogos: o botão padrão / fecha")},
};

// Whether the user's last press was a key rather than a mouse button: a
// window opened from the keyboard shows where its focus is, as after Tab.
class TUltimaEntrada : public QObject {
 public:
  static bool Teclado() { return teclado_; }
  static void Instala() {
    static TUltimaEntrada* filtro = nullptr;
    if (!filtro) qApp->installEventFilter(filtro = new TUltimaEntrada(qApp));
  }

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::KeyPress)
      teclado_ = true;
    else if (e->type() == QEvent::MouseButtonPress)
      teclado_ = false;
    return false;
  }

 private:
  using QObject::QObject;
  static inline bool teclado_ = false;
};

// The main window's menus from any other window of the application: Alt
// and a menu's mnemonic (Alt+E "Editar", Alt+? "?") opens that menu, when no
// control of the window took the key first (its own mnemonics win). The
// window keeps the activation, so Esc in the menu gives it its keyboard back.
class TMenusDeOutraJanela : public QObject {
 public:
  explicit TMenusDeOutraJanela(TFormPrincipal* principal) : QObject(principal), principal_(principal) {
    qApp->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() != QEvent::KeyPress || !o->isWidgetType()) return false;
    const auto* k = static_cast<QKeyEvent*>(e);
    const Qt::KeyboardModifiers m = k->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (m != Qt::AltModifier || k->isAutoRepeat()) return false;
    QWidget* janela = static_cast<QWidget*>(o)->window();
    if (janela == principal_ || !principal_->isVisible() || QApplication::activeModalWidget() ||
        QApplication::activePopupWidget())
      return false;
    QMenuBar* barra = principal_->menuBar();
    for (QAction* a : barra->actions()) {
      if (!a->menu() || !a->isVisible() || !a->isEnabled()) continue;
      const QKeySequence tecla = QKeySequence::mnemonic(a->text());
      if (tecla.isEmpty() || tecla[0].key() != Qt::Key(k->key())) continue;
      barra->setActiveAction(a);
      return true;
    }
    return false;
  }

 private:
  TFormPrincipal* principal_;
};

// A window that shows takes the keyboard: it becomes the active window and
// `alvo` (when it can) takes the focus, marked as a keyboard focus when the
// window was opened by a key; Esc does `esc` when there is one.
class TFocoAoMostrar : public QObject {
 public:
  TFocoAoMostrar(QWidget* janela, std::function<QWidget*()> alvo, std::function<void()> esc)
      : QObject(janela), janela_(janela), alvo_(std::move(alvo)), esc_(std::move(esc)) {
    janela->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (o != janela_) return false;
    if (e->type() == QEvent::Show && !static_cast<QShowEvent*>(e)->spontaneous()) {
      QTimer::singleShot(0, janela_, [this] {
        if (!janela_->isVisible()) return;
        janela_->raise();
        janela_->activateWindow();
        QWidget* w = alvo_ ? alvo_() : nullptr;
        if (w && w->isEnabled() && w->isVisible()) {
          w->setFocus(Qt::ActiveWindowFocusReason);
          if (TUltimaEntrada::Teclado()) {
            janela_->setAttribute(Qt::WA_KeyboardFocusChange);
            w->update();
          }
        }
      });
    } else if (e->type() == QEvent::KeyPress && esc_ && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape &&
               static_cast<QKeyEvent*>(e)->modifiers() == Qt::NoModifier) {
      esc_();
      return true;
    }
    return false;
  }

 private:
  QWidget* janela_;
  std::function<QWidget*()> alvo_;
  std::function<void()> esc_;
};

// A palette tool as a screen reader hears it: a toggle that is pressed while
// armed (its button is then disabled, which is how the palette keeps the
// state), not an unavailable control.
class TAcessoFerramenta : public QAccessibleWidget {
 public:
  explicit TAcessoFerramenta(QToolButton* b) : QAccessibleWidget(b, QAccessible::CheckBox) {}
  QToolButton* Botao() const { return static_cast<QToolButton*>(widget()); }
  QAccessible::State state() const override {
    QAccessible::State st = QAccessibleWidget::state();
    st.checkable = true;
    if (Botao()->isChecked()) {
      st.checked = true;
      st.pressed = true;
      st.disabled = false;  // armed, not unavailable
    }
    return st;
  }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return Botao()->accessibleName();
    if (t == QAccessible::Description) return Botao()->toolTip();
    return QAccessibleWidget::text(t);
  }
  QStringList actionNames() const override { return {pressAction(), toggleAction()}; }
  void doAction(const QString& acao) override {
    if ((acao == pressAction() || acao == toggleAction()) && Botao()->isEnabled()) Botao()->click();
  }
};

// X's grid as a screen reader reads it: one text, X's first symbols (see
// TextoDeX), never a table of as many cells as X is long.
class TAcessoX : public QAccessibleWidget {
 public:
  explicit TAcessoX(QWidget* grade) : QAccessibleWidget(grade, QAccessible::StaticText) {}
  int childCount() const override { return 0; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) {
      const QString d = widget()->accessibleDescription();
      const QString prefixo = QCoreApplication::translate("teclas", "Variável X: ");
      return d.startsWith(prefixo) ? d.mid(prefixo.size()) : d;
    }
    return QAccessibleWidget::text(t);
  }
};

QAccessibleInterface* FabricaAcesso(const QString& classe, QObject* objeto) {
  if (classe == QLatin1String("vren::TGradePalavra") && objeto && objeto->isWidgetType())
    return new TAcessoX(static_cast<QWidget*>(objeto));
  if (classe != QLatin1String("QToolButton") || !objeto || !qobject_cast<TFormOpcoes*>(objeto->parent()))
    return nullptr;
  return new TAcessoFerramenta(static_cast<QToolButton*>(objeto));
}

// X as a screen reader reads it: its first symbols, whatever its length
// (reading the whole of a long X would cost as much as X is long).
QString TextoDeX(const TVariavelX& x) {
  constexpr std::size_t Maximo = 200;
  const std::size_t n = x.TamanhoPalavra();
  std::string inicio;
  x.Copia(0, std::min(n, Maximo), inicio);
  QString texto = ParaTela(inicio);
  if (n > Maximo) texto += QCoreApplication::translate("teclas", "... (%1 símbolos)").arg(n);
  return texto.isEmpty() ? QCoreApplication::translate("teclas", "vazia") : texto;
}

// The flowchart window sits in a frame of the main window (an MDI
// sub-window), and Qt keeps Tab inside such a frame. From the canvas, the
// flowchart window's one stop, Tab and Shift+Tab go on to the main window's
// next and previous stops instead: the panels beside it, the toolbar, X's
// grid, as they come in the main window's focus chain; the frame itself is
// no stop.
class TTabForaDaMoldura : public QObject {
 public:
  using QObject::QObject;

 private:
  static QWidget* Parada(QWidget* de, bool avante) {
    QWidget* janela = de->window();
    for (QWidget* w = avante ? de->nextInFocusChain() : de->previousInFocusChain(); w && w != de;
         w = avante ? w->nextInFocusChain() : w->previousInFocusChain()) {
      if (!janela->isAncestorOf(w) || qobject_cast<QMdiSubWindow*>(w) || w->focusProxy()) continue;
      if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisible()) return w;
    }
    return nullptr;
  }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() != QEvent::KeyPress || !o->isWidgetType()) return false;
    const auto* k = static_cast<QKeyEvent*>(e);
    if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
    const bool volta =
        k->key() == Qt::Key_Backtab || (k->key() == Qt::Key_Tab && (k->modifiers() & Qt::ShiftModifier));
    if (!volta && k->key() != Qt::Key_Tab) return false;
    QWidget* w = Parada(static_cast<QWidget*>(o), !volta);
    if (!w) return false;
    w->setFocus(volta ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    return true;
  }
};

// What a step tells a screen reader. Qt has no announcement of its own here;
// a screen reader speaks a change of the description of the object with the
// keyboard focus, so the text goes into the accessible description of the
// application's focus widget, which gets its own description back as soon as
// the focus leaves it (unless something else rewrote it meanwhile).
//
// X's grid is left alone: its description is X itself and follows every step,
// so with the focus there the new X is what is heard, and a second text would
// only repeat it.
class TAnuncioFoco : public QObject {
 public:
  TAnuncioFoco(const QWidget* gradeX, QObject* pai) : QObject(pai), gradeX_(gradeX) {
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* agora) {
      if (alvo_ && agora != alvo_) Devolve();
    });
  }

  // The text the next Anuncia tells (once); empty, nothing.
  void Prepara(const QString& texto) { pendente_ = texto; }

  void Anuncia() {
    QWidget* w = QApplication::focusWidget();
    if (pendente_.isEmpty() || !w || w == gradeX_) return;
    if (w != alvo_) {
      Devolve();
      alvo_ = w;
      original_ = w->accessibleDescription();
    }
    escrito_ = pendente_;
    pendente_.clear();
    if (w->accessibleDescription() != escrito_) {
      w->setAccessibleDescription(escrito_);
    } else {
      // The same text again (a step that changed nothing it names) is told
      // again all the same, whether or not Qt tells an unchanged description.
      QAccessibleEvent evento(w, QAccessible::DescriptionChanged);
      QAccessible::updateAccessibility(&evento);
    }
  }

 private:
  void Devolve() {
    if (alvo_ && alvo_->accessibleDescription() == escrito_) alvo_->setAccessibleDescription(original_);
    alvo_ = nullptr;
  }

  const QWidget* gradeX_;
  QString pendente_;
  QPointer<QWidget> alvo_;  // the widget that holds escrito_, and its own text
  QString original_;
  QString escrito_;
};

}  // namespace

void TTeclas::InstalaAcesso() {
  static const bool instalada = (QAccessible::installFactory(FabricaAcesso), true);
  (void)instalada;
}

QString TTeclas::TextoTeclado() {
  QString html = QStringLiteral("<h3>%1</h3><table cellspacing=\"2\" cellpadding=\"2\">")
                     .arg(QCoreApplication::translate("teclas", "Teclado"));
  for (const TLinhaTecla& l : TabelaTeclas)
    html += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>")
                .arg(QCoreApplication::translate("teclas", l.Teclas).toHtmlEscaped(),
                     QCoreApplication::translate("teclas", l.Acao).toHtmlEscaped());
  return html + QStringLiteral("</table>");
}

TTeclas::TTeclas(TPartes partes, QObject* pai) : QObject(pai), p_(std::move(partes)) {
  setObjectName(QStringLiteral("Teclas"));
  TFormPrincipal* p = p_.Principal;
  painel_ = new TProgramaTexto(p_.Documento, &p_.Pontos, p);
  p->addDockWidget(Qt::RightDockWidgetArea, painel_);
  painel_->hide();
  connect(&p_.Controle, &TControleExecucao::Destaque, painel_,
          [this](const TRotulo* atual, const TRotulo*) {
            if (p_.Controle.Rodando() && atual) return;  // a run tells its end, not every frame
            painel_->DefineAtual(atual, TextoDeX(p_.X.X()));
          });
  // Leaving the run ("Voltar") clears its marks in the text too.
  connect(&p_.Controle, &TControleExecucao::Saiu, painel_,
          [this] { painel_->DefineAtual(nullptr, QString()); });
  // The toolbar's buttons take the focus from Tab.
  for (QToolButton* b : p->CoolBar1->findChildren<QToolButton*>()) b->setFocusPolicy(Qt::TabFocus);
  CriaMenus();
  TUltimaEntrada::Instala();
  LigaTrabalho(p_.Trabalho());

  // What a screen reader reads as values: the counter with its figures and,
  // while stepping, the label just executed and the new X; X as text, bounded.
  TFormExecucao* ex = p_.Execucao;
  auto leX = [this] { return TextoDeX(p_.X.X()); };
  // (Not at screen rate during a run: only steps and the end are told.)
  connect(&p_.Controle, &TControleExecucao::Contador, ex, [this, ex] {
    if (p_.Controle.Rodando()) return;
    ex->Contador->setAccessibleName(QCoreApplication::translate("teclas", "Contador: ") +
                                    ex->Contador->text());
  });
  // The counter keeps the last step's text; the step is told on the focused
  // widget once the window is done with it (its focus back in place, its end
  // message closed). A run tells nothing of the labels it shows as it goes.
  auto* anuncio = new TAnuncioFoco(p_.Principal->Palavra, this);
  connect(&p_.Controle, &TControleExecucao::Destaque, ex,
          [this, ex, leX, anuncio](const TRotulo* atual, const TRotulo*) {
            if (p_.Controle.Rodando()) return;
            const QString texto =
                atual ? QCoreApplication::translate("teclas", "Executado: %1. X = %2")
                            .arg(TTeclado::NomeRotulo(p_.Documento.Programa(), atual), leX())
                      : QString();
            anuncio->Prepara(texto);
            if (atual) ex->Contador->setAccessibleDescription(texto);
          });
  connect(ex, &TFormExecucao::PassoDado, anuncio, &TAnuncioFoco::Anuncia);
  connect(ex, &TFormExecucao::ExecucaoRecusada, anuncio, [anuncio](const QString& texto) {
    anuncio->Prepara(texto);
    anuncio->Anuncia();
  });
  auto descreveX = [this, leX] {
    if (p_.Controle.Rodando()) return;
    p_.Principal->Palavra->setAccessibleDescription(
        QCoreApplication::translate("teclas", "Variável X: ") + leX());
  };
  connect(&p_.X, &TDonoX::Alterado, this, descreveX);
  descreveX();

  // The windows that open later take the keyboard; Enter presses their
  // default button, Esc closes those that lose nothing by closing.
  TFormVerifica* v = p_.Verifica;
  v->BitBtn1->setAutoDefault(true);
  new TFocoAoMostrar(
      v, [v] { return v->BitBtn1; }, [v] { v->hide(); });
  TFormExecucao* e = p_.Execucao;
  new TFocoAoMostrar(
      e, [e]() -> QWidget* { return e->BotaoExec->isEnabled() ? e->BotaoExec : e->BotaoPasso; },
      [e] {
        if (e->BotaoVoltar->isEnabled()) e->BotaoVoltar->click();
      });
  for (QWidget* w : std::initializer_list<QWidget*>{
           p_.InserePalavra, p_.Janelas.Fluxograma, p_.Janelas.Atribuicao,
           p_.Janelas.Parada, p_.Janelas.TransLer, p_.Lista,
           p_.Transicao, p_.AreaTrab})
    if (w) new TFocoAoMostrar(w, {}, {});
  new TMenusDeOutraJanela(p_.Principal);
  // The halt dialog starts on its choice, which the arrows change, or on
  // the group while no item is chosen.
  TFormParada* parada = p_.Janelas.Parada;
  new TFocoAoMostrar(
      parada,
      [parada]() -> QWidget* {
        const int i = parada->ItemIndex();
        return i < 0 ? static_cast<QWidget*>(parada->RadioGroup1) : i == 1 ? parada->ItemRejeita : parada->ItemAceita;
      },
      {});
}

void TTeclas::LigaTrabalho(TFormTrabalho* trabalho) {
  if (!trabalho) return;
  // The window's accessible name carries the unsaved mark its title shows;
  // the zoom indicator reads its level.
  auto nomeia = [trabalho] {
    QString titulo = trabalho->windowTitle();
    titulo.replace(QStringLiteral("[*]"), trabalho->isWindowModified()
                                              ? QCoreApplication::translate("teclas", " (não salvo)")
                                              : QString());
    trabalho->setAccessibleName(titulo);
    if (QWidget* moldura = trabalho->parentWidget()) moldura->setAccessibleName(titulo);
  };
  connect(trabalho, &QWidget::windowTitleChanged, trabalho, nomeia);
  connect(&p_.Documento, &TDocumento::ModificadoAlterado, trabalho,
          [trabalho, nomeia] { QTimer::singleShot(0, trabalho, nomeia); });
  nomeia();
  connect(trabalho, &TFormTrabalho::ZoomAlterado, trabalho->IndicadorZoom, [trabalho](int z) {
    trabalho->IndicadorZoom->setAccessibleName(QCoreApplication::translate("teclas", "Zoom: %1 %").arg(z));
  });
  trabalho->IndicadorZoom->setAccessibleName(
      QCoreApplication::translate("teclas", "Zoom: %1 %").arg(trabalho->Zoom()));
  trabalho->PaintBox1->installEventFilter(new TTabForaDaMoldura(trabalho));
  teclado_ = new TTeclado(*trabalho, p_.Documento, p_.Janelas.Opcoes);
  connect(teclado_, &TTeclado::TransicaoLerPedida, p_.Janelas.TransLer, &TFormTransLer::Pede);
  painel_->LigaTeclado(teclado_);
}

void TTeclas::FocaCanvas() {
  TFormTrabalho* t = p_.Trabalho();
  if (!t) return;
  p_.Principal->activateWindow();
  t->PaintBox1->setFocus(Qt::ShortcutFocusReason);
  if (teclado_ && !teclado_->Foco()) teclado_->FocoNaPartida();
}

bool TTeclas::eventFilter(QObject* o, QEvent* e) {
  if (o == ProgramaTexto1 && e->type() == QEvent::Shortcut) programaTextoPelaTecla_ = true;
  return QObject::eventFilter(o, e);
}

void TTeclas::CriaMenus() {
  TFormPrincipal* p = p_.Principal;
  auto atalho = [](QAction* a, std::initializer_list<QKeySequence> teclas) {
    a->setShortcuts(QList<QKeySequence>(teclas));
    a->setShortcutContext(Qt::ApplicationShortcut);
  };

  // The toolbar's commands in "Arquivo" and "Editar", with their keys.
  atalho(p->Novo1, {QKeySequence(Qt::CTRL | Qt::Key_N)});
  atalho(p->Abrir1, {QKeySequence(Qt::Key_F2), QKeySequence(Qt::CTRL | Qt::Key_O)});
  atalho(p->Salvar1, {QKeySequence(Qt::CTRL | Qt::Key_S)});
  atalho(p->SalvarComo1, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)});
  atalho(p->ImprimirFluxograma1, {QKeySequence(Qt::CTRL | Qt::Key_P)});
  atalho(p->Programa1, {QKeySequence(Qt::CTRL | Qt::Key_D)});
  atalho(p->VarivelX1, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_X)});
  QAction* copia =
      new QAction(QCoreApplication::translate("teclas", "Copia Figura Para Área de Transferência"), p);
  copia->setObjectName(QStringLiteral("CopiaFigura1"));
  QAction* salvaFig = new QAction(QCoreApplication::translate("teclas", "Salva Figura..."), p);
  salvaFig->setObjectName(QStringLiteral("SalvaFigura1"));
  atalho(copia, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)});
  p->MenuArquivo->insertAction(p->Sair1, copia);
  p->MenuArquivo->insertAction(p->Sair1, salvaFig);
  p->MenuArquivo->insertSeparator(p->Sair1);
  connect(copia, &QAction::triggered, this, [this] { p_.CopiaFigura(); });
  connect(salvaFig, &QAction::triggered, this, [this] { p_.SalvaFigura(); });

  // "Fluxograma": the palette's tools and the canvas's keyboard commands.
  MenuFluxograma = new QMenu(QCoreApplication::translate("teclas", "&Fluxograma"), p);
  MenuFluxograma->setObjectName(QStringLiteral("Fluxograma1"));
  p->menuBar()->insertMenu(p->MenuOpcoes->menuAction(), MenuFluxograma);
  IrFluxograma1 = MenuFluxograma->addAction(QCoreApplication::translate("teclas", "Ir para o Fluxograma"));
  IrFluxograma1->setObjectName(QStringLiteral("IrFluxograma1"));
  atalho(IrFluxograma1, {QKeySequence(Qt::Key_F6)});
  connect(IrFluxograma1, &QAction::triggered, this, &TTeclas::FocaCanvas);
  MenuFluxograma->addSeparator();
  int n = 1;
  for (const TDadosFerramenta& d : TabelaFerramentas) {
    QAction* a = MenuFluxograma->addAction(QCoreApplication::translate("ferramentas", d.Dica));
    a->setObjectName(QStringLiteral("Menu") + QString::fromLatin1(d.Nome));
    atalho(a, {QKeySequence(Qt::CTRL | (Qt::Key_0 + n++))});
    const TFerramenta f = d.Ferramenta;
    connect(a, &QAction::triggered, this, [this, f] {
      TFormOpcoes* opcoes = p_.Janelas.Opcoes;
      QToolButton* b = opcoes->Botao(f);
      if (!b->isEnabled() || !b->isVisible() || !opcoes->isVisible()) return;
      b->click();
      // The assignment and halt tools ask first, in their dialogs; the
      // others are used on the canvas at once.
      if (f != TFerramenta::Atrib && f != TFerramenta::Parada) FocaCanvas();
    });
  }
  MenuFluxograma->addSeparator();
  Ligar1 = MenuFluxograma->addAction(QCoreApplication::translate("teclas", "Ligar Rótulo..."));
  Ligar1->setObjectName(QStringLiteral("Ligar1"));
  atalho(Ligar1, {QKeySequence(Qt::CTRL | Qt::Key_L)});
  connect(Ligar1, &QAction::triggered, this, [this] {
    if (teclado_) teclado_->PedeLigacao();
  });
  MenuFluxograma->addSeparator();
  // The key shows the panel and takes the keyboard there, also when it is
  // already shown; pressed again from inside it, it hides the panel. The
  // menu's item (checked while the panel shows) shows or hides it.
  ProgramaTexto1 = MenuFluxograma->addAction(QCoreApplication::translate("teclas", "Programa em Texto"));
  ProgramaTexto1->setObjectName(QStringLiteral("ProgramaTexto1"));
  ProgramaTexto1->setCheckable(true);
  ProgramaTexto1->setChecked(painel_->isVisible());
  atalho(ProgramaTexto1, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P)});
  connect(painel_->toggleViewAction(), &QAction::toggled, ProgramaTexto1, &QAction::setChecked);
  ProgramaTexto1->installEventFilter(this);
  connect(ProgramaTexto1, &QAction::triggered, this, [this](bool marcado) {
    const bool pelaTecla = programaTextoPelaTecla_;
    programaTextoPelaTecla_ = false;
    QWidget* foco = QApplication::focusWidget();
    const bool focoNoPainel = foco && (foco == painel_ || painel_->isAncestorOf(foco));
    const bool mostra = pelaTecla ? !(painel_->isVisible() && focoNoPainel) : marcado;
    painel_->setVisible(mostra);
    ProgramaTexto1->setChecked(mostra);
    if (mostra) {
      painel_->raise();
      painel_->window()->activateWindow();
      painel_->Lista->setFocus(Qt::ShortcutFocusReason);
    }
  });
  CopiarTexto1 = MenuFluxograma->addAction(QCoreApplication::translate("teclas", "Copiar como Texto"));
  CopiarTexto1->setObjectName(QStringLiteral("CopiarTexto1"));
  atalho(CopiarTexto1, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T)});
  connect(CopiarTexto1, &QAction::triggered, painel_, &TProgramaTexto::CopiarComoTexto);

  // "Execução": verifying and running, in the keys of the usual debuggers.
  MenuExecucao = new QMenu(QCoreApplication::translate("teclas", "Exe&cução"), p);
  MenuExecucao->setObjectName(QStringLiteral("Execucao1"));
  p->menuBar()->insertMenu(p->MenuOpcoes->menuAction(), MenuExecucao);
  TFormExecucao* e = p_.Execucao;
  auto item = [&](const char* nome, const QString& texto, std::initializer_list<QKeySequence> teclas,
                  QToolButton* botao) {
    QAction* a = MenuExecucao->addAction(texto);
    a->setObjectName(QString::fromLatin1(nome));
    atalho(a, teclas);
    // The command is the button's, when the button can be pressed.
    connect(a, &QAction::triggered, botao, [botao] {
      if (botao->isEnabled() && botao->isVisible()) botao->click();
    });
    return a;
  };
  Verifica1 = item("Verifica1", QCoreApplication::translate("teclas", "Verifica Programa"),
                   {QKeySequence(Qt::Key_F7)}, p->BotaoMonta);
  MenuExecucao->addSeparator();
  Executa1 = item("Executa1", QCoreApplication::translate("teclas", "Realiza Computação"),
                  {QKeySequence(Qt::Key_F5)}, e->BotaoExec);
  // F5 while steps keep the button disabled says why, on the status line.
  disconnect(Executa1, &QAction::triggered, nullptr, nullptr);
  connect(Executa1, &QAction::triggered, e, &TFormExecucao::PedeExecucao);
  Passo1 = item("Passo1", QCoreApplication::translate("teclas", "Realiza Computação Passo a Passo"),
                {QKeySequence(Qt::Key_F10), QKeySequence(Qt::Key_F11)}, e->BotaoPasso);
  VoltaPasso1 = item("VoltaPasso1", QCoreApplication::translate("teclas", "Voltar um Passo"),
                     {QKeySequence(Qt::SHIFT | Qt::Key_F11)}, e->BotaoVoltaPasso);
  Anima1 = item("Anima1", QCoreApplication::translate("teclas", "Animar Computação"),
                {QKeySequence(Qt::CTRL | Qt::Key_F5)}, e->BotaoAnima);
  Para1 = item("Para1", QCoreApplication::translate("teclas", "Pára a Computação"),
               {QKeySequence(Qt::SHIFT | Qt::Key_F5)}, e->BotaoPara);
  Lista1 = item("Lista1", QCoreApplication::translate("teclas", "Lista"),
                {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L)}, e->BotaoLista);
  Voltar1 = item("Voltar1", QCoreApplication::translate("teclas", "Voltar"),
                 {QKeySequence(Qt::CTRL | Qt::Key_F2)}, e->BotaoVoltar);
  MenuExecucao->addSeparator();
  PontoParada1 = MenuExecucao->addAction(QCoreApplication::translate("teclas", "Ponto de Parada"));
  PontoParada1->setObjectName(QStringLiteral("PontoParadaMenu1"));
  atalho(PontoParada1, {QKeySequence(Qt::Key_F9)});
  connect(PontoParada1, &QAction::triggered, this, [this] {
    if (teclado_ && teclado_->Foco()) p_.Pontos.Alterna(teclado_->Foco());
  });
  // What the menu shows follows the buttons.
  connect(MenuExecucao, &QMenu::aboutToShow, this, [this, p, e] {
    Verifica1->setEnabled(p->BotaoMonta->isEnabled());
    const bool aberta = e->isVisible();
    Executa1->setEnabled(aberta && e->BotaoExec->isEnabled());
    Passo1->setEnabled(aberta && e->BotaoPasso->isEnabled());
    VoltaPasso1->setEnabled(aberta && e->BotaoVoltaPasso->isEnabled());
    Anima1->setEnabled(aberta && e->BotaoAnima->isEnabled());
    Para1->setEnabled(aberta && e->BotaoPara->isEnabled());
    Lista1->setEnabled(aberta && e->BotaoLista->isEnabled());
    Voltar1->setEnabled(aberta && e->BotaoVoltar->isEnabled());
    PontoParada1->setEnabled(teclado_ && teclado_->Foco());
  });
  connect(MenuExecucao, &QMenu::aboutToHide, this, [this] {
    for (QAction* a : MenuExecucao->actions()) a->setEnabled(true);
  });

  // "Teclado" in "?".
  Teclado1 = new QAction(QCoreApplication::translate("teclas", "&Teclado"), p);
  Teclado1->setObjectName(QStringLiteral("Teclado1"));
  p->MenuAjuda->insertAction(p->Sobre1, Teclado1);
  connect(Teclado1, &QAction::triggered, this, &TTeclas::MostraTeclado);
}

void TTeclas::MostraTeclado() {
  if (!paginaTeclado_) {
    auto* d = new QDialog(p_.Principal, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    d->setObjectName(QStringLiteral("PaginaTeclado"));
    d->setWindowTitle(QCoreApplication::translate("teclas", "Teclado"));
    auto* layout = new QVBoxLayout(d);
    auto* texto = new QTextBrowser(d);
    texto->setObjectName(QStringLiteral("TextoTeclado"));
    texto->setAccessibleName(QCoreApplication::translate("teclas", "Teclado"));
    texto->setHtml(TextoTeclado());
    auto* botoes = new QDialogButtonBox(QDialogButtonBox::Close, d);
    botoes->button(QDialogButtonBox::Close)->setText(QCoreApplication::translate("teclas", "Fechar"));
    connect(botoes, &QDialogButtonBox::rejected, d, &QDialog::reject);
    layout->addWidget(texto);
    layout->addWidget(botoes);
    d->resize(560, 520);
    paginaTeclado_ = d;
  }
  paginaTeclado_->show();
  paginaTeclado_->raise();
  paginaTeclado_->activateWindow();
  paginaTeclado_->findChild<QTextBrowser*>()->setFocus();
}

}  // namespace vren
