/*
 * Drives the report viewer, the text viewer and the reposition dialog with no window on screen.
 * For the modal forms, a handler queued with QuandoAbrir runs when the form opens, clicks and
 * types as a user would and stores what it sees in locals, which are checked after the modal call
 * returns. The text viewer is called directly, with a scripted interaction catching the message of
 * a failed search. Input files are written to a temporary folder of the test's own.
 */
#include "Lib/printing/FViewTexto.h"
#include "Lib/printing/FVisualizacao.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "Ferramentas.h"
#include "Lib/controls/CLibCustomEditNum.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/printing/KvRave.h"
#include "Lib/printing/LibReposicionaLinhaColuna.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/RichEdit.h"
#include "platform/ui/SemJanela.h"

namespace {

// A report file of the text host: 100 lines, two pages of 64.
std::string ArquivoDuasPaginas(const TPastaTemporaria& Pasta) {
  const std::string Arquivo = Pasta / "Vendas.ndr";
  TKvRave::Inicia("", 6, false, Arquivo, 6, 64);
  for (int N = 0; N < 100; ++N) {
    TKvRave::Obtem().AdicionaLinha("Linha " + std::to_string(N), {}, {}, {});
    TKvRave::Obtem().FinalizaLinha();
  }
  TKvRave::Obtem().Executa();
  std::string Arquivos;
  TKvRave::Termina(Arquivos);
  return Arquivo;
}

TEST(TFVisualizacao, PaginasZoomERegua) {
  TPastaTemporaria Pasta;
  const std::string Arquivo = ArquivoDuasPaginas(Pasta);
  TDriverSemJanela Driver;
  struct TVisto {
    std::string Caption;
    int Paginas = 0;
    std::vector<int> PaginasDigitadas, Zooms;
    std::vector<std::string> Reguas, Abertos;
    int Largura = 0;
  } Visto;
  // The handler captures by reference and runs inside AbreFVisualizacao below, so Driver, Visto
  // and Arquivo have to outlive that call.
  Driver.QuandoAbrir([&](TCustomForm& Form) {
    auto& V = dynamic_cast<TFVisualizacao&>(Form);
    Visto.Caption = V.Caption();
    Visto.Paginas = V.Paginas();
    Visto.Largura = V.ImPagina->Picture()->Width();
    // With two pages, "9" is brought down to 2, "0" up to 1, and "2" stays.
    for (const char* Pagina : {"9", "0", "2"}) {
      TDriverSemJanela::Clica(*V.EDPagina);
      V.EDPagina->SetText(Pagina);
      TDriverSemJanela::Clica(*V.BtnProxima->Parent());
      // The focus leaves the page field before the current page is read, so the typed number has
      // been taken by then.
      V.FocusControl(V.CBZoom);
      Visto.PaginasDigitadas.push_back(V.PaginaAtual());
    }
    Visto.Zooms.push_back(V.FatorZoom());
    // From 104 three clicks give 87, 70 and 70, as zooming out stops at 70. The six clicks of the
    // next loop give 87, 104, 121, 139, 156 and 156, stopping at 156. With the starting value that
    // makes ten entries.
    for (int I = 0; I < 3; ++I) TDriverSemJanela::Clica(*V.BtnMenosZoom), Visto.Zooms.push_back(V.FatorZoom());
    for (int I = 0; I < 6; ++I) TDriverSemJanela::Clica(*V.BtnMaisZoom), Visto.Zooms.push_back(V.FatorZoom());
    Visto.Reguas.push_back(V.imRegua->Caption());
    TDriverSemJanela::EscolheMenu(V, "imRegua");
    // The visibility is added to this reading only, which ties the caption "[Não]" to a ruler that
    // is showing.
    Visto.Reguas.push_back(V.imRegua->Caption() + (V.PnReguaHorizontal->Visible() ? " visível" : ""));
    TDriverSemJanela::EscolheMenu(V, "imRegua");
    Visto.Reguas.push_back(V.imRegua->Caption());
    TDriverSemJanela::EscolheMenu(V, "imFechar");
    // Closing the report takes the file name off the caption and disables the menu item, hence
    // "KovraReader fechado".
    Visto.Reguas.push_back(V.Caption() + (V.imFechar->Enabled() ? "" : " fechado"));
    // "Abrir" cancelled, then the file chosen in the open dialog.
    Driver.RespondeArquivo("");
    // The answers are used in the order queued: the empty one cancels the first dialog and leaves
    // the viewer with 0 pages, the second opens the file with its 2 pages.
    Driver.RespondeArquivo(Arquivo);
    for (int I = 0; I < 2; ++I) {
      TDriverSemJanela::EscolheMenu(V, "imAbrir");
      // The last form shown is the open dialog just answered; it is fetched again in each round
      // because each round shows a new one.
      const TDriverSemJanela::TFormMostrado& Dialogo = Driver.Mostrados().back();
      Visto.Abertos.push_back(Dialogo.Classe + " " + Dialogo.Caption + " " + Dialogo.Textos.at(0) + ": " +
                              V.Caption() + " " + std::to_string(V.Paginas()));
    }
  });
  AbreFVisualizacao(nullptr, Arquivo);
  EXPECT_EQ(Visto.Caption, "KovraReader - " + Arquivo);
  EXPECT_EQ(Visto.Paginas, 2);
  EXPECT_GT(Visto.Largura, 700);  // an A4 page at 104 per cent
  EXPECT_EQ(Visto.PaginasDigitadas, (std::vector<int>{2, 1, 2}));
  EXPECT_EQ(Visto.Zooms, (std::vector<int>{104, 87, 70, 70, 87, 104, 121, 139, 156, 156}));
  EXPECT_EQ(Visto.Reguas, (std::vector<std::string>{"&Régua [Sim]", "&Régua [Não] visível", "&Régua [Sim]",
                                                    "KovraReader fechado"}));
  EXPECT_EQ(Visto.Abertos,
            (std::vector<std::string>{"TOpenDialog Abrir Rave Report|*.ndr|Todos os arquivos|*.*: KovraReader 0",
                                      "TOpenDialog Abrir Rave Report|*.ndr|Todos os arquivos|*.*: KovraReader - " +
                                          Arquivo + " 2"}));
}

TEST(TFVisualizacao, ProgramaComArquivoAusenteFicaVazioERegistraOTipo) {
  TPastaTemporaria Pasta;
  // Set before the viewer opens, so the file type is registered under the temporary folder and not
  // in the user's own data folder. The variable stays set for the rest of the process.
  setenv("XDG_DATA_HOME", (Pasta / "dados").c_str(), 1);
  TDriverSemJanela Driver;
  // Starts as true so that the check below fails if the handler never ran.
  bool FecharHabilitado = true;
  std::string Caption;
  Driver.QuandoAbrir([&](TCustomForm& Form) {
    auto& V = dynamic_cast<TFVisualizacao&>(Form);
    FecharHabilitado = V.imFechar->Enabled();
    Caption = V.Caption();
  });
  TFVisualizacao Viewer(nullptr);
  Viewer.ArgumentoPrograma = Pasta / "nao-existe.ndr";
  ExibeModal(Viewer);
  EXPECT_FALSE(FecharHabilitado);
  EXPECT_EQ(Caption, "KovraReader");
  EXPECT_EQ(Viewer.Paginas(), 0);
  EXPECT_TRUE(std::filesystem::exists(Pasta / "dados/mime/packages/kovra-ndr.xml"));
  EXPECT_TRUE(std::filesystem::exists(Pasta / "dados/applications/kovrareader.desktop"));
}

TEST(TFViewTexto, PesquisaDoFimDaSelecao) {
  TPastaTemporaria Pasta;
  const std::string Arquivo = Pasta / "Texto.txt";
  // Offsets in the text: "beta" is at 5, the line break at 9, "gama" at 10, "Beta" at 15 and
  // "alfabeto" at 20. The temporary stream closes here, before a viewer loads the file.
  std::ofstream(Arquivo) << "Alfa beta\ngama Beta alfabeto";
  struct TCaso {
    const char* Nome;
    int Inicio, Tamanho;
    const char* Procura;
    bool Inteira, Caixa;
    bool Achou;
    int Posicao;
  };
  // The search starts where the selection ends and does not wrap. With 5 and 4 selected it starts
  // at 9 and finds "Beta" at 15; with 15 and 4 it starts at 19, past "gama". Whole-word "alfa"
  // with case fails twice: "Alfa" differs in case and "alfabeto" is a longer word.
  const TCaso Casos[] = {
      {"do início", 0, 0, "beta", false, false, true, 5},
      {"depois da seleção", 5, 4, "beta", false, false, true, 15},
      {"com caixa", 0, 0, "Beta", false, true, true, 15},
      {"palavra inteira", 0, 0, "alfa", true, true, false, 0},
      {"só antes da seleção", 15, 4, "gama", false, false, false, 0},
  };
  for (const TCaso& C : Casos) {
    SCOPED_TRACE(C.Nome);
    // A new script for each case keeps the message of one failed search out of the next case's
    // check.
    TRoteiroInteracao Roteiro;
    TFViewTexto Viewer(nullptr);
    Viewer.CarregaArquivo(Arquivo);
    Viewer.REArquivo->SetSelStart(C.Inicio);
    Viewer.REArquivo->SetSelLength(C.Tamanho);
    EXPECT_EQ(Viewer.Pesquisa(C.Procura, C.Inteira, C.Caixa), C.Achou);
    if (C.Achou) {
      EXPECT_EQ(Viewer.REArquivo->SelStart(), C.Posicao);
      EXPECT_EQ(Viewer.REArquivo->SelLength(), static_cast<int>(std::string(C.Procura).size()));
      EXPECT_TRUE(Roteiro.Textos().empty());
    } else {
      EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{"Sem mais ocorrencias...\rFim de Pesquisa."});
    }
  }
}

