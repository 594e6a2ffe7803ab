#include "platform/ui/qt/RenderizadorQt.h"

#include "platform/base/Texto.h"
#include "platform/ui/Clipboard.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/RichEdit.h"
#include "platform/ui/ScrollBox.h"
#include "platform/ui/Tabela.h"
#include "platform/ui/TreeView.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QEventLoop>
#include <QDir>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QWheelEvent>
#include <functional>
#include <map>
#include <stdexcept>
#include <vector>

namespace {

QColor Cor(TColor C) {
  const TColor Rgb = ColorToRGB(C);
  return QColor(Rgb & 0xFF, (Rgb >> 8) & 0xFF, (Rgb >> 16) & 0xFF);
}

// The Windows fonts that forms name, by the installed fonts of the same metrics.
QString Familia(const std::string& Nome) {
  if (Nome == "MS Sans Serif" || Nome == "Arial" || Nome == "Tahoma") return "Liberation Sans";
  if (Nome == "Courier New" || Nome == "Courier") return "Liberation Mono";
  if (Nome == "Times New Roman") return "Liberation Serif";
  return QString::fromStdString(Nome);
}

QFont Fonte(const TFont& F) {
  QFont Q(Familia(F.Name()));
  Q.setPointSize(F.Size());
  Q.setBold(F.Bold());
  Q.setItalic(F.Style() & fsItalic);
  Q.setUnderline(F.Style() & fsUnderline);
  return Q;
}

QString Texto(const std::string& S) { return QString::fromUtf8(S.data(), static_cast<qsizetype>(S.size())); }

// A label's "&" underlines the letter after it and "&&" shows one "&", as
// the model's accelerators read it; a caption with no "&" stays plain text.
void TextoRotulo(QLabel* L, const std::string& Caption) {
  const QString T = Texto(Caption);
  if (!T.contains(u'&')) {
    L->setTextFormat(Qt::PlainText);
    return L->setText(T);
  }
  QString R;
  for (qsizetype I = 0; I < T.size(); ++I) {
    if (T[I] == u'&' && I + 1 < T.size()) {
      ++I;
      const QString Letra = QString(T[I]).toHtmlEscaped();
      R += T[I] == u'&' ? Letra : "<u>" + Letra + "</u>";
    } else {
      R += T[I] == u'\n' ? QStringLiteral("<br>") : QString(T[I]).toHtmlEscaped();
    }
  }
  L->setTextFormat(Qt::RichText);
  L->setText(R);
}

// A glyph of two looks side by side shows its first, enabled one.
QPixmap Figura(const TBitmap& B, int NumGlyphs) {
  if (B.Empty()) return {};
  QImage Imagem(reinterpret_cast<const uchar*>(B.Pixels().data()), B.Width(), B.Height(), B.Width() * 4,
                QImage::Format_ARGB32);
  const int Largura = NumGlyphs > 1 ? B.Width() / NumGlyphs : B.Width();
  return QPixmap::fromImage(Imagem.copy(0, 0, Largura, B.Height()));
}

// The icon theme's picture when the theme has the bitmap's icon, else its pixels.
QIcon Icone(const TBitmap& B, int NumGlyphs) {
  const QString Nome = Texto(B.NomeIcone());
  if (!Nome.isEmpty() && QIcon::hasThemeIcon(Nome)) return QIcon::fromTheme(Nome);
  return QIcon(Figura(B, NumGlyphs));
}

// The size the icon shows in: the glyph's own, or a theme icon's fitting the button.
QSize TamanhoIcone(const TBitmap& B, int NumGlyphs, const QIcon& I, const TControl& C) {
  if (!B.Empty()) return {B.Width() / std::max(1, NumGlyphs), B.Height()};
  const int Lado = std::min({32, C.Width() - 8, C.Height() - 8});
  return I.actualSize(QSize(Lado, Lado));
}

Qt::CursorShape FormaCursor(int Cursor) {
  switch (Cursor) {
    case crHourGlass: return Qt::WaitCursor;
    case crHandPoint: return Qt::PointingHandCursor;
    default: return Qt::ArrowCursor;
  }
}

bool Logica(TControl* C, const char* Nome) {
  const auto P = ProcuraCaminhoPropriedade(*C, Nome);
  if (!P.Propriedade || P.Propriedade->Tipo != TTipoPropriedade::Logico) return false;
  return std::get<bool>(P.Propriedade->Le(*P.Objeto));
}

// Alt with a letter, and Ctrl with a letter other than the clipboard's, is a
// key (Alt+I inserts, Ctrl+A selects); so are the keypad's + and -, which type
// their character when no control takes them.
uint16_t TeclaVirtual(const QKeyEvent& Evento) {
  const int Tecla = Evento.key();
  const bool Letra = Tecla >= Qt::Key_A && Tecla <= Qt::Key_Z;
  const bool Area = Tecla == Qt::Key_C || Tecla == Qt::Key_V || Tecla == Qt::Key_X;
  if (Letra && ((Evento.modifiers() & Qt::AltModifier) || ((Evento.modifiers() & Qt::ControlModifier) && !Area)))
    return static_cast<uint16_t>('A' + (Tecla - Qt::Key_A));
  if (Evento.modifiers() & Qt::KeypadModifier) {
    if (Tecla == Qt::Key_Plus) return Teclas::VK_ADD;
    if (Tecla == Qt::Key_Minus) return Teclas::VK_SUBTRACT;
  }
  switch (Tecla) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return Teclas::VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter: return Teclas::VK_RETURN;
    case Qt::Key_Escape: return Teclas::VK_ESCAPE;
    case Qt::Key_Shift: return Teclas::VK_SHIFT;
    case Qt::Key_Alt: return Teclas::VK_MENU;
    case Qt::Key_Backspace: return Teclas::VK_BACK;
    case Qt::Key_Space: return Teclas::VK_SPACE;
    case Qt::Key_Left: return Teclas::VK_LEFT;
    case Qt::Key_Right: return Teclas::VK_RIGHT;
    case Qt::Key_Up: return Teclas::VK_UP;
    case Qt::Key_Down: return Teclas::VK_DOWN;
    case Qt::Key_PageUp: return Teclas::VK_PRIOR;
    case Qt::Key_PageDown: return Teclas::VK_NEXT;
    case Qt::Key_Home: return Teclas::VK_HOME;
    case Qt::Key_End: return Teclas::VK_END;
    case Qt::Key_Delete: return Teclas::VK_DELETE;
    case Qt::Key_Insert: return Teclas::VK_INSERT;
    default: return Tecla >= Qt::Key_F1 && Tecla <= Qt::Key_F12 ? Teclas::VK_F1 + (Tecla - Qt::Key_F1) : 0;
  }
}

// Printable text, and Ctrl+C, Ctrl+V and Ctrl+X as their control characters.
std::string TextoDigitado(const QKeyEvent& Tecla) {
  if (Tecla.modifiers() & Qt::ControlModifier) {
    switch (Tecla.key()) {
      case Qt::Key_C: return "\x03";
      case Qt::Key_V: return "\x16";
      case Qt::Key_X: return "\x18";
      default: return {};
    }
  }
  if (Tecla.text().isEmpty() || Tecla.text()[0] < QChar(' ')) return {};
  return Tecla.text().toStdString();
}

TShiftState Estado(Qt::KeyboardModifiers M, int Tecla) {
  TShiftState S = 0;
  if (M & Qt::ShiftModifier || Tecla == Qt::Key_Backtab) S |= ssShift;
  if (M & Qt::ControlModifier) S |= ssCtrl;
  if (M & Qt::AltModifier) S |= ssAlt;
  return S;
}

