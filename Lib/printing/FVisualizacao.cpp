/*
 * Shows a report document page by page, and lets the user zoom, print it or save it as PDF. A
 * document arrives from a file or as a copy of one in memory; both ways end in Exibe, which
 * enables the controls and shows page 1. Page moves go through MostraPagina, which limits the
 * number before DesenhaPagina renders it at the current zoom. The openers allow one viewer at a
 * time through a shared pointer that the destructor clears, and set their flags before the form is
 * shown, because DoShow reads them to choose what to load.
 */
#include "Lib/printing/FVisualizacao.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibSobre.h"
#include "Lib/printing/Janelas.h"
#include "Lib/printing/KvPrinter.h"
#include "Lib/printing/LibConfigImpressao.h"
#include "Lib/printing/LibSalvaArquivo.h"
#include "platform/funcoes/LibFuncoesTexto.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/report/ArquivoRelatorio.h"
#include "platform/report/Saida.h"
#include "platform/report/Visualizacao.h"

KV_DEFINE_CLASSE(TFVisualizacao, TForm, )

namespace {

const char* const Titulo = "KovraReader";
const char* const SemFila = "Não há impressoras instaladas neste computador.\r\nDeseja salvar o documento em PDF ?";
// Percentages indexed by the entry chosen in CBZoom. The list filled in the constructor and the
// limits in FatorZoom and MudaZoom must change together with this table; index 2, 104 per cent, is
// the starting zoom.
constexpr int Zooms[] = {70, 87, 104, 121, 139, 156};

// Returned by reference so that the openers can set the pointer and the destructor can clear it.
// It does not own the form.
TFVisualizacao*& Aberto() {
  static TFVisualizacao* Form = nullptr;
  return Form;
}

TMenuItem* Item(TComponent* Dono, TMenuItem* Pai, const char* Nome, const char* Caption, TNotifyEvent Clique = {}) {
  auto* I = new TMenuItem(Dono);
  I->SetName(Nome);
  I->SetCaption(Caption);
  I->OnClick = std::move(Clique);
  Pai->Add(I);
  return I;
}

// A file already there is kept whatever its content, so changes to the texts written below do not
// reach users who have it.
void GravaSeFaltar(const std::filesystem::path& Arquivo, const std::string& Texto) {
  if (std::filesystem::exists(Arquivo)) return;
  std::filesystem::create_directories(Arquivo.parent_path());
  std::ofstream(Arquivo) << Texto;
}

}  // namespace

