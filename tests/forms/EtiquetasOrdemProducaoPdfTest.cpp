// The package labels of a production order printed on a graphic layout of
// the production-order kind to a PDF sheet: one 30 mm position per label in
// label order, each with the order's code and the label's package code and
// remark, read back with pdftotext.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Ferramentas.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "Lib/printing/LibConfigImpressao.h"
#include "Relatorios.h"
#include "forms/producao/EmissaoEtiquetasOrdemProducao.h"
#include "platform/data/Field.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverEtqPdf = TDriverSemJanela;

// Builds the insert for one printed field of layout 84. Linha goes in unquoted, so it must be a
// numeric literal, and Nome goes between quotes unescaped. With the fixed height of 6, the rows 2,
// 10 and 18 used below end at 8, 16 and 24, so the fields neither overlap nor leave a label 30
// high.
std::string CampoGraficoOrdem(int Pk, const char* Linha, const char* Nome) {
  return "insert into CAMPOSETIQUETA (PK, FK_CONFIGURACAOETIQUETAS, LINHA, COLUNA, CAMPO, FK_FORMATOIMPRESSAOCAMPO,"
         " INTEIROS, DECIMAIS, POSICAOINICIAL, POSICAOFINAL, SEPARADORMILHAR, ZEROSAESQUERDA, ANO4DIGITOS, ALTURA,"
         " COMPRIMENTO, ROTACAO, FONTE, SUBTIPOFONTE, REVERSO, LARGURABARRALARGA, LARGURABARRAFINA,"
         " CODBARRASVISIVEL, NOMEFONTE, TAMANHOFONTE, CORFONTE, ALINHAMENTO) values (" +
         std::to_string(Pk) + ", 84, " + Linha + ", 5, '" + Nome +
         "', 1, 0, 0, 0, 0, 'N', 'N', 'N', 6, 60, 0, 2, 0, 'N', 0, 0, 'N', 'Arial', 10, 'clBlack', 'E')";
}

// Order 72 (code 720) of 5 units without origins; the graphic layout 84
// (one column of 30 x 100 mm labels, 10 mm top margin) prints the order's
// code, the package code and the remark.
class EtiquetasOrdemProducaoPdf : public ::testing::Test {
protected:
  // The type's query returns null for the remark and the package code, so those words on the sheet
  // can only come from what the test types; the order's code alone comes from the query. Rows go
  // in parent first: type 3, layout 84, then its fields.
  void SetUp() override {
    Sessao.Executa(
        {"insert into ORDEMPRODUCAO (PK, FK_EMPRESAS, CODIGO, DATAEMISSAO, DESCRICAOPRODUTO, QUANTIDADE,"
         " FK_STATUSORDEMPRODUCAO) values (72, 1, 720, '2026-03-03', 'UM', 5, 1)",
         "insert into TIPOETIQUETA (PK, DESCRICAO, TEXTOSQL) values (3, 'Ordem de Produção',"
         " 'select O.PK, cast(O.CODIGO as varchar(10)) as CODIGOTEXTO, 0 as CODITEM, 0 as NUMERODAETIQUETA,"
         " 0 as NUMEROTOTALETIQUETAS, cast(0 as numeric(18,3)) as QUANTIDADENAETIQUETA,"
         " cast(0 as numeric(18,3)) as PESOBRUTOETIQUETA, cast(0 as numeric(18,3)) as PESOLIQUIDOETIQUETA,"
         " cast(null as varchar(30)) as OBSERVACAOETIQUETA, cast(null as date) as DATAETIQUETA,"
         " cast(null as varchar(30)) as CODIGOEMBALAGEM from ORDEMPRODUCAO O where O.PK = :iPk')",
         "insert into CONFIGURACAOETIQUETAS (PK, CODIGO, DESCRICAO, FK_TIPOETIQUETA, FK_PADRAOETIQUETA, ALTURA, LARGURA,"
         " COLUNAS, LINHASPORPAGINA, LINHASPORPOLEGADA, COMPACTADO, MARGEMSUPERIOR, MARGEMINFERIOR, MARGEMESQUERDA,"
         " PAPELCARTA, ESPACOENTRECARREIRAS, TEMPERATURA) values (84, 84, 'CAIXAS', 3, 2, 30, 100, 1, 66, 6, 'N', 10,"
         " 0, 5, 'N', 0, 7)",
         CampoGraficoOrdem(841, "2", "CODIGOTEXTO"), CampoGraficoOrdem(842, "10", "CODIGOEMBALAGEM"),
         CampoGraficoOrdem(843, "18", "OBSERVACAOETIQUETA"),
         "update or insert into CONFIGURACAOGERAL (PK, FK_EMPRESAS, CRIAETIQUETASPELAQTDE) values (1, 1, 'N')"
         " matching (FK_EMPRESAS)"});
    // Has to follow the inserts, so that the reloaded settings carry the 'N' just written and
    // marking a row makes one label of 5 instead of five of one unit.
    RecarregaConfiguracaoLoja();
  }
  // A failed ASSERT leaves just this helper; the test records the failure and carries on with its
  // next step.
  static void Clica(TTelaGenerica& Tela, const std::string& Nome) {
    auto* B = DriverEtqPdf::Procura<TControl>(Tela, Nome);
    ASSERT_NE(B, nullptr) << Nome;
    DriverEtqPdf::Clica(*B);
  }
  static void Digita(TTelaGenerica& Tela, const std::string& Nome, const std::string& Texto) {
    auto* C = dynamic_cast<TWinControl*>(Tela.FindComponent(Nome));
    ASSERT_NE(C, nullptr) << Nome;
    // The driver's typing names no control, so the keys go to whichever one has the focus.
    Tela.FocusControl(C);
    // Selecting the old content first makes the typed text replace it.
    if (auto* Combo = dynamic_cast<TKvDbLookupComboBox*>(C))
      Combo->SelecionaTexto();
    else if (auto* Edit = dynamic_cast<TCustomEdit*>(C))
      Edit->SelectAll();
    DriverEtqPdf::Digita(Texto);
    DriverEtqPdf::Pressiona(Teclas::VK_TAB);
  }
  static void GravaEtiqueta(TTelaGenerica& F, TKvClientDataSet& Etiquetas) {
    Clica(F, "BtnGravaEtiquetas");
    // A save can leave the dataset in a new insert; cancelling it keeps an unwanted blank label
    // out of the count.
    if (Etiquetas.State() == TDataSetState::dsInsert) Clica(F, "BtnCancelaEtiquetas");
  }