// The text of the error the action raised; empty when none.
template <class F>
std::string ErroDe(F&& Acao) {
  try {
    Acao();
  } catch (const std::exception& E) {
    return E.what();
  }
  return {};
}

// Nothing throws through Qt's event loop: the user reads the error.
template <class F>
void Protegido(F&& Acao) {
  if (const std::string Erro = ErroDe(Acao); !Erro.empty()) Mensagem(Erro, 1, bmOk);
}

constexpr int PapelRisca = Qt::UserRole;

// The rows and columns of a tabular control, read from it as the view draws them.
class TModeloTabela : public QAbstractTableModel {
public:
  TModeloTabela(ITabela& Tabela, QObject* Pai) : QAbstractTableModel(Pai), FTabela(&Tabela) {}
  int rowCount(const QModelIndex& Pai) const override {
    return Pai.isValid() || !FTabela ? 0 : FTabela->NumeroLinhas();
  }
  int columnCount(const QModelIndex& Pai) const override {
    return Pai.isValid() || !FTabela ? 0 : FTabela->NumeroColunas();
  }
  // A row is read from its records when first drawn: what it raises is shown, not thrown into the view.
  QVariant data(const QModelIndex& Indice, int Papel) const override {
    if (!Indice.isValid() || !FTabela) return {};
    QVariant Dado;
    Protegido([&] { Dado = Le(Indice, Papel); });
    return Dado;
  }
  QVariant headerData(int Secao, Qt::Orientation Orientacao, int Papel) const override {
    if (!FTabela || Orientacao != Qt::Horizontal || Secao < 0 || Secao >= FTabela->NumeroColunas()) return {};
    if (Papel == Qt::DisplayRole) return Texto(FTabela->TituloColuna(Secao));
    if (Papel == Qt::ForegroundRole) return QBrush(Cor(FTabela->CorTituloColuna(Secao)));
    return {};
  }
  // The control was painted again: everything is read again. Unless the
  // rows or columns changed, the view is not reset, which would drop the row
  // under a mouse press and lose the click or double click in progress.
  void Recarrega() {
    if (!FTabela) return;
    const int Linhas = FTabela->NumeroLinhas(), Colunas = FTabela->NumeroColunas();
    if (Linhas != FLinhas || Colunas != FColunas) {
      beginResetModel();
      FLinhas = Linhas;
      FColunas = Colunas;
      endResetModel();
      return;
    }
    if (Colunas == 0) return;
    emit headerDataChanged(Qt::Horizontal, 0, Colunas - 1);
    if (Linhas > 0) emit dataChanged(index(0, 0), index(Linhas - 1, Colunas - 1));
  }
  // The control goes (its form may be going before its window): the view
  // reads nothing of it from now on.
  void Solta() {
    beginResetModel();
    FTabela = nullptr;
    endResetModel();
  }

private:
  QVariant Le(const QModelIndex& Indice, int Papel) const {
    switch (Papel) {
      case Qt::DisplayRole: return Texto(FTabela->TextoCelula(Indice.row(), Indice.column()));
      case Qt::BackgroundRole: return QBrush(Cor(FTabela->FormatoCelula(Indice.row(), Indice.column()).Fundo));
      case Qt::ForegroundRole: return QBrush(Cor(FTabela->FormatoCelula(Indice.row(), Indice.column()).CorFonte));
      case PapelRisca: return FTabela->FormatoCelula(Indice.row(), Indice.column()).Risca;
      case Qt::DecorationRole: {
        const QString Nome = Texto(FTabela->FormatoCelula(Indice.row(), Indice.column()).Icone);
        if (Nome.isEmpty() || !QIcon::hasThemeIcon(Nome)) return {};
        return QIcon::fromTheme(Nome);
      }
      default: return {};
    }
  }

  ITabela* FTabela;
  // The counts of the last reset.
  int FLinhas = -1, FColunas = -1;
};

// A struck-out cell: a red line across it at half its height.
class TDelegadoRisca : public QStyledItemDelegate {
public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* Pintor, const QStyleOptionViewItem& Opcao, const QModelIndex& Indice) const override {
    Pintor->fillRect(Opcao.rect, Indice.data(Qt::BackgroundRole).value<QBrush>());
    QStyledItemDelegate::paint(Pintor, Opcao, Indice);
    if (!Indice.data(PapelRisca).toBool()) return;
    Pintor->save();
    Pintor->setPen(Qt::red);
    const int Meio = Opcao.rect.top() + Opcao.rect.height() / 2;
    Pintor->drawLine(Opcao.rect.left(), Meio, Opcao.rect.right(), Meio);
    Pintor->restore();
  }
};

// A scroll box's area: the wheel scrolls the box's children.
class TCaixaRolagemQt : public QWidget {
public:
  using QWidget::QWidget;
  std::function<void(int Dy)> AoRolar;

protected:
  void wheelEvent(QWheelEvent* Evento) override {
    // 30 pixels a notch (120 eighths of a degree); forward shows the rows above.
    if (AoRolar) AoRolar(Evento->angleDelta().y() / 4);
    Evento->accept();
  }
};

// The nodes of a tree view, built again when the view's version changes.
class TArvoreQt : public QTreeWidget {
public:
  using QTreeWidget::QTreeWidget;
  uint64_t Versao = UINT64_MAX;
  std::map<const TTreeNode*, QTreeWidgetItem*> Itens;

  static TTreeNode* No(const QTreeWidgetItem* Item) {
    return reinterpret_cast<TTreeNode*>(Item->data(0, Qt::UserRole).value<quintptr>());
  }

  void Atualiza(const TTreeView& Arvore) {
    if (Versao != Arvore.Versao()) {
      clear();
      Itens.clear();
      for (TTreeNode* N = Arvore.Items().GetFirstNode(); N; N = N->GetNext()) {
        auto* Item = N->Parent() ? new QTreeWidgetItem(Itens[N->Parent()]) : new QTreeWidgetItem(this);
        Item->setText(0, Texto(N->Text()));
        if (N->Color() != clDefault) Item->setForeground(0, QBrush(Cor(N->Color())));
        Item->setData(0, Qt::UserRole, QVariant::fromValue(reinterpret_cast<quintptr>(N)));
        Itens[N] = Item;
      }
      Versao = Arvore.Versao();
    }
    for (auto& [N, Item] : Itens) Item->setExpanded(N->Expanded());
    QTreeWidgetItem* Atual = Arvore.Selected() ? Itens[Arvore.Selected()] : nullptr;
    setCurrentItem(Atual);
    if (Atual) scrollToItem(Atual);
    else clearSelection();
  }
};

}  // namespace

struct TRenderizadorQt::TImpl : public QObject {
  struct TJanela {
    TCustomForm* Form = nullptr;
    QWidget* Raiz = nullptr;
    std::map<TControl*, QWidget*> Widgets;
    std::map<QObject*, TControl*> Controles;
    QEventLoop* Laco = nullptr;
    // A form with a main menu: the bar above the area of its controls.
    QMenuBar* Barra = nullptr;
    QWidget* Area = nullptr;
    // Any other window but a frameless one: the area of its controls scrolls
    // inside the window, which is no larger than the screen.
    QScrollArea* Rolagem = nullptr;
    QSize Natural;  // the form's own client size
    QSize Dado;     // the client size the window last gave the form
    TWinControl* Visto = nullptr;  // the active control last scrolled into view
    std::map<TMenuItem*, QAction*> Acoes;
    bool DesativacaoPendente = false;  // the filter sees the event twice: on the window and on the application
    // Placed again once the window manager's frame is known, so that the frame is centred.
    bool FrameConhecida = false;
  };