TFVisualizacao::TFVisualizacao(TComponent* AOwner) : TForm(AOwner) {
  SetName("FVisualizacao");
  SetCaption(Titulo);
  SetClientWidth(950);
  SetClientHeight(600);
  MenuPrincipal = new TMainMenu(this);
  MenuPrincipal->SetName("MenuPrincipal");
  SetMenu(MenuPrincipal);
  imArquivo = Item(this, MenuPrincipal->Items(), "imArquivo", "&Arquivo");
  imAbrir = Item(this, imArquivo, "imAbrir", "&Abrir", [this](TComponent*) {
    TOpenDialog Dialogo(this);
    Dialogo.Title = "Abrir";
    Dialogo.Filter = "Rave Report|*.ndr|Todos os arquivos|*.*";
    if (Dialogo.Execute()) MostraArquivo(Dialogo.FileName);
  });
  imFechar = Item(this, imArquivo, "imFechar", "&Fechar", [this](TComponent*) { FechaArquivo(); });
  imImprimir = Item(this, imArquivo, "imImprimir", "&Imprimir", [this](TComponent*) { Imprime(); });
  imSalvarPdf = Item(this, imArquivo, "imSalvarPdf", "Salvar em P&DF", [this](TComponent*) { SalvaPdf(); });
  imSair = Item(this, imArquivo, "imSair", "&Sair", [this](TComponent*) { Close(); });
  imPaginas = Item(this, MenuPrincipal->Items(), "imPaginas", "&Páginas");
  imPrimeira = Item(this, imPaginas, "imPrimeira", "&Primeira", [this](TComponent*) { MostraPagina(1); });
  // FPagina - 1 may be 0 and, in the next item, FPagina + 1 may pass the last page; MostraPagina
  // limits both.
  imAnterior = Item(this, imPaginas, "imAnterior", "&Anterior", [this](TComponent*) { MostraPagina(FPagina - 1); });
  imProxima = Item(this, imPaginas, "imProxima", "P&róxima", [this](TComponent*) { MostraPagina(FPagina + 1); });
  imUltima = Item(this, imPaginas, "imUltima", "&Última", [this](TComponent*) { MostraPagina(Paginas()); });
  // This just moves the focus to the page field; the page changes when the field is left.
  imIrPara = Item(this, imPaginas, "imIrPara", "&Ir Para", [this](TComponent*) { FocusControl(EDPagina); });
  imExibir = Item(this, MenuPrincipal->Items(), "imExibir", "&Exibir");
  imRegua = Item(this, imExibir, "imRegua", "&Régua [Sim]", [this](TComponent*) { AlternaRegua(); });
  imSobre = Item(this, MenuPrincipal->Items(), "imSobre", "&Sobre", [this](TComponent*) { AbreLibSobre(this); });

  PnBotoes = CriaControle<TPanel>(this, this, "PnBotoes", "", 0, 0, 950, 34);
  PnBotoes->SetAlign(alTop);
  const auto Botao = [this](const char* Nome, const char* Caption, int Left, int Width, TNotifyEvent Clique) {
    auto* B = CriaControle<TButton>(this, PnBotoes, Nome, Caption, Left, 4, Width, 25);
    B->OnClick = std::move(Clique);
    return B;
  };
  // These buttons copy the handlers of the menu items, so the items must exist, with OnClick set,
  // before this point.
  BtnPrimeira = Botao("BtnPrimeira", "&Primeira", 4, 64, imPrimeira->OnClick);
  BtnAnterior = Botao("BtnAnterior", "&Anterior", 70, 64, imAnterior->OnClick);
  BtnProxima = Botao("BtnProxima", "P&róxima", 136, 64, imProxima->OnClick);
  BtnUltima = Botao("BtnUltima", "&Última", 202, 64, imUltima->OnClick);
  BtnIrPara = Botao("BtnIrPara", "&Ir Para", 268, 64, imIrPara->OnClick);
  LbPagina = CriaRotulo(this, PnBotoes, "LbPagina", "Página:", 338, 10);
  EDPagina = CriaControle<TEdit>(this, PnBotoes, "EDPagina", "", 388, 6, 44, 21);
  EDPagina->SetText("0");
  // atoi gives 0 for text without a leading number, which MostraPagina turns into page 1 of an
  // open document; "12x" is read as 12.
  EDPagina->OnExit = [this](TComponent*) { MostraPagina(std::atoi(EDPagina->Text().c_str())); };
  LbTotalPaginas = CriaRotulo(this, PnBotoes, "LbTotalPaginas", "de 0", 438, 10);
  LbZoom = CriaRotulo(this, PnBotoes, "LbZoom", "Fator de Zoom:", 484, 10);
  CBZoom = CriaControle<TComboBox>(this, PnBotoes, "CBZoom", "", 574, 6, 40, 21);
  for (const char* Z : {"1", "2", "3", "4", "5", "6"}) CBZoom->Items().push_back(Z);
  CBZoom->SetItemIndex(2);
  CBZoom->OnChange = [this](TComponent*) { DesenhaPagina(); };
  // A negative index means that no entry is chosen; leaving the box in that state restores the
  // default zoom and redraws.
  CBZoom->OnExit = [this](TComponent*) {
    if (CBZoom->ItemIndex() < 0) CBZoom->SetItemIndex(2), DesenhaPagina();
  };
  BtnMenosZoom = Botao("BtnMenosZoom", "Menos Zoom", 620, 80, [this](TComponent*) { MudaZoom(-1); });
  BtnMaisZoom = Botao("BtnMaisZoom", "Mais Zoom", 702, 72, [this](TComponent*) { MudaZoom(1); });
  BtnImprimir = Botao("BtnImprimir", "&Imprimir", 776, 80, imImprimir->OnClick);
  BtnSalvarPdf = Botao("BtnSalvarPdf", "Salvar P&DF", 858, 86, imSalvarPdf->OnClick);

  PnRodape = CriaControle<TPanel>(this, this, "PnRodape", "", 0, 578, 950, 22);
  PnRodape->SetAlign(alBottom);
  LbContato = CriaRotulo(this, PnRodape, "LbContato", "Kovra Sistemas - suporte@kovra.com.br", 6, 4);
  PnReguaHorizontal = CriaControle<TPanel>(this, this, "PnReguaHorizontal", "", 0, 34, 950, 16);
  PnReguaHorizontal->SetAlign(alTop);
  PnReguaVertical = CriaControle<TPanel>(this, this, "PnReguaVertical", "", 0, 50, 16, 528);
  PnReguaVertical->SetAlign(alLeft);
  PnPagina = CriaControle<TPanel>(this, this, "PnPagina", "", 16, 50, 934, 528);
  PnPagina->SetAlign(alClient);
  PnPagina->SetColor(clGray);
  ImPagina = CriaControle<TImage>(this, PnPagina, "ImPagina", "", 8, 8, 0, 0);
  SetKeyPreview(true);
  OnKeyDown = [this](TComponent*, uint16_t& Key, TShiftState) {
    if (Key == Teclas::VK_ESCAPE) Close();
  };
  Habilita(false);
  FinalizaCarga();
}

