// The stock movement selection printed through the report generator to a
// text file: a product code holding a single quote reaches the layout's
// select as a value and is printed as it stands.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/printing/LibConfigImpressao.h"
#include "Relatorios.h"
#include "forms/estoque/SelRelatoriosEstoque.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

// Products P'1 and P1 of the group; a layout of report group 12 that prints
// the products whose code is the one chosen, one a line.
class SelRelMovtoEstoqueImpresso : public ::testing::Test {
protected:
  // The code P'1 is written 'P''1' in SQL. P1 is there as its near twin: a code that lost its
  // quote on the way would print OUTRO instead of ASPA. The layout's select names its parameters
  // iFK_GrupoEmpresas and sCodigoFamilia, and those names have to match the parameter lines the
  // screen sends.
  void SetUp() override {
    Sessao.Executa({
        "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (921, 1, 'P''1', 'ASPA',"
        " 'S')",
        "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (922, 1, 'P1', 'OUTRO',"
        " 'S')",
        "update or insert into SELECTSRELATORIOS (PK, FK_GRUPOSRELATORIOS, CODIGO, DESCRICAO, TEXTOSQL) values (1201,"
        " 12, 1201, 'Movimento', 'select P.CODIGOPRODUTO, P.DESCRICAO from PRODUTOS P"
        " where P.FK_GRUPOEMPRESAS = :iFK_GrupoEmpresas and P.CODIGOPRODUTO = :sCodigoFamilia') matching (PK)",
        "insert into LAYOUTSCUSTOMIZADOS (PK, FK_SELECTSRELATORIOS, CODIGO, DESCRICAO, EMITIR132COLUNAS, FLAGSISTEMA,"
        " IMPRIMECOMPACTADO, LINHASPORPOLEGADA, PAISAGEM) values (1201, 1201, 1201, 'Movimento', 'N', 'S', 'N', 6,"
        " 'N')",
        "insert into ORDEMRELATORIO (PK, FK_LAYOUTSCUSTOMIZADOS, ORDEM, NOMECAMPO, QUEBRA, DESCENDENTE)"
        " values (1201, 1201, 1, 'CODIGOPRODUTO', 'N', 'N')",
        "insert into AREASRELATORIO (PK, FK_LAYOUTSCUSTOMIZADOS, CODIGO, FK_TIPOAREARELATORIO, ALTURALINHA,"
        " INIBESECAMPOSVAZIOS, INICIAAREAEMNOVALINHA) values (1201, 1201, 1, 4, 1, 'N', 'S')",
        "insert into CAMPOSRELATORIO (PK, FK_AREASRELATORIO, FK_TIPOCAMPO, LINHA, COLUNA, TEXTOFIXO)"
        " values (1201, 1201, 1, 1, 1, 'Produto:')",
        "insert into CAMPOSRELATORIO (PK, FK_AREASRELATORIO, FK_TIPOCAMPO, LINHA, COLUNA, NOMECAMPO, INTEIROS, DECIMAIS,"
        " POSICAOINICIAL, POSICAOFINAL, SEPARADORMILHAR, ZEROSAESQUERDA, ANO4DIGITOS)"
        " values (1202, 1201, 2, 1, 10, 'CODIGOPRODUTO', 0, 0, 0, 0, 'N', 'N', 'N')",
        "insert into CAMPOSRELATORIO (PK, FK_AREASRELATORIO, FK_TIPOCAMPO, LINHA, COLUNA, NOMECAMPO, INTEIROS, DECIMAIS,"
        " POSICAOINICIAL, POSICAOFINAL, SEPARADORMILHAR, ZEROSAESQUERDA, ANO4DIGITOS)"
        " values (1203, 1201, 2, 1, 18, 'DESCRICAO', 0, 0, 0, 0, 'N', 'N', 'N')",
    });
  }
  TSessaoTelas Sessao;
  TAmbienteRelatorio Amb;
};

TEST_F(SelRelMovtoEstoqueImpresso, CodigoComAspaChegaComoValor) {
  TSelRelMovtoEstoque F(nullptr);
  ASSERT_TRUE(F.Abre(0));
  F.Show();
  // The dates are typed as bare digits and the edit's mask supplies the bars, so 01032026 stands
  // for 01/03/2026. The keys go to whichever control has the focus, hence the focus before each
  // text.
  for (auto [Controle, Texto] : {std::pair<TWinControl*, const char*>{F.EDDataInicial, "01032026"},
                                 {F.EDDataFinal, "31032026"},
                                 {F.DBLCProduto, "P'1"},
                                 {F.DBLCConfiguracao, "1201"}}) {
    F.FocusControl(Controle);
    // Text already in the box is selected so that the typed code replaces it and is not added to
    // it.
    if (auto* Combo = dynamic_cast<TKvDbLookupComboBox*>(Controle)) Combo->SelecionaTexto();
    TDriverSemJanela::Digita(Texto);
    // Moving the focus on makes the control take its exit, as it does for a user, before the next
    // one is filled.
    F.FocusControl(F.BtnImprime);
  }
  const std::string Arquivo = Amb.Filas / "Movimento.txt";
  std::filesystem::remove(Arquivo);
  // The file option, the path and the timer are arranged before the click, which runs the whole
  // print. The click is not wrapped in a try, so a failure raised by the print fails the test.
  Amb.Configura([](TLibConfigImpressao& Config) { TDriverSemJanela::Clica(*Config.CKArquivo); });
  Amb.SalvaComo(Arquivo);
  Amb.Driver.QuandoAbrir([](TCustomForm& Form) { TDriverSemJanela::Procura<TTimer>(Form, "Timer")->Dispara(); });
  TDriverSemJanela::Clica(*F.BtnImprime);
  EXPECT_TRUE(Amb.Mensagens().empty()) << Amb.Mensagens().front();
  const std::string Texto = LeArquivo(Arquivo);
  EXPECT_NE(Texto.find("Movimento de Estoque - 01/03/2026 a 31/03/2026"), std::string::npos) << Texto;
  std::vector<std::string> Impressas;
  // The fixed text fills columns 1 to 8, the code starts at column 10 and the description at 18.
  // The code is read up to the next blank, so its quote is kept as part of it.
  static const std::regex Linha(R"(Produto: ([^ ]+) +([A-Z]+))");
  for (std::sregex_iterator I(Texto.begin(), Texto.end(), Linha), Fim; I != Fim; ++I)
    Impressas.push_back((*I)[1].str() + " " + (*I)[2].str());
  // Exactly one line: the product chosen and neither its twin nor a repetition.
  EXPECT_EQ(Impressas, std::vector<std::string>{"P'1 ASPA"}) << Texto;
}

}  // namespace