  std::unique_ptr<QApplication> Proprio;
  std::map<TCustomForm*, std::unique_ptr<TJanela>> Janelas;
  std::map<TTimer*, std::unique_ptr<QTimer>> Timers;
  bool Sincronizando = false;
  // The widget given the focus by a press whose move the model refused.
  QObject* FocoRecusado = nullptr;
  bool CursorSobreposto = false;  // the screen's cursor over the widgets' own

  // At once, in the middle of an event: the windows follow only after it.
  void MudaCursorTela(int Cursor) {
    if (Cursor == crDefault) {
      if (CursorSobreposto) QGuiApplication::restoreOverrideCursor();
      CursorSobreposto = false;
      return;
    }
    if (CursorSobreposto) QGuiApplication::changeOverrideCursor(FormaCursor(Cursor));
    else QGuiApplication::setOverrideCursor(FormaCursor(Cursor));
    CursorSobreposto = true;
  }

  // Modal: a form with no owner form stays in front of the active one.
  TJanela& Monta(TCustomForm& Form, bool Modal = false) {
    auto& J = Janelas[&Form];
    if (J) return *J;
    J = std::make_unique<TJanela>();
    J->Form = &Form;
    QWidget* Dona = JanelaDona(Form);
    if (!Dona && Modal) Dona = JanelaDe(Screen().ActiveForm());
    // A window of its own, over its owner's, never a widget inside it.
    J->Raiz = new QWidget(Dona, Form.BorderStyle() == bsNone ? Qt::Tool | Qt::FramelessWindowHint
                                : Dona                      ? Qt::Dialog
                                                            : Qt::Window);
    J->Raiz->setAttribute(Qt::WA_DeleteOnClose, false);
    J->Raiz->installEventFilter(this);
    J->Controles[J->Raiz] = &Form;
    J->Widgets[&Form] = J->Raiz;
    Sincronizando = true;  // adding the tabs of a page control changes no active page
    QWidget* Area = J->Raiz;
    if (TMainMenu* Menu = Form.Menu()) {
      J->Barra = new QMenuBar(J->Raiz);
      for (TMenuItem* Item : Menu->Items()->Items()) CriaItemMenu(*J, Item, nullptr);
      J->Area = Area = new QWidget(J->Raiz);
      Area->installEventFilter(this);
      J->Controles[Area] = &Form;
    } else if (Form.BorderStyle() != bsNone) {
      J->Rolagem = new QScrollArea(J->Raiz);
      J->Rolagem->setFrameShape(QFrame::NoFrame);
      J->Rolagem->setFocusPolicy(Qt::NoFocus);
      J->Area = Area = new QWidget;
      J->Rolagem->setWidget(Area);
      Area->installEventFilter(this);
      J->Controles[Area] = &Form;
    }
    CriaFilhos(*J, Form, Area);
    Sincroniza(*J);
    return *J;
  }

  // The item under the bar (Submenu null) or under a submenu.
  void CriaItemMenu(TJanela& J, TMenuItem* Item, QMenu* Submenu) {
    if (Submenu && Item->Caption() == "-") {
      J.Acoes[Item] = Submenu->addSeparator();
      return;
    }
    if (!Item->Items().empty()) {
      QMenu* Filho = Submenu ? Submenu->addMenu(Texto(Item->Caption())) : J.Barra->addMenu(Texto(Item->Caption()));
      J.Acoes[Item] = Filho->menuAction();
      for (TMenuItem* Neto : Item->Items()) CriaItemMenu(J, Neto, Filho);
      return;
    }
    QAction* Acao = Submenu ? Submenu->addAction(Texto(Item->Caption())) : J.Barra->addAction(Texto(Item->Caption()));
    J.Acoes[Item] = Acao;
    QObject::connect(Acao, &QAction::triggered, this, [this, Item] {
      Protegido([&] { Item->Click(); });
      Depois();
    });
  }

  // A drop-down list opens as a window of the form of the control that owns
  // it, so that a modal form does not shut it out.
  QWidget* JanelaDona(TCustomForm& Form) {
    const auto* Dono = dynamic_cast<const TControl*>(Form.Owner());
    return JanelaDe(Dono ? GetParentForm(Dono) : nullptr);
  }

  QWidget* JanelaDe(TCustomForm* Form) {
    const auto It = Form ? Janelas.find(Form) : Janelas.end();
    return It != Janelas.end() && It->second ? It->second->Raiz : nullptr;
  }

  // The first place of the window, as the form's position and state ask.
  void Coloca(TJanela& J) {
    TCustomForm& Form = *J.Form;
    if (Form.WindowState() == wsMaximized) {
      J.Raiz->setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
      J.Raiz->setWindowState(Qt::WindowMaximized);
      return;
    }
    QWidget* Centro = nullptr;
    switch (Form.Position()) {
      case poDesigned: J.Raiz->move(Form.Left(), Form.Top()); return;
      case poMainFormCenter: Centro = JanelaDe(Application().MainForm()); break;
      case poOwnerFormCenter: Centro = JanelaDona(Form); break;
      case poScreenCenter: break;
    }
    if (Centro == J.Raiz) Centro = nullptr;
    QScreen* Tela = Centro ? Centro->screen() : QGuiApplication::primaryScreen();
    const QRect Area = Centro ? Centro->frameGeometry() : Tela->availableGeometry();
    QRect Janela(QPoint(), J.Raiz->frameGeometry().size());
    Janela.moveCenter(Area.center());
    J.Raiz->move(Janela.topLeft());
  }

  void CriaFilhos(TJanela& J, TWinControl& Pai, QWidget* WidgetPai) {
    Pai.AlinhaControles();
    for (TControl* C : Pai.Controls()) C->Paint();  // a first paint may create children
    for (TControl* C : Pai.Controls()) CriaFilho(J, C, WidgetPai);
  }

  void CriaFilho(TJanela& J, TControl* C, QWidget* WidgetPai) {
    auto* Abas = qobject_cast<QTabWidget*>(WidgetPai);
    QWidget* W = Cria(J, C, Abas ? nullptr : WidgetPai);
    if (Abas) Abas->addTab(W, Texto(C->Caption()));
    W->installEventFilter(this);
    J.Widgets[C] = W;
    J.Controles[W] = C;
    if (C->PopupMenu()) MenuDeContexto(C, W);
    if (auto* Filho = dynamic_cast<TWinControl*>(C)) CriaFilhos(J, *Filho, W);
  }

  // Controls made after the window was built (the lines a dialog adds as it
  // is used) get their widgets, under their parent's.
  void CriaNovos(TJanela& J, TWinControl& Pai, QWidget* WidgetPai) {
    for (TControl* C : Pai.Controls()) {
      const auto It = J.Widgets.find(C);
      if (It == J.Widgets.end()) {
        C->Paint();
        CriaFilho(J, C, WidgetPai);
      } else if (auto* Filho = dynamic_cast<TWinControl*>(C); Filho && It->second) {
        CriaNovos(J, *Filho, It->second);
      }
    }
  }

  // A right click opens the control's pop-up menu where it was clicked.
  void MenuDeContexto(TControl* C, QWidget* W) {
    W->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(W, &QWidget::customContextMenuRequested, this, [this, C, W](const QPoint& Ponto) {
      TPopupMenu* Menu = C->PopupMenu();
      if (!Menu) return;
      const auto* Area = qobject_cast<QAbstractScrollArea*>(W);
      const QPoint Tela = (Area ? Area->viewport() : W)->mapToGlobal(Ponto);
      Protegido([&] { Menu->Popup(Tela.x(), Tela.y()); });
      Depois();
    });
  }

