// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/principal.h"

#include <QAction>
#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "model/variavel_x.h"
#include "run/dono_x.h"
#include "shell/estilo.h"
#include "shell/palavra.h"

namespace vren {

namespace {

// Builds the main window and routes menu and toolbar clicks to handler methods, most of which only
// emit a request signal for the application to carry out. The constructor makes the menus, the
// toolbar and the row of X before the central layout, because that layout takes in the row's
// panel. X is only displayed here: the window keeps a reference to its owner, whose change signal
// passes through AtualizaPalavra to the grid. The word entry dialog is attached later and reads
// the enabled state of BotaoMonta, so that button doubles as the record of a program being edited.
// Flowchart windows also arrive later, as MDI sub-windows beside the palette strip.
constexpr int AlturaBarra = 40;
constexpr int LadoBotao = 27;
constexpr int TopoBotao = 4;
constexpr int AlturaLinhaX = 51;
// The palette sits in a strip of its own at the frame's left, so that it
// never covers the canvas, not even a maximized flowchart window's; the
// flowchart window starts a little right of that strip.
constexpr int LarguraFaixaPaleta = 132;
// Counted from the left edge of AreaMdi, not of the window: with the strip's 132 pixels before it,
// the flowchart window starts 140 pixels into the central widget.
constexpr int EsquerdaTrabalho = 8;

// Works on a copy of the base font, so the family and other attributes carry over and only the
// size and weight change.
QFont Fonte(const QFont& base, int pontos, bool negrito) {
  QFont f = base;
  f.setPointSize(pontos);
  f.setBold(negrito);
  return f;
}

}  // namespace

// Only a reference to x is kept, so the owner of X must outlive this window. CriaLinhaX has to run
// before the central layout is filled, since it assigns Panel1. The status label is made last, so
// DefineTextoStatus and TextoStatus can be used only once construction is over.
TFormPrincipal::TFormPrincipal(TDonoX& x, QWidget* pai) : QMainWindow(pai), x_(x) {
  setObjectName(QStringLiteral("FormPrincipal"));
  setWindowTitle(QCoreApplication::translate("principal", "Simulador Máquina de VREN"));
  setWindowIcon(IconeAplicacao());
  setFont(Fonte(font(), 8, false));
  setGeometry(241, 111, 421, 442);  // the size it returns to from maximized
  // No pop-up to hide the toolbar: nothing the user needs can be put away.
  setContextMenuPolicy(Qt::NoContextMenu);

  CriaMenus();
  CriaBarra();
  CriaLinhaX();

  AreaMdi = new QMdiArea;
  AreaMdi->setObjectName(QStringLiteral("AreaMdi"));
  AreaMdi->setAccessibleName(QCoreApplication::translate("principal", "Área do Fluxograma"));
  AreaMdi->setBackground(CorFundoMdi());
  AreaMdi->setFrameShape(QFrame::NoFrame);
  AreaMdi->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  AreaMdi->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

  auto* centro = new QWidget;
  centro->setObjectName(QStringLiteral("Centro"));
  auto* coluna = new QVBoxLayout(centro);
  coluna->setContentsMargins(0, 0, 0, 0);
  coluna->setSpacing(0);
  // Panel1 was created without a parent; it gets one, and with it an owner, through this layout.
  // The row keeps its fixed height, while the line below has stretch 1 and takes the remaining
  // height.
  coluna->addWidget(Panel1);
  auto* linha = new QHBoxLayout;
  linha->setContentsMargins(0, 0, 0, 0);
  linha->setSpacing(0);
  FaixaPaleta = new QWidget;
  FaixaPaleta->setObjectName(QStringLiteral("FaixaPaleta"));
  FaixaPaleta->setFixedWidth(LarguraFaixaPaleta);
  // A plain QWidget does not paint its palette background by default; without this the Window
  // colour set below would not show.
  FaixaPaleta->setAutoFillBackground(true);
  QPalette fundo = FaixaPaleta->palette();
  // A factor of 104 divides the colour's brightness by 1.04, so the strip is about 4% darker than
  // the MDI background and can just be told apart from it.
  fundo.setColor(QPalette::Window, CorFundoMdi().darker(104));
  FaixaPaleta->setPalette(fundo);
  linha->addWidget(FaixaPaleta);
  linha->addWidget(AreaMdi, 1);
  coluna->addLayout(linha, 1);
  setCentralWidget(centro);

  StatusBar1 = new QStatusBar;
  StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
  StatusBar1->setFixedHeight(19);
  StatusBar1->setSizeGripEnabled(false);
  textoStatus_ = new QLabel;
  textoStatus_->setObjectName(QStringLiteral("TextoStatus"));
  textoStatus_->setAccessibleName(QCoreApplication::translate("principal", "Barra de Estado"));
  textoStatus_->setContentsMargins(4, 0, 4, 0);
  StatusBar1->addWidget(textoStatus_, 1);
  setStatusBar(StatusBar1);
}

// The widgets go with their Qt parents. The word entry dialog is not deleted here, as
// inserePalavra_ merely observes it.
TFormPrincipal::~TFormPrincipal() = default;

void TFormPrincipal::CriaMenus() {
  QMenuBar* barra = menuBar();
  barra->setObjectName(QStringLiteral("MainMenu1"));

  // Makes an action owned by its menu, names it and connects it to a handler. The handlers take no
  // argument, so Qt drops the checked flag that triggered carries.
  auto item = [this](QMenu* menu, const char* nome, const QString& texto, auto handler) {
    QAction* a = menu->addAction(texto);
    a->setObjectName(QString::fromLatin1(nome));
    // On macOS Qt may move an action to the application menu on the strength of its text; NoRole
    // keeps each of these items in the menu it was added to.
    a->setMenuRole(QAction::NoRole);
    connect(a, &QAction::triggered, this, handler);
    return a;
  };

  MenuArquivo = barra->addMenu(QCoreApplication::translate("principal", "&Arquivo"));
  MenuArquivo->setObjectName(QStringLiteral("Arquivo1"));
  Novo1 = item(MenuArquivo, "Novo1", QCoreApplication::translate("principal", "&Novo..."),
               &TFormPrincipal::BotaoNovoClick);
  Abrir1 = item(MenuArquivo, "Abrir1", QCoreApplication::translate("principal", "A&brir"),
                &TFormPrincipal::BotaoAbrirClick);
  Abrir1->setShortcut(QKeySequence(Qt::Key_F2));
  Salvar1 = item(MenuArquivo, "Salvar1", QCoreApplication::translate("principal", "&Salvar..."),
                 &TFormPrincipal::Salvar1Click);
  SalvarComo1 = item(MenuArquivo, "SalvarComo1", QCoreApplication::translate("principal", "Salvar &Como..."),
                     &TFormPrincipal::BotaoSalvarClick);
  ImprimirFluxograma1 = item(MenuArquivo, "ImprimirFluxograma1",
                             QCoreApplication::translate("principal", "&Imprimir Fluxograma"),
                             &TFormPrincipal::BotaoPrintClick);
  // Leaving goes through close(), so a close event is delivered and can still be refused, unlike a
  // direct quit of the application.
  Sair1 = item(MenuArquivo, "Sair1", QCoreApplication::translate("principal", "Sai&r"),
               &TFormPrincipal::Sair1Click);
  Sair1->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
  Novo1->setIcon(IconePadrao(QStringLiteral("document-new")));
  Abrir1->setIcon(IconePadrao(QStringLiteral("document-open")));
  SalvarComo1->setIcon(IconePadrao(QStringLiteral("document-save-as")));
  ImprimirFluxograma1->setIcon(IconePadrao(QStringLiteral("document-print")));

  MenuEditar = barra->addMenu(QCoreApplication::translate("principal", "&Editar"));
  MenuEditar->setObjectName(QStringLiteral("Editar1"));
  Programa1 = item(MenuEditar, "Programa1", QCoreApplication::translate("principal", "Programa"),
                   &TFormPrincipal::Programa1Click);
  VarivelX1 = item(MenuEditar, "VarivelX1", QCoreApplication::translate("principal", "Variável X"),
                   &TFormPrincipal::VarivelX1Click);

  MenuOpcoes = barra->addMenu(QCoreApplication::translate("principal", "&Opções"));
  MenuOpcoes->setObjectName(QStringLiteral("Opcoes1"));
  AreaTrabalho1 =
      item(MenuOpcoes, "AreaTrabalho1", QCoreApplication::translate("principal", "Área de Trabalho..."),
           &TFormPrincipal::AreaTrabalho1Click);
  // Added without the item helper because it has no handler; enabling it alone would give an entry
  // that does nothing.
  Cores1 = MenuOpcoes->addAction(QCoreApplication::translate("principal", "Cores..."));
  Cores1->setObjectName(QStringLiteral("Cores1"));
  Cores1->setEnabled(false);

  MenuAjuda = barra->addMenu(QStringLiteral("&?"));
  MenuAjuda->setObjectName(QStringLiteral("N1"));
  Help1 = MenuAjuda->addAction(QCoreApplication::translate("principal", "&Help"));
  Help1->setObjectName(QStringLiteral("Help1"));
  // A disabled action does not answer its shortcut, so F1 has no effect through this entry.
  Help1->setShortcut(QKeySequence(Qt::Key_F1));
  Help1->setEnabled(false);
  GuiaAluno1 = item(MenuAjuda, "GuiaAluno1", QCoreApplication::translate("principal", "&Guia do Aluno..."),
                    &TFormPrincipal::GuiaAluno1Click);
  Sobre1 = item(MenuAjuda, "Sobre1", QCoreApplication::translate("principal", "&Sobre..."),
                &TFormPrincipal::Sobre1Click);
}

void TFormPrincipal::CriaBarra() {
  CoolBar1 = new QToolBar(QCoreApplication::translate("principal", "Barra de Ferramentas"), this);
  CoolBar1->setObjectName(QStringLiteral("CoolBar1"));
  CoolBar1->setMovable(false);
  CoolBar1->setFloatable(false);
  // Unlike NoContextMenu, which defers to the parent widget, this policy delivers the right click
  // to the toolbar itself as an ordinary mouse press.
  CoolBar1->setContextMenuPolicy(Qt::PreventContextMenu);
  CoolBar1->setFixedHeight(AlturaBarra);
  CoolBar1->setContentsMargins(0, 0, 0, 0);
  CoolBar1->toggleViewAction()->setEnabled(false);
  addToolBar(Qt::TopToolBarArea, CoolBar1);

  // The buttons sit at fixed places on the band, as on the drawing board.
  auto* faixa = new QWidget;
  faixa->setObjectName(QStringLiteral("Faixa"));
  // Just wide enough for the last button: it starts at 256, is 27 wide and gets a margin of 8,
  // giving 291. No layout adapts this width, so a button placed further right needs a larger sum
  // here or it is clipped.
  faixa->setFixedSize(256 + LadoBotao + 8, AlturaBarra);

  // Places a button by hand on the band. Neighbours in a group touch, since their left edges
  // differ by LadoBotao: 8, 35, 62 and so on up to 143. A button shows no text by default, so the
  // hint also serves as its accessible name.
  auto botao = [this, faixa](const char* nome, const QString& dica, int esquerda, auto handler) {
    auto* b = new QToolButton(faixa);
    b->setObjectName(QString::fromLatin1(nome));
    b->setGeometry(esquerda, TopoBotao, LadoBotao, LadoBotao);
    b->setAutoRaise(true);
    // A click leaves the keyboard focus where it was, for instance in the flowchart window.
    b->setFocusPolicy(Qt::NoFocus);
    b->setToolTip(dica);
    b->setAccessibleName(dica);
    b->setIconSize(QSize(24, 24));
    b->setToolButtonStyle(Qt::ToolButtonIconOnly);
    connect(b, &QToolButton::clicked, this, handler);
    return b;
  };
  auto separador = [faixa](const char* nome, int esquerda) {
    auto* s = new QFrame(faixa);
    s->setObjectName(QString::fromLatin1(nome));
    s->setFrameShape(QFrame::VLine);
    s->setFrameShadow(QFrame::Sunken);
    s->setGeometry(esquerda, TopoBotao, 3, LadoBotao);
    return s;
  };

  BotaoNovo = botao("BotaoNovo", QCoreApplication::translate("principal", "Novo Programa"), 8,
                    &TFormPrincipal::BotaoNovoClick);
  BotaoAbrir = botao("BotaoAbrir", QCoreApplication::translate("principal", "Abre Arquivo"), 35,
                     &TFormPrincipal::BotaoAbrirClick);
  BotaoSalvar = botao("BotaoSalvar", QCoreApplication::translate("principal", "Salva Arquivo"), 62,
                      &TFormPrincipal::BotaoSalvarClick);
  BotaoPrint = botao("BotaoPrint", QCoreApplication::translate("principal", "Imprime Fluxograma"), 89,
                     &TFormPrincipal::BotaoPrintClick);
  BotaoCopia =
      botao("BotaoCopia", QCoreApplication::translate("principal", "Copia Figura Para Área de Transferência"),
            116, &TFormPrincipal::BotaoCopiaClick);
  BotaoSalvaFig = botao("BotaoSalvaFig", QCoreApplication::translate("principal", "Salva Figura"), 143,
                        &TFormPrincipal::BotaoSalvaFigClick);
  Separador1 = separador("Separador1", 177);
  BotaoProg = botao("BotaoProg", QCoreApplication::translate("principal", "Cria Programa"), 186,
                    &TFormPrincipal::BotaoProgClick);
  BotaoVarX = botao("BotaoVarX", QCoreApplication::translate("principal", "Edita Variável X"), 213,
                    &TFormPrincipal::BotaoVarXClick);
  Separador2 = separador("Separador2", 248);
  BotaoMonta = botao("BotaoMonta", QCoreApplication::translate("principal", "Verifica Programa"), 256,
                     &TFormPrincipal::BotaoMontaClick);

  BotaoNovo->setIcon(IconePadrao(QStringLiteral("document-new")));
  BotaoAbrir->setIcon(IconePadrao(QStringLiteral("document-open")));
  BotaoSalvar->setIcon(IconePadrao(QStringLiteral("document-save-as")));
  BotaoPrint->setIcon(IconePadrao(QStringLiteral("document-print")));
  BotaoCopia->setIcon(IconePadrao(QStringLiteral("edit-copy")));
  BotaoSalvaFig->setIcon(IconePadrao(QStringLiteral("image-x-generic")));
  BotaoMonta->setIcon(IconeProprio(QStringLiteral("verifica")));

  // The two letter faces.
  auto letra = [](QToolButton* b, const QString& texto, const QColor& cor, int pixels, bool negrito) {
    b->setText(texto);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    QFont f(QStringLiteral("DejaVu Sans"));
    // Sized in pixels, not points, so the letter keeps its proportion to the 27-pixel button
    // whatever the screen's resolution.
    f.setPixelSize(pixels);
    f.setBold(negrito);
    b->setFont(f);
    QPalette p = b->palette();
    // Only the Active and Inactive groups are coloured; the Disabled group keeps its own text
    // colour, so a disabled button would still look disabled.
    p.setColor(QPalette::Active, QPalette::ButtonText, cor);
    p.setColor(QPalette::Inactive, QPalette::ButtonText, cor);
    b->setPalette(p);
  };
  letra(BotaoProg, QStringLiteral("D"), QColor(0xff, 0x00, 0x00), 19, false);
  letra(BotaoVarX, QStringLiteral("X"), QColor(0x00, 0x00, 0xff), 16, true);

  BotaoMonta->setEnabled(false);  // until a program is defined
  // The toolbar takes ownership of the band, and with it of the buttons and separators that are
  // its children.
  CoolBar1->addWidget(faixa);
  // The band's own places count from the toolbar's edge.
  CoolBar1->layout()->setContentsMargins(0, 0, 0, 0);
}

void TFormPrincipal::CriaLinhaX() {
  Panel1 = new QFrame;
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setAccessibleName(QCoreApplication::translate("principal", "Variável X"));
  Panel1->setFixedHeight(AlturaLinhaX);
  Panel1->setFrameShape(QFrame::NoFrame);

  Label1 = new QLabel(QCoreApplication::translate("principal", "Variável"), Panel1);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setFont(Fonte(font(), 8, true));
  Label1->move(8, 8);
  // No layout manages the labels in this panel, so each must be sized to its text by hand, after
  // its text and font are set.
  Label1->adjustSize();

  Label2 = new QLabel(QStringLiteral("X"), Panel1);
  Label2->setObjectName(QStringLiteral("Label2"));
  Label2->setFont(Fonte(font(), 10, true));
  Label2->move(26, 25);
  Label2->adjustSize();

  Palavra = new TGradePalavra(x_.X(), Panel1);
  connect(&x_, &TDonoX::Alterado, this, &TFormPrincipal::AtualizaPalavra);
  // The grid has a fixed width, about 52 cells of 14 pixels, and does not grow with the window;
  // longer words are reached by scrolling. Of the row's 51 pixels a cell takes 30, which leaves
  // room below for the scroll bar.
  Palavra->setGeometry(64, 0, 729, AlturaLinhaX);
  // The text has no ampersand, so no shortcut results; the buddy link tells accessibility tools
  // that this label belongs to the grid.
  Label2->setBuddy(Palavra);
}

// May be called again to change the dialog, or with null to detach it: connections from the former
// dialog to this window are dropped first.
void TFormPrincipal::LigaInserePalavra(TFormInserePalavra* formInserePalavra) {
  if (inserePalavra_) disconnect(inserePalavra_, nullptr, this, nullptr);
  inserePalavra_ = formInserePalavra;
  if (!formInserePalavra) return;
  // The button is read at each call, so the dialog learns the state at that moment, not the state
  // at the time of linking. The lambda uses this window, which must therefore still exist when it
  // is called.
  formInserePalavra->ProgramaEmEdicao = [this] { return BotaoMonta->isEnabled(); };
}

// Does nothing while no dialog is linked, or after the linked one was destroyed, because the
// QPointer then reads as null.
void TFormPrincipal::BotaoVarXClick() {
  if (inserePalavra_) inserePalavra_->Mostra();
}

QMdiSubWindow* TFormPrincipal::AdicionaTrabalho(QWidget* trabalho) {
  // The frame of a flowchart window destroyed before (its save prompt) goes
  // with it.
  for (QMdiSubWindow* vazia : AreaMdi->subWindowList())
    if (!vazia->widget()) delete vazia;
  // Taken before the sub-window exists, because adding and showing it may resize the widget; this
  // is the size to be restored.
  const QSize cliente = trabalho->size();
  QMdiSubWindow* sub = AreaMdi->addSubWindow(trabalho);
  sub->setWindowIcon(IconeAplicacao());
  sub->show();
  // With the sub-window shown and laid out, the difference between the two sizes is what the frame
  // and title bar take up. If the sub-window measures 320 x 240 around a widget of 310 x 210, the
  // frame is 10 x 30, and a widget that came in at 600 x 400 gets a sub-window of 610 x 430.
  const QSize moldura = sub->size() - trabalho->size();
  sub->setGeometry(EsquerdaTrabalho, 0, cliente.width() + moldura.width(),
                   cliente.height() + moldura.height());
  return sub;
}

void TFormPrincipal::MostraMaximizada() {
  showMaximized();
  // Without a window manager nobody maximizes the window, and it would stay
  // at its design size: it then fills the screen by itself.
  QTimer::singleShot(400, this, &TFormPrincipal::CompletaMaximizacao);
}

void TFormPrincipal::CompletaMaximizacao() {
  // The state may have changed during the delay: a window since hidden or restored by the user is
  // left alone.
  if (!isVisible() || !windowState().testFlag(Qt::WindowMaximized) || !screen()) return;
  const QRect area = screen()->availableGeometry();
  // One dimension below nine tenths of the available area is enough to count as not maximized. On
  // 1920 x 1080 the limits are 1728 and 972, so the design size of 421 x 442 is enlarged, while
  // 1920 x 1040 stays as it is. Multiplying before dividing matters, as 9 / 10 alone is 0 in
  // integers.
  if (frameGeometry().width() < area.width() * 9 / 10 || frameGeometry().height() < area.height() * 9 / 10)
    setGeometry(area);
}

void TFormPrincipal::DefineTextoStatus(const QString& texto) { textoStatus_->setText(texto); }

QString TFormPrincipal::TextoStatus() const { return textoStatus_->text(); }

// Receives the Alterado signal of X's owner; being a public slot, it can also be called directly
// to refresh the grid.
void TFormPrincipal::AtualizaPalavra() { Palavra->AtualizaPalavra(); }

// Also changes what ProgramaEmEdicao answers, and so whether OK in the word entry dialog asks for
// the flowchart to be redrawn.
void TFormPrincipal::HabilitaBotaoMonta(bool habilitado) { BotaoMonta->setEnabled(habilitado); }

}  // namespace vren