  TSessaoTelas Sessao;
  TAmbienteRelatorio Amb;
};

TEST_F(EtiquetasOrdemProducaoPdf, FolhaComAsEtiquetasDaOrdem) {
  std::unique_ptr<TTelaGenerica> Tela(TelaDaClasse("TEmissaoEtiquetasOrdemProducao").Fabrica(nullptr));
  auto& F = dynamic_cast<TEmissaoEtiquetasOrdemProducao&>(*Tela);
  // Set before Abre, which presets the order lookup from it.
  F.OrdemInicial = 72;
  ASSERT_TRUE(F.Abre(0));
  F.Show();
  Digita(F, "DbLCBConfiguracaoEtiquetas", "84");
  Clica(F, "BtnConfirma");
  ASSERT_TRUE(F.cdsItens.Active());
  F.FocusControl(F.DBGItens);
  // Space marks the current row, which creates the first label; the edit below changes that one,
  // while CX-2 needs an insert.
  DriverEtqPdf::Pressiona(Teclas::VK_SPACE);
  Clica(F, "BtnAlteraEtiquetas");
  Digita(F, "DBECodigoEmbalagem", "CX-1");
  Digita(F, "DBEObservacaoEtiqueta", "FRAGIL");
  GravaEtiqueta(F, F.cdsEtiquetas);
  Clica(F, "BtnInclueEtiquetas");
  Digita(F, "DBECodigoEmbalagem", "CX-2");
  GravaEtiqueta(F, F.cdsEtiquetas);
  TPastaTemporaria Pasta;
  const std::string Pdf = Pasta / "Etiquetas.pdf";
  // The waiting form opens during the BtnImprime click, so its handler is registered beforehand
  // and fires the timer by hand.
  Amb.Driver.QuandoAbrir([](TCustomForm& Espera) { DriverEtqPdf::Procura<TTimer>(Espera, "Timer")->Dispara(); });
  Amb.Configura([](TLibConfigImpressao& C) {
    DriverEtqPdf::Clica(*C.CKArquivo);
    DriverEtqPdf::Clica(*C.CKVisualizar);
  });
  Amb.SalvaComo(Pdf);
  Clica(F, "BtnImprime");
  EXPECT_TRUE(Amb.Mensagens().empty());
  std::vector<std::pair<double, std::string>> Textos;
  for (const TPalavra& P : Palavras(Pdf)) Textos.emplace_back(P.Y0, P.Texto);
  // Pairs sort by height first, which gives reading order because the layout has a single column.
  std::sort(Textos.begin(), Textos.end());
  std::vector<std::string> Lidas;
  for (const auto& T : Textos) Lidas.push_back(T.second);
  // CX-2 was given no remark, hence five words and not six.
  EXPECT_EQ(Lidas, (std::vector<std::string>{"720", "CX-1", "FRAGIL", "720", "CX-2"}));
  // The second label 30 mm under the first.
  ASSERT_EQ(Textos.size(), 5u);
  // Entries 0 and 3 are the two "720" lines, the same field on both labels, so margin and row
  // offset cancel out and the label pitch remains.
  EXPECT_NEAR(Textos[3].first - Textos[0].first, 30.0, 1.0);
}

}  // namespace