  // The items of a pop-up menu, with their check marks, as a Qt menu.
  void ItensPopup(TMenuItem* Raiz, QMenu* Menu) {
    for (TMenuItem* Item : Raiz->Items()) {
      if (!Item->Visible()) continue;
      if (Item->Caption() == "-") {
        Menu->addSeparator();
        continue;
      }
      if (!Item->Items().empty()) {
        ItensPopup(Item, Menu->addMenu(Texto(Item->Caption())));
        continue;
      }
      QAction* Acao = Menu->addAction(Texto(Item->Caption()));
      Acao->setEnabled(Item->Enabled());
      Acao->setCheckable(Item->Checked());
      Acao->setChecked(Item->Checked());
      QObject::connect(Acao, &QAction::triggered, this, [this, Item] {
        Protegido([&] { Item->Click(); });
        Depois();
      });
    }
  }

  QWidget* Cria(TJanela& J, TControl* C, QWidget* Pai) {
    if (auto* T = dynamic_cast<ITabela*>(C)) return Grade(*T, Pai);
    if (auto* A = dynamic_cast<TTreeView*>(C)) return Arvore(*A, Pai);
    if (auto* Caixa = dynamic_cast<TScrollBox*>(C)) return CaixaRolagem(*Caixa, Pai);
    if (dynamic_cast<TLabel*>(C)) return new QLabel(Pai);
    if (dynamic_cast<TMemo*>(C)) return new QPlainTextEdit(Pai);
    if (dynamic_cast<TRichEdit*>(C)) return new QTextEdit(Pai);
    if (dynamic_cast<TCustomEdit*>(C)) return new QLineEdit(Pai);
    if (dynamic_cast<TRadioButton*>(C)) return Botao(J.Form, C, new QRadioButton(Pai));
    if (dynamic_cast<TCustomCheckBox*>(C)) return Botao(J.Form, C, new QCheckBox(Pai));
    if (dynamic_cast<TButton*>(C)) return Botao(J.Form, C, new QPushButton(Pai));
    if (dynamic_cast<TSpeedButton*>(C)) return Botao(J.Form, C, new QToolButton(Pai));
    if (dynamic_cast<TComboBox*>(C)) return new QComboBox(Pai);
    if (auto* Lista = dynamic_cast<TListBox*>(C)) return ListaItens(*Lista, Pai);
    if (dynamic_cast<TCustomGroupBox*>(C)) return new QGroupBox(Pai);
    if (dynamic_cast<TGauge*>(C)) return new QProgressBar(Pai);
    if (dynamic_cast<TImage*>(C)) return new QLabel(Pai);
    if (auto* Paginas = dynamic_cast<TPageControl*>(C)) {
      auto* Abas = new QTabWidget(Pai);
      QObject::connect(Abas, &QTabWidget::currentChanged, this, [this, Paginas](int Indice) {
        if (Sincronizando || Indice == Paginas->ActivePageIndex()) return;
        Protegido([&] {
          Paginas->SetActivePageIndex(Indice);
          if (Paginas->OnChange) Paginas->OnChange(Paginas);
        });
        Depois();
      });
      return Abas;
    }
    if (dynamic_cast<TCustomPanel*>(C) || dynamic_cast<TToolBar*>(C)) return new QFrame(Pai);
    return new QWidget(Pai);
  }

  // The view draws what the control reads for it; a title click, a cell click
  // and a double click go back to the control.
  QWidget* Grade(ITabela& Tabela, QWidget* Pai) {
    auto* Vista = new QTableView(Pai);
    Vista->setModel(new TModeloTabela(Tabela, Vista));
    Vista->setItemDelegate(new TDelegadoRisca(Vista));
    Vista->setSelectionMode(QAbstractItemView::NoSelection);
    Vista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Vista->verticalHeader()->hide();
    Vista->verticalHeader()->setMinimumSectionSize(1);
    Vista->horizontalHeader()->setSectionsClickable(true);
    QObject::connect(Vista->horizontalHeader(), &QHeaderView::sectionClicked, this, [this, &Tabela](int Coluna) {
      if (Sincronizando) return;
      Protegido([&] { Tabela.ClicaTituloColuna(Coluna); });
      Depois();
    });
    QObject::connect(Vista, &QAbstractItemView::pressed, this, [this, &Tabela](const QModelIndex& Indice) {
      if (Sincronizando) return;
      Protegido([&] { Tabela.ClicaColuna(Indice.column()); });
    });
    LigaCliques(Vista, [&Tabela](int Linha, bool Duplo) { Tabela.ClicaLinha(Linha, Duplo); });
    return Vista;
  }

  // The view shows the model's nodes, selection and open branches; clicks,
  // double clicks and branches opened or closed go back to the model.
  QWidget* Arvore(TTreeView& Arvore, QWidget* Pai) {
    auto* W = new TArvoreQt(Pai);
    W->setHeaderHidden(true);
    W->setEditTriggers(QAbstractItemView::NoEditTriggers);
    W->setSelectionMode(QAbstractItemView::SingleSelection);
    W->setExpandsOnDoubleClick(false);
    const auto Liga = [this, W](auto Sinal, std::function<void(TTreeNode*)> Acao) {
      QObject::connect(W, Sinal, this, [this, Acao](QTreeWidgetItem* Item) {
        if (Sincronizando || !Item) return;
        Protegido([&] { Acao(TArvoreQt::No(Item)); });
        Depois();
      });
    };
    Liga(&QTreeWidget::itemClicked, [&Arvore](TTreeNode* No) { Arvore.ClicaNo(No, false); });
    Liga(&QTreeWidget::itemDoubleClicked, [&Arvore](TTreeNode* No) { Arvore.ClicaNo(No, true); });
    Liga(&QTreeWidget::itemExpanded, [](TTreeNode* No) { No->SetExpanded(true); });
    Liga(&QTreeWidget::itemCollapsed, [](TTreeNode* No) { No->SetExpanded(false); });
    return W;
  }

  QWidget* CaixaRolagem(TScrollBox& Caixa, QWidget* Pai) {
    auto* W = new TCaixaRolagemQt(Pai);
    W->AoRolar = [this, &Caixa](int Dy) {
      Protegido([&] { Caixa.Rola(Dy); });
      Depois();
    };
    return W;
  }

  // Clicks and double clicks on a row of an item view go to Acao (row, double).
  void LigaCliques(QAbstractItemView* Vista, std::function<void(int Linha, bool Duplo)> Acao) {
    for (const bool Duplo : {false, true}) {
      const auto Sinal = Duplo ? &QAbstractItemView::doubleClicked : &QAbstractItemView::clicked;
      QObject::connect(Vista, Sinal, this, [this, Acao, Duplo](const QModelIndex& Indice) {
        if (Sincronizando) return;
        Protegido([&] { Acao(Indice.row(), Duplo); });
        Depois();
      });
    }
  }

  // A click selects the item in the list box; a double click also reaches its OnDblClick.
  QWidget* ListaItens(TListBox& Lista, QWidget* Pai) {
    auto* W = new QListWidget(Pai);
    LigaCliques(W, [&Lista](int Linha, bool Duplo) {
      Lista.SetItemIndex(Linha);
      if (!Duplo) Lista.Click();
      else if (Lista.OnDblClick) Lista.OnDblClick(&Lista);
    });
    return W;
  }