// The test keeps a form that was never registered as the open one, such as one created directly,
// from clearing another form's entry.
TFVisualizacao::~TFVisualizacao() {
  if (Aberto() == this) Aberto() = nullptr;
}

// Rulers start hidden at each showing, and the caption names what a click will do: "[Sim]" turns
// them on. What is loaded then depends on how the form was opened: a document is already in place,
// a file is read here, and otherwise the program's argument is tried.
void TFVisualizacao::DoShow() {
  TForm::DoShow();
  PnReguaHorizontal->SetVisible(false);
  PnReguaVertical->SetVisible(false);
  imRegua->SetCaption("&Régua [Sim]");
  SetWindowState(wsMaximized);
  if (AbertoComDocumento) return;
  if (AbertoComArquivo) {
    MostraArquivo(Arquivo);
    return;
  }
  // Reached when neither opener set its flag. The link /proc/self/exe gives the path of the
  // running program, which the desktop entry needs. An argument that is not an existing regular
  // file is ignored and the viewer stays empty.
  RegistraExtensaoNdr(std::filesystem::read_symlink("/proc/self/exe").string());
  if (!ArgumentoPrograma.empty() && std::filesystem::is_regular_file(ArgumentoPrograma))
    MostraArquivo(ArgumentoPrograma);
}

// Open, exit and about are left out, so they keep working without a document.
void TFVisualizacao::Habilita(bool Valor) {
  for (TControl* C :
       std::initializer_list<TControl*>{BtnPrimeira, BtnAnterior, BtnProxima, BtnUltima, BtnIrPara, EDPagina, CBZoom,
                                        BtnMenosZoom, BtnMaisZoom, BtnImprimir, BtnSalvarPdf})
    C->SetEnabled(Valor);
  for (TMenuItem* I : {imFechar, imImprimir, imSalvarPdf, imPaginas, imExibir}) I->SetEnabled(Valor);
}

bool TFVisualizacao::MostraArquivo(const std::string& NomeArquivo) {
  try {
    // The file is read completely before FDocumento is replaced, so a failed read leaves the
    // current document, title and page as they were.
    FDocumento = std::make_unique<Rel::TDocumento>(Rel::LeArquivoRelatorio(NomeArquivo));
  } catch (const std::exception& E) {
    Mensagem(E.what(), 1);
    return false;
  }
  Arquivo = NomeArquivo;
  FTitulo = std::filesystem::path(NomeArquivo).stem().string();
  Exibe(NomeArquivo);
  return true;
}

