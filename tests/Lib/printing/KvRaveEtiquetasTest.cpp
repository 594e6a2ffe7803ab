/*
 * Prints labels from a data set through the label engine and reads the resulting PDF back for
 * words, barcodes, page count and paper size. Starting a mode 8 document on TKvPrinter makes
 * TKvRaveEtiquetas::Obtem available. The test then sets the data, band and paper on that shared
 * engine, and closing the document produces the file. Calling Obtem with no engine started is an
 * error.
 */
#include "Lib/printing/KvRaveEtiquetas.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "Ferramentas.h"
#include "Lib/printing/KvPrinter.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/data/FieldDef.h"
#include "platform/report/Banda.h"
#include "platform/report/Unidades.h"
#include "platform/report/Visualizacao.h"
#include "platform/ui/SemJanela.h"

namespace {

// A mode-8 document of the dispatcher to a PDF, run to its end.
class DocumentoEtiquetas {
public:
  explicit DocumentoEtiquetas(const std::string& Arquivo) {
    P.Modo = 8;
    P.ParaArquivo = true;
    P.ArquivoSaida = Arquivo;
    // Two copies are requested, yet the tests below find each label only once in the PDF: the
    // copies must not multiply the content of the file.
    P.Copias = 2;
    EXPECT_TRUE(P.IniciaDocumento("Etiquetas"));
  }
  void Finaliza() {
    // Closing the document opens a progress form whose work waits for its timer. With no real
    // window to run it, this callback fires the timer as soon as the form opens.
    Driver.QuandoAbrir([](TCustomForm& Form) { TDriverSemJanela::Procura<TTimer>(Form, "Timer")->Dispara(); });
    std::string Arquivos;
    P.FinalizaDocumento(Arquivos);
    EXPECT_TRUE(Arquivos.empty());
    ASSERT_FALSE(Driver.Mostrados().empty());
    EXPECT_EQ(Driver.Mostrados().back().Textos.at(0), "Preparando Etiquetas...");
  }

private:
  // Declared before the printer, so it is created first and destroyed last, and is in place for as
  // long as the printer exists.
  TDriverSemJanela Driver;
  TKvPrinter P;
};

TEST(TKvRaveEtiquetas, LinhaVaziaDeixaAPosicaoEmBranco) {
  TPastaTemporaria Pasta;
  TClientDataSet Dados;
  Dados.FieldDefs = {TFieldDef{"NOME", TFieldType::ftString, 30}, TFieldDef{"CODIGO", TFieldType::ftString, 13}};
  Dados.CreateDataSet();
  for (int N = 1; N <= 7; ++N) {
    Dados.Append();
    // Row 4 is posted with both fields blank. It must use up a position on the sheet without
    // printing anything there.
    if (N != 4) {
      Dados.FieldByName("NOME").SetAsString("Etiqueta" + std::to_string(N));
      Dados.FieldByName("CODIGO").SetAsString("ETQ-" + std::to_string(N));
    }
    Dados.Post();
  }
  DocumentoEtiquetas Documento(Pasta / "Etiquetas.pdf");
  TKvRaveEtiquetas& E = TKvRaveEtiquetas::Obtem();
  E.DataView = &Dados;
  Rel::TBanda& Banda = *E.Banda();
  Banda.Colunas = 3;
  Banda.LarguraColuna = Rel::UnidadesDeMm(60);
  Banda.Altura = Rel::UnidadesDeMm(40);
  Rel::TFonte Fonte;
  Fonte.Tamanho = 10;
  E.AdicionaTexto(0, "NOME", Fonte, "E", "TxtNome", 5, 5, 50, 6);
  E.AdicionaCodigoBarras(0, Rel::TTipoCodigoBarras::Code128, "CODIGO", "E", "Barras", 5, 15, 15, 0.33);
  E.AdicionaRetangulo("Marca", 0, 0xFF0000, 0, 52, 5, 4, 4);  // not bound: hidden with its row
  const Rel::TImagemPagina Imagem = Rel::ImagemPagina(E.Prepara(), 0, 96);
  // The mark takes up 52 to 56 mm across and 5 to 9 mm down in its label. Label 4 starts the
  // second row, 40 mm down, so its centre is at 54, 47; label 5 is one 60 mm column further, at
  // 114.
  EXPECT_EQ(CorEm(Imagem, 96, 54, 47) & 0xFFFFFF, 0xFFFFFFu);  // the fourth label, empty
  EXPECT_EQ(CorEm(Imagem, 96, 114, 47) & 0xFFFFFF, 0xFF0000u);
  Documento.Finaliza();

  const auto W = Palavras(Pasta / "Etiquetas.pdf");
  std::vector<std::string> Textos;
  for (const auto& Palavra : W) Textos.push_back(Palavra.Texto);
  EXPECT_EQ(Textos.size(), 6u);
  for (int N : {1, 2, 3, 5, 6, 7}) {
    SCOPED_TRACE(N);
    const TPalavra& Palavra = Procura(W, "Etiqueta" + std::to_string(N));
    // Label 5 has position 4, which is column 1 of row 1, so its text starts at 65, 45. Had the
    // blank row closed up, it would be found at 5, 45.
    const int Posicao = N - 1;  // across, then down
    EXPECT_NEAR(Palavra.X0, 5 + 60 * (Posicao % 3), 0.5);
    EXPECT_NEAR(Palavra.Y0, 5 + 40 * (Posicao / 3), 1.0);
  }
  auto Codigos = LeCodigos(Pasta / "Etiquetas.pdf");
  // Sorted so that the check does not depend on the order in which the barcodes are read.
  std::sort(Codigos.begin(), Codigos.end());
  EXPECT_EQ(Codigos, (std::vector<std::string>{"CODE-128:ETQ-1", "CODE-128:ETQ-2", "CODE-128:ETQ-3", "CODE-128:ETQ-5",
                                               "CODE-128:ETQ-6", "CODE-128:ETQ-7"}));
}

TEST(TKvRaveEtiquetas, Papel) {
  // A roll takes precedence over the other flags and uses the height passed in, 40. Next comes the
  // driver, which gives 105 x 297 whether or not letter paper is asked for. Only without either do
  // the letter and A4 sizes apply.
  const struct {
    const char* Nome;
    bool Carta, Rolo, Driver;
    double Largura, Altura;
  } Casos[] = {
      {"rolo", false, true, false, 105, 40},       {"rolo e driver", true, true, true, 105, 40},
      {"driver, carta", true, false, true, 105, 297}, {"driver, A4", false, false, true, 105, 297},
      {"carta", true, false, false, 215.9, 279.4},  {"A4", false, false, false, 210, 297},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    // Started again for each case without a Termina in between, so Inicia has to accept an engine
    // that is already running.
    TKvRaveEtiquetas::Inicia("", "x.pdf", 1);
    TKvRaveEtiquetas::Obtem().DefinePapel(C.Carta, C.Rolo, C.Driver, 40);
    const Rel::TPapel Papel = TKvRaveEtiquetas::Obtem().Papel();
    EXPECT_EQ(Papel.Largura, C.Largura);
    EXPECT_EQ(Papel.Altura, C.Altura);
  }
  std::string Arquivos;
  TKvRaveEtiquetas::Termina(Arquivos);
}

TEST(TKvRaveEtiquetas, RoloDe40mmEmPdf) {
  TPastaTemporaria Pasta;
  TClientDataSet Dados;
  Dados.FieldDefs = {TFieldDef{"NOME", TFieldType::ftString, 30}};
  Dados.CreateDataSet();
  for (const char* Nome : {"Um", "Dois"}) {
    Dados.Append();
    Dados.FieldByName("NOME").SetAsString(Nome);
    Dados.Post();
  }
  DocumentoEtiquetas Documento(Pasta / "Rolo.pdf");
  TKvRaveEtiquetas& E = TKvRaveEtiquetas::Obtem();
  E.DataView = &Dados;
  E.DefinePapel(false, true, true, 40);
  // One millimetre less than the 40 mm roll, so that a label fits its page and the two rows give
  // exactly two pages.
  E.Banda()->Altura = Rel::UnidadesDeMm(39);
  E.AdicionaTexto(0, "NOME", Rel::TFonte{}, "E", "TxtNome", 5, 5, 50, 6);
  Documento.Finaliza();
  const auto Info = InfoPdf(Pasta / "Rolo.pdf");
  EXPECT_EQ(Info.at("Pages"), "2");
  // PDF sizes are in points, 72 to the inch: 105 / 25.4 x 72 = 297.638 and 40 / 25.4 x 72 =
  // 113.386. The cut at 18 characters drops whatever follows the numbers.
  EXPECT_EQ(Info.at("Page size").substr(0, 18), "297.638 x 113.386 ");
}

TEST(TKvRaveEtiquetas, SemHost) {
  std::string Arquivos;
  // Ends any engine left by another test, so the result does not depend on the order in which the
  // tests run.
  TKvRaveEtiquetas::Termina(Arquivos);
  try {
    TKvRaveEtiquetas::Obtem();
    ADD_FAILURE() << "sem erro";
  } catch (const EKvImpressao& E) {
    EXPECT_EQ(std::string(E.what()), "KvRaveEtiquetas não inicializado");
  }
}

}  // namespace