  static void ConteudoTabela(QTableView* Vista, ITabela& Tabela) {
    static_cast<TModeloTabela*>(Vista->model())->Recarrega();
    Vista->verticalHeader()->setDefaultSectionSize(Tabela.AlturaLinha());
    for (int I = 0; I < Tabela.NumeroColunas(); ++I)
      Vista->horizontalHeader()->resizeSection(I, Tabela.LarguraColuna(I));
    if (const int Linha = Tabela.LinhaAtual(); Linha >= 0) {
      const QModelIndex Indice = Vista->model()->index(Linha, Tabela.ColunaAtual());
      Vista->setCurrentIndex(Indice);
      Vista->scrollTo(Indice);
    }
  }

  QWidget* Botao(TCustomForm* Form, TControl* C, QAbstractButton* B) {
    QObject::connect(B, &QAbstractButton::clicked, this, [this, Form, C, B] {
      if (Sincronizando) return;
      // The control being left refused the focus to the pressed button: the click is lost.
      if (B == FocoRecusado) {
        FocoRecusado = nullptr;
        return;
      }
      Protegido([&] {
        if (auto* W = dynamic_cast<TWinControl*>(C); W && W->CanFocus() && W != Form) Form->FocusControl(W);
        if (C->Enabled()) C->Click();
      });
      Depois();
    });
    return B;
  }

  void Sincroniza(TJanela& J) {
    Sincronizando = true;
    TCustomForm& Form = *J.Form;
    J.Raiz->setWindowTitle(Texto(Form.Caption()));
    // A maximised form follows its window once shown (Coloca sizes it);
    // any other window has the form's size.
    const bool SegueJanela = Form.WindowState() == wsMaximized && J.Raiz->isVisible();
    if (J.Barra) {
      const int AlturaBarra = J.Barra->sizeHint().height();
      if (SegueJanela) AcompanhaJanela(J, AlturaBarra);
      else if (Form.WindowState() != wsMaximized) J.Raiz->setFixedSize(Form.ClientWidth(), Form.ClientHeight() + AlturaBarra);
      J.Barra->setGeometry(0, 0, Form.ClientWidth(), AlturaBarra);
      J.Area->setGeometry(0, AlturaBarra, Form.ClientWidth(), Form.ClientHeight());
      Pinta(J.Area, Form);
      for (auto& [Item, Acao] : J.Acoes) {
        Acao->setEnabled(Item->Enabled());
        Acao->setVisible(Item->Visible());
      }
    } else if (J.Rolagem) {
      Dimensiona(J);
      Pinta(J.Area, Form);
    } else if (SegueJanela) {
      AcompanhaJanela(J, 0);
    } else if (Form.WindowState() != wsMaximized) {
      J.Raiz->setFixedSize(Form.ClientWidth(), Form.ClientHeight());
      if (Form.BorderStyle() == bsNone) J.Raiz->move(Form.Left(), Form.Top());
    }
    Pinta(J.Raiz, Form);
    CriaNovos(J, Form, J.Area ? J.Area : J.Raiz);
    for (auto& [C, W] : J.Widgets) {
      if (C == &Form) continue;
      const QSignalBlocker Bloqueio(W);
      C->Paint();
      if (auto* P = dynamic_cast<TWinControl*>(C)) P->AlinhaControles();
      // A page of a tab widget is placed and shown by it.
      if (!qobject_cast<QTabWidget*>(W->parentWidget() ? W->parentWidget()->parentWidget() : nullptr)) {
        W->setGeometry(C->Left(), C->Top(), C->Width(), C->Height());
        W->setVisible(C->Visible());
      }
      W->setEnabled(C->Enabled());
      Pinta(W, *C);
      Conteudo(W, C);
    }
    if (TWinControl* Ativo = Form.ActiveControl()) {
      const auto Focado = J.Widgets.find(Form.ControleFocado());
      QWidget* W = Focado == J.Widgets.end() ? nullptr : Focado->second;
      if (W && !W->hasFocus()) W->setFocus(Qt::OtherFocusReason);
      if (W && J.Rolagem && Ativo != J.Visto) J.Rolagem->ensureWidgetVisible(W, 8, 8);
      J.Visto = Ativo;
    }
    Sincronizando = false;
  }

  // The client area a window may have on the screen, its frame around it.
  static QSize Limite(const TJanela& J) {
    const bool Moldura = J.FrameConhecida && J.Raiz->frameGeometry().size() != J.Raiz->size();
    const QSize Borda = Moldura ? J.Raiz->frameGeometry().size() - J.Raiz->size() : QSize(16, 40);
    return QGuiApplication::primaryScreen()->availableGeometry().size() - Borda;
  }

  static bool Redimensionavel(const TCustomForm& Form) {
    return Form.BorderStyle() == bsSizeable;
  }

  // The window takes the form's own size, within the screen; one that can be
  // resized may be made smaller still, and larger.
  static void AjustaJanela(TJanela& J) {
    const QSize Tamanho = J.Natural.boundedTo(Limite(J));
    if (!Redimensionavel(*J.Form)) return J.Raiz->setFixedSize(Tamanho);
    J.Raiz->setMinimumSize(Tamanho.boundedTo(QSize(240, 160)));
    J.Raiz->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (J.Form->WindowState() != wsMaximized) J.Raiz->resize(Tamanho);
  }

  // A form that sets its own size has its window fitted to it; the form
  // then takes the window's visible area where that is larger, so that its
  // aligned controls grow with the window, and scrolls where it is smaller.
  static void Dimensiona(TJanela& J) {
    TCustomForm& Form = *J.Form;
    const QSize Modelo(Form.ClientWidth(), Form.ClientHeight());
    if (Modelo != J.Dado) {
      J.Natural = Modelo;
      AjustaJanela(J);
    }
    J.Rolagem->setGeometry(J.Raiz->rect());
    const int Barra = J.Rolagem->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    int Largura = J.Raiz->width(), Altura = J.Raiz->height();
    if (J.Natural.height() > Altura) Largura -= Barra;
    if (J.Natural.width() > Largura) Altura -= Barra;
    if (J.Natural.height() > Altura && Largura == J.Raiz->width()) Largura -= Barra;
    const QSize Cliente = J.Natural.expandedTo(QSize(Largura, Altura));
    if (Cliente != Modelo) {
      Form.SetClientWidth(Cliente.width());
      Form.SetClientHeight(Cliente.height());
      Form.AlinhaControles();
    }
    J.Dado = Cliente;
    J.Area->resize(Cliente);
  }

  // The form's client area takes the window's size less the menu bar.
  static void AcompanhaJanela(TJanela& J, int AlturaBarra) {
    TCustomForm& Form = *J.Form;
    const int Largura = J.Raiz->width(), Altura = J.Raiz->height() - AlturaBarra;
    if (Form.ClientWidth() != Largura || Form.ClientHeight() != Altura) {
      Form.SetClientWidth(Largura);
      Form.SetClientHeight(Altura);
      Form.AlinhaControles();
    }
  }

  static void Pinta(QWidget* W, TControl& C) {
    W->setFont(Fonte(*C.Font()));
    QPalette P = W->palette();
    P.setColor(QPalette::WindowText, Cor(C.Font()->Color()));
    P.setColor(QPalette::Text, Cor(C.Font()->Color()));
    P.setColor(QPalette::ButtonText, Cor(C.Font()->Color()));
    const bool Fundo = !dynamic_cast<TLabel*>(&C) && !dynamic_cast<TButton*>(&C);
    if (Fundo) {
      P.setColor(QPalette::Window, Cor(C.Color()));
      P.setColor(QPalette::Base, Cor(C.Color()));
      W->setAutoFillBackground(true);
    }
    W->setPalette(P);
    W->setToolTip(C.ShowHint() ? Texto(C.Hint()) : QString());
    if (C.Cursor() == crDefault) W->unsetCursor();
    else W->setCursor(FormaCursor(C.Cursor()));
  }