void TFVisualizacao::MostraDocumento(const Rel::TDocumento& Documento, const std::string& TituloDocumento) {
  // The viewer keeps its own copy, so the caller's document need not outlive this call.
  FDocumento = std::make_unique<Rel::TDocumento>(Documento);
  FTitulo = TituloDocumento;
  Exibe(TituloDocumento);
}

// FDocumento must be set before this call, since the page total and the first drawing read it.
// Zoom and page number are reset so that nothing carries over from the previous document.
void TFVisualizacao::Exibe(const std::string& Nome) {
  Habilita(true);
  SetCaption(Nome.empty() ? std::string(Titulo) : std::string(Titulo) + " - " + Nome);
  LbTotalPaginas->SetCaption("de " + std::to_string(Paginas()));
  CBZoom->SetItemIndex(2);
  FPagina = 0;
  MostraPagina(1);
}

bool TFVisualizacao::SalvaPdf() {
  if (!FDocumento) return false;
  // The suggested name comes from the title, passed through LimpaNomeArquivo because a title may
  // hold characters a file name cannot; an empty title becomes "Documento".
  TLibSalvaArquivo Dialogo(this, "Salvar em PDF", "Acrobat Reader(PDF)|*.pdf", 1, "pdf",
                           LimpaNomeArquivo(FTitulo.empty() ? "Documento" : FTitulo));
  std::string Pdf;
  if (!SalvaArquivoSobrepondo(Dialogo, Pdf)) return false;
  Rel::GravaPdf(*FDocumento, Pdf);
  return true;
}

void TFVisualizacao::Imprime() {
  if (!FDocumento) return;
  TKvPrinter& P = ObtemImpressora();
  // The printer list is rebuilt at each print, so the test below sees the queues present now and
  // not those found earlier.
  P.RecriaImpressoras();
  if (P.SemImpressoras()) {
    if (Mensagem(SemFila, 3) == mrYes) SalvaPdf();
    return;
  }
  std::string Impressora;
  // Giving up the choice of printer ends here with nothing printed. Otherwise the whole document
  // is sent, whatever page is on screen.
  if (!SelecionaImpressoraMotor(Impressora)) return;
  Rel::Imprime(*FDocumento, {.Impressora = Impressora});
}

void TFVisualizacao::FechaArquivo() {
  FDocumento.reset();
  FTitulo.clear();
  FPagina = 0;
  EDPagina->SetText("0");
  LbTotalPaginas->SetCaption("de 0");
  *ImPagina->Picture() = TBitmap();
  Habilita(false);
  SetCaption(Titulo);
}

int TFVisualizacao::Paginas() const { return FDocumento ? FDocumento->QuantidadePaginas() : 0; }

void TFVisualizacao::MostraPagina(int Pagina) {
  // With 5 pages, 9 becomes 5 and 0 becomes 1. Without a document the upper limit and the lower
  // one are both 0, so any number gives 0 and DesenhaPagina draws nothing.
  FPagina = std::max(std::min(Pagina, Paginas()), Paginas() ? 1 : 0);
  EDPagina->SetText(std::to_string(FPagina));
  DesenhaPagina();
}

int TFVisualizacao::FatorZoom() const {
  const int I = CBZoom->ItemIndex();
  return I >= 0 && I < 6 ? Zooms[I] : 104;
}

void TFVisualizacao::MudaZoom(int Passo) {
  // At either end of the list the index stays put, so a further step redraws the same zoom. With
  // no entry chosen, index -1, both directions lead to the first entry.
  CBZoom->SetItemIndex(std::clamp(CBZoom->ItemIndex() + Passo, 0, 5));
  DesenhaPagina();
}

void TFVisualizacao::AlternaRegua() {
  const bool Mostra = !PnReguaHorizontal->Visible();
  PnReguaHorizontal->SetVisible(Mostra);
  PnReguaVertical->SetVisible(Mostra);
  imRegua->SetCaption(Mostra ? "&Régua [Não]" : "&Régua [Sim]");
}