TEST(TLibReposicionaLinhaColuna, Respostas) {
  struct TCaso {
    const char* Nome;
    bool Milimetros;
    std::function<void(TLibReposicionaLinhaColuna&)> Faz;
    bool Confirmado, Vertical;
    long double Quantidade, VerticalAte;
  };
  // "Reduzir" turns the 2.5 typed into -2.5, while 3 with the other direction untouched stays
  // positive. The cancelled case still expects Vertical true and the upper limit 999: the dialog
  // fills its results even when it returns false.
  const TCaso Casos[] = {
      {"reduzir 2,5 mm",
       true,
       [](TLibReposicionaLinhaColuna& D) {
         TDriverSemJanela::Clica(*D.RBReduzir);
         D.EDQuantidade->AtribuiAsFloat(2.5L);
         TDriverSemJanela::Clica(*D.BtnConfirma);
       },
       true, true, -2.5L, 999.9L},
      {"acrescer 3 colunas",
       false,
       [](TLibReposicionaLinhaColuna& D) {
         TDriverSemJanela::Clica(*D.RBHorizontal);
         D.EDQuantidade->AtribuiAsInteger(3);
         TDriverSemJanela::Clica(*D.BtnConfirma);
       },
       true, false, 3, 999},
      {"cancelado", false, [](TLibReposicionaLinhaColuna& D) { TDriverSemJanela::Clica(*D.BtnCancela); }, false,
       true, 0, 999},
  };
  for (const TCaso& C : Casos) {
    SCOPED_TRACE(C.Nome);
    TDriverSemJanela Driver;
    Driver.QuandoAbrir([&C](TCustomForm& Form) { C.Faz(dynamic_cast<TLibReposicionaLinhaColuna&>(Form)); });
    bool Vertical = false, Confirmado = false;
    long double Quantidade = 0, VerticalAte = 0;
    if (C.Milimetros) {
      // The limits start at -1, a value the dialog is not expected to give, so 0 and 999.9 show
      // that it wrote them.
      long double De = -1, EsquerdaDe = -1, EsquerdaAte = -1;
      Confirmado = AbreLibReposicionaLinhaColuna(nullptr, Vertical, Quantidade, De, VerticalAte, EsquerdaDe, EsquerdaAte);
      EXPECT_EQ(De, 0);
      EXPECT_NEAR(static_cast<double>(EsquerdaAte), 999.9, 1e-9);
    } else {
      int Q = 0, De = -1, Ate = 0, ColunaDe = -1, ColunaAte = 0;
      Confirmado = AbreLibReposicionaLinhaColuna2(nullptr, Vertical, Q, De, Ate, ColunaDe, ColunaAte);
      // The whole-number results are copied to the shared locals, so the checks below serve both
      // variants.
      Quantidade = Q, VerticalAte = Ate;
      EXPECT_EQ(ColunaAte, 999);
    }
    EXPECT_EQ(Confirmado, C.Confirmado);
    EXPECT_EQ(Vertical, C.Vertical);
    // 2.5 and 3 are exact in binary and can be compared directly; 999.9 is not, so the limit gets
    // a tolerance.
    EXPECT_EQ(Quantidade, C.Quantidade);
    EXPECT_NEAR(static_cast<double>(VerticalAte), static_cast<double>(C.VerticalAte), 1e-9);
  }
}

}  // namespace