  // The text written again with the font of each character and the
  // alignment of each paragraph.
  static void TextoRico(QTextEdit* R, const TRichEdit& Rich) {
    R->clear();
    R->setReadOnly(Rich.ReadOnly());
    QTextCursor Cursor(R->document());
    const std::u32string Texto = Utf8::ParaUtf32(Rich.Text());
    const auto& Atributos = Rich.Atributos();
    for (size_t I = 0; I < Texto.size(); ++I) {
      const TAtributosTexto& A = Atributos[I];
      // "\r\n", "\r" and "\n" each end a paragraph.
      if (Texto[I] == U'\n' && I > 0 && Texto[I - 1] == U'\r') continue;
      if (Texto[I] == U'\r' || Texto[I] == U'\n') {
        Cursor.insertBlock();
        continue;
      }
      QTextBlockFormat Bloco = Cursor.blockFormat();
      Bloco.setAlignment(A.Alinhamento == taCenter ? Qt::AlignHCenter
                         : A.Alinhamento == taRightJustify ? Qt::AlignRight
                                                          : Qt::AlignLeft);
      Cursor.setBlockFormat(Bloco);
      TFont Fonte;
      Fonte.SetName(A.Name);
      Fonte.SetSize(A.Size);
      Fonte.SetStyle(A.Style);
      QTextCharFormat Formato;
      Formato.setFont(::Fonte(Fonte));
      Formato.setForeground(Cor(A.Color));
      Cursor.insertText(QString::fromUcs4(&Texto[I], 1), Formato);
    }
  }

  static void Conteudo(QWidget* W, TControl* C) {
    if (auto* Arvore = dynamic_cast<TArvoreQt*>(W)) {
      Arvore->Atualiza(static_cast<TTreeView&>(*C));
    } else if (auto* Vista = qobject_cast<QTableView*>(W)) {
      ConteudoTabela(Vista, dynamic_cast<ITabela&>(*C));
    } else if (auto* L = qobject_cast<QLabel*>(W)) {
      if (auto* I = dynamic_cast<TImage*>(C)) {
        const TBitmap& B = *I->Picture();
        const QIcon Ic = Icone(B, 1);
        return L->setPixmap(Ic.pixmap(B.Empty() ? QSize(C->Width(), C->Height()) : QSize(B.Width(), B.Height())));
      }
      TextoRotulo(L, C->Caption());
      L->setWordWrap(static_cast<TLabel*>(C)->WordWrap());
      L->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    } else if (auto* E = qobject_cast<QLineEdit*>(W)) {
      auto* Edit = static_cast<TCustomEdit*>(C);
      E->setText(Texto(Edit->Text()));
      E->setReadOnly(Edit->ReadOnly());
      E->setEchoMode(Edit->PasswordChar() ? QLineEdit::Password : QLineEdit::Normal);
      E->setCursorPosition(Edit->SelStart() + Edit->SelLength());
      if (Edit->SelLength() > 0) E->setSelection(Edit->SelStart(), Edit->SelLength());
    } else if (auto* M = qobject_cast<QPlainTextEdit*>(W)) {
      auto* Memo = static_cast<TMemo*>(C);
      if (M->toPlainText() != Texto(Memo->Text())) M->setPlainText(Texto(Memo->Text()));
      M->setReadOnly(Memo->ReadOnly());
    } else if (auto* R = qobject_cast<QTextEdit*>(W)) {
      TextoRico(R, *static_cast<TRichEdit*>(C));
    } else if (auto* B = qobject_cast<QAbstractButton*>(W)) {
      B->setText(Texto(C->Caption()));
      if (auto* Padrao = qobject_cast<QPushButton*>(B)) Padrao->setDefault(static_cast<TButton*>(C)->PressionaComEnter());
      if (auto* Check = dynamic_cast<TCustomCheckBox*>(C)) {
        B->setCheckable(true);
        B->setChecked(Check->Checked());
      } else if (auto* Bit = dynamic_cast<TBitBtn*>(C)) {
        const QIcon Ic = Icone(*Bit->Glyph(), Bit->NumGlyphs());
        B->setIcon(Ic);
        B->setIconSize(TamanhoIcone(*Bit->Glyph(), Bit->NumGlyphs(), Ic, *C));
      } else if (auto* S = dynamic_cast<TSpeedButton*>(C)) {
        const QIcon Ic = Icone(*S->Glyph(), S->NumGlyphs());
        B->setIcon(Ic);
        B->setIconSize(TamanhoIcone(*S->Glyph(), S->NumGlyphs(), Ic, *C));
        B->setCheckable(S->Down());
        B->setChecked(S->Down());
      }
    } else if (auto* Combo = qobject_cast<QComboBox*>(W)) {
      auto* Modelo = static_cast<TComboBox*>(C);
      Combo->clear();
      for (const auto& Item : Modelo->Items()) Combo->addItem(Texto(Item));
      Combo->setCurrentIndex(Modelo->ItemIndex());
    } else if (auto* Lista = qobject_cast<QListWidget*>(W)) {
      auto* Modelo = static_cast<TListBox*>(C);
      Lista->clear();
      for (const auto& Item : Modelo->Items()) Lista->addItem(Texto(Item));
      Lista->setCurrentRow(Modelo->ItemIndex());
    } else if (auto* G = qobject_cast<QGroupBox*>(W)) {
      const bool SemBorda = Logica(C, "BordaInvisivel");
      G->setTitle(SemBorda ? QString() : Texto(C->Caption()));
      G->setStyleSheet(SemBorda ? "QGroupBox { border: 0; }" : QString());
    } else if (auto* Barra = qobject_cast<QProgressBar*>(W)) {
      auto* Gauge = static_cast<TGauge*>(C);
      Barra->setRange(Gauge->MinValue(), Gauge->MaxValue());
      Barra->setValue(Gauge->Progress());
      Barra->setTextVisible(false);
    } else if (auto* Abas = qobject_cast<QTabWidget*>(W)) {
      auto* Paginas = static_cast<TPageControl*>(C);
      for (int I = 0; I < Paginas->PageCount() && I < Abas->count(); ++I) {
        Abas->setTabText(I, Texto(Paginas->Pages(I)->Caption()));
        Abas->setTabVisible(I, Paginas->Pages(I)->TabVisible());
        Abas->setTabEnabled(I, Paginas->Pages(I)->Enabled());
      }
      Abas->setCurrentIndex(Paginas->ActivePageIndex());
    } else if (auto* F = qobject_cast<QFrame*>(W)) {
      const auto* P = dynamic_cast<TCustomPanel*>(C);
      const TBevelCut Bevel = P ? P->BevelOuter() : bvNone;
      F->setFrameStyle(Bevel == bvNone ? QFrame::NoFrame
                                       : QFrame::Panel | (Bevel == bvLowered ? QFrame::Sunken : QFrame::Raised));
    }
  }