void TFVisualizacao::DesenhaPagina() {
  if (!FDocumento || FPagina < 1) return;
  // Pages are counted from 0 in the engine and from 1 in the viewer. The zoom scales a base
  // resolution of 96: at 104 per cent the value passed is 99.84.
  const Rel::TImagemPagina Imagem = Rel::ImagemPagina(*FDocumento, FPagina - 1, 96.0 * FatorZoom() / 100);
  TBitmap Bitmap(Imagem.Largura, Imagem.Altura);
  // Pixels are stored row by row, Largura to a row. The cast to size_t comes before the
  // multiplication, so the index of a large page is not computed in int.
  for (int Y = 0; Y < Imagem.Altura; ++Y)
    for (int X = 0; X < Imagem.Largura; ++X) Bitmap.SetPixel(X, Y, Imagem.Pixels[static_cast<size_t>(Y) * Imagem.Largura + X]);
  *ImPagina->Picture() = std::move(Bitmap);
  ImPagina->SetBounds(8, 8, Imagem.Largura, Imagem.Altura);
}

void AbreFVisualizacao(TComponent* Dono, const std::string& NomeArquivo) {
  // A second request while a viewer is open is dropped without a message.
  if (Aberto()) return;
  std::unique_ptr<TFVisualizacao> Form(new TFVisualizacao(Dono));
  // Registered before the modal loop, during which another request could arrive. When the
  // unique_ptr destroys the form, also on an exception, the destructor frees the place.
  Aberto() = Form.get();
  Form->AbertoComArquivo = true;
  Form->Arquivo = NomeArquivo;
  ExibeModal(*Form);
}

void AbreFVisualizacao(TComponent* Dono, const Rel::TDocumento& Documento, const std::string& TituloDocumento) {
  if (Aberto()) return;
  std::unique_ptr<TFVisualizacao> Form(new TFVisualizacao(Dono));
  Aberto() = Form.get();
  // With this flag DoShow leaves the document loaded on the next line alone and does not look at a
  // file or the program's argument.
  Form->AbertoComDocumento = true;
  Form->MostraDocumento(Documento, TituloDocumento);
  ExibeModal(*Form);
}

void InstalaVisualizacaoRelatorios() {
  // The main form is looked up at each preview, not at installation, so this may run before that
  // form exists.
  Rel::InstalaVisualizador([](const Rel::TDocumento& Documento, const std::string& TituloDocumento) {
    AbreFVisualizacao(Application().MainForm(), Documento, TituloDocumento);
  });
}

void RegistraExtensaoNdr(const std::string& Programa) {
  const char* Dados = std::getenv("XDG_DATA_HOME");
  const char* Casa = std::getenv("HOME");
  // An empty XDG_DATA_HOME counts as unset, and HOME then gives the folder: "/home/u" leads to
  // "/home/u/.local/share". With neither variable nothing is registered.
  if (!(Dados && *Dados) && !Casa) return;
  const std::filesystem::path Pasta =
      Dados && *Dados ? std::filesystem::path(Dados) : std::filesystem::path(Casa) / ".local/share";
  GravaSeFaltar(Pasta / "mime/packages/kovra-ndr.xml",
                "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
                "  <mime-type type=\"application/x-kovra-ndr\">\n"
                "    <comment>Relatório Rave Report</comment>\n"
                "    <glob pattern=\"*.ndr\"/>\n"
                "  </mime-type>\n"
                "</mime-info>\n");
  // The MimeType must equal the type declared in the XML above, or the desktop will not link the
  // files to this program. The quotes let the program path contain spaces, and %f passes the
  // opened file as the argument.
  GravaSeFaltar(Pasta / "applications/kovrareader.desktop",
                "[Desktop Entry]\nType=Application\nName=KovraReader\nExec=\"" + Programa +
                    "\" %f\nMimeType=application/x-kovra-ndr;\nNoDisplay=true\n");
}