  // After each event: the widgets follow the model, and a modal form whose
  // result is set ends its loop.
  void Depois() {
    for (auto& [Form, Janela] : Janelas) Sincroniza(*Janela);
    TCustomForm* Frente = Screen().ActiveForm();
    if (!Frente || !Frente->Modal() || Frente->ModalResult() == mrNone) return;
    auto It = Janelas.find(Frente);
    if (It == Janelas.end() || !It->second->Laco) return;
    if (Frente->FimModal()) It->second->Laco->quit();
  }

  TJanela* JanelaDe(QObject* Objeto) {
    for (auto& [Form, J] : Janelas)
      if (J->Controles.count(Objeto)) return J.get();
    return nullptr;
  }

  bool eventFilter(QObject* Objeto, QEvent* Evento) override {
    TJanela* J = JanelaDe(Objeto);
    if (!J) return false;
    if (Objeto == J->Raiz && !J->FrameConhecida && J->Raiz->isVisible() &&
        J->Raiz->frameGeometry().size() != J->Raiz->size()) {
      J->FrameConhecida = true;
      if (J->Rolagem) AjustaJanela(*J);
      if (J->Form->WindowState() != wsMaximized && J->Form->Position() != poDesigned) Coloca(*J);
    }
    switch (Evento->type()) {
      case QEvent::KeyPress: {
        auto* Tecla = static_cast<QKeyEvent*>(Evento);
        Protegido([&] {
          Clipboard().SetAsText(QApplication::clipboard()->text().toStdString());
          if (const uint16_t Vk = TeclaVirtual(*Tecla))
            Application().TeclaPressionada(Vk, Estado(Tecla->modifiers(), Tecla->key()));
          else if (const std::string Texto = TextoDigitado(*Tecla); !Texto.empty())
            Application().Digita(Texto);
        });
        Depois();
        return true;
      }
      case QEvent::ShortcutOverride:
        // Alt with a letter is the model's, its toolbar first and then the
        // buttons' letters; a window with a main menu keeps the menu's.
        if (J->Barra || !(static_cast<QKeyEvent*>(Evento)->modifiers() & Qt::AltModifier)) return false;
        Evento->accept();
        return true;
      case QEvent::FocusIn: {
        // Seen by the application's filter and the widget's: a move the model refused is not tried twice.
        if (Sincronizando || !static_cast<QWidget*>(Objeto)->hasFocus()) return false;
        auto* W = dynamic_cast<TWinControl*>(J->Controles[Objeto]);
        if (W && W != J->Form && W->CanFocus()) {
          const bool PorClique = static_cast<QFocusEvent*>(Evento)->reason() == Qt::MouseFocusReason;
          const std::string Erro =
              ErroDe([&] { PorClique ? J->Form->FocusControlPorClique(W) : J->Form->FocusControl(W); });
          if (J->Form->ControleFocado() != W) FocoRecusado = Objeto;
          else if (FocoRecusado == Objeto) FocoRecusado = nullptr;
          // A control that refused to be left has the window's focus back before the user reads
          // why, so that the window, active again, does not try the move once more.
          Depois();
          if (!Erro.empty()) Mensagem(Erro, 1, bmOk);
        }
        return false;
      }
      case QEvent::MouseButtonRelease: {
        // The caret and selection the mouse left in an edit are the model's, where typing goes.
        if (auto* Linha = qobject_cast<QLineEdit*>(Objeto); Linha && !Sincronizando) {
          auto* Edit = dynamic_cast<TCustomEdit*>(J->Controles[Objeto]);
          if (!Edit || J->Form->ControleFocado() != Edit) return false;
          const int Inicio = Linha->hasSelectedText() ? Linha->selectionStart() : Linha->cursorPosition();
          Protegido([&] { Edit->SelecionaPeloMouse(Inicio, static_cast<int>(Linha->selectedText().size())); });
          Depois();
          return false;
        }
        // A label's click (the caption of a check box clicks its box).
        auto* Rotulo = dynamic_cast<TLabel*>(J->Controles[Objeto]);
        if (!Rotulo || Sincronizando || static_cast<QMouseEvent*>(Evento)->button() != Qt::LeftButton) return false;
        Protegido([&] {
          if (Rotulo->Enabled()) Rotulo->Click();
        });
        Depois();
        return true;
      }
      case QEvent::WindowDeactivate: {
        // Told to the model after the event, unless a form opened in front of it took the activation.
        if (Objeto != J->Raiz || Sincronizando || J->DesativacaoPendente) return false;
        J->DesativacaoPendente = true;
        TCustomForm* Form = J->Form;
        QMetaObject::invokeMethod(
            this,
            [this, Form] {
              const auto It = Janelas.find(Form);
              if (It == Janelas.end()) return;
              It->second->DesativacaoPendente = false;
              if (Screen().ActiveForm() != Form) return;
              Protegido([&] { Form->Desativa(); });
              Depois();
            },
            Qt::QueuedConnection);
        return false;
      }
      case QEvent::Resize:
        if (Objeto == J->Raiz && !Sincronizando && (J->Rolagem || J->Form->WindowState() == wsMaximized))
          Sincroniza(*J);
        return false;
      case QEvent::Close:
        if (Objeto != J->Raiz || !J->Laco) return false;
        Protegido([&] { J->Form->Close(); });
        Depois();
        static_cast<QCloseEvent*>(Evento)->ignore();
        return true;
      default:
        return false;
    }
  }

  // The handlers of a window's widgets, menus and views hold its controls: once
  // the window leaves Janelas, nothing its objects still signal reaches them.
  void Desliga(QWidget* Raiz) {
    Raiz->disconnect(this);
    for (QObject* Objeto : Raiz->findChildren<QObject*>()) Objeto->disconnect(this);
  }

  // The window a modal one covered takes the keys again, its active control
  // focused: the window manager would give them to the modal one's owner (a
  // message box's is the main window).
  void Reativa(QWidget* Anterior) {
    TJanela* Volta = nullptr;
    for (auto& [F, J] : Janelas)
      if (J && J->Raiz == Anterior) Volta = J.get();
    if (!Volta)
      if (const auto It = Janelas.find(Screen().ActiveForm()); It != Janelas.end()) Volta = It->second.get();
    if (!Volta || !Volta->Raiz->isVisible()) return;
    Volta->Raiz->activateWindow();
    if (!Volta->Form->ActiveControl()) return;
    const auto W = Volta->Widgets.find(Volta->Form->ControleFocado());
    if (W != Volta->Widgets.end() && W->second) W->second->setFocus(Qt::ActiveWindowFocusReason);
  }

  void Desmonta(TCustomForm& Form) {
    const auto It = Janelas.find(&Form);
    if (It == Janelas.end()) return;
    std::vector<TCustomForm*> Listas;
    for (auto& [Outro, Janela] : Janelas)
      if (Janela && Janela->Raiz->parentWidget() == It->second->Raiz) Listas.push_back(Outro);
    for (TCustomForm* Lista : Listas) Desmonta(*Lista);
    // Out of the windows first: the form may be going, and hiding sends
    // events. Hidden now and deleted after the event, which may come from one
    // of its widgets.
    QWidget* Raiz = It->second->Raiz;
    Janelas.erase(It);
    Raiz->removeEventFilter(this);
    Desliga(Raiz);
    for (QAbstractTableModel* Modelo : Raiz->findChildren<QAbstractTableModel*>())
      if (auto* M = dynamic_cast<TModeloTabela*>(Modelo)) M->Solta();
    Raiz->hide();
    Raiz->deleteLater();
  }
};

TRenderizadorQt::TRenderizadorQt(int& argc, char** argv) : FImpl(std::make_unique<TImpl>()) {
  if (!QApplication::instance()) FImpl->Proprio = std::make_unique<QApplication>(argc, argv);
  QApplication::instance()->installEventFilter(FImpl.get());
  // Pictures come from the desktop's icon theme, Adwaita filling its gaps.
  const QString Icones = QStringLiteral("/usr/share/icons");
  if (!QIcon::themeSearchPaths().contains(Icones)) QIcon::setThemeSearchPaths(QIcon::themeSearchPaths() << Icones);
  if (QIcon::themeName().isEmpty() || QIcon::themeName() == QStringLiteral("hicolor"))
    QIcon::setThemeName(QStringLiteral("Adwaita"));
  QIcon::setFallbackThemeName(QStringLiteral("Adwaita"));
  const QRect Tela = QGuiApplication::primaryScreen()->geometry();
  Screen().DefineTamanho(Tela.width(), Tela.height());
  FAnterior = InstalaExibidor(this);
}

TRenderizadorQt::~TRenderizadorQt() {
  InstalaExibidor(FAnterior);
  FImpl->MudaCursorTela(crDefault);
  for (auto& [Form, J] : FImpl->Janelas) {
    FImpl->Desliga(J->Raiz);
    J->Raiz->deleteLater();
  }
  FImpl->Janelas.clear();
  FImpl->Timers.clear();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QApplication::instance()->removeEventFilter(FImpl.get());
  FImpl->Proprio.reset();
}

void TRenderizadorQt::ExecutaModal(TCustomForm& Form) {
  const QPointer<QWidget> Anterior = QApplication::activeWindow();
  auto& J = FImpl->Monta(Form, true);
  QEventLoop Laco;
  J.Laco = &Laco;
  J.Raiz->setWindowModality(Qt::ApplicationModal);
  FImpl->Coloca(J);
  J.Raiz->show();
  FImpl->Sincroniza(J);
  FImpl->Depois();
  if (Form.OnAfterShow) {
    // Painted first: the event may run long on this thread.
    QCoreApplication::processEvents();
    Protegido([&] { Form.AfterShow(); });
    FImpl->Depois();
  }
  if (Form.ModalResult() == mrNone || Screen().ActiveForm() != &Form) Laco.exec();
  J.Laco = nullptr;
  FImpl->Desmonta(Form);
  FImpl->Reativa(Anterior);
}

void TRenderizadorQt::Mostra(TCustomForm& Form) {
  const bool Nova = FImpl->Janelas.count(&Form) == 0;
  auto& J = FImpl->Monta(Form);
  if (Nova) FImpl->Coloca(J);
  J.Raiz->show();
  FImpl->Sincroniza(J);
}

void TRenderizadorQt::Esconde(TCustomForm& Form) { FImpl->Desmonta(Form); }

void TRenderizadorQt::TimerMudou(TTimer& Timer) {
  auto& Q = FImpl->Timers[&Timer];
  if (!Timer.Enabled() || Timer.Interval() <= 0) {
    // Often stopped from its own tick: the Qt timer goes once that is over.
    if (Q) Q->stop(), Q.release()->deleteLater();
    FImpl->Timers.erase(&Timer);
    return;
  }
  if (!Q) {
    Q = std::make_unique<QTimer>();
    QObject::connect(Q.get(), &QTimer::timeout, FImpl.get(), [this, &Timer] {
      Protegido([&] { Timer.Dispara(); });
      FImpl->Depois();
    });
  }
  Q->start(Timer.Interval());
}

void TRenderizadorQt::MostraPopup(TPopupMenu& Menu, int X, int Y) {
  QMenu Q;
  FImpl->ItensPopup(Menu.Items(), &Q);
  Q.exec(QPoint(X, Y));
}

bool TRenderizadorQt::PosicaoNaTela(const TControl& Controle, int& X, int& Y) {
  QWidget* W = Widget(Controle);
  if (!W || !W->isVisible()) return false;
  const QPoint Ponto = W->mapToGlobal(QPoint(0, 0));
  X = Ponto.x();
  Y = Ponto.y();
  return true;
}

std::vector<std::string> TRenderizadorQt::Fontes() {
  std::vector<std::string> Nomes;
  for (const QString& Familia : QFontDatabase::families()) Nomes.push_back(Familia.toStdString());
  return Nomes;
}

namespace {

// "Descrição|*.a;*.b|Todos|*.*" as Qt's "Descrição (*.a *.b);;Todos (*)"; the
// patterns match without regard to case.
QStringList FiltrosQt(const std::string& Filtro) {
  QStringList Filtros;
  const QStringList Partes = QString::fromStdString(Filtro).split('|');
  for (qsizetype I = 0; I + 1 < Partes.size(); I += 2) {
    QStringList Padroes = Partes[I + 1].split(';', Qt::SkipEmptyParts);
    for (QString& P : Padroes)
      if (P.trimmed() == "*.*") P = "*";
    Filtros << Partes[I] + " (" + Padroes.join(' ') + ")";
  }
  return Filtros;
}

}  // namespace

bool TRenderizadorQt::EscolheArquivo(TOpenDialog& Dialogo) {
  QFileDialog Q(QApplication::activeWindow(), QString::fromStdString(Dialogo.Title),
                QString::fromStdString(Dialogo.InitialDir));
  Q.setFileMode(QFileDialog::ExistingFile);
  Q.setAcceptMode(QFileDialog::AcceptOpen);
  Q.setFilter(Q.filter() & ~QDir::CaseSensitive);
  const QStringList Filtros = FiltrosQt(Dialogo.Filter);
  if (!Filtros.isEmpty()) {
    Q.setNameFilters(Filtros);
    Q.selectNameFilter(Filtros.value(Dialogo.FilterIndex - 1, Filtros.front()));
  }
  if (!Dialogo.FileName.empty()) Q.selectFile(QString::fromStdString(Dialogo.FileName));
  if (Q.exec() != QDialog::Accepted || Q.selectedFiles().isEmpty()) return false;
  Dialogo.FileName = Q.selectedFiles().front().toStdString();
  return true;
}

void TRenderizadorQt::MedeTexto(const TFont& F, const std::string& Texto, int LarguraMaxima, int& Largura,
                                int& Altura) {
  const QFontMetrics Medidas(Fonte(F));
  const QString T = QString::fromStdString(Texto);
  const QRect R = LarguraMaxima > 0 ? Medidas.boundingRect(QRect(0, 0, LarguraMaxima, 100000), Qt::TextWordWrap, T)
                                    : Medidas.boundingRect(QRect(0, 0, 100000, 100000), 0, T);
  Largura = R.width();
  Altura = R.height();
}

void TRenderizadorQt::ProcessaMensagens() { QApplication::processEvents(); }

void TRenderizadorQt::CursorMudou(int Cursor) { FImpl->MudaCursorTela(Cursor); }

bool TRenderizadorQt::GravaImagem(TCustomForm& Form, const std::string& Arquivo) {
  const bool JaMontada = FImpl->Janelas.count(&Form) != 0;
  auto& J = FImpl->Monta(Form);
  J.Raiz->show();
  FImpl->Sincroniza(J);
  QApplication::processEvents();
  const bool Gravou = J.Raiz->grab().save(QString::fromStdString(Arquivo), "PNG");
  if (!JaMontada) FImpl->Desmonta(Form);
  return Gravou;
}

QWidget* TRenderizadorQt::Widget(const TControl& Controle) const {
  for (const auto& [Form, J] : FImpl->Janelas)
    if (const auto It = J->Widgets.find(const_cast<TControl*>(&Controle)); It != J->Widgets.end()) return It->second;
  return nullptr;
}
